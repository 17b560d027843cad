/*
 * Declares the flash-card window, which reports its end through signals and leaves the reaction to
 * whoever connects.
 */
#pragma once

#include "core/windows/session.h"
#include "platform/windows/form.h"
#include "setup/card_deck.h"

class QPlainTextEdit;

/// The flash cards. Their full-screen twin is the StudySaver.
class Security : public Form {
    Q_OBJECT

public:
    explicit Security(const Session& session);

signals:
    void completed();
    void exit_requested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void cmd_main_Click();
    void show_card();

    const Session& session;
    // Knows which card is up and whether its answer is shown.
    CardDeck deck;
    QPlainTextEdit* card;
    QPushButton* cmd_main;
};

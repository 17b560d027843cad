#pragma once

#include "core/windows/session.h"
#include "platform/windows/form.h"

/// The start screen of a loaded test.
class Welcome : public Form {
    Q_OBJECT

public:
    /// The banner is read beforehand, while the test loads.
    Welcome(const Session& session, const QImage& banner);

    static QString banner_file(const Paths& paths);

signals:
    void start_requested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLayout* make_description() const;
    QWidget* make_button_bar();
    void send_feedback();

    const Session& session;
    QImage background; ///< An OEM's own picture, if the edition has one.
};

/// Runs the start-up behind a small "Please Wait," window and warns if results cannot be kept.
/// False, after a message, if the command line names no test.
bool run_start_up(const Session& session);

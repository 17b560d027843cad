/*
 * Leaves the next step to its owner: a retake or the menu is only signalled.
 */
#pragma once

#include "core/windows/session.h"
#include "platform/windows/form.h"
#include "setup/results.h"

class QListWidget;

/// The results window of the quiz that has just ended.
class finalscore : public Form {
    Q_OBJECT

public:
    explicit finalscore(const Session& session);

signals:
    void menu_requested();
    void retake_requested(const std::vector<int>& wrong_list);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLayout* make_summary();
    QLayout* make_filters();
    QLayout* make_buttons();
    void calc_list(std::optional<AnswerState> only);
    void show_selected_question();
    void view_history();

    // Held by reference, so the session must outlive the window.
    const Session& session;
    // Worked out once at construction; later changes to the state do not reach it.
    const QuizResults results;
    QListWidget* question_list;
};

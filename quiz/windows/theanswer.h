#pragma once

#include "core/windows/session.h"

#include <QDialog>

class PageView;

/// The answer window of one question.
class theanswer : public QDialog {
public:
    theanswer(const Session& session, int row, QWidget* owner);

    /// Works whether or not the window is shown.
    void print_page();

private:
    void send_feedback();

    const Session& session;
    const int row_shown;
    PageView* page;
};

/// Opens the answer window over `owner`, which takes no input until it is closed. Does not wait.
theanswer* show_answer(const Session& session, int row, QWidget* owner);

#pragma once

#include "platform/windows/desktop.h"
#include "platform/windows/form.h"
#include "simulators/router_session.h"
#include "simulators/router_task.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

/// Calvent's window: the task above a router's console. After every command the router's
/// state is in "OUT.ini" of `answer_folder`, so there is nothing to hand in. So are the commands, so that a console
/// opened again for the same task goes on where the last one stopped.
class RouterConsole : public Form {
public:
    RouterConsole(Router router, const RouterTask& task, QString answer_folder, Desktop& desktop);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* make_terminal();
    QLayout* make_buttons(QWidget* solution);
    void enter_command(const QString& line);
    void show_reply(const ConsoleReply& reply);

    RouterSession session;
    const QString answer_folder;
    const QString expected_lines;
    Desktop& desktop;
    QPlainTextEdit* screen_text = nullptr;
    QLabel* prompt_label = nullptr;
    QLineEdit* command_line = nullptr;
};

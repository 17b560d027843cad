/*
 * Builds the console window and joins its keys to the router session. Enter reaches
 * `enter_command` through the line edit's signal, while `eventFilter` catches the special keys
 * before the line edit sees them. Both ways end in `show_reply`, which appends to the screen,
 * renews the prompt and the line, and writes "OUT.ini" when the reply asks for it. The constructor
 * first builds the widgets, then replays the earlier commands into the same session.
 */
#include "simulators/windows/router_console.h"

#include "platform/files.h"
#include "platform/windows/controls.h"
#include "simulators/router_task.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocumentFragment>

namespace {

constexpr QColor screen_black(0x10, 0x14, 0x18);
constexpr QColor screen_grey(0xE4, 0xE8, 0xE4);

// Without focus, the pane leaves the keyboard to the command line, even after a click in the text.
QPlainTextEdit* make_text_pane(const char* name, const QString& text)
{
    auto* pane = named<QPlainTextEdit>(name, text);
    pane->setReadOnly(true);
    pane->setFocusPolicy(Qt::NoFocus);
    set_font(pane, 10, Weight::normal, "Monospace");
    return pane;
}

} // namespace

RouterConsole::RouterConsole(Router router, const RouterTask& task, QString answer_folder, Desktop& desktop)
    : Form("Calvent"), session{.router = std::move(router), .history = {}}, answer_folder(std::move(answer_folder)),
      expected_lines(task.expected_lines), desktop(desktop)
{
    setWindowTitle("Router Simulator");
    set_colours(this, QColor(0xE8, 0xF0, 0xF7), Qt::black);
    QLabel* task_text = make_wrapped_label("task", QTextDocumentFragment::fromHtml(task.text).toPlainText());
    set_font(task_text, 10.5, Weight::normal);
    QPlainTextEdit* solution = make_text_pane("solution", task.solution);
    solution->setMaximumHeight(170);
    solution->hide();

    QBoxLayout* page = column({make_frame("task_frame", "Task", column({task_text})), solution});
    // Creates `screen_text`, `prompt_label` and `command_line`, so it has to come before the focus
    // and the replay below, which use them.
    page->addWidget(make_terminal(), 1);
    page->addLayout(make_buttons(solution->document()->isEmpty() ? nullptr : solution));
    setLayout(page);
    resize(760, 600);
    command_line->setFocus();

    // The router's state is rebuilt by running the commands again, which also refills the history
    // for Up and Down. `carry_out` is called directly, so nothing is written to the answer file
    // during the replay.
    for (const QString& line : task.earlier_commands) {
        for (const QString& shown : carry_out(session, line))
            screen_text->appendPlainText(shown);
    }
    // `make_terminal` set the prompt before the replay, and a replayed command may have changed
    // the mode.
    prompt_label->setText(prompt(session.router));
}

QWidget* RouterConsole::make_terminal()
{
    screen_text = make_text_pane("screen", "Router con0 is now available.\n");
    screen_text->setFrameShape(QFrame::NoFrame);
    // The latest line stays in sight, also when the solution opens above and the screen grows shorter.
    QScrollBar* scroll_bar = screen_text->verticalScrollBar();
    connect(scroll_bar, &QScrollBar::rangeChanged, scroll_bar,
            [scroll_bar](int, int end) { scroll_bar->setValue(end); });
    prompt_label = make_label("prompt", prompt(session.router));
    command_line = named<QLineEdit>("command_line");
    command_line->setFrame(false);
    command_line->setMaxLength(250);
    command_line->setAccessibleName("Router command");
    connect(command_line, &QLineEdit::returnPressed, this, [this] { enter_command(command_line->text()); });
    command_line->installEventFilter(this);

    QBoxLayout* input = row({prompt_label, command_line});
    input->setContentsMargins(4, 0, 4, 6);
    input->setSpacing(0);
    QWidget* terminal = make_panel("terminal", column({screen_text, input}));
    set_font(terminal, 10, Weight::normal, "Monospace");
    set_colours(terminal, screen_black, screen_grey);
    QPalette palette = terminal->palette();
    // The screen and the line edit paint themselves with Base and Text, so these roles need the
    // terminal's colours too.
    palette.setColor(QPalette::Base, screen_black);
    palette.setColor(QPalette::Text, screen_grey);
    terminal->setPalette(palette);
    return terminal;
}

QLayout* RouterConsole::make_buttons(QWidget* solution)
{
    QBoxLayout* buttons =
        row({make_label("hint", "When you are done, close this window and press Next in the test."), Stretch{}});
    // Null when the task has no solution; there is then no button for it.
    if (solution) {
        buttons->addWidget(make_button("cmd_showme", "&Show Me", [this, solution] {
            solution->setVisible(solution->isHidden());
            // Typing can go on at once, without a click in the line.
            command_line->setFocus();
        }));
    }
    buttons->addWidget(make_button("cmd_close", "&Close", [this] { close(); }));
    return buttons;
}

void RouterConsole::enter_command(const QString& line)
{
    show_reply(enter_line(session, line));
}

void RouterConsole::show_reply(const ConsoleReply& reply)
{
    for (const QString& line : reply.lines)
        screen_text->appendPlainText(line);
    // Read after the command has run, so it shows the mode that the router is in now.
    prompt_label->setText(prompt(session.router));
    // Empties the line after a command, but puts back what was typed before a "?", so that it can
    // be finished.
    command_line->setText(reply.command_line);
    if (!reply.answer_changed)
        return;
    // The whole file is written anew after each command. A failure is told, and the session goes
    // on; the next command tries again with all the commands so far.
    if (const MaybeFailure failure = answer_file(session, expected_lines).write(in_any_case(answer_folder + "OUT.ini")))
        desktop.tell(this, "The router's state could not be saved for grading.\n\n" + failure->description, {});
}

/// As on a router: Up and Down go through the earlier commands, "?" lists what may be typed, Tab stays in the line,
/// and Ctrl+Z leaves configuration mode, which the line edit would take for Undo.
bool RouterConsole::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // The key is consumed outside configuration mode too, so Undo does not reach the line edit.
    // Inside it, "end" runs like a typed line: it enters the history, and a half-typed command is
    // dropped.
    if (key->keyCombination() == (Qt::CTRL | Qt::Key_Z)) {
        if (const std::optional<QString> command = ctrl_z_command(session.router))
            enter_command(*command);
    } else if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
        using Step = ConsoleHistory::Step;
        // Nothing comes back before the first command, and the line then keeps its text.
        if (const std::optional<QString> line =
                session.history.recall(key->key() == Qt::Key_Up ? Step::earlier : Step::later))
            command_line->setText(*line);
    } else if (key->text() == "?") {
        // The "?" itself does not get into the line, since the event ends here.
        show_reply(list_known_commands(session.router, command_line->text()));
    } else if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
        // Any other key goes on to the line edit. Tab and Backtab miss this return and are
        // swallowed, so the focus does not move.
        return false;
    }
    return true;
}

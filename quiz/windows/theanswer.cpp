/*
 * Shows the answer to one question in a dialog, with buttons for feedback, the question's web
 * link, printing and closing. The constructor builds the page once from the session's state, and
 * the buttons work on that page or on the row kept in row_shown. The session is held by reference,
 * so it must outlive the window. show_answer is the way to open a window that deletes itself when
 * it is closed.
 */
#include "quiz/windows/theanswer.h"

#include "core/feedback.h"
#include "core/user_settings.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "quiz/html_answer.h"
#include "quiz/windows/page_links.h"

theanswer::theanswer(const Session& session, int row_shown, QWidget* owner)
    : QDialog(owner), session(session), row_shown(row_shown), page(named<PageView>("Text1"))
{
    setObjectName("theanswer");
    setWindowTitle("The Answer");
    set_colours(this, kavlo_blue, Qt::white);

    const AnswerPage answer = build_answer_page(session.state, row_shown);
    QPushButton* feedback = make_button("Command1", "&E-mail feedback to author", [this] { send_feedback(); });
    // The link is copied into the lambda because `answer` ends with the constructor.
    // `this->session` names the member, as plain `session` would mean the constructor's parameter.
    QPushButton* webcmd = make_button("webcmd", "&Jump to WEB Link",
                                      [this, link = answer.web_link] { this->session.shell_open(this, link); });
    QPushButton* print = make_button("Command2", "&Print", [this] { print_page(); });
    QPushButton* Closeb = make_button("Closeb", "&Close", [this] { accept(); });
    setLayout(column({page, make_panel("Frame1", row({Stretch{}, feedback, webcmd, print, Closeb, Stretch{}}))}));
    for (QPushButton* button : {feedback, webcmd, print, Closeb})
        button->setMinimumHeight(32);
    webcmd->setHidden(answer.web_link.isEmpty());
    Closeb->setDefault(true);

    wire_page_links(page, session, [row_shown] { return row_shown; });
    page->show_page(answer.html);
    page->setFocus(); // The arrow keys scroll, and Enter closes.
    setMinimumSize(twips(9540, 6960));
    // The left margin is counted twice to cover both sides. Qt does not resize below the minimum
    // size, so narrow pictures still get the minimum width.
    resize(page->width_for_pictures() + 2 * layout()->contentsMargins().left(), minimumHeight());
    center_form(*this);
}

void theanswer::print_page()
{
    // A window that was never shown cannot carry a message, so its parent does.
    QWidget* owner = isVisible() ? this : parentWidget();
    if (const MaybeFailure failure = session.desktop.print(owner, *page->document())) {
        session.log(failure, {"print_page", "theanswer"});
        session.tell(owner, "Printing Error - 15DEC02.", "Printing Error");
    }
}

void theanswer::send_feedback()
{
    const int question_no = session.state.question_table[row_shown].question_no;
    session.shell_open(this, question_feedback_address(session.state, question_no, load_email()));
}

theanswer* show_answer(const Session& session, int row, QWidget* owner)
{
    auto* window = new theanswer(session, row, owner);
    // After closing, the pointer returned below is no longer valid once the event loop has run the
    // deletion.
    QObject::connect(window, &QDialog::finished, window, &QObject::deleteLater);
    window->open();
    return window;
}

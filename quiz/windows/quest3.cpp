/*
 * Runs the test window from the first question to the end of the quiz. Next reads the page into
 * the question record, grades it, and either opens the answer window, whose closing calls
 * show_quest, or calls it directly; go_to then prepares and draws the question at the new
 * position. Special items also hold a CompanionTask and the programs launched for it, and the
 * programs are let go before the task. Once stop() has set ended, neither the timer nor a late
 * signal moves the quiz on.
 */
#include "quiz/windows/quest3.h"

#include "core/asking.h"
#include "core/text.h"
#include "core/user_settings.h"
#include "platform/windows/controls.h"
#include "quiz/answer_order.h"
#include "quiz/captions.h"
#include "quiz/html_question.h"
#include "quiz/navigation.h"
#include "quiz/question_aids.h"
#include "quiz/windows/page_links.h"
#include "quiz/windows/score_panel.h"
#include "quiz/windows/theanswer.h"
#include "quiz/windows/viewers.h"

using namespace std::chrono_literals;

namespace {

constexpr const char* source = "quest3";

// The QPointer turns null when its viewer is deleted, so the next click makes a new one; otherwise
// the open viewer changes to the new file.
template <class ViewerWindow>
void show_in(QPointer<ViewerWindow>& viewer, const QString& file, const Session& session, QWidget* owner)
{
    if (!viewer)
        viewer = new ViewerWindow(session, owner);
    viewer->show_file(file);
}

} // namespace

quest::quest(const Session& session)
    : Form("quest"), session(session), state(session.state), page(named<PageView>("WebBrowser1")),
      score_panel(new ScorePanel(state.options.live_score))
{
    session.log(repair_font_name(), {"quest form Load", source});
    set_colours(this, kavlo_blue, Qt::white);
    setLayout(column({row({page, score_panel}), make_button_bar()}));
    layout()->setContentsMargins({});
    layout()->setSpacing(0);
    // Needs the button bar made above, because the options menu connects to back_button. It must
    // also precede the resize below, which asks the layout for its menu bar.
    make_menus();
    set_default_button(next_button);
    wire_page_links(page, session, [this] { return current_question(state.quiz); });
    setMinimumSize(twips(9540, 6960));
    resize(page->width_for_pictures() + score_panel->width(), twips(6960) + layout()->menuBar()->sizeHint().height());

    connect(&Timer1, &QTimer::timeout, this, &quest::Timer1_Timer);
    Timer1.start(2s);
}

QWidget* quest::make_button_bar()
{
    // The handlers look up the current record when clicked, so the buttons are made once and serve
    // all questions.
    cluebutton = make_button("cluebutton", "CLUE", [this] { session.tell(this, current_record(state).clue, "Clue"); });
    QBoxLayout* buttons = row({cluebutton});
    for (int slot = 0; slot < max_attachments; ++slot) {
        exhibitbutton[slot] =
            make_button(numbered("exhibitbutton", slot), numbered("Exhibit ", slot + 1),
                        [this, slot] { show_in(exhibit_viewer, current_record(state).exhibits[slot], session, this); });
        diagrambutton[slot] =
            make_button(numbered("diagrambutton", slot), numbered("Diagram ", slot + 1),
                        [this, slot] { show_in(diagram_viewer, current_record(state).diagrams[slot], session, this); });
        // Inserting at 1 + slot puts exhibits after the clue and before the diagrams: after two
        // rounds the order is clue, exhibits 1 and 2, diagrams 1 and 2.
        buttons->insertWidget(1 + slot, exhibitbutton[slot]);
        buttons->addWidget(diagrambutton[slot]);
    }

    next_button = make_button("cmd_buttons0", "&Next ->", [this] { go_next(); });
    back_button = make_button("cmd_buttons1", "<- Bac&k", [this] { go_back(); });
    simulator_button = make_button("cmd_buttons2", "Launch Simulator", [this] { launch_simulation(); });
    drag_drop_button = make_button("cmd_buttons3", "Launch Drag and Drop", [this] { launch_simulation(); });
    buttons->addLayout(row({simulator_button, drag_drop_button, Stretch{}, back_button, next_button}), 1);

    whatdoin = make_wrapped_label("whatdoin", first_status_line(state));
    qid = make_label("qid");
    question_number = make_label("question_number");
    QBoxLayout* status = row({whatdoin, make_label({}, "No."), question_number, make_label({}, "  QID:"), qid});
    status->setStretch(0, 1);

    QWidget* bar = make_panel("frame2", column({buttons, status}));
    bar->layout()->setContentsMargins(10, 10, 10, 8);
    for (QPushButton* button : bar->findChildren<QPushButton*>()) {
        button->setMinimumHeight(32);
        button->setFocusPolicy(Qt::TabFocus); // After a click on a clue or a diagram, Enter still means Next.
    }
    return bar;
}

// Also runs when the answer window finishes, and the test of ended keeps that from moving a quiz
// that is already over.
void quest::show_quest()
{
    if (!ended)
        go_to(step_forward(state.quiz));
}

void quest::go_to(Step step)
{
    if (step == Step::to_end) {
        end_the_test();
        return;
    }
    answer_open = false;
    // Replacing the holder destroys the old one with its programs before the task is reset.
    // launch_simulation needs the new one to start programs under.
    launched = std::make_unique<QObject>();
    task.reset();
    question_record& question = current_record(state);
    // Shuffled before drawing, as the page's inputs and read_inputs both go by slot number.
    shuffle_answers(question, state.options, session.random);
    draw_question();
    // Claimed after drawing, so that a message about a failed claim appears over the question it
    // concerns. The task stays set even then, which lets the Launch button try again.
    if (has_companion_task(question))
        claim_exchange(task.emplace(question, state.paths), "show_quest");
}

/// Whether the task's files are ready for its program. If not, the user is told why.
bool quest::claim_exchange(CompanionTask& claimed, const char* origin)
{
    const auto [claim, failure] = claimed.claim();
    if (claim == CompanionTask::Claim::busy) {
        session.tell(this, "Another copy of the practice test has a task open. Finish that question in the other copy "
                           "first, then press the Launch button here.");
    } else {
        session.check(failure, this, "The files for this task could not be prepared.", {origin, source});
    }
    return claim == CompanionTask::Claim::ours;
}

// Takes everything from the state and leaves the record unchanged, so change_font can call it to
// repaint the same question.
void quest::draw_question()
{
    const question_record& question = current_record(state);
    setWindowTitle(question_caption(state));
    qid->setText(with_blank(question.question_no));
    question_number->setText(with_blank(state.quiz.quiz_position));
    show_buttons_for(question);

    // The page is usable without its opening.
    const FileContents opening = read_q_bottom(state.paths);
    session.log(opening.failure, {"show_quest", source});
    page->show_page(QString::fromUtf8(opening.bytes) + build_question_html(state));
    // A screen reader starts with the stem, also of an item without answers; Tab leads on to the answers or the
    // Launch button, and Enter on the page still means Next.
    page->setFocus(Qt::OtherFocusReason);
}

void quest::show_buttons_for(const question_record& question)
{
    const LaunchButton launch = launch_button_for(question);
    back_button->setVisible(state.options.back_enabled);
    drag_drop_button->setVisible(launch == LaunchButton::drag_and_drop);
    simulator_button->setVisible(launch == LaunchButton::simulator);
    cluebutton->setVisible(offers_clue(question));
    for (int slot = 0; slot < max_attachments; ++slot) {
        // An exhibit that is not a text file has no button; in the first slot it still has its
        // link on the page.
        exhibitbutton[slot]->setVisible(is_text_exhibit(question.exhibits[slot]));
        diagrambutton[slot]->setVisible(is_picture(question.diagrams[slot]));
    }
}

void quest::read_inputs()
{
    question_record& question = current_record(state);
    // A page has radio buttons, check boxes or neither, so both names are tried for each slot.
    for (int slot = 0; slot < max_answers; ++slot)
        question.selected[slot] = page->is_ticked(radio_input, slot) || page->is_ticked(check_input(slot));
    // Without a text from the page, the stored answer is kept.
    question.typed_answer = page->typed_text(text_input).value_or(question.typed_answer);
}

void quest::go_next()
{
    if (answer_open) // A button's access key clicks it after a short delay, and Enter may have come in between.
        return;
    // Grading works on the state, so what is on the page has to be stored first.
    read_inputs();
    whatdoin->setText(status_line(state));
    // The answer is fetched while the task still exists; it is consumed and reset below. An
    // ordinary question passes an empty IniFile.
    const Grade grade = check_answer(state, task ? task->answer() : IniFile());
    if (task)
        session.log(task->consume(), {"check_answer", source});
    launched.reset(); // Its programs end before the exchange is let go.
    task.reset();
    score_panel->show_score(count_score(state.question_table, state.quiz));

    // Stays set until go_to clears it for the next question. Meanwhile the quiz position has not
    // moved, so the answer window gets the row just graded.
    answer_open = shows_answer_after(grade, state.options);
    if (answer_open)
        connect(show_answer(session, current_question(state.quiz), this), &QDialog::finished, this, &quest::show_quest);
    else
        show_quest();
}

void quest::go_back()
{
    if (answer_open)
        return;
    read_inputs();
    // Going back closes the viewers; their pointers become null, so show_in makes new ones. Going
    // on with Next leaves them open.
    delete diagram_viewer;
    delete exhibit_viewer;
    if (!ended)
        go_to(step_back(state.quiz));
}

void quest::launch_simulation()
{
    const auto launch = launch_for(current_record(state), state.header.test_id, state.paths);
    // The claim is repeated because the one made in go_to may have found the exchange busy.
    // Testing task also protects the use of launched: go_next resets both while the answer window
    // is open.
    if (launch && task && claim_exchange(*task, launch->log_label)) {
        task->note_start();
        session.check(session.desktop.start_program(launch->program, launch->arguments, launch->folder, *launched),
                      this, "The program for this task could not be started.", {launch->log_label, source});
    }
    // Puts the focus on Next, ready for when the student returns from the program.
    next_button->setFocus();
}

void quest::Timer1_Timer()
{
    if (!state.quiz.timer_on || ended)
        return;
    if (!time_has_expired(state.quiz, session.now())) {
        setWindowTitle(countdown_caption(state, session.now()));
        return;
    }
    // Comes before the message, so that no further tick can raise it a second time while it is
    // open.
    stop();
    session.tell(this, "Time has expired");
    emit time_expired();
}

// Reached both from Next after the last question and from the menu; the test of ended lets
// finished be emitted once at most, and not after time_expired.
void quest::end_the_test()
{
    if (ended)
        return;
    stop();
    emit finished();
}

/// From here on the window does nothing more to the quiz, whatever was open over it.
void quest::stop()
{
    // Set first, so that any handler set off by the steps below already finds the quiz over.
    ended = true;
    Timer1.stop();
    launched.reset();
    task.reset();
    for (QDialog* dialog : findChildren<QDialog*>())
        dialog->hide(); // Not closed: that would delete one whose own handler may be waiting for a box.
}

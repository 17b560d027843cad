/*
 * Drives the running application through its own windows, finding controls by object name, and
 * checks scores, saved files, focus and messages. A test reaches a quiz either through the set-up
 * window or from chosen question rows with start_quiz_with, after which it may change the question
 * table before the next page is drawn. Time passes only when a test moves the shared clock `now`
 * and calls the timer handler itself. Messages and opened documents collect in `desktop`, so most
 * expectations on them cover the whole test so far.
 */
#include "core/asking.h"
#include "core/user_settings.h"
#include "platform/windows/page_view.h"
#include "quiz/windows/quest3.h"
#include "tests/support/running_app.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Quiz : AppTest {
    // The question window must still be the current one, or the cast gives null. It stays current
    // while the answer window or a viewer is in front, which is why this does not use window().
    void tick() const { qobject_cast<quest*>(road.value().current_window())->Timer1_Timer(); }

    /// Lets the limit pass while another window is in front, and the timer fire twice: the notice comes once.
    void run_out_of_time(int seconds)
    {
        // The pointer is taken before the first tick, since afterwards the final score may be
        // current and the cast would give null. The list of messages must be empty on entry.
        auto* test_window = qobject_cast<quest*>(road.value().current_window());
        now = now.addSecs(seconds);
        test_window->Timer1_Timer();
        test_window->Timer1_Timer();
        settle();
        EXPECT_THAT(desktop.messages, ElementsAre("Time has expired"));
        EXPECT_EQ(window_name(), "finalscore");
    }

    void start_timed_quiz()
    {
        open_set_up();
        click("timeron");
        // The limit is in minutes: the quiz is still running after 60 seconds and over after 61.
        find<QLineEdit>("timeamount")->setText("1");
        click("which_quiz2"); // Its first question has a clue.
        click("Command1");
    }

    /// Questions 1, 5, 9 and 13, of which 5 and 13 are missed.
    void take_short_quiz()
    {
        open_set_up();
        // The name is put in capitals for the file names, as in 70116.ANN.results.
        find<QLineEdit>("txtstudentname")->setText("ann");
        start_quiz_of(4);
        for (const bool rightly : {true, false, true, false})
            answer(rightly);
    }
};

} // namespace

TEST_F(Quiz, AWholeQuizWithBackIsScoredAndSaved)
{
    open_set_up();
    click("Command1");
    EXPECT_EQ(window()->windowTitle(),
              "Kavlo Practice Test for CompTIA Network+ (N10-002) Test #1 - Question  1 of 52");
    answer(true);
    answer(false);
    EXPECT_EQ(text("score"), " 1/ 2");
    EXPECT_EQ(find("the_gauge")->height(), find("Gauge1")->height() / 2) << "red from the top for the wrong share";
    // Two presses lead back from question 3 to question 1. The third must do nothing, since the
    // next button then has to lead to question 2.
    click("cmd_buttons1");
    click("cmd_buttons1");
    click("cmd_buttons1");
    click("cmd_buttons0"); // The first question again, with the tick it was left with.
    answer(true);
    // The new answer to question 2 replaces the wrong one: the score goes from 1/2 to 2/2, not to
    // 2/3.
    EXPECT_EQ(text("score"), " 2/ 2");
    EXPECT_FALSE(find("the_gauge")->isVisible());
    for (int position = 3; position <= 52; ++position)
        answer(position != 3 && position != 52);

    ASSERT_EQ(window_name(), "finalscore");
    EXPECT_FALSE(window()->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(text("rig") + text("tot") + text("per"), " 50 52 96%");
    // Percentages are cut, not rounded: 10/11 is 90.9 and shows as 90. The four totals add up to
    // the 52 questions asked.
    EXPECT_THAT(lines("list_cat"),
                ElementsAre(" 94% (16/17) Media and Topologies", "100% (17/17) Protocols and Standards",
                            "100% (7/7) Network Implementation", " 90% (10/11) Network Support"));
    click("whichq0");
    // The list shows the position, then the row in brackets. This quiz takes every fourth row from
    // 1, so position 3 is row 9 and position 52 is row 4 * 52 - 3 = 205.
    EXPECT_THAT(lines("List1"), ElementsAre(Has(" 3.) [9]  "), Has(" 52.) [205]  ")));

    // 1001 parts mean 1000 line ends. A missed question's line holds a 1 and then its row, which
    // is what the filter below picks out.
    const QStringList saved = contents("70116.STUDENT.results").split("\r\n");
    EXPECT_EQ(saved.size(), 1001);
    EXPECT_THAT(saved.filter(" 1,"), ElementsAre(" 1, 9", " 1, 205"));
    EXPECT_THAT(contents("history.70116.STUDENT.htm"), Has(" 96%&nbsp;&nbsp;(50/52)"));
    EXPECT_THAT(contents("testing.log"), Has("NUMBER WRONG: 2\r\nWrong Questions: \r\n 0 \r\n 9 \r\n 205 \r\n"));
    EXPECT_EQ(test_settings("70116").read("num_times"), "1");
    EXPECT_FALSE(QFile::exists(in_user_folder("error.log")));
}

TEST_F(Quiz, WithoutLiveScoringNoPartOfTheScoreShows)
{
    open_set_up();
    click("scoregraph");
    click("Command1");
    // A wrong answer is needed here, because the red gauge is hidden anyway while everything is
    // right.
    answer(false);
    for (const char* part : {"Label2", "score", "Percent_Right", "Gauge1", "the_gauge"})
        EXPECT_FALSE(find(part)->isVisible()) << part;
}

TEST_F(Quiz, ARetakeAsksTheMissedQuestionsUntilNoneIsLeft)
{
    take_short_quiz();
    click("cmd_retake");
    EXPECT_THAT(asked_rows(state.quiz), ElementsAre(5, 13));
    answer(true);
    answer(true);
    EXPECT_EQ(text("Label4"), "Congratulations, you scored perfect!");
    EXPECT_FALSE(find("cmd_retake")->isVisible());
    click("whichq0");
    // No question is wrong any more, so the list is empty and the double click meets no item.
    QTest::mouseDClick(find<QListWidget>("List1")->viewport(), Qt::LeftButton);
    EXPECT_THAT(desktop.messages, ElementsAre("You must select a question"));
    // The right answers in the retake also took the marks for rows 5 and 13 out of the saved file.
    EXPECT_THAT(contents("70116.ANN.results"), testing::Not(Has(" 1,")));

    click("Command1");
    click("cmd_start");
    // A new set-up offers the whole test again, not the two questions of the retake.
    EXPECT_EQ(text("howmanyq"), "52");
}

TEST_F(Quiz, TabEntersTheResultsFilterAtTheChosenOne)
{
    take_short_quiz();
    const auto filters_reached_by_tab = [this] {
        QStringList reached;
        for (int key = 0; key < 12; ++key) {
            press(Qt::Key_Tab);
            if (const QString name = window()->focusWidget()->objectName(); name.startsWith("whichq"))
                reached << name;
        }
        return reached;
    };
    // Each() also holds for an empty list, so the list must be shown not to be empty as well.
    const auto only = [](const char* name) {
        return testing::AllOf(testing::Each(QString(name)), testing::Not(IsEmpty()));
    };
    EXPECT_THAT(filters_reached_by_tab(), only("whichq1"));
    click("whichq0");
    EXPECT_THAT(filters_reached_by_tab(), only("whichq0"));
    find("whichq0")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Left); // Round to the last, which the arrow takes and Tab then enters at.
    // Questions 2 and 4 were missed, so 1 and 3 are the ones answered rightly: the arrow key has
    // chosen the filter, not just moved the focus to it.
    EXPECT_THAT(lines("List1"), ElementsAre(Has(" 1.) "), Has(" 3.) ")));
    EXPECT_THAT(filters_reached_by_tab(), only("whichq2"));
}

TEST_F(Quiz, ARetakeStartsWithoutASetUpWindow)
{
    // Every window is given its title while it is made, shown or not.
    struct TitledWindows : QObject {
        // Installed on the application, the filter sees the events of every object. Returning
        // false lets each one go on to its receiver.
        bool eventFilter(QObject* receiver, QEvent* event) override
        {
            if (event->type() == QEvent::WindowTitleChange)
                names << receiver->objectName();
            return false;
        }
        QStringList names;
    } made;
    take_short_quiz();
    qApp->installEventFilter(&made);
    click("cmd_retake");
    qApp->removeEventFilter(&made);
    // A set-up window that was made and passed over without being shown would add its name here.
    EXPECT_THAT(made.names, ElementsAre("quest"));
    EXPECT_THAT(asked_rows(state.quiz), ElementsAre(5, 13));
}

TEST_F(Quiz, TheWrongOnesAreRememberedOverARestartUntilTheHistoryIsReset)
{
    take_short_quiz();
    open_set_up();
    click("askwrong");
    click("Command1");
    EXPECT_THAT(asked_rows(state.quiz), ElementsAre(5, 13));

    open_set_up();
    find<QLineEdit>("txtstudentname")->setText("ann");
    click("mnu_viewtestscorehistory");
    EXPECT_THAT(desktop.opened, ElementsAre(Has("/history.70116.ANN.htm")));
    // The first reset is refused and must leave the file alone; the same click deletes both files
    // once the user agrees.
    desktop.agrees = false;
    click("cmd_reset_user_history");
    EXPECT_TRUE(QFile::exists(in_user_folder("70116.ANN.results")));
    desktop.agrees = true;
    click("cmd_reset_user_history");
    EXPECT_EQ(desktop.messages.last(), "ANN history has been cleared.");
    EXPECT_FALSE(QFile::exists(in_user_folder("70116.ANN.results")) ||
                 QFile::exists(in_user_folder("history.70116.ANN.htm")));
}

TEST_F(Quiz, ACategoryQuizAsksOnlyTheChosenCategories)
{
    open_set_up();
    click("cmd_remove_all_cat");
    click("cmd_start_cat_quiz");
    EXPECT_THAT(desktop.messages, ElementsAre("You must select at least one category"));
    auto* not_to_ask = find<QListWidget>("lst_cats_not_to_ask");
    // The click is aimed at the middle of the third item, so the category is selected the way a
    // user would do it.
    QTest::mouseClick(not_to_ask->viewport(), Qt::LeftButton, {},
                      not_to_ask->visualItemRect(not_to_ask->item(2)).center());
    click("cmd_add_cat");
    // Opening and closing another window in between must not lose the chosen category.
    click("menu_about");
    click("cmd_ok");
    click("cmd_start_cat_quiz");
    // The quiz is ended without a single answer, yet all 31 questions count in the total.
    click("menu_quittest");
    EXPECT_EQ(text("tot"), " 31");
    EXPECT_THAT(lines("list_cat"), testing::Contains("  0% (0/31) Network Implementation"));
    EXPECT_FALSE(find("cmd_retake")->isVisible()) << "questions never answered are not wrong";
}

TEST_F(Quiz, AQuizOfNoQuestionsEndsAtOnceWithZero)
{
    open_set_up();
    // With nothing asked the score is 0 of 0, which must come out as 0% and not as a division by
    // zero.
    find<QListWidget>("lst_cats_to_ask")->clear();
    find<QListWidget>("lst_cats_to_ask")->addItem("A category without questions");
    click("cmd_start_cat_quiz");
    EXPECT_EQ(text("per"), " 0%");
}

TEST_F(Quiz, TimeRunsOutOnceWhileTheAnswerWindowIsOpen)
{
    start_timed_quiz();
    // Exactly at the limit no minutes are left, but the quiz still runs; the one second added
    // below ends it.
    now = now.addSecs(60);
    tick();
    EXPECT_THAT(window()->windowTitle(), Has("Time Left: 0 min."));
    // Going on without an answer opens the answer window over the question.
    click("cmd_buttons0");
    ASSERT_EQ(window_name(), "theanswer");

    run_out_of_time(1);
    // A quiz ended by the clock leaves neither results nor a history.
    EXPECT_THAT(QDir(sandbox.user_path()).entryList({"*.results", "*.htm"}), IsEmpty());
}

TEST_F(Quiz, TimeRunsOutWhileAMessageBoxIsOpen)
{
    start_timed_quiz();
    desktop.shows_real_boxes = true;
    now = now.addSecs(61);
    // The click below blocks in the clue's box, whose event loop runs this timer. The inner timer
    // must be set before tick(), because tick() blocks in its own box until that timer closes the
    // window in front.
    QTimer::singleShot(0, [this] {
        QTimer::singleShot(0, [this] { window()->close(); });
        tick();
    });
    click("cluebutton");
    EXPECT_EQ(desktop.messages.last(), "Time has expired");
    EXPECT_EQ(window_name(), "finalscore");
    click("Command1");
    EXPECT_EQ(window_name(), "Welcome");
}

TEST_F(Quiz, AQuizThatTheClockEndedHasNoHistoryToShowAndSaysSo)
{
    start_timed_quiz();
    run_out_of_time(61);
    click("Command2");
    EXPECT_THAT(desktop.messages, ElementsAre("Time has expired", Has("There is no score history yet for STUDENT.")));
    EXPECT_THAT(desktop.opened, IsEmpty());
    // A history that does not exist yet is an ordinary case and must not be logged as an error.
    EXPECT_FALSE(QFile::exists(in_user_folder("error.log")));
}

TEST_F(Quiz, ClosingTheQuestionWindowAsksOnceAsExitProgramDoes)
{
    start_quiz_with("70116", {10, 11});
    desktop.agrees = false;
    window()->close();
    click("menu_exit");
    EXPECT_EQ(window_name(), "quest");
    EXPECT_TRUE(window()->isVisible());
    desktop.agrees = true;
    click("menu_exit");
    EXPECT_FALSE(window()->isVisible());
    // One question comes from close() and one from each menu_exit. If agreeing to exit made the
    // closing window ask again, there would be a fourth.
    EXPECT_THAT(desktop.messages,
                ElementsAre("Are you sure you want to exit the program?", "Are you sure you want to exit the program?",
                            "Are you sure you want to exit the program?"));
}

TEST_F(Quiz, TimeRunsOutOnceWhileAViewerIsOpen)
{
    start_quiz_with("70116", {42, 139});
    // start_quiz_with passes by the set-up window, so the timer is switched on by hand, with its
    // start at the present time.
    state.quiz.timer_on = true;
    state.quiz.time_limit = 1;
    state.quiz.test_start = now;
    click("diagrambutton0");
    ASSERT_TRUE(find("Diagram")->isVisible());
    run_out_of_time(61);
    EXPECT_EQ(std::ranges::count_if(QApplication::topLevelWidgets(), &QWidget::isVisible), 1) << "no viewer stays open";
}

TEST_F(Quiz, EachQuestionStartsWithItsStemInFocusThenTabLeadsToTheAnswers)
{
    start_quiz_with("70116", {10, 11});
    for (int question = 0; question < 2; ++question) {
        EXPECT_EQ(window()->focusWidget(), page());
        EXPECT_THAT(QAccessible::queryAccessibleInterface(page())->text(QAccessible::Name),
                    Has(QString("%1.) ").arg(question + 1)));
        press(Qt::Key_Tab);
        EXPECT_EQ(window()->focusWidget()->objectName(), "radio1");
        answer(true);
    }

    // An item done in a companion program has no answers on its page: Tab leads on to its Launch button.
    const struct {
        const char *marker, *launch;
    } items[] = {{"xxxdnd", "cmd_buttons3"}, {"xxsim", "cmd_buttons2"}, {"xxxmssim", "cmd_buttons2"}};
    desktop.starts_programs = false;
    for (const auto& [marker, launch] : items) {
        SCOPED_TRACE(marker);
        start_quiz_with("70116", {10, 11});
        // Only the second question is changed, and it is drawn after the first is answered, so its
        // page already shows the marker.
        state.question_table[11].diagrams[0] = marker;
        state.question_table[11].clue.clear(); // The bar's buttons follow from left to right, the clue first.
        answer(true);
        EXPECT_EQ(window()->focusWidget(), page());
        EXPECT_THAT(QAccessible::queryAccessibleInterface(page())->text(QAccessible::Name), Has("2.) "));
        press(Qt::Key_Tab);
        EXPECT_EQ(window()->focusWidget()->objectName(), launch);
    }
}

TEST_F(Quiz, TheKeyboardAloneIsEnough)
{
    launch("70116");
    // Enter presses the default button of the welcome window and then of the set-up window, which
    // starts the quiz.
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    while (window_name() == "quest") {
        // Slots count from 0, so slot 2 is chosen with Alt+C. A question with several right
        // answers gets one key for each.
        for (const int slot : accepted_slots(question()))
            press(static_cast<Qt::Key>(Qt::Key_A + slot), Qt::AltModifier);
        press(Qt::Key_Return);
    }
    EXPECT_EQ(text("per"), " 100%");
    // Two steps back from the first focus reach the list of questions, where Enter opens the page
    // of the one selected.
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    press(Qt::Key_Return);
    EXPECT_THAT(page()->toPlainText(), Has("Correct."));
    press(Qt::Key_Return);
    EXPECT_EQ(window_name(), "finalscore");
}

TEST_F(Quiz, ALateSecondNextSkipsNoQuestion)
{
    start_quiz_with("70116", {1, 2, 3});
    auto* next = find<QAbstractButton>("cmd_buttons0");
    // Nothing is chosen, so the first click opens the answer window. The second still reaches the
    // button behind it and must not move the quiz on, or question 3 would follow.
    next->click();
    next->click();
    click("Closeb");
    EXPECT_EQ(text("question_number"), " 2");
}

TEST_F(Quiz, AFontChangeKeepsTheInputsAndIsRemembered)
{
    start_quiz_with("70116", {1, 7, 9});
    state.question_table[9].question_type = QuestionType::fill_in_the_blank;
    // Both kinds of quotation mark are in the answer, so the text is damaged if it is put back
    // into the redrawn page unescaped.
    state.question_table[9].answers.fill("it's \"so\"");
    for (const char* item : {"menusize1", "menufont2", "menusize6"}) {
        // The input is made before the page is redrawn and sent afterwards without being made
        // again, so a score of 100% shows that it was kept.
        fill_in(true);
        click(item);
        click("mnu_answer_at_bottom");
        click("cmd_buttons0");
    }
    EXPECT_EQ(text("per"), " 100%");

    start_quiz_with("70116", {1});
    // The size chosen last is the one remembered. The answer setting was clicked three times, an
    // odd number, and so ends up switched on.
    for (const char* item : {"menusize6", "menufont2", "mnu_answer_at_bottom"})
        EXPECT_TRUE(find<QAction>(item)->isChecked()) << item;
}

TEST_F(Quiz, AidsAreOfferedWhereAQuestionHasThem)
{
    start_quiz_with("70116", {42, 139});
    click("cluebutton");
    EXPECT_THAT(desktop.messages, ElementsAre(question().clue));
    EXPECT_FALSE(find("exhibitbutton0")->isVisible());
    click("diagrambutton0");
    // The viewer opened for the first question stays open on the second, although the button for
    // it is gone.
    answer(true);
    EXPECT_TRUE(find("Diagram")->isVisible());
    EXPECT_FALSE(find("cluebutton")->isVisible() || find("diagrambutton0")->isVisible());

    const QString exhibit = state.paths.data_dir + question().exhibits[0];
    click("exhibitbutton0");
    EXPECT_EQ(text("text1").simplified(), contents(exhibit).simplified());
    // The link counts exhibits from 1 and the array from 0, so Exhibit1 opens exhibits[0].
    emit page()->anchorClicked(QUrl("element:Exhibit1"));
    EXPECT_THAT(desktop.opened, ElementsAre(exhibit));
    // Leaving the question closes its viewers, so none is left among the window's children.
    click("cmd_buttons1");
    EXPECT_THAT(window()->findChildren<QDialog*>(), IsEmpty());
}

TEST_F(Quiz, EachLinkOfTheQuestionAndTheAnswerIsReachedByTabAndFollowedByEnter)
{
    start_quiz_with("70116", {10});
    // The page is already drawn, so these changes show only after the font size below makes it
    // draw again.
    question().exhibits[0] = "exhibit.txt";
    question().page_ref = "intro";
    click("menusize4"); // Drawn again with an exhibit and a tutor.
    const QString exhibit = state.paths.data_dir + "exhibit.txt";
    press(Qt::Key_Tab); // The answers.
    // This Tab reaches the first link, the exhibit, which Enter follows; the next link is followed
    // with the space bar.
    press(Qt::Key_Tab);
    press(Qt::Key_Return);
    press(Qt::Key_Tab);
    press(Qt::Key_Space);
    EXPECT_THAT(desktop.opened, ElementsAre(exhibit, Has("/intro.wmv")));
    EXPECT_EQ(text("question_number"), " 1");

    // The wrong answer makes the next button stop at the answer window, whose links are tried
    // next.
    fill_in(false);
    click("cmd_buttons0");
    ASSERT_EQ(window_name(), "theanswer");
    press(Qt::Key_Tab); // From the page to its first link.
    press(Qt::Key_Return);
    EXPECT_EQ(desktop.opened.size(), 3);
    EXPECT_EQ(desktop.opened.last(), exhibit);
    EXPECT_EQ(window_name(), "theanswer") << "Enter on a link does not close the window";
}

TEST_F(Quiz, AnAnswerCanBePrintedFollowedUpAndReported)
{
    start_quiz_with("70116", {10});
    click("menu_printquestion");
    EXPECT_TRUE(desktop.printed.startsWith("The correct answer(s): "));
    desktop.replies = {"", "ann@example.org"};
    click("mnu_webmail");
    click("cmd_buttons0");
    click("webcmd");
    click("Command1");
    // Only two places were opened, the reference first, so the earlier request from the question's
    // menu led to none.
    EXPECT_THAT(desktop.opened, ElementsAre(question().reference, Has("&email=ann@example.org&")));
    // The failure is set only now, so the printing of the question above went through and this one
    // is reported.
    desktop.printer_failure = Failure{1, "out of paper"};
    click("Command2");
    EXPECT_THAT(desktop.messages, ElementsAre("Printing Error - 15DEC02."));
    window()->close();
    EXPECT_EQ(window_name(), "finalscore") << "closing the answer window any way goes on with the quiz";
}

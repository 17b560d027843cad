/*
 * Drives the start screen, the set-up window, its flash cards, saver tab and help menu, finding
 * controls by object name and then reading back texts, stored settings, files and messages. Most
 * tests use the SetUpWindow fixture, which adds two shorthands to AppTest: one lists the ticked
 * options, the other picks a CCNA database. Within a test each step starts from the window that
 * the step before left, so moving a click changes what later expectations see. The loading test
 * also listens with an event filter, and one test starts the real executable as a separate
 * process.
 */
#include "core/asking.h"
#include "core/user_settings.h"
#include "tests/support/running_app.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollBar>
#include <QTabWidget>

using testing::ElementsAre;

namespace {

struct SetUpWindow : AppTest {
    QStringList ticked_options() const
    {
        QStringList names;
        // The result follows the order of this list, whatever the layout of the window.
        // ElementsAre compares order too, so a new option needs the same place here and in the
        // expectations.
        for (const char* name :
             {"timeron", "answer_when_wrong", "answer_when_right", "random_questions", "random_answers", "scoregraph",
              "backb", "showhowmanyanswers", "chkEmbed", "chkRadio"}) {
            if (find<QAbstractButton>(name)->isChecked())
                names << name;
        }
        return names;
    }

    void choose_database(const char* option)
    {
        // The first click goes back to the page of databases, so the window must already be past
        // that page. The last one leaves it again with the choice made.
        click("cmdbackccna");
        click(option);
        click("cmdNextButton");
    }
};

/// Notes each time the "Please Wait," window is shown or hidden, and whether the test had loaded by then.
struct PleaseWaitWatcher : QObject {
    explicit PleaseWaitWatcher(const EngineState& state) : state(state) {}

    // Installed on the application, this sees the events of every object in the main thread, so
    // the cast has to sort out the labels and gives null for everything else.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* label = qobject_cast<QLabel*>(watched);
        const bool shown = event->type() == QEvent::Show;
        // While it is shown the test is loading on another thread, so only once it is hidden may the state be read.
        if (label && label->text().startsWith("Please Wait,") && shown)
            seen << "shown";
        else if (label && label->text().startsWith("Please Wait,") && event->type() == QEvent::Hide)
            seen << "hidden " + state.header.test_id;
        // False passes the event on to its receiver; true would swallow it and change the
        // behaviour being watched.
        return false;
    }

    // A reference, so that the test id is read as it stands at the moment of hiding. The state
    // must outlive the watcher.
    const EngineState& state;
    QStringList seen;
};

} // namespace

TEST_F(SetUpWindow, ThePleaseWaitWindowStaysUntilTheTestHasLoaded)
{
    PleaseWaitWatcher watcher(state);
    qApp->installEventFilter(&watcher);
    launch("70160");
    qApp->removeEventFilter(&watcher);
    // Exactly one showing and one hiding: a window that flickered would add entries. The check
    // must stop the test when it fails, because the next lines index the list.
    ASSERT_EQ(watcher.seen.size(), 2);
    EXPECT_TRUE(watcher.seen[0].startsWith("shown"));
    EXPECT_EQ(watcher.seen[1], "hidden 70160");
    EXPECT_EQ(window_name(), "Welcome");
}

TEST_F(SetUpWindow, AnUnknownTestGetsAMessageAndNoWindow)
{
    EXPECT_FALSE(road.emplace(session).start());
    EXPECT_THAT(desktop.messages, ElementsAre("Please Use the Shortcuts on the Start Menu to run the Practice tests."));
    EXPECT_EQ(window(), nullptr);
}

TEST_F(SetUpWindow, OptionsComeBackOnlyWhenSaved)
{
    open_set_up();
    const QStringList first_run = ticked_options();
    EXPECT_THAT(first_run, ElementsAre("answer_when_wrong", "random_answers", "scoregraph", "backb",
                                       "showhowmanyanswers", "chkRadio"));
    // The preset changes the options in the window but stores nothing, so opening the window again
    // must bring the first set back.
    click("mnu_simulatormode");
    open_set_up();
    EXPECT_EQ(ticked_options(), first_run);

    // Command2 sets the exam preset, which leaves chkEmbed off and the other two on. The three
    // clicks after it reverse those, so that what is saved matches neither preset nor the first
    // run.
    for (const char* control : {"Command2", "chkEmbed", "chkRadio", "showhowmanyanswers"})
        click(control);
    find<QAbstractSpinBox>("VScroll1")->stepUp();
    click("cmdSaveSet");
    // Three values run together: " 61" minutes, which is the preset's 60 and one step up, then "
    // 1" for the timer and "1" for EmbedWM. Some numbers are stored with a leading space and some
    // without.
    EXPECT_EQ(quiz_settings().read("timedminutes") + quiz_settings().read("timedtest") +
                  quiz_settings().read("EmbedWM"),
              " 61 11");
    open_set_up();
    EXPECT_THAT(ticked_options(), ElementsAre("timeron", "random_questions", "random_answers", "chkEmbed"));
    EXPECT_EQ(text("timeamount"), "61");

    click("Command1");
    // The saved options had backb and scoregraph off, so neither the button nor the score may
    // show. The "or" inside the negation demands that both are hidden.
    EXPECT_FALSE(find("cmd_buttons1")->isVisible() || find("score")->isVisible());
    click("menu_backbutton");
    EXPECT_TRUE(find("cmd_buttons1")->isVisible());
}

TEST_F(SetUpWindow, PresetsAndHistoryItemsSayWhatTheyDid)
{
    open_set_up();
    // Typed in small letters on purpose: the messages below name the user as ANN.
    find<QLineEdit>("txtstudentname")->setText("ann");
    click("Command2");
    EXPECT_THAT(ticked_options(),
                ElementsAre("timeron", "random_questions", "random_answers", "showhowmanyanswers", "chkRadio"));
    EXPECT_EQ(text("timeamount"), "60");
    EXPECT_FALSE(find("minutes")->isHidden());
    click("mnu_learningmode");
    EXPECT_THAT(ticked_options(), ElementsAre("answer_when_wrong", "random_questions", "random_answers", "scoregraph",
                                              "backb", "showhowmanyanswers", "chkRadio"));
    EXPECT_EQ(text("timeamount"), "30");
    EXPECT_TRUE(find("minutes")->isHidden());

    click("mnu_viewtestscorehistory");
    // The first reset is declined and the second accepted, so the same question appears twice in
    // the messages, each time with its own outcome. The two resets also go through different
    // controls, a menu item and a button.
    desktop.agrees = false;
    click("mnu_resetuserhistory");
    desktop.agrees = true;
    click("cmd_reset_user_history");
    // Puts a font size of -3 into the store behind the window's back. Saving must replace it, and
    // the last value read below is 12.
    ASSERT_FALSE(quiz_settings().write({{"savedfont", "-3"}}));
    click("cmd_save_settings");
    EXPECT_THAT(desktop.messages,
                ElementsAre("User Settings have been changed to simulate the actual exam.",
                            "User Settings have been changed to enhance learning.",
                            "No history found for user ANN.  Please take a quiz first and try again.",
                            "Are you sure you want to clear all history for user ANN?", "History NOT cleared.",
                            "Are you sure you want to clear all history for user ANN?", "ANN history has been cleared.",
                            "User Settings have been saved."));
    // With no history for ANN, asking to view it gives a message and must not open a document as
    // well.
    EXPECT_TRUE(desktop.opened.isEmpty());
    QStringList stored;
    for (const char* key : {"savesettings", "answerwhenwrong", "timedtest", "show#answers", "radio", "savedfont"})
        stored << quiz_settings().read(key);
    EXPECT_THAT(stored, ElementsAre("saved", " 1", " 0", " 1", " 1", "12"));
}

TEST_F(SetUpWindow, TheNumberToAskStaysWithinTheQuiz)
{
    open_set_up();
    // The quiz chosen at first holds 52 questions and all of them are already asked for, so a step
    // up must change nothing.
    find<QAbstractSpinBox>("VScroll2")->stepUp();
    EXPECT_EQ(text("howmanyq"), "52");
    click("which_quiz6");
    EXPECT_EQ(text("Command1") + text("howmanyq"), "Final Exam209");
    // From 209 this would lead to -91; the number stops at 1, as a quiz of no questions makes no
    // sense.
    find<QAbstractSpinBox>("VScroll2")->stepBy(-300);
    EXPECT_EQ(text("howmanyq"), "1");
}

TEST_F(SetUpWindow, TheCcnaDatabaseStaysChosenAndSharesOneResultsFile)
{
    open_set_up("50011");
    choose_database("CCNA_Select2");
    // The second database has 188 questions, and a quarter of them makes a quiz of 47.
    EXPECT_EQ(text("howmanyq") + ' ' + text("howmany"), "47 188");
    start_quiz_of(1);
    const QString stem = question().stem;
    answer(false);
    // The question is the first of its own database but is filed as 205, its row in the full set,
    // where the 204 questions of the first database come before it. That common numbering lets one
    // results file serve all three choices.
    EXPECT_THAT(contents("50011.STUDENT.results").split("\r\n").filter(" 1,"), ElementsAre(" 1, 205"));
    click("cmd_retake");
    EXPECT_EQ(question().stem, stem);
    answer(false);

    click("Command1");
    click("cmd_start");
    EXPECT_EQ(text("lblHowMany"), "188");
    // Leaves the page of databases, since choose_database begins by going back to it.
    click("cmdNextButton");
    choose_database("CCNA_Select3");
    // The full set has 204 + 188 = 392 questions, a quarter of which is 98.
    EXPECT_EQ(text("howmanyq"), "98");
    click("askwrong");
    click("Command1");
    // The wrong answer was given under the second database, yet the full set finds it by its row,
    // 205, and asks that question alone.
    EXPECT_THAT(asked_rows(state.quiz), ElementsAre(205));
    EXPECT_EQ(question().stem, stem);
}

TEST_F(SetUpWindow, FlashCardsShowEveryQuestionOnceAndReturn)
{
    open_set_up();
    click("cmd_flashcards");
    std::set<QString> numbers;
    for (int card = 0; card < 209; ++card) {
        // Only the first line of the card goes into the set. A card shown twice adds nothing, so
        // 209 entries after 209 cards prove that none was repeated or left out.
        numbers.insert(text("Text1").section('\n', 0, 0));
        // The first click turns the card to its answer and the second moves on to the next card,
        // or ends the run after the last one.
        click("cmd_main");
        EXPECT_THAT(text("Text1"), Has("Correct answer(s): "));
        click("cmd_main");
    }
    EXPECT_EQ(numbers.size(), 209);
    EXPECT_EQ(desktop.messages.last(), "All flash cards completed");
    click("cmd_flashcards");
    click("Command3");
    EXPECT_EQ(window_name(), "Welcome");
}

TEST_F(SetUpWindow, TheFlashCardsScrollArrowsStandOutFromTheirButtons)
{
    open_set_up();
    click("cmd_flashcards");
    auto* card = find<QPlainTextEdit>("Text1");
    // Long enough to overflow the box, because the scroll bar is visible only when there is
    // something to scroll.
    card->setPlainText(QString("A long card\n").repeated(200));
    window()->show();
    settle();
    QScrollBar* bar = card->verticalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    const QImage picture = bar->grab().toImage();
    const int side = bar->width();
    // The up arrow's button is the square at the top of the bar. A point two pixels from its left
    // edge gives the plain background, and the middle half of the square is searched for the pixel
    // that differs most. For a bar 16 wide, x and y run from 4 to 11.
    const int background = picture.pixelColor(2, side / 2).lightness();
    int contrast = 0;
    for (int y = side / 4; y < side * 3 / 4; ++y) {
        for (int x = side / 4; x < side * 3 / 4; ++x)
            contrast = std::max(contrast, std::abs(picture.pixelColor(x, y).lightness() - background));
    }
    EXPECT_GT(contrast, 100) << "the up arrow against its button";
}

TEST_F(SetUpWindow, TheStartScreenShowsItsBannerEachTimeItComesBack)
{
    // Finds the label anew at each call instead of keeping a pointer, which may not survive a
    // change of window. The device-independent size keeps the expectation the same on a scaled
    // display.
    const auto banner_size = [this] { return find<QLabel>("banner")->pixmap().deviceIndependentSize().toSize(); };
    open_set_up("70160");
    click("cmd_flashcards");
    click("Command3");
    ASSERT_EQ(window_name(), "Welcome");
    EXPECT_EQ(banner_size(), QSize(640, 190));
    launch("70160");
    EXPECT_EQ(banner_size(), QSize(640, 190));
}

TEST_F(SetUpWindow, FlashCardsKeepTheChosenCcnaDatabase)
{
    open_set_up("50011");
    choose_database("CCNA_Select2");
    click("cmd_flashcards");
    std::set<QString> numbers;
    for (int card = 0; card < 188; ++card) {
        numbers.insert(text("Text1").section('\n', 0, 0));
        click("cmd_main");
        click("cmd_main");
    }
    EXPECT_EQ(numbers.size(), 188);
    EXPECT_EQ(desktop.messages.last(), "All flash cards completed");
    // Finishing the cards returns to the set-up window, which must still show the second database
    // and not fall back to the first.
    EXPECT_EQ(text("lblHowMany"), "188");
    EXPECT_TRUE(find<QAbstractButton>("CCNA_Select2")->isChecked());
}

TEST_F(SetUpWindow, TheSaverTabStoresItsSettingsAndGivesTheCommand)
{
    open_set_up();
    find<QAbstractSpinBox>("VScroll4")->stepBy(-5);
    find<QAbstractSpinBox>("VScroll3")->stepUp();
    for (const char* control : {"chkRandom", "cmdok", "cmdSet"})
        click(control);
    QStringList stored;
    for (const char* key : {"aspeed", "cspeed", "RandQuestions", "which_test", "where_test"})
        stored << saver_settings().read(key);
    EXPECT_THAT(stored, ElementsAre("1", "7", "1", "70116", sandbox.app_path() + "standard"));
    // The path is in quotes so that a folder with a space in its name stays one word in a shell.
    // The argument has the form that starts the saver: four letters before the test id.
    EXPECT_EQ(desktop.offered_text, '\'' + sandbox.app_path() + "standard' aaaa70116");
}

TEST_F(SetUpWindow, HelpIsFoundInTheProgramFolderUnlessTheUsersOneHasIt)
{
    open_set_up();
    click("menu_contents");
    // The first click found no help file in the user's folder and opened the program's. Now there
    // is one, and it must win.
    put("help.htm", "ours");
    click("menu_contents");
    EXPECT_THAT(desktop.opened, ElementsAre(sandbox.app_path() + "help.htm", sandbox.user_path() + "help.htm"));
}

TEST(Program, KeepsTheUsersFilesInTheUsersFolderWhereverItIsStartedFrom)
{
    const Sandbox sandbox;
    QProcess program;
    program.setWorkingDirectory(sandbox.elsewhere());
    program.start(PROGRAM_FOLDER "standard", {"70116"});
    // The start screen is up once the folder has been found writable.
    const bool probed = QTest::qWaitFor([&] { return QFile::exists(sandbox.user_path() + "file.wrt"); }, 30'000);
    // The process is ended before anything is checked, so it is gone whether or not the file
    // turned up within 30 seconds.
    program.kill();
    program.waitForFinished();
    EXPECT_TRUE(probed);
    EXPECT_THAT(QDir(sandbox.elsewhere()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), testing::IsEmpty());
}

TEST_F(SetUpWindow, TheCcnaDatabaseIsChosenByKeyboardAsItIsShown)
{
    open_set_up("50011");
    click("cmdbackccna");
    find<QWidget>("cmdNextButton")->setFocus();
    press(Qt::Key_Tab, Qt::ShiftModifier); // From Next into the choices.
    press(Qt::Key_Up);
    auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    // An arrow key could move the focus without the tick or lose it altogether. This rules out the
    // second case, so that the next check is about the tick alone.
    ASSERT_TRUE(focused && focused->objectName().startsWith("CCNA_Select"))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    EXPECT_TRUE(focused->isChecked()) << focused->objectName().toStdString()
                                      << " has the focus, but another choice is still the one taken";
}

TEST_F(SetUpWindow, TheArrowsGoRoundTheChoicesFromEitherEnd)
{
    // As on the question page, and as in a group of choices on every desktop.
    const struct {
        const char* from;
        Qt::Key key;
        const char* to;
    } rows[] = {{"which_quiz6", Qt::Key_Down, "which_quiz1"},   {"which_quiz1", Qt::Key_Up, "which_quiz6"},
                {"which_quiz1", Qt::Key_Left, "which_quiz6"},   {"which_quiz6", Qt::Key_Right, "which_quiz1"},
                {"CCNA_Select3", Qt::Key_Down, "CCNA_Select1"}, {"CCNA_Select1", Qt::Key_Up, "CCNA_Select3"}};
    for (const auto& [from, key, to] : rows) {
        const bool ccna = QString(from).startsWith("CCNA");
        // Each row opens the window afresh, so no choice is carried over from the row before. Only
        // test 50011 has the page of databases.
        open_set_up(ccna ? "50011" : "70116");
        if (ccna)
            click("cmdbackccna");
        click(from);
        // The choice needs the focus as well as the tick, because the key goes to the widget that
        // has the focus.
        find<QWidget>(from)->setFocus();
        press(key);
        auto* focused = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        ASSERT_TRUE(focused) << from;
        EXPECT_EQ(focused->objectName().toStdString(), to) << from;
        EXPECT_TRUE(focused->isChecked()) << from;
    }
}

TEST_F(SetUpWindow, ALineThatTheKeyboardRingsInACategoryListIsTheOneThatMoves)
{
    open_set_up();
    click("cmd_remove_all_cat");
    click("cmd_add_all_cat"); // Every category to ask again, and none selected.
    auto* to_ask = find<QListWidget>("lst_cats_to_ask");
    const QStringList categories = lines("lst_cats_to_ask");
    ASSERT_GE(categories.size(), 3);
    // Reaches the button as a keyboard user does, with Tab's focus reason and the space bar, since
    // the lists treat a line differently when the focus comes by keyboard.
    const auto press_button = [this](const char* name) {
        find(name)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
    };

    // Moves the focus away first: giving it to a list that already has it would send no focus
    // event, and nothing would be tested.
    find("cmd_start_cat_quiz")->setFocus();
    to_ask->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(to_ask->currentItem());
    EXPECT_TRUE(to_ask->currentItem()->isSelected()) << "ringed, so taken";
    press_button("cmd_remove_cat");
    EXPECT_THAT(lines("lst_cats_not_to_ask"), ElementsAre(categories[0]));
    EXPECT_EQ(QApplication::focusWidget(), to_ask);
    press_button("cmd_remove_cat"); // The line that now leads the list, which the focus came back to.
    EXPECT_THAT(lines("lst_cats_not_to_ask"), ElementsAre(categories[0], categories[1]));

    find<QListWidget>("lst_cats_not_to_ask")->setFocus(Qt::BacktabFocusReason);
    press(Qt::Key_Down);
    press_button("cmd_add_cat");
    EXPECT_THAT(lines("lst_cats_not_to_ask"), ElementsAre(categories[0]));
    EXPECT_EQ(lines("lst_cats_to_ask").last(), categories[1]) << "a line comes back at the end";

    press_button("cmd_add_all_cat");
    press_button("cmd_remove_all_cat"); // The focus goes to the other list, and its ringed line is taken.
    press_button("cmd_add_cat");
    // The third category leads because of the moves before. With four categories the list to ask
    // stood at 2, 3, 1 and the other at 0; adding all makes it 2, 3, 1, 0, and removing all keeps
    // that order.
    EXPECT_THAT(lines("lst_cats_to_ask"), ElementsAre(categories[2]));

    // The tab bar gives the list the focus too.
    press_button("cmd_add_all_cat");
    find<QTabWidget>("SSTab1")->setCurrentIndex(0);
    find("Command1")->setFocus(); // As when the window opens.
    // Each Ctrl+Tab turns one page, so two of them lead from the first page to the third, where
    // the lists are.
    press(Qt::Key_Tab, Qt::ControlModifier);
    press(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), to_ask);
    EXPECT_TRUE(to_ask->currentItem()->isSelected());
}

TEST_F(SetUpWindow, AMouseUsersMoveTakesOnlyTheLinesTheyChose)
{
    open_set_up();
    click("cmd_remove_all_cat");
    click("cmd_add_all_cat");
    auto* to_ask = find<QListWidget>("lst_cats_to_ask");
    auto* not_to_ask = find<QListWidget>("lst_cats_not_to_ask");
    const QStringList categories = lines("lst_cats_to_ask");
    ASSERT_GE(categories.size(), 3);
    // The click goes to the viewport, the child widget that receives a list's mouse events, and
    // visualItemRect gives its rectangle in the viewport's coordinates.
    const auto click_line = [](QListWidget* list, int line) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(line)).center());
        settle();
    };
    const auto click_button = [this](const char* name) {
        QTest::mouseClick(find<QWidget>(name), Qt::LeftButton);
        settle();
    };

    click_line(to_ask, 1);
    click_button("cmd_remove_cat");
    EXPECT_THAT(lines("lst_cats_not_to_ask"), ElementsAre(categories[1]));
    click_button("cmd_remove_cat"); // Nothing is chosen any more.
    EXPECT_THAT(lines("lst_cats_not_to_ask"), ElementsAre(categories[1]));

    // A double-click moves its line alone too, and moving every line chooses none.
    const QPoint first_line = to_ask->visualItemRect(to_ask->item(0)).center();
    QTest::mouseClick(to_ask->viewport(), Qt::LeftButton, {}, first_line);
    QTest::mouseDClick(to_ask->viewport(), Qt::LeftButton, {}, first_line);
    settle();
    EXPECT_THAT(lines("lst_cats_not_to_ask"), ElementsAre(categories[1], categories[0]));
    // The double-click must not leave the next line chosen, or this button would move a third one.
    click_button("cmd_remove_cat");
    EXPECT_EQ(not_to_ask->count(), 2);
    click_button("cmd_add_all_cat");
    click_button("cmd_remove_cat");
    EXPECT_EQ(not_to_ask->count(), 0);
}

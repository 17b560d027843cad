/*
 * Runs a quiz whose items are answered by outside programs and checks which out.ini counts towards
 * a grade. Shell scripts stand in for the programs, or the test writes the result itself with
 * write_result_ini; either way the quiz is driven through its own buttons and judged by
 * answer_state, its messages and the files it leaves. Programs run beside the test, so it polls
 * for a file before reading it, and the scripts rename the files it polls for into place, so that
 * it cannot catch half of one. Two tests fork a second copy of the quiz, which shares the folders
 * but not the memory.
 */
#include "platform/companion.h"
#include "platform/process_lock.h"
#include "tests/support/running_app.h"

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct Companions : AppTest {
    /// A quiz whose second and third questions are special items, stopped at the second.
    void start_with_items(const QString& marker, const QString& task = {})
    {
        start_before_items(marker, task);
        // Coming to an item is what prepares its files, so a test that must step in between the
        // quiz's start and that moment calls start_before_items instead.
        answer(true);
    }

    /// The same quiz, stopped at its first question.
    void start_before_items(const QString& marker, const QString& task = {})
    {
        start_quiz_with("70116", {1, 2, 3, 4});
        for (const int row : {2, 3}) {
            question_record& item = state.question_table[row];
            item.diagrams[0] = marker;
            item.exhibits[1] = task;
            // For a router task these are lines of answers.txt. For the kinds launched by name,
            // "12" becomes part of the argument: test 70116 gives 70116Q12.
            item.answers = {marker == "xxsim" ? "[hostname]Oslo" : "12"};
            item.correct = {};
        }
        // Without a clue the third question has no transcript, so a test can see that the second
        // question's is taken away.
        state.question_table[3].clue.clear();
        state.options.show_when_wrong = false;
    }

    /// Puts a script in a program's place. It notes its arguments and reports success.
    void stand_in_for(const QString& program) const
    {
        const QString path = sandbox.app_path() + program;
        // The result goes beside the script, the arguments into the current folder, and the
        // arguments come last: once they can be seen, the result is there too. printf repeats its
        // format for each argument, so the brackets show where one ends and the next begins.
        put(path, "#!/bin/sh\n"
                  "printf '[answer]\\nresult=Success\\n[general]\\nhostname=oslo\\n' > \"$(dirname \"$0\")/out.ini\"\n"
                  "printf '<%s>' \"$@\" > partial && mv partial arguments\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    }

    /// Puts a script in a program's place that runs one copy at a time, as Sortane does, and reports success once a
    /// file "finished" appears in the current folder.
    void stand_in_waiting_for(const QString& program) const
    {
        const QString path = sandbox.app_path() + program;
        put(path, "#!/bin/sh\n"
                  "mkdir \"$0.running\" 2>/dev/null || exit 0\n"
                  "while [ ! -e finished ]; do sleep 0.05; done\n"
                  "printf '[answer]\\nresult=Success\\n[general]\\nhostname=oslo\\n' > partial\n"
                  "mv partial \"$(dirname \"$0\")/out.ini\"\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
    }

    AnswerState grade_of(int row) { return state.question_table[row].answer_state; }
};

} // namespace

TEST_F(Companions, EachKindIsLaunchedAndGradedByItsOwnAnswerOnly)
{
    // The winsim row shows how a command line is split: ".exe" is dropped from the program's name,
    // the quoted "a b" stays one argument, and $HOME arrives as written because no shell expands
    // it.
    const struct {
        const char *marker, *task, *program, *button, *arguments;
    } kinds[] = {{"xxxdnd", "", "Sortane", "cmd_buttons3", "<70116Q12>"},
                 {"xxxmssim", "", "Sims/Velmira", "cmd_buttons2", "<70116Q12>"},
                 {"xxxmssim2", "", "Orbesk", "cmd_buttons2", "<70116Q12.dnd>"},
                 {"xxsim", "basicip", "Calvent", "cmd_buttons2", "<basicip>"},
                 {"winsim", "Task.exe \"a b\" $HOME", "Task", "cmd_buttons2", "<a b><$HOME>"}};
    for (const auto& [marker, task, program, button, arguments] : kinds) {
        SCOPED_TRACE(marker);
        stand_in_for(program);
        // The previous kind's file would end the wait below before this kind's program had run.
        QFile::remove(in_user_folder("arguments"));
        start_with_items(marker, task);
        click(button);
        ASSERT_TRUE(QTest::qWaitFor([] { return QFile::exists(in_user_folder("arguments")); }, 30'000));
        EXPECT_EQ(contents("arguments"), arguments);

        click("menusize4"); // A redraw keeps the answer.
        click("cmd_buttons0");
        // This grades the third question, whose program was not launched. It must come out wrong
        // although the second question has just been answered with success.
        click("cmd_buttons0");
        EXPECT_EQ(grade_of(2), AnswerState::right);
        EXPECT_EQ(grade_of(3), AnswerState::wrong);
    }
}

TEST_F(Companions, AnItemKeepsItsGradeUntilItIsAnsweredAnew)
{
    // Launch still counts as a launch but runs nothing, so the test decides when a result appears
    // and what it says.
    desktop.starts_programs = false;
    start_with_items("xxxdnd");
    const auto hand_in = [&](bool success) {
        click("cmd_buttons3");
        EXPECT_FALSE(write_result_ini(sandbox.app_path(), success));
    };
    hand_in(true);
    click("cmd_buttons0");
    hand_in(false); // For the third question, which is left by Back and so never graded.
    click("cmd_buttons1");
    // The second question is passed again without a new result. It stays right, so neither the
    // visit nor the failure handed in for the third question touches its grade.
    click("cmd_buttons0");
    EXPECT_EQ(grade_of(2), AnswerState::right);
    click("cmd_buttons1");
    hand_in(false);
    click("cmd_buttons0");
    EXPECT_EQ(grade_of(2), AnswerState::wrong);
}

TEST_F(Companions, AProgramLeftOpenEndsWithItsQuestion)
{
    // exec keeps the shell's process number, so the number written to "pid" is that of the long
    // sleep itself.
    put(sandbox.app_path() + "Orbesk", "#!/bin/sh\necho $$ > partial && mv partial pid\nexec sleep 100\n");
    QFile::setPermissions(sandbox.app_path() + "Orbesk", QFile::ReadOwner | QFile::ExeOwner);
    start_with_items("xxxmssim2");
    click("cmd_buttons2");
    ASSERT_TRUE(QTest::qWaitFor([] { return QFile::exists(in_user_folder("pid")); }, 30'000));
    const QString process = "/proc/" + contents("pid").trimmed();
    click("menusize4");
    EXPECT_TRUE(QFile::exists(process));
    click("cmd_buttons0");
    // A process that was killed but not yet waited for still has its /proc entry, so this also
    // requires the quiz to have reaped the program by the time the click returns.
    EXPECT_FALSE(QFile::exists(process));
}

TEST_F(Companions, AProgramEndsWithTheCopyThatStartedItHoweverItEnds)
{
    put(sandbox.app_path() + "Orbesk", "#!/bin/sh\necho $$ > partial && mv partial pid\nexec sleep 100\n");
    QFile::setPermissions(sandbox.app_path() + "Orbesk", QFile::ReadOwner | QFile::ExeOwner);
    start_with_items("xxxmssim2");
    const pid_t copy = fork();
    // A failed fork gives -1, and kill(-1, SIGKILL) below would reach every process that this user
    // may signal.
    ASSERT_GE(copy, 0);
    if (copy == 0) {
        click("cmd_buttons2");
        pause();
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return QFile::exists(in_user_folder("pid")); }, 30'000));
    // SIGKILL lets the copy run no handler or destructor, so the program's end cannot depend on
    // the copy's own clean-up.
    kill(copy, SIGKILL);
    waitpid(copy, nullptr, 0);
    const pid_t program = contents("pid").toInt();
    // The program is not this process's child and cannot be waited for here. It has ended when its
    // stat file is gone or cannot be read, or when the third field is Z, a zombie that its new
    // parent has not yet reaped.
    const auto ended = [&] {
        std::ifstream status("/proc/" + std::to_string(program) + "/stat");
        std::string pid, name, state;
        return !(status >> pid >> name >> state) || state == "Z";
    };
    EXPECT_TRUE(QTest::qWaitFor(ended, 5'000)) << "left running, it could answer another copy's question";
}

TEST_F(Companions, ARouterTaskIsHandedOverWithoutAStaleTranscript)
{
    start_with_items("xxsim");
    EXPECT_EQ(contents("sim.txt"), question().stem + "\r\n");
    EXPECT_EQ(contents("sim_showme.txt"), question().clue + "\r\n");
    EXPECT_EQ(contents("answers.txt"), "[hostname]Oslo\r\n");
    EXPECT_FALSE(find("cluebutton")->isVisible());
    // The quiz still stands at the second question, so the third one's files are written from
    // these values on the next click. The spaces around the last answer are trimmed, and shuffling
    // is off to keep the lines in slot order.
    state.question_table[3].answers = {"[hostname]Oslo", "", "  vty_login=true  "};
    state.options.randomize_answers = false;
    click("cmd_buttons0");
    EXPECT_FALSE(QFile::exists(in_user_folder("sim_showme.txt")));
    EXPECT_EQ(contents("answers.txt"), "[hostname]Oslo\r\nvty_login=true\r\n") << "an empty slot gives no line";
}

TEST_F(Companions, AProgramThatCannotStartIsReported)
{
    start_with_items("xxxmssim2");
    click("cmd_buttons2");
    EXPECT_THAT(desktop.messages, ElementsAre(Has("could not be started")));
    // The error number follows "quest3" without a space: ENOENT is 2 on Linux, so the entry reads
    // "quest32".
    EXPECT_THAT(contents("error.log"), Has("2026-03-02 09:30:00 - launch_MSsim() - quest3" + QString::number(ENOENT)));
}

TEST_F(Companions, AnAnswerCountsOnlyIfTheProgramStartedForTheItemWroteIt)
{
    desktop.starts_programs = false;
    const auto hand_in = [&] { EXPECT_FALSE(write_result_ini(sandbox.app_path(), true)); };
    const auto launch = [&] { click("cmd_buttons3"); };
    // The last two cases differ from the first only in the launch: a result without one does not
    // count, and one written before it is void.
    const struct {
        const char* what;
        std::vector<std::function<void()>> steps;
        AnswerState grade;
    } cases[] = {{"launched, then answered", {launch, hand_in}, AnswerState::right},
                 {"answered without a launch", {hand_in}, AnswerState::wrong},
                 {"answered before the launch", {hand_in, launch}, AnswerState::wrong}};
    for (const auto& [what, steps, grade] : cases) {
        SCOPED_TRACE(what);
        start_with_items("xxxdnd");
        for (const auto& step : steps)
            step();
        click("cmd_buttons0");
        EXPECT_EQ(grade_of(2), grade);
    }
}

TEST_F(Companions, AStaleAnswerThatCannotBeRemovedNeverGrades)
{
    stand_in_for("Sortane");
    start_before_items("xxxdnd");
    EXPECT_FALSE(write_result_ini(sandbox.app_path(), true));
    {
        // Deleting a file needs write permission on its folder, so the old out.ini stays, still
        // reporting success, when the quiz comes to the item.
        const ReadOnlyFolder read_only(sandbox.app_path());
        answer(true);
        EXPECT_THAT(desktop.messages, ElementsAre(Has("files for this task could not be prepared")));
        click("cmd_buttons3");
        EXPECT_EQ(desktop.messages.size(), 2) << "a Launch button that starts nothing says why";
        click("cmd_buttons0");
    }
    EXPECT_EQ(grade_of(2), AnswerState::wrong);
    EXPECT_FALSE(QFile::exists(in_user_folder("arguments"))) << "nothing is started that could not hand its answer in";
}

TEST_F(Companions, ARouterTaskThatCannotBeWrittenStartsNoConsole)
{
    stand_in_for("Calvent");
    // A folder of that name makes writing the file fail.
    ASSERT_TRUE(QDir().mkpath(in_user_folder("sim.txt"))); // The console would show the task that an earlier item left.
    start_with_items("xxsim");
    EXPECT_THAT(desktop.messages, ElementsAre(Has("files for this task could not be prepared")));
    click("cmd_buttons2");
    EXPECT_EQ(desktop.messages.size(), 2) << "a Launch button that starts nothing says why";
    EXPECT_FALSE(QTest::qWaitFor([] { return QFile::exists(in_user_folder("arguments")); }, 500));
}

TEST_F(Companions, ATaskThatAnotherCopyHeldCanBeLaunchedOnceItIsLetGo)
{
    stand_in_for("Sortane");
    // Held by pointer so that the lock can be let go halfway through the test.
    auto other_copy = std::make_unique<ProcessLock>(sandbox.app_path() + "exchange.lock");
    ASSERT_FALSE(other_copy->take());
    start_with_items("xxxdnd");
    click("cmd_buttons3");
    EXPECT_THAT(desktop.messages, ElementsAre(Has("Another copy"), Has("Another copy")));
    EXPECT_FALSE(QTest::qWaitFor([] { return QFile::exists(in_user_folder("arguments")); }, 500));

    other_copy.reset();
    click("cmd_buttons3");
    ASSERT_TRUE(QTest::qWaitFor([] { return QFile::exists(in_user_folder("arguments")); }, 30'000));
    click("cmd_buttons0");
    EXPECT_EQ(grade_of(2), AnswerState::right);
    EXPECT_EQ(desktop.messages.size(), 2) << "the next item is this copy's at once";
}

/// Two copies of the test on one program folder: A opens a task, and B comes to one while A's is open.
TEST_F(Companions, ATaskOpenInOneCopyIsNeitherTakenNorSpoiledByAnother)
{
    const struct {
        const char *marker, *program, *button;
    } kinds[] = {{"xxxdnd", "Sortane", "cmd_buttons3"}, {"xxsim", "Calvent", "cmd_buttons2"}};
    for (const auto& [marker, program, button] : kinds) {
        SCOPED_TRACE(marker);
        stand_in_waiting_for(program);
        // Left from the previous round, these would let B start before A holds the task, or end
        // the new script's wait at once.
        for (const char* file : {"finished", "a is on the item", "b's report"})
            QFile::remove(in_user_folder(file));
        start_before_items(marker);

        const pid_t copy_b = fork();
        ASSERT_GE(copy_b, 0);
        if (copy_b == 0) {
            while (!QFile::exists(in_user_folder("a is on the item")))
                usleep(10'000);
            answer(true);
            click(button);
            put("finished", ""); // A's user finishes the task meanwhile.
            // B moves on only when A's result lies in the shared folder, the moment at which it
            // could take or delete it.
            EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(sandbox.app_path() + "out.ini"); }, 20'000));
            click("cmd_buttons0");
            // B's grade and messages exist only in its own memory. They travel as lines, the grade
            // first, so A can split them again.
            put("b's report", (QStringList(grade_of(2) == AnswerState::right ? "right" : "wrong") + desktop.messages)
                                  .join('\n')
                                  .toUtf8());
            // Skips destructors and exit handlers, so that B neither goes on with the tests nor
            // clears away anything A still uses.
            _exit(0);
        }

        answer(true);
        click(button);
        // Written after the launch, so B cannot come to the item before A has it.
        put("a is on the item", "");
        waitpid(copy_b, nullptr, 0);
        const QStringList report = contents("b's report").split('\n');
        ASSERT_FALSE(report.isEmpty());
        EXPECT_EQ(report[0], "wrong") << "B never started the task";
        EXPECT_THAT(report.mid(1), ElementsAre(Has("Another copy"), Has("Another copy"), Has("Another copy")))
            << "on coming to the item, on Launch, and on coming to the next item";
        EXPECT_EQ(contents(sandbox.app_path() + "out.ini"), "[answer]\nresult=Success\n[general]\nhostname=oslo\n");
        click("cmd_buttons0");
        EXPECT_EQ(grade_of(2), AnswerState::right) << "A's answer is A's";
        EXPECT_THAT(desktop.messages, IsEmpty());
    }
}

/*
 * Checks what is left in the saved results, history and settings when a quiz ends under bad
 * conditions. Some tests fork the running process, so that a child inherits a quiz on the point of
 * ending and writes to the same files, while the parent decides when it goes on or dies and reads
 * the files once it is gone. The others spoil the disk, a folder or the data files and check what
 * the user is told and what still works.
 */
#include "core/user_settings.h"
#include "platform/windows/page_view.h"
#include "tests/support/running_app.h"

#include <QAction>
#include <QElapsedTimer>

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using testing::AnyOf;
using testing::ElementsAre;

namespace {

const QString results = "70116.STUDENT.results";
const QString history = "history.70116.STUDENT.htm";

struct NothingLost : AppTest {
    /// Leaves an earlier quiz in the files, and a second one ready to be ended.
    void SetUp() override
    {
        // Question 1 is answered wrongly, so the results file already holds a missed question that
        // a bad ending could lose.
        start_quiz_with("70116", {1});
        answer(false);
        open_set_up();
        click("which_quiz2");
        click("Command1");
        // The second quiz is left with one right answer and not ended, so ending it is all that a
        // copy still has to do.
        answer(true);
        old_results = contents(results);
        old_history = contents(history);
    }

    /// Ends the quiz in a copy of this process, which is killed after `delay` if one is given.
    void end_quiz_in_a_copy(std::optional<std::chrono::nanoseconds> delay)
    {
        // An earlier round may have replaced either file, so both are put back before each fork.
        put(results, old_results.toUtf8());
        put(history, old_history.toUtf8());
        const pid_t copy = fork();
        ASSERT_GE(copy, 0);
        if (copy == 0) {
            find<QAction>("menu_quittest")->trigger();
            // _exit runs no destructors or exit handlers and never returns, so the child cannot
            // carry on with the test it inherited.
            _exit(0);
        }
        if (delay) {
            std::this_thread::sleep_for(*delay);
            // A child that has already ended stays a zombie until waitpid, so its pid cannot yet
            // belong to another process.
            kill(copy, SIGKILL);
        }
        waitpid(copy, nullptr, 0);
    }

    QString old_results;
    QString old_history;
};

/// A copy of this process as it is now, which does `then` when told to go on, and ends.
class PausedCopy {
public:
    // The pipe is made before the fork so that both sides hold it. The child then blocks in read
    // until go() writes its one byte.
    explicit PausedCopy(const std::function<void()>& then)
    {
        EXPECT_EQ(pipe(go_ahead.data()), 0);
        pid = fork();
        if (pid == 0) {
            char go = 0;
            const bool told = read(go_ahead[0], &go, 1) == 1;
            // An exception must not unwind into the child's copy of the test, so it becomes exit
            // code 2.
            try {
                if (told)
                    then();
            } catch (...) {
                _exit(2);
            }
            _exit(told ? 0 : 1);
        }
        close(go_ahead[0]);
    }

    ~PausedCopy()
    {
        close(go_ahead[1]);
        if (pid > 0)
            waitpid(pid, nullptr, 0);
    }

    void go() const { EXPECT_EQ(write(go_ahead[1], "!", 1), 1); }

    /// Its exit status.
    int ended()
    {
        // This is the raw wait status: 0 for a clean end, but 512 for exit code 2. Setting pid to
        // 0 keeps the destructor from waiting a second time.
        int status = -1;
        waitpid(std::exchange(pid, 0), &status, 0);
        return status;
    }

private:
    std::array<int, 2> go_ahead{};
    pid_t pid = 0;
};

} // namespace

TEST_F(NothingLost, AKilledProcessLeavesEachFileOldOrNew)
{
    QElapsedTimer watch;
    watch.start();
    end_quiz_in_a_copy({});
    // The first, undisturbed run gives both the new contents and the longest delay. The measured
    // time includes restoring the files and forking, so some kills may come after the child has
    // ended.
    std::uniform_int_distribution<qint64> moment(0, watch.nsecsElapsed());
    const QString new_results = contents(results);
    const QString new_history = contents(history);
    ASSERT_NE(new_results, old_results);
    ASSERT_NE(new_history, old_history);

    for (int round = 0; round < 200; ++round) {
        end_quiz_in_a_copy(std::chrono::nanoseconds(moment(random)));
        // The files are judged separately: new results beside an old history pass, a partly
        // written file does not.
        ASSERT_THAT(contents(results), AnyOf(old_results, new_results));
        ASSERT_THAT(contents(history), AnyOf(old_history, new_history));
    }
}

TEST_F(NothingLost, OnAFullDiskTheUserIsToldAndStillSeesTheResults)
{
    {
        const FullDisk full;
        click("menu_quittest");
        EXPECT_EQ(text("rig"), " 1");
        click("Command1");
        click("cmd_start");
        click("savesettings");
    }
    // ElementsAre fixes the number and order of the messages, so a failure told twice or not at
    // all is caught.
    EXPECT_THAT(desktop.messages,
                ElementsAre(Has("could not be added to your score history"),
                            Has("results of this quiz could not be saved"), Has("settings could not be saved"),
                            Has("cannot be written"), Has("settings could not be saved")));
    EXPECT_THAT(desktop.messages, testing::Each(Has(qt_error_string(EFBIG)))) << "each names the cause";
    EXPECT_EQ(contents(results), old_results);
    EXPECT_EQ(contents(history), old_history);
}

TEST_F(NothingLost, AFolderThatCannotBeWrittenIsAnnouncedBeforeAnyQuiz)
{
    qputenv("XDG_DATA_HOME", "/proc"); // Not even root can write there.
    launch("70116");
    EXPECT_THAT(desktop.messages, ElementsAre(Has("/proc/kavlo cannot be written")));
    EXPECT_EQ(window_name(), "Welcome");
}

TEST_F(NothingLost, AHistoryThatCannotBeClearedIsNotReportedCleared)
{
    // A folder with something in it takes the name of the history file, and it cannot be removed
    // as a file.
    QFile::remove(in_user_folder(history));
    put(history + "/in the way", "");
    open_set_up();
    click("mnu_resetuserhistory");
    EXPECT_THAT(desktop.messages.last(), Has("History NOT cleared."));
}

TEST_F(AppTest, MissingDataFilesLeaveAUsablePage)
{
    start_quiz_with("70116", {1, 36, 139});
    // The data goes only after the first question is up, so the later questions must be drawn
    // without it.
    QDir(state.paths.data_dir).removeRecursively();
    QFile::remove(sandbox.app_path() + "q_bottom.ini");
    answer(true);
    EXPECT_THAT(page()->toPlainText(), Has("2.) "));
    click("diagrambutton0");
    answer(true);
    click("exhibitbutton0");
    EXPECT_THAT((QStringList{text("Image1"), text("text1")}), testing::Each(Has("could not be read")));
    answer(true);
    EXPECT_EQ(text("per"), " 100%");
    EXPECT_THAT(contents("error.log"), Has("q_bottom.ini"));
}

TEST_F(AppTest, TwoCopiesOfOneStudentEachKeepTheirMissedQuestion)
{
    for (const bool a_first : {true, false}) {
        QFile::remove(results);
        std::vector<std::unique_ptr<PausedCopy>> copies;
        for (const char* quiz : {"which_quiz1", "which_quiz2"}) {
            open_set_up();
            click(quiz);
            start_quiz_of(1);
            // The constructor forks at once, so each copy keeps its own quiz while this process
            // goes on to set up the next.
            copies.push_back(std::make_unique<PausedCopy>([this] { answer(false); }));
        }
        if (!a_first)
            std::swap(copies[0], copies[1]);
        // The copies finish one after the other, but both were forked before either had saved. The
        // second must therefore add to the file and not write back the state it started from.
        for (const auto& copy : copies) {
            copy->go();
            EXPECT_EQ(copy->ended(), 0);
        }
        EXPECT_THAT(contents(results).split("\r\n").filter(" 1,"), ElementsAre(" 1, 1", " 1, 2"))
            << (a_first ? "A finished first" : "B finished first");
    }
}

TEST_F(AppTest, FiveCopiesFinishingAtOnceEachAddToALargeHistory)
{
    constexpr int earlier_entries = 200000;
    open_set_up();
    start_quiz_of(1);
    const QByteArray entry = "<p><b> Quiz A - Results:</b><br> 0%&nbsp;&nbsp;(0/1)&nbsp;&nbsp;-&nbsp;&nbsp;Date: then"
                             "<hr align=left width=0% size=15 NOSHADE COLOR=NAVY>\r\n";
    // Each entry has 140 bytes, so the file comes to about 28 MB and each copy has long work on
    // it, which makes an overlap likely.
    put(history, "<html>header</html>\r\n" + entry.repeated(earlier_entries));

    std::vector<std::unique_ptr<PausedCopy>> copies;
    for (int copy = 0; copy < 5; ++copy)
        copies.push_back(std::make_unique<PausedCopy>([this] { click("menu_quittest"); }));
    // All are released before any is waited for; a single loop would run them in turn.
    for (const auto& copy : copies)
        copy->go();
    for (const auto& copy : copies)
        EXPECT_EQ(copy->ended(), 0);
    EXPECT_EQ(contents(history).count(" - Results:"), earlier_entries + 5);
    EXPECT_EQ(test_settings("70116").read("num_times"), "5");
}

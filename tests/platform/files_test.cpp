/*
 * Exercises file writes, the process lock, INI reading and saved settings on a real file system,
 * mostly by making an operation fail and then looking at what is left on disk. A MaybeFailure is
 * true when the call failed, so EXPECT_FALSE on a write, a removal or a lock stands for success.
 * Guards such as FullDisk and ReadOnlyFolder act for the length of their scope, so where they are
 * declared decides which calls they affect. Tests that need a second process or a refused system
 * call run a child and judge it by its exit status, a pipe or the files.
 */
#include "platform/companion.h"
#include "platform/files.h"
#include "platform/process_lock.h"
#include "platform/settings_store.h"
#include "tests/support/sandbox.h"

#include <QDir>
#include <QLockFile>
#include <QThread>

#include <unistd.h>

#include <csignal>
#include <functional>
#include <iostream>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(Files, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    const Sandbox sandbox;
    put("file", "old");
    {
        // The inner block confines the limit to the write, so the checks after it look at the
        // folder under ordinary conditions.
        const FullDisk full;
        EXPECT_TRUE(write_file("file", "more than there is room for"));
    }
    EXPECT_EQ(contents("file"), "old");
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList("file"));
}

TEST(Files, TryingANewFileLeavesNothingBehind)
{
    const Sandbox sandbox;
    EXPECT_FALSE(try_new_file_in(QDir::currentPath(), "bytes"));
    EXPECT_TRUE(QDir().isEmpty());
    const MaybeFailure failure = try_new_file_in("/proc", "bytes"); // Not even root can make a file there.
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->description.startsWith("/proc: ")) << failure->description.toStdString();
    const FullDisk full;
    EXPECT_TRUE(try_new_file_in(QDir::currentPath(), "more than there is room for"));
    EXPECT_TRUE(QDir().isEmpty());
}

TEST(ProcessLock, IsHeldByOneProcessUntilItEndsHoweverItEnds)
{
    const Sandbox sandbox;
    // The child sends one byte through this pipe once it has tried the lock. Without it the parent
    // could ask for the lock first and find it free.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        ProcessLock lock("file.lock");
        // The lock object stays alive through pause(), and SIGKILL runs no destructor, so the lock
        // can come free only because the process has ended.
        const bool taken = !lock.take();
        (void)!write(ready[1], &taken, 1);
        pause();
    }
    bool taken = false;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    ASSERT_TRUE(taken);

    ProcessLock lock("file.lock");
    const MaybeFailure busy = lock.take(std::chrono::milliseconds(50));
    ASSERT_TRUE(busy);
    EXPECT_EQ(busy->number, ProcessLock::held_elsewhere);
    kill(holder, SIGKILL);
    // kill() returns before the child is gone. Reaping it first makes sure that its hold on the
    // lock has ended when the parent tries again.
    waitpid(holder, nullptr, 0);
    EXPECT_FALSE(lock.take());
    // The object that already holds the lock may take it again without failure, while a second
    // object on the same path is turned away even within this process.
    EXPECT_FALSE(lock.take()) << "taken twice";
    EXPECT_TRUE(ProcessLock("file.lock").take()) << "another holder in the same process";

    put("elsewhere", "mine");
    QFile::link("elsewhere", "link.lock");
    EXPECT_TRUE(ProcessLock("link.lock").take()) << "a link is no lock";

    const MaybeFailure nowhere = ProcessLock("/proc/file.lock").take();
    ASSERT_TRUE(nowhere);
    EXPECT_NE(nowhere->number, ProcessLock::held_elsewhere);
    EXPECT_TRUE(nowhere->description.startsWith("/proc/file.lock: ")) << nowhere->description.toStdString();
}

TEST(IniFile, ReadsValuesAsOtherProgramsWriteThem)
{
    // One text gathers the awkward cases: a byte order mark before the first section, mixed line
    // ends, blanks round the key and its value, and names in another case. The comma does not
    // split the value into a list, quotes keep the blanks inside them, and only the first equals
    // sign separates, so sum=a=b gives a=b.
    const IniFile ini("\xEF\xBB\xBF[General]\r\n Key = a, b \r\nquoted=\" x \"\nempty=\nsum=a=b\n[other]\nelsewhere=1");
    EXPECT_EQ(ini.value("general", "KEY"), "a, b");
    EXPECT_EQ(ini.value("general", "quoted"), " x ");
    EXPECT_EQ(ini.value("general", "empty"), "");
    EXPECT_EQ(ini.value("general", "sum"), "a=b");
    // The key exists, but in [other], so a lookup must stop at the end of its own section.
    EXPECT_EQ(ini.value("general", "elsewhere"), std::nullopt);
}

TEST(IniFile, AVerdictGoesIntoTheExistingFileWhateverItsCase)
{
    const Sandbox sandbox;
    put("out.ini", "[general]\r\nhostname=R1\r\n");
    ASSERT_FALSE(write_result_ini("./", false));
    ASSERT_FALSE(write_result_ini("./", true));
    // The second verdict replaces the first instead of adding another line, and the section that
    // was there keeps its text and its line ends.
    EXPECT_EQ(contents("out.ini"), "[general]\r\nhostname=R1\r\n[Answer]\r\nResult=Success\r\n");
    ASSERT_FALSE(remove_file("OUT.ini"));
    EXPECT_TRUE(QDir().isEmpty());
}

TEST(Settings, KeepBlanksAndSurviveADamagedFile)
{
    const Sandbox sandbox;
    put(qEnvironmentVariable("XDG_CONFIG_HOME") + "/kavlo/app.ini", "[broken\n\xff\xfe\n");
    const SettingsSection settings("app", "stuff");
    EXPECT_EQ(settings.read("show#answers", "default"), "default");
    EXPECT_FALSE(settings.write({{"show#answers", " 1"}}));
    EXPECT_EQ(settings.read("show#answers"), " 1");
}

TEST(Settings, ADamagedLineLosesOnlyItself)
{
    const Sandbox sandbox;
    const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + "/kavlo/rarodaraz.ini";
    // An open quote or a backslash at the end of a line makes an INI reader such as QSettings
    // carry on into the next line. With "Arial left open, the value would swallow savedfont=14 and
    // the [order] section after it.
    for (const char* damaged :
         {R"(savedfontname=Arial")", R"(savedfontname="Arial)", R"(savedfontname=Arial\)", R"(savedfontname="a;b)"}) {
        put(file, QByteArray("[stuff]\r\n") + damaged + "\r\nsavedfont=14\r\n[order]\r\nemail=ann@kavlo.example\r\n");
        EXPECT_EQ(SettingsSection("rarodaraz", "order").read("email"), "ann@kavlo.example") << damaged;
        ASSERT_FALSE(SettingsSection("rarodaraz", "stuff").write({{"putanswer", "top"}}));
        // Read again after the save, since writing one section rewrites the file that holds the
        // other.
        EXPECT_EQ(SettingsSection("rarodaraz", "order").read("email"), "ann@kavlo.example") << damaged;
        EXPECT_EQ(SettingsSection("rarodaraz", "stuff").read("savedfont"), "14") << damaged;
        EXPECT_EQ(SettingsSection("rarodaraz", "stuff").read("putanswer"), "top") << damaged;
    }
}

TEST(Files, AWorkFileThatIsALinkIsReplacedAndWhereItLedStaysAsItWas)
{
    const Sandbox sandbox;
    put("own", "the user's own");
    // The first way makes a symbolic link and the second a hard link. Writing in place would
    // change the user's file through either, so the work file has to become a new file of its own.
    const std::function<bool(const char*)> ways_to_link[] = {[](const char* name) { return QFile::link("own", name); },
                                                             [](const char* name) { return link("own", name) == 0; }};
    for (const auto& make_link : ways_to_link) {
        for (const char* work_file : {"temp.hist", "error.log"})
            ASSERT_TRUE(make_link(work_file));
        EXPECT_FALSE(write_file("temp.hist", "page"));
        EXPECT_FALSE(append_to_file("error.log", "line"));
        EXPECT_EQ(contents("own"), "the user's own");
        EXPECT_EQ(contents("temp.hist") + contents("error.log"), "pageline");
        EXPECT_FALSE(QFileInfo("temp.hist").isSymLink() || QFileInfo("error.log").isSymLink());
        // Neither way of linking can create a name that exists, so both names must be free before
        // the next round.
        ASSERT_TRUE(QFile::remove("temp.hist") && QFile::remove("error.log"));
    }
}

TEST(Files, AFailedWriteNamesItsCause)
{
    const Sandbox sandbox;
    const FullDisk full;
    const QString cause = qt_error_string(EFBIG); // What a full disk looks like under the size limit of the test.
    // The list is built in full before the first check, so all three calls run under the size
    // limit, and the failures live until the loop ends.
    for (const MaybeFailure& failure :
         {write_file("file", "more than there is room for"), append_to_file("log", "more than there is room for"),
          try_new_file_in(QDir::currentPath(), "more than there is room for")}) {
        ASSERT_TRUE(failure);
        EXPECT_TRUE(failure->description.endsWith(": " + cause)) << failure->description.toStdString();
    }
}

/// Says so unless the failure gives the system's reason by its number and words, or is a write that was cut short.
testing::AssertionResult names_its_reason(const MaybeFailure& failure, int number)
{
    if (!failure)
        return testing::AssertionFailure() << "it did not fail";
    // A short write sets no errno, so it is reported as EIO with words of its own instead of the
    // system's text for that number.
    const QString words = number == EIO ? "the write was cut short" : qt_error_string(number);
    if (failure->number != number || !failure->description.endsWith(": " + words))
        return testing::AssertionFailure() << failure->number << ", " << failure->description.toStdString();
    return testing::AssertionSuccess();
}

TEST(Files, AFailureGivesTheSystemsReasonByNumberAndNeverSuccess)
{
    const Sandbox sandbox;
    put("file", "old");
    EXPECT_TRUE(names_its_reason(read_file("missing").failure, ENOENT));
    // Reasons that are the same for every user, root or not.
    ASSERT_TRUE(QDir().mkdir("folder"));
    EXPECT_TRUE(names_its_reason(remove_file("folder"), EISDIR));
    EXPECT_TRUE(names_its_reason(read_file("folder").failure, EISDIR));
    {
        const FullDisk full;
        EXPECT_TRUE(names_its_reason(write_file("file", "more than there is room for"), EFBIG));
        EXPECT_TRUE(names_its_reason(append_to_file("log", "more than there is room for"), EFBIG));
    }
    if (!can_refuse_system_calls())
        GTEST_SKIP() << "no system call can be refused on this architecture, so no write can be cut short";
    // A write that the system cuts short without a reason, whatever an earlier call left behind.
    for (const int earlier : {0, ENOSPC}) {
        EXPECT_EQ(in_child_process([earlier] {
                      // Refusing with error 0 makes write() return 0, as if no byte had been
                      // taken. The range starts at descriptor 3, so standard error still works for
                      // the message below. The filter lasts as long as its process, hence the
                      // child.
                      refuse_system_call(SYS_write, 3, UINT32_MAX, 0);
                      // Set after the filter is in place, because setting that up makes system
                      // calls that may change errno.
                      errno = earlier;
                      const MaybeFailure failure = write_file("file", "new");
                      const auto told = names_its_reason(failure, EIO);
                      std::cerr << told.message() << '\n';
                      return told ? 0 : 1;
                  }),
                  0)
            << earlier;
    }
    EXPECT_EQ(contents("file"), "old");
}

TEST(Files, AProcessWhoseCallCannotBeRefusedGoesNoFurther)
{
    if (!can_refuse_system_calls())
        GTEST_SKIP() << "no system call can be refused on this architecture";
    // Once the filter cannot be set up, the process must not go on as if its call were refused.
    const int outcome = in_child_process([] {
        // Setting up a filter relies on this prctl call, so refusing it here makes the next
        // refuse_system_call fail in its preparation. The return below is reached only if that
        // failure was ignored.
        refuse_system_call(SYS_prctl, PR_SET_NO_NEW_PRIVS, PR_SET_NO_NEW_PRIVS, EPERM);
        refuse_system_call(SYS_write, 3, UINT32_MAX, 0);
        return 0;
    });
    EXPECT_EQ(outcome, -1) << "the process went on";
}

namespace {

const QByteArray damaged_settings =
    "[stuff]\r\nsavedfontname=\"Arial\r\nsavedfont=14\r\n[order]\r\nemail=ann@kavlo.example\r\n";

// Looks the variable up at each call, so the path follows the value in force at that moment.
QString settings_file(const char* application)
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + "/kavlo/" + application + ".ini";
}

} // namespace

TEST(Settings, ADamagedLineLosesOnlyItselfEvenWhereTheRepairCannotBeWritten)
{
    const Sandbox sandbox;
    put(settings_file("rarodaraz"), damaged_settings);
    // Made after the file is put there, since nothing can be created in the folder from here on.
    const ReadOnlyFolder folder(QFileInfo(settings_file("rarodaraz")).path());
    EXPECT_EQ(SettingsSection("rarodaraz", "order").read("email"), "ann@kavlo.example");
    EXPECT_EQ(SettingsSection("rarodaraz", "stuff").read("savedfont"), "14");
    EXPECT_TRUE(SettingsSection("rarodaraz", "stuff").write({{"putanswer", "top"}}));
    EXPECT_EQ(contents(settings_file("rarodaraz")), damaged_settings) << "a save that failed changed the file";
}

TEST(Settings, OnlyAReadMakesAPrivateCopyOfTheRepairedText)
{
    const Sandbox sandbox;
    put(settings_file("rarodaraz"), damaged_settings);
    const ReadOnlyFolder folder(QFileInfo(settings_file("rarodaraz")).path());
    const QString temporary = QDir::current().filePath("temporary");
    ASSERT_TRUE(QDir().mkpath(temporary));
    // The member initialiser of was runs before the constructor body, so it holds the old TMPDIR
    // before the new one is set. A null value means that the variable was not set, and it is then
    // removed again.
    const struct TemporaryFolder {
        explicit TemporaryFolder(const QString& path) { qputenv("TMPDIR", QFile::encodeName(path)); }
        ~TemporaryFolder() { was.isNull() ? qunsetenv("TMPDIR") : qputenv("TMPDIR", was); }
        QByteArray was = qgetenv("TMPDIR");
    } temporary_folder(temporary);
    // Counts the entries created directly in the temporary folder while act runs. The watch starts
    // before act, so a copy that is deleted again at once is still counted.
    const auto copies_made = [&temporary](const std::function<void()>& act) {
        // Without IN_NONBLOCK the read below would wait for ever once the queued events are used
        // up; with it, read returns -1 and the loop ends.
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(watch, QFile::encodeName(temporary).constData(), IN_CREATE);
        act();
        int made = 0;
        alignas(inotify_event) char events[4096];
        for (ssize_t got = 0; (got = read(watch, events, sizeof events)) > 0;) {
            // Events differ in length: a header of 16 bytes is followed by len bytes of name. A
            // name field of 16 bytes therefore moves at on by 32.
            for (ssize_t at = 0; at < got; at += static_cast<ssize_t>(sizeof(inotify_event)) +
                                                 reinterpret_cast<const inotify_event*>(events + at)->len)
                ++made;
        }
        close(watch);
        return made;
    };
    EXPECT_EQ(copies_made([] { EXPECT_EQ(SettingsSection("rarodaraz", "stuff").read("savedfont"), "14"); }), 1);
    EXPECT_EQ(copies_made([] {
                  EXPECT_TRUE(SettingsSection("rarodaraz", "stuff").write({{"putanswer", "top"}}));
              }),
              0)
        << "nothing reads a copy that a save makes";
}

TEST(Settings, ARepairWaitsForASaveThatAnotherCopyIsMaking)
{
    const Sandbox sandbox;
    const QString file = settings_file("rarodaraz");
    put(file, damaged_settings);
    QLockFile saving(file + ".lock"); // What QSettings holds while it saves.
    ASSERT_TRUE(saving.lock());
    const pid_t reader = fork();
    ASSERT_GE(reader, 0);
    // _exit skips the destructors of the objects copied by fork; that of the QLockFile would
    // otherwise clean up a lock that the parent still holds.
    if (reader == 0)
        _exit(SettingsSection("rarodaraz", "order").read("email") == "ann@kavlo.example" ? 0 : 1);

    // Gives the reader time to reach the lock. A repair that ignored it would show in the file by
    // now.
    QThread::msleep(500);
    EXPECT_EQ(contents(file), damaged_settings) << "repaired during another copy's save";
    // Changes the file while the reader waits. A repair made from text loaded before the wait
    // would drop [more], so the reader has to load the file again once it has the lock.
    put(file, damaged_settings + "[more]\r\nsaved=1\r\n"); // That save.
    saving.unlock();
    int status = 0;
    ASSERT_EQ(waitpid(reader, &status, 0), reader);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the reader read the wrong value";
    // Only the damaged savedfontname line is gone; the reader has ended by now, so its repair is
    // complete.
    EXPECT_EQ(contents(file),
              QString("[stuff]\r\nsavedfont=14\r\n[order]\r\nemail=ann@kavlo.example\r\n[more]\r\nsaved=1\r\n"))
        << "the save was undone, or the damage kept";
}

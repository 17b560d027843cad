/*
 * Gives a test its own folders, a ready engine state, failures on demand and a desktop that
 * records what it is asked. Sandbox links the shipped files into its program folder and makes its
 * user folder current; put() and contents() resolve relative names against that user folder.
 * FullDisk and ReadOnlyFolder undo their effect when destroyed, but a refused system call stays
 * refused for the life of the process, so it belongs inside in_child_process().
 */
#include "tests/support/sandbox.h"

#include "core/asking.h"
#include "core/start_up.h"
#include "platform/files.h"
#include "setup/test_start.h"

#include <QDirIterator>
#include <QTextDocument>

#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/fs.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Set by the latest Sandbox, so that relative names still lead to its user folder after a test has
// changed the working folder.
QString user_folder_of_sandbox;

// Lowers only the soft limit, which may be raised again to the untouched hard limit without
// privileges. With 10 bytes allowed, a 25-byte file stops after its first 10 and further writing
// fails. The signal must be ignored, because by default it would end the process instead of
// letting the write report an error. The limit holds for the whole process.
void limit_file_size(bool limited)
{
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = limited ? 10 : limit.rlim_max;
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace

void PrintTo(const QString& text, std::ostream* out)
{
    *out << testing::PrintToString(text.toStdString());
}

void PrintTo(const QByteArray& text, std::ostream* out)
{
    *out << testing::PrintToString(text.toStdString());
}

Sandbox::Sandbox() : earlier_folder(QDir::currentPath())
{
    const QDir shipped(PROGRAM_FOLDER);
    // The folders come before the links, since making a link does not create its parent folder.
    // Paths are joined by plain concatenation, so app_path() has to end in a slash.
    for (const char* folder : {"standard.dat", "Sims"})
        QDir().mkpath(app_path() + folder);
    for (QDirIterator file(shipped.path(), QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        // Left there by a real run. Writing through a link to one would change the real thing.
        if (const QString path = file.next();
            !QStringList{"OUT.ini", "Version.txt", "exchange.lock"}.contains(file.fileName()))
            QFile::link(path, app_path() + shipped.relativeFilePath(path));
    }
    QDir().mkpath(user_path());
    QDir().mkpath(elsewhere());
    QDir::setCurrent(user_path());
    user_folder_of_sandbox = user_path();
    qputenv("XDG_CONFIG_HOME", root.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", root.filePath("data").toUtf8());
}

Sandbox::~Sandbox()
{
    QDir::setCurrent(earlier_folder);
}

EngineState Sandbox::loaded(const QString& command_line) const
{
    EngineState state;
    state.command_line = command_line;
    state.paths = paths_in(app_path());
    state.quiz.student_name = "ANN";
    EXPECT_TRUE(start_up(state));
    load_fresh_table(state);
    return state;
}

FullDisk::FullDisk()
{
    limit_file_size(true);
}

FullDisk::~FullDisk()
{
    limit_file_size(false);
}

// In the body, plain `folder` is the parameter that was moved from; the member needs `this->`.
ReadOnlyFolder::ReadOnlyFolder(QString folder) : folder(std::move(folder))
{
    // Permissions do not stop root, but the file system's flag for a folder that must not change does.
    QFile::setPermissions(this->folder, QFile::ReadOwner | QFile::ExeOwner);
    // The flag is set after the permissions, and lifted before them in the destructor, because an
    // immutable folder refuses a change of permissions.
    set_immutable(true);
    EXPECT_TRUE(try_new_file_in(this->folder, "x")) << "this file system cannot make a folder read-only";
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    set_immutable(false);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Reads the flags first and changes one bit, so the folder's other flags survive. Failures pass
// silently here: an ordinary user may not set this flag, but is already stopped by the
// permissions, and the constructor's trial file shows whether either worked.
void ReadOnlyFolder::set_immutable(bool immutable) const
{
    const int descriptor = open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    if (descriptor >= 0 && ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ioctl(descriptor, FS_IOC_SETFLAGS, &flags);
    }
    if (descriptor >= 0)
        close(descriptor);
}

namespace {

#if defined(__x86_64__)
constexpr unsigned this_architecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr unsigned this_architecture = AUDIT_ARCH_AARCH64;
#else
// Zero marks an architecture without a filter; can_refuse_system_calls() then returns false and
// refuse_system_call() aborts.
constexpr unsigned this_architecture = 0;
#endif

[[noreturn]] void cannot_refuse(const char* why)
{
    std::cerr << "refuse_system_call: " << why << ": " << std::strerror(errno) << '\n';
    std::abort();
}

} // namespace

bool can_refuse_system_calls()
{
    return this_architecture != 0;
}

// Makes `call` fail with `reason` as its errno when its first argument lies in from..to, both ends
// included. The filter cannot be removed again.
void refuse_system_call(long call, unsigned from, unsigned to, int reason)
{
    if (!can_refuse_system_calls())
        cannot_refuse("no filter for the calls of this architecture");
    // The first argument's lower half, which is all that a descriptor or an option needs.
    constexpr unsigned first_argument = offsetof(seccomp_data, args);
    // Jump counts are relative to the following instruction, and every miss lands on the final
    // ALLOW, so adding a line means recounting them. With from 3 and to 5, an argument of 2 fails
    // the JGE and skips two, 6 passes the JGT and skips one, and 4 falls through to the ERRNO. The
    // architecture is tested first because call numbers differ between architectures.
    sock_filter program[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, this_architecture, 0, 6),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(call), 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, first_argument),
        BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, from, 0, 2),
        BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, to, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(reason) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog filter{static_cast<unsigned short>(std::size(program)), program};
    // A process that went on unfiltered would pass for one whose call was refused, so it ends here instead.
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        cannot_refuse("PR_SET_NO_NEW_PRIVS");
    // Without the setting above, the kernel accepts a filter only from a privileged process.
    if (prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
        cannot_refuse("this system cannot refuse a call");
}

// Returns the exit status of `act`, or -1 if the fork failed or the child was ended by a signal,
// as by the abort in cannot_refuse(). Only the low 8 bits get through, so 256 arrives as 0. A
// failed EXPECT in the child is not counted in the parent; the result has to travel in the status.
int in_child_process(const std::function<int()>& act)
{
    const pid_t child = fork();
    // _exit() skips the exit handlers and static destructors that the child inherited from the
    // test program.
    if (child == 0)
        _exit(act());
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

QString in_user_folder(const QString& path)
{
    return QFileInfo(path).isRelative() ? user_folder_of_sandbox + path : path;
}

QString contents(const QString& path)
{
    return QString::fromUtf8(read_file(in_user_folder(path)).bytes);
}

void put(const QString& given_path, const QByteArray& bytes)
{
    const QString path = in_user_folder(given_path);
    QFile::remove(path); // It may be a link to a shipped file.
    QDir().mkpath(QFileInfo(path).path());
    EXPECT_FALSE(write_file(path, bytes));
}

question_record question_with(const QString& correct, const QString& ticked)
{
    question_record question;
    question.stem = "Stem";
    question.explanation = "Why";
    question.answers = {"a", "b", "c", "d"};
    // A slot is set wherever its letter occurs in the string, so the order of the letters does not
    // matter.
    for (int slot = 0; slot < max_answers; ++slot) {
        question.correct[slot] = correct.contains(answer_letter(slot));
        question.selected[slot] = ticked.contains(answer_letter(slot));
    }
    return question;
}

void FakeDesktop::tell(QWidget* owner, const QString& text, const QString& title)
{
    messages << text;
    if (shows_real_boxes)
        Desktop::tell(owner, text, title);
}

bool FakeDesktop::confirm(QWidget*, const QString& text, const QString&, Choice)
{
    // Questions go into the same list as the messages of tell(), in the order they were shown.
    messages << text;
    return agrees;
}

QString FakeDesktop::ask(QWidget*, const QString&, const QString&, const QString& text)
{
    offered_text = text;
    // Replies are used up from the front: after two prepared ones, a third call gets "typed".
    return replies.isEmpty() ? "typed" : replies.takeFirst();
}

MaybeFailure FakeDesktop::shell_open(const QUrl& target, std::function<void(const Failure&)> /*failed_later*/)
{
    // Local files are recorded as plain paths, other targets as encoded addresses. Nothing is
    // opened, and `failed_later` is never called.
    opened << (target.isLocalFile() ? target.toLocalFile() : target.toString(QUrl::FullyEncoded));
    return {};
}

MaybeFailure FakeDesktop::start_program(const QString& program, const QStringList& arguments, const QString& folder,
                                        QObject& keeper)
{
    // Unless real starts are switched on, an empty MaybeFailure reports success and nothing runs.
    return starts_programs ? Desktop::start_program(program, arguments, folder, keeper) : MaybeFailure();
}

MaybeFailure FakeDesktop::print(QWidget*, const QTextDocument& document)
{
    // The text is kept even when the test has set a printer failure to be returned.
    printed = document.toPlainText();
    return printer_failure;
}

#pragma once

#include "core/engine_state.h"
#include "platform/windows/desktop.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <ostream>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& text, std::ostream* out);

MATCHER_P(Has, part, "has " + testing::PrintToString(part))
{
    return arg.contains(part);
}

/// While it lives, the user's folder, the settings and the program folder are temporary ones. The program folder has
/// the shipped files, and a name that is awkward for addresses and command lines. The current folder is the user's,
/// as it is for the companion programs.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();

    QString app_path() const { return root.filePath("program #1 100%/"); }
    QString user_path() const { return root.filePath("data/kavlo/"); }
    /// A folder that is neither: where a test may start the program from.
    QString elsewhere() const { return root.filePath("elsewhere/"); }

    /// The state of a test whose set-up window has just been opened.
    EngineState loaded(const QString& command_line) const;

private:
    QTemporaryDir root;
    QString earlier_folder;
};

/// While it lives, no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
};

/// While it lives, nothing can be made in or removed from `folder`, not even by root. The files in it stay writable.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString folder);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    void set_immutable(bool immutable) const;
    QString folder;
};

/// Whether refuse_system_call() knows this architecture's calls; a test that needs it skips where it does not.
bool can_refuse_system_calls();

/// From now on, in the calling thread and in what it starts, the system call `call` with a first argument of at least
/// `from` and at most `to` does nothing and returns `-reason`, or 0 for a `reason` of 0, as if it had done nothing
/// without saying why. No way back: for a process of its own, which it aborts, saying why, if it cannot.
void refuse_system_call(long call, unsigned from, unsigned to, int reason);

/// Runs `act` in a process of its own and returns what it returned, or -1 if the process ended otherwise.
int in_child_process(const std::function<int()>& act);

/// A relative path is taken to be in the user's folder of the sandbox that lives.
QString in_user_folder(const QString& path);
QString contents(const QString& path);
void put(const QString& path, const QByteArray& bytes);

/// A choice question with the answers "a" to "d".
question_record question_with(const QString& correct, const QString& ticked = {});

/// Answers the boxes as told and notes what was asked of it.
struct FakeDesktop : Desktop {
    void tell(QWidget* owner, const QString& text, const QString& title) override;
    bool confirm(QWidget*, const QString& text, const QString&, Choice) override;
    QString ask(QWidget*, const QString&, const QString&, const QString& text) override;
    MaybeFailure shell_open(const QUrl& target, std::function<void(const Failure&)> failed_later) override;
    MaybeFailure start_program(const QString& program, const QStringList& arguments, const QString& folder,
                               QObject& keeper) override;
    MaybeFailure print(QWidget*, const QTextDocument& document) override;

    bool agrees = true;
    bool shows_real_boxes = false;
    bool starts_programs = true;
    QStringList replies; ///< For input boxes, in turn; then "typed".
    MaybeFailure printer_failure;

    QStringList messages;
    QStringList opened;
    QString offered_text;
    QString printed;
};

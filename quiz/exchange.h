#pragma once

// The exchange with the companion programs: files for them to read, a command line, and an answer file back.

#include "platform/ini_file.h"
#include "platform/process_lock.h"
#include "quiz/answer_kind.h"

#include <QDateTime>
#include <QStringList>

bool is_graded_by_answer_file(const question_record& question);

/// Where a special item's program leaves its answer.
QString answer_file(const question_record& question, const Paths& paths);

/// A program folder's exchange, its answer files and the router's task, belongs to one task at a time: to the copy of
/// the test that shows the task's question, until it moves on or ends. Two copies may run at once, and neither may take
/// the other's answer, nor remove it, nor give its programs another task.
class CompanionTask {
public:
    enum class Claim {
        ours,
        busy, ///< Another copy has a task open.
        broken, ///< The exchange cannot work here: nothing will grade this task.
    };
    struct Claimed {
        Claim claim;
        MaybeFailure failure;
    };

    CompanionTask(question_record question, const Paths& paths);

    /// Takes the exchange unless another copy holds it, and prepares it once: removes what an earlier item left behind,
    /// and writes a router task into the user's folder, where its simulator will look. Every step is tried and the
    /// first failure returned. An answer file that cannot be removed breaks the task. Until the exchange is ours and
    /// prepared, each call tries again.
    [[nodiscard]] Claimed claim();

    /// Called just before a program is started for the task, once it is ours. Nothing in the answer file until then
    /// counts, even if the program goes on from it.
    void note_start();

    /// What a program started for this task has since left in the answer file: nothing if it has left nothing.
    IniFile answer() const;

    /// Removes a verdict that has been graded. A router's report stays.
    [[nodiscard]] MaybeFailure consume() const;

private:
    QString answer_path() const;

    question_record question;
    Paths paths;
    ProcessLock lock;
    bool prepared = false;
    bool started = false;
    std::optional<QDateTime> left_before_start; ///< When the answer file was written, if it was there at the start.
};

struct Launch {
    QString program;
    QStringList arguments;
    QString folder; ///< Where it runs: the router console finds its task in the folder that it is started in.
    const char* log_label;
};

/// Nothing for an ordinary question, or for a router task whose lab slot names a text exhibit.
std::optional<Launch> launch_for(const question_record& question, const QString& test_id, const Paths& paths);

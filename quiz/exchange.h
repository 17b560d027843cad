#pragma once

// The exchange with the companion programs: files for them to read, a command line, and an answer file back.

#include "platform/failure.h"
#include "quiz/answer_kind.h"

#include <QStringList>

bool is_graded_by_answer_file(const question_record& question);

/// Where a special item's program leaves its answer.
QString answer_file(const question_record& question, const Paths& paths);

/// For a special item about to be shown: removes what an earlier item left behind, and writes a router task into the
/// current folder, where its simulator will look. Every step is tried; the first failure is returned.
[[nodiscard]] MaybeFailure prepare_exchange(const question_record& question, const Paths& paths);

/// Removes a verdict that has been graded. A router's report stays.
[[nodiscard]] MaybeFailure consume_answer_file(const question_record& question, const Paths& paths);

struct Launch {
    QString program;
    QStringList arguments;
    const char* log_label;
};

/// Nothing for an ordinary question, or for a router task whose lab slot names a text exhibit.
std::optional<Launch> launch_for(const question_record& question, const QString& test_id, const Paths& paths);

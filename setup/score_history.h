#pragma once

// The score history is one HTML page for each student and test, in the current folder: a header line, then a line for
// each finished quiz, the newest first.

#include "setup/results.h"

QString history_file(const EngineState& state);

/// Where the score history is asked for: the message for a student who has none differs.
enum class HistoryAsker { set_up, results };

/// The history file to open or, when the student has none yet, what the user is told instead.
struct HistoryView {
    QString file = {};
    QString none_yet = {};
};

HistoryView history_view(const EngineState& state, HistoryAsker asker);

/// On failure the history stays as it was. Hold the results lock.
[[nodiscard]] MaybeFailure save_history(const EngineState& state, const QuizResults& results, const QDateTime& now);

/// Removes the student's results file and score history of this test.
[[nodiscard]] MaybeFailure reset_user_history(const EngineState& state);

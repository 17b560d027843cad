#pragma once

// The results file keeps the last outcome of every question, for one student and test, in the user's folder.

#include "core/engine_state.h"
#include "platform/failure.h"

#include <chrono>

QString results_file(const EngineState& state);

/// The lock beside the results files and the score histories, which a copy of the program holds while it changes them,
/// and how long a copy waits for another to let it go.
QString results_lock(const Paths& paths);
inline constexpr std::chrono::seconds results_lock_patience{10};

/// Line k gives entry k. Whatever a damaged line holds, it counts as missed only if it begins with the number 1.
std::vector<bool> parse_results(const QByteArray& text);

/// The results of `missed` with the outcome of every question that the quiz asks: a question not answered right
/// counts as missed.
std::vector<bool> with_outcomes(std::vector<bool> missed, const EngineState& state);

/// Fills `saved_results`. Without a file nothing counts as missed.
[[nodiscard]] MaybeFailure load_results(EngineState& state);
/// Sets the lines of the questions that the quiz asked to their outcome, in the file as it is now; the other lines
/// stay. Hold the results lock.
[[nodiscard]] MaybeFailure save_results(const EngineState& state);

/// Adds one to the number of quizzes finished in this test.
[[nodiscard]] MaybeFailure count_run(const QString& test_id);

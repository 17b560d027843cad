#pragma once

// The results file keeps the last outcome of every question, for one student and test, in the current folder.

#include "core/engine_state.h"
#include "platform/failure.h"

QString results_file(const EngineState& state);

/// Line k gives entry k. Whatever a damaged line holds, it counts as missed only if it begins with the number 1.
std::vector<bool> parse_results(const QByteArray& text);

/// Fills `saved_results`. Without a file nothing counts as missed.
[[nodiscard]] MaybeFailure load_results(EngineState& state);
[[nodiscard]] MaybeFailure save_results(const EngineState& state);

/// Adds one to the number of quizzes finished in this test.
[[nodiscard]] MaybeFailure count_run(const QString& test_id);

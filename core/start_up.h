#pragma once

#include "core/engine_state.h"
#include "platform/failure.h"

Paths paths_in(const QString& program_folder);

/// Loads the test, deals its questions round into the quizzes A to D and finds out whose edition this is.
/// False if the command line names no test.
bool start_up(EngineState& state);

/// Whether this is the one partner edition that has pictures and captions of its own.
bool is_rvk_edition(const Branding& branding);
QString logo_file(const EngineState& state);

/// Finds out before a quiz, rather than after it, that results cannot be kept in the current folder.
[[nodiscard]] MaybeFailure probe_current_folder();

[[nodiscard]] MaybeFailure record_usage_dates(const QString& test_id, QDate today);

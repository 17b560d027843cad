#pragma once

#include "core/engine_state.h"
#include "platform/failure.h"

/// The user's folder is the same for every start, wherever the program is started from.
Paths paths_in(const QString& program_folder);

/// Loads the test, deals its questions round into the quizzes A to D and finds out whose edition this is.
/// False if the command line names no test.
bool start_up(EngineState& state);

/// Whether this is the one partner edition that has pictures and captions of its own.
bool is_rvk_edition(const Branding& branding);
QString logo_file(const EngineState& state);

/// Makes the user's folder if it is missing, and finds out before a quiz, rather than after it, that results cannot
/// be kept there.
[[nodiscard]] MaybeFailure probe_user_folder(const QString& user_dir);

[[nodiscard]] MaybeFailure record_usage_dates(const QString& test_id, QDate today);

#pragma once

#include "core/engine_state.h"

#include <chrono>

enum class UpdateOutcome { update_available, up_to_date, no_connection };

/// The site's text names its release on its last line that is not empty. Anything else, an error page for one, counts
/// as no answer.
UpdateOutcome compare_releases(const QByteArray& version_text, const QString& release);

/// Asks the maker's site, and leaves what it said in "Version.txt" of the program folder if that can be written.
UpdateOutcome check_for_upgrade(const EngineState& state,
                                std::chrono::milliseconds time_out = std::chrono::seconds(10));

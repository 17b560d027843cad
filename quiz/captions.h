#pragma once

// The test window's captions and status lines.

#include "core/engine_state.h"

QString question_caption(const EngineState& state);
QString first_status_line(const EngineState& state);
QString status_line(const EngineState& state);
/// While a timed quiz runs, in place of the question caption.
QString countdown_caption(const EngineState& state, const QDateTime& now);

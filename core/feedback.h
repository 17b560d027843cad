#pragma once

// Feedback goes by the user's mail program or by the maker's web form, as the user has chosen.

#include "core/engine_state.h"

#include <QUrl>

/// The web form cannot go without the user's address, so it is asked for first.
bool needs_email(const DisplaySettings& display, const QString& email);

/// On the test as a whole, to support. `email` is the user's own address, which only the web form needs.
QUrl test_feedback_address(const EngineState& state, const QString& email);

/// On one question, to its author.
QUrl question_feedback_address(const EngineState& state, int question_no, const QString& email);

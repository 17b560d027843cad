#pragma once

#include "core/engine_state.h"
#include "platform/failure.h"

/// What the "Advanced Options" tab holds. The defaults are those of a first run.
struct SetupOptions {
    QuizOptions quiz;
    bool randomize_questions = false;
    bool timed = false;
    QString minutes = "30"; ///< As typed.
};

// A preset leaves alone the options that do not make a quiz easier or harder.
SetupOptions learning_preset(SetupOptions options);
SetupOptions simulator_preset(SetupOptions options);

SetupOptions load_options();
[[nodiscard]] MaybeFailure save_options(const SetupOptions& options);

QString load_student_name();
[[nodiscard]] MaybeFailure save_student_name(const QString& name);

/// The time limit that a typed number of minutes gives: at least one.
int time_limit_of(const QString& minutes);

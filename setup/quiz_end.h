#pragma once

// The end of a quiz, and what it leaves in the user's folder and settings.

#include "core/engine_state.h"
#include "platform/failure.h"

enum class QuizEnd {
    normal, ///< The last question was answered, or the student ended the quiz to have it graded.
    time_out, ///< The time limit ran out; the question on screen is not graded.
};

/// What could not be written, each apart, so that the student can be told of each.
struct QuizEndFailures {
    MaybeFailure run_counter;
    MaybeFailure results_file;
    MaybeFailure testing_log;
    MaybeFailure history;
};

/// A normal end counts the run, writes the results file and the debug listing, and adds the quiz to the score history.
/// A time-out writes only the debug listing: it counts no run, and leaves the results and the history as they were.
///
/// Another copy of the program may end a quiz at the same moment, so the files that both may change are changed under
/// a lock, and each from what it holds at that moment: of the results file, only the lines of the questions asked.
/// When the lock cannot be had in time, the run is not counted and neither file is changed: each reports the failure.
[[nodiscard]] QuizEndFailures finish_quiz(const EngineState& state, QuizEnd end, const QDateTime& now);

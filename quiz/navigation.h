#pragma once

// Where a quiz goes from the question on screen: on to the next one, back to the one before, or to its end.

#include "quiz/grading.h"

enum class Step { to_question, to_end };

/// Next, after the grading: the following position, or the end once the last has been answered.
Step step_forward(QuizState& quiz);

/// Back, which grades nothing: two back, then forward, so the question before is shown, or the first one again.
Step step_back(QuizState& quiz);

/// Whether the answer window opens over the question that has just been graded.
bool shows_answer_after(Grade grade, const QuizOptions& options);

/// A quiz runs out once more whole seconds have passed than its limit allows.
bool time_has_expired(const QuizState& quiz, const QDateTime& now);

#pragma once

#include "core/chance.h"
#include "core/engine_state.h"

/// Settles the order of a question's answers at its first showing. The row itself is permuted, so that grading, the
/// answer page and a second showing all see the letters that the student saw.
void shuffle_answers(question_record& question, const QuizOptions& options, Random& random);

/*
 * Permutes a question's answers in place, at most once.
 */
#include "quiz/answer_order.h"

#include "core/asking.h"

void shuffle_answers(question_record& question, const QuizOptions& options, Random& random)
{
    const bool keeps_order = question.question_type == QuestionType::no_reorder || is_fill_in(question);
    // The exchange stands first so that the flag is set even when the order is kept.
    if (std::exchange(question.shuffled, true) || keeps_order || !options.randomize_answers)
        return;

    const question_record before = question;
    int slot = 0;
    // Sources count from 1: an order of 3, 1, 2 puts the old third answer first, with its correct
    // mark.
    for (const int source : in_random_order(answer_count(question), random)) {
        question.answers[slot] = before.answers[source - 1];
        question.correct[slot++] = before.correct[source - 1];
    }
}

/*
 * Moves the one-based quiz position and decides when the answer window opens and when time is up.
 */
#include "quiz/navigation.h"

#include <algorithm>

Step step_forward(QuizState& quiz)
{
    if (quiz.quiz_position >= quiz.quiz_size)
        return Step::to_end;
    ++quiz.quiz_position;
    return Step::to_question;
}

Step step_back(QuizState& quiz)
{
    // Position 5 becomes 3, then 4 by the step forward; position 1 is held at 0 and becomes 1
    // again.
    quiz.quiz_position = std::max(quiz.quiz_position - 2, 0);
    return step_forward(quiz);
}

bool shows_answer_after(Grade grade, const QuizOptions& options)
{
    return grade == Grade::right ? options.show_when_right : options.show_when_wrong;
}

bool time_has_expired(const QuizState& quiz, const QDateTime& now)
{
    return quiz.test_start.secsTo(now) > qint64{quiz.time_limit} * 60;
}

/*
 * Checks the moves between questions, which change the quiz position in place and return the step
 * to take, and the options that decide whether the answer opens after a grade.
 */
#include "quiz/navigation.h"

#include <gtest/gtest.h>

using enum Step;

TEST(Navigation, NextEndsOnlyOnceTheLastIsAnsweredAndBackShowsTheQuestionBeforeOrTheFirstAgain)
{
    // Going forward from 2 of 3 shows question 3, and only a further move from there ends the
    // quiz, with the position left at 3. Going back stops at question 1 and shows it again. A quiz
    // without questions ends in both directions.
    const struct {
        Step (*move)(QuizState&);
        int position, quiz_size;
        Step step;
        int shown;
    } cases[] = {{step_forward, 0, 3, to_question, 1}, {step_forward, 2, 3, to_question, 3},
                 {step_forward, 3, 3, to_end, 3},      {step_forward, 0, 0, to_end, 0},
                 {step_back, 3, 3, to_question, 2},    {step_back, 2, 3, to_question, 1},
                 {step_back, 1, 3, to_question, 1},    {step_back, 0, 0, to_end, 0}};
    for (const auto& [move, position, quiz_size, step, shown] : cases) {
        QuizState quiz;
        quiz.quiz_size = quiz_size;
        quiz.quiz_position = position;
        const char* name = move == step_forward ? "Next from " : "Back from ";
        // This call makes the move, so the position can only be checked after it.
        EXPECT_EQ(move(quiz), step) << name << position << " of " << quiz_size;
        EXPECT_EQ(quiz.quiz_position, shown) << name << position << " of " << quiz_size;
    }
}

TEST(Navigation, TheAnswerOpensAfterTheGradesThatTheOptionsName)
{
    const struct {
        bool when_right, when_wrong, after_right, after_wrong;
    } cases[] = {
        {false, true, false, true}, {true, false, true, false}, {true, true, true, true}, {false, false, false, false}};
    for (const auto& [when_right, when_wrong, after_right, after_wrong] : cases) {
        QuizOptions options;
        options.show_when_right = when_right;
        options.show_when_wrong = when_wrong;
        // Both grades are tried with all four settings, which shows that neither option affects
        // the other's grade.
        EXPECT_EQ(shows_answer_after(Grade::right, options), after_right) << when_right << when_wrong;
        EXPECT_EQ(shows_answer_after(Grade::wrong, options), after_wrong) << when_right << when_wrong;
    }
}

#pragma once

#include "core/engine_state.h"

class IniFile;

/// There is no partial credit.
enum class Grade { right, wrong };

Grade grade_choices(const question_record& question);
Grade grade_fill_in(const question_record& question);

/// Compares each expected-state line, "[key]value" or "key=value", with what the router simulator reported.
Grade grade_router_state(const question_record& question, const IniFile& report);

/// Grades the question on screen and records the outcome in its row and in the saved results. A question that is
/// answered in a companion program keeps an earlier grade as long as that program has left no new answer.
Grade check_answer(EngineState& state);

struct Score {
    int right = 0;
    int wrong = 0;
    std::vector<int> category_asked = std::vector<int>(max_categories + 1); ///< Answered or not.
    std::vector<int> category_right = std::vector<int>(max_categories + 1);
};

/// Recounted from the answer states, so a question graded twice still counts once.
Score count_score(const QuestionTable& table, const QuizState& quiz);

// The live score, which is of the questions answered so far.
QString score_text(const Score& score);
QString percent_right_text(const Score& score);
double wrong_share(const Score& score);

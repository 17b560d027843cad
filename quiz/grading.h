#pragma once

#include "core/engine_state.h"

class IniFile;

/// There is no partial credit.
enum class Grade { right, wrong };

Grade grade_choices(const question_record& question);
Grade grade_fill_in(const question_record& question);

/// Compares each expected-state line, "[key]value" or "key=value", with what the router simulator reported.
Grade grade_router_state(const question_record& question, const IniFile& report);

/// The grade of a question as it was answered: on the page, or in a companion program, which left `answer`. Such a
/// question keeps an earlier grade as long as its program has left no new answer.
Grade grade_question(const question_record& question, const IniFile& answer);

/// Grades the question on screen and records it in its row: the answer state, and the answer as it was given.
/// `companion_answer` is what a program started for it has left, if it is a special item.
Grade check_answer(EngineState& state, const IniFile& companion_answer);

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

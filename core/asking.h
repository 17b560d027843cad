#pragma once

// Which row a quiz asks where, and what every window wants to know of a row.

#include "core/engine_state.h"

int row_at(const QuizState& quiz, int position);
std::vector<int> asked_rows(const QuizState& quiz);

/// The row on screen.
int current_question(const QuizState& quiz);
question_record& current_record(EngineState& state);
const question_record& current_record(const EngineState& state);

/// "A" to "D", or nothing for a choice of all questions.
QString quiz_letter(QuizChoice choice);
bool asks_all_questions(QuizChoice choice);

QChar answer_letter(int slot);
/// Each flagged slot's letter after a blank: " B D".
QString answer_letters(const AnswerFlags& flags);

int answer_count(const question_record& question);
int correct_count(const question_record& question);
bool is_fill_in(const question_record& question);

/// The slots of the answers that count as right: the flagged ones, or all those of a fill-in question without flags.
std::vector<int> accepted_slots(const question_record& question);

/// A category of 0 counts as the first.
int category_of(const question_record& question);

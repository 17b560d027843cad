/*
 * Answers queries about a quiz's order and about single question records. A position in the quiz
 * becomes a table row through row_at, on which the current record and the list of asked rows both
 * rest. The other functions interpret a record's answers, flags and type, or turn slots and quiz
 * choices into letters.
 */
#include "core/asking.h"

#include <algorithm>

// Positions and the numbers in ask_order count from 1. With first_record 2 and record_step 4, a 3
// in ask_order gives (3 - 1) * 4 + 2, which is row 10.
int row_at(const QuizState& quiz, int position)
{
    return (quiz.ask_order.at(position - 1) - 1) * quiz.record_step + quiz.first_record;
}

std::vector<int> asked_rows(const QuizState& quiz)
{
    std::vector<int> rows;
    for (int position = 1; position <= quiz.quiz_size; ++position)
        rows.push_back(row_at(quiz, position));
    return rows;
}

int current_question(const QuizState& quiz)
{
    return row_at(quiz, quiz.quiz_position);
}

question_record& current_record(EngineState& state)
{
    return state.question_table[current_question(state.quiz)];
}

const question_record& current_record(const EngineState& state)
{
    return state.question_table[current_question(state.quiz)];
}

QString quiz_letter(QuizChoice choice)
{
    return asks_all_questions(choice) ? QString() : answer_letter(static_cast<int>(choice) - 1);
}

bool asks_all_questions(QuizChoice choice)
{
    return choice == QuizChoice::all_questions || choice == QuizChoice::final_exam;
}

QChar answer_letter(int slot)
{
    return QChar('A' + slot);
}

// Each letter has a space before it, so flags for A and C give " A C", and no flags give an empty
// text.
QString answer_letters(const AnswerFlags& flags)
{
    QString letters;
    for (int slot = 0; slot < max_answers; ++slot) {
        if (flags[slot])
            letters += QString(' ') + answer_letter(slot);
    }
    return letters;
}

// As the answers leave no gaps, the slots in use are exactly those below this count.
int answer_count(const question_record& question)
{
    return static_cast<int>(std::ranges::count_if(question.answers, [](const QString& a) { return !a.isEmpty(); }));
}

int correct_count(const question_record& question)
{
    return static_cast<int>(std::ranges::count(question.correct, true));
}

bool is_fill_in(const question_record& question)
{
    return question.question_type == QuestionType::fill_in_the_blank;
}

// A fill-in question with no flag set accepts every answer it lists; otherwise just the flagged
// slots are accepted.
std::vector<int> accepted_slots(const question_record& question)
{
    const bool accepts_all = is_fill_in(question) && correct_count(question) == 0;
    std::vector<int> accepted;
    for (int slot = 0; slot < answer_count(question); ++slot) {
        if (accepts_all || question.correct[slot])
            accepted.push_back(slot);
    }
    return accepted;
}

int category_of(const question_record& question)
{
    // A bank that offers no categories may carry 0 here, which is raised to 1.
    return std::max(question.category, 1);
}

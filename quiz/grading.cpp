/*
 * Grades one question at a time and sums up the quiz. check_answer takes the question on screen
 * through grade_question, which chooses between the answer file, the typed text and the ticked
 * choices, and then stores the outcome in the question's row. count_score reads only those stored
 * states, and the score texts are made from its result.
 */
#include "quiz/grading.h"

#include "core/asking.h"
#include "core/text.h"
#include "platform/folded_text.h"
#include "platform/ini_file.h"
#include "quiz/exchange.h"

#include <algorithm>
#include <cmath>

namespace {

Grade right_if(bool condition)
{
    return condition ? Grade::right : Grade::wrong;
}

bool line_holds(const QString& line, const IniFile& report)
{
    const bool bracketed = line.contains(']');
    // A line that states nothing, such as an empty answer slot, counts as held and cannot fail the
    // question.
    if (!bracketed && !line.contains('='))
        return true;
    // The bracket is looked for first because the value may hold an equals sign: "[mode]a=b" gives
    // the key "mode" and the value "a=b".
    const QString key = bracketed ? line.section(']', 0, 0).mid(1) : line.section('=', 0, 0).trimmed();
    const auto reported = report.value("general", key);
    return reported && same_text(*reported, line.section(bracketed ? ']' : '=', 1));
}

Grade grade_from_answer_file(const question_record& question, const IniFile& answer)
{
    if (special_kind(question) == AnswerKind::Sim) {
        if (answer.has_section("general"))
            return grade_router_state(question, answer);
    } else if (const auto result = answer.value("Answer", "Result")) {
        return right_if(*result == "Success");
    }
    // Reached when the file holds no result of the expected sort. The earlier grade is repeated,
    // and a question without one comes out wrong.
    return right_if(question.answer_state == AnswerState::right);
}

} // namespace

Grade grade_choices(const question_record& question)
{
    // The whole selection must match, so one tick too many or too few is wrong.
    return right_if(question.selected == question.correct);
}

Grade grade_fill_in(const question_record& question)
{
    constexpr QChar en_dash(0x2013);
    const auto matches = [&](int slot) {
        // An en dash in the key becomes a hyphen, so a typed "1-5" matches it.
        return same_text(html_to_text(question.answers[slot]).replace(en_dash, '-'), question.typed_answer);
    };
    return right_if(std::ranges::any_of(accepted_slots(question), matches));
}

Grade grade_router_state(const question_record& question, const IniFile& report)
{
    return right_if(
        std::ranges::all_of(question.answers, [&](const QString& line) { return line_holds(line, report); }));
}

Grade grade_question(const question_record& question, const IniFile& answer)
{
    if (is_graded_by_answer_file(question))
        return grade_from_answer_file(question, answer);
    return is_fill_in(question) ? grade_fill_in(question) : grade_choices(question);
}

Grade check_answer(EngineState& state, const IniFile& companion_answer)
{
    const int row = current_question(state.quiz);
    question_record& question = state.question_table[row];
    // Must come before the state is overwritten, since a companion item without a new answer is
    // graded from its old state.
    const Grade grade = grade_question(question, companion_answer);

    question.answer_state = grade == Grade::right ? AnswerState::right : AnswerState::wrong;
    state.quiz.given_answers[row] = is_fill_in(question) ? question.typed_answer : answer_letters(question.selected);
    return grade;
}

Score count_score(const QuestionTable& table, const QuizState& quiz)
{
    Score score;
    for (const int row : asked_rows(quiz)) {
        const question_record& question = table[row];
        const bool right = question.answer_state == AnswerState::right;
        score.right += right;
        score.wrong += question.answer_state == AnswerState::wrong;
        // An unanswered question counts here but in neither right nor wrong. A category above
        // max_categories makes at() throw.
        score.category_asked.at(category_of(question)) += 1;
        score.category_right.at(category_of(question)) += right;
    }
    return score;
}

QString score_text(const Score& score)
{
    return with_blank(score.right) + '/' + with_blank(score.right + score.wrong);
}

QString percent_right_text(const Score& score)
{
    const int answered = std::max(score.right + score.wrong, 1);
    // Rounds to a tenth: 2 right of 3 gives 667 / 10, or 66.7. With nothing answered the divisor
    // is 1 and the result 0.
    return with_blank(std::round(1000.0 * score.right / answered) / 10) + '%';
}

double wrong_share(const Score& score)
{
    return static_cast<double>(score.wrong) / std::max(score.right + score.wrong, 1);
}

/*
 * Turns the state of a quiz into its percentage, module results, question lists and testing log,
 * without changing that state. results_of counts the score and gets the wrong questions from
 * list_questions. write_testing_log is given those results but counts the score again, because it
 * needs the number asked in each category, which QuizResults does not hold.
 */
#include "setup/results.h"

#include "core/asking.h"
#include "core/text.h"
#include "platform/files.h"
#include "quiz/grading.h"

namespace {

// Categories are numbered from 1, and those without a name are left out. A named category with 3
// right of 8 reads " 37% (3/8)", and one with nothing asked reads "  0% (0/0)".
std::vector<ModuleResult> module_results(const TestHeader& header, const Score& score)
{
    constexpr int most_listed = 40;
    std::vector<ModuleResult> results;
    for (int category = 1; header.use_categories && category <= most_listed; ++category) {
        const int right = score.category_right[category];
        const int asked = score.category_asked[category];
        if (const QString& name = header.category_names[category]; !name.isEmpty())
            results.push_back({QString::asprintf("%3d%% (%d/%d)", percentage(right, asked), right, asked), name});
    }
    return results;
}

QString number_line(int number)
{
    return with_blank(number) + ' ';
}

} // namespace

int percentage(int right, int asked)
{
    // The multiplication comes first because integer division would turn 199 / 200 into 0. As
    // written, 19900 / 200 gives 99, so verdict_of does not call that score perfect.
    return asked == 0 ? 0 : right * 100 / asked;
}

QuizResults results_of(const EngineState& state)
{
    const Score score = count_score(state.question_table, state.quiz);
    QuizResults results{.right_count = score.right,
                        .quiz_size = state.quiz.quiz_size,
                        .percent = percentage(score.right, state.quiz.quiz_size),
                        .module_results = module_results(state.header, score),
                        .wrong_list = {}};
    for (const ListedQuestion& missed : list_questions(state, AnswerState::wrong))
        results.wrong_list.push_back(state.question_table[missed.row].question_no);
    return results;
}

QString verdict_of(const QuizResults& results)
{
    return results.percent == 100 ? "Congratulations, you scored perfect!" : "Take this test until you get 100%";
}

std::vector<ListedQuestion> list_questions(const EngineState& state, std::optional<AnswerState> only)
{
    std::vector<ListedQuestion> listed;
    for (int position = 1; position <= state.quiz.quiz_size; ++position) {
        // The position is the place in this quiz, while the row is the place in the question
        // table. The line shows the position, and the row is returned for looking the question up.
        const int row = row_at(state.quiz, position);
        const question_record& question = state.question_table[row];
        if (!only || question.answer_state == only) {
            listed.push_back({row, with_blank(position) + ".) [" + QString::number(question.question_no) + "]  " +
                                       html_to_text(question.stem).simplified()});
        }
    }
    return listed;
}

MaybeFailure write_testing_log(const EngineState& state, const QuizResults& results)
{
    const Score score = count_score(state.question_table, state.quiz);
    QStringList lines{"Category Information"};
    for (int category = 1; category <= state.header.category_count; ++category)
        lines << state.header.category_names[category] + ": " + with_blank(score.category_asked[category]);

    lines << "Question History";
    // Every row of the table gets a line, asked or not. The state is written as its number, so
    // reordering AnswerState would change the meaning of the log.
    for (const question_record& question : state.question_table.rows)
        lines << number_line(static_cast<int>(question.answer_state));

    lines << "NUMBER WRONG: " + QString::number(results.wrong_list.size()) << "Wrong Questions: ";
    for (int index = 0; index <= last_row; ++index)
        lines << number_line(index >= 1 && index <= std::ssize(results.wrong_list) ? results.wrong_list[index - 1] : 0);

    lines << "Correct Questions";
    // These are table rows, whereas the wrong list above holds question_no values.
    for (const ListedQuestion& right : list_questions(state, AnswerState::right))
        lines << number_line(right.row);
    return write_file(state.paths.user_dir + "testing.log", (lines.join("\r\n") + "\r\n").toUtf8());
}

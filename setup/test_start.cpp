/*
 * Turns a request into an asking order in the state. start_requested_quiz stores the options, the
 * name and the last results, then hands over to start_quiz. A quiz counts positions from 1, and
 * first_record and record_step lead from a position to a row of the question table. The order
 * begins with the positions of the chosen quiz, is narrowed or replaced according to the mode, and
 * may then be shuffled.
 */
#include "setup/test_start.h"

#include "core/asking.h"
#include "core/catalogue.h"
#include "platform/folded_text.h"
#include "quiz/results_file.h"

#include <algorithm>

namespace {

/// Keeps those of the quiz's positions whose row passes the test.
void keep_rows(QuizState& quiz, const std::function<bool(int)>& wanted)
{
    // A position is stored as its own entry, which is right only while ask_order still runs 1, 2,
    // 3 and so on. build_asking_order therefore narrows before it shuffles.
    std::vector<int> kept;
    for (int position = 1; position <= quiz.quiz_size; ++position) {
        if (wanted(row_at(quiz, position)))
            kept.push_back(position);
    }
    quiz.quiz_size = static_cast<int>(kept.size());
    quiz.ask_order = std::move(kept);
}

bool is_selected(const QString& category, const QStringList& selected)
{
    return std::ranges::any_of(selected, [&](const QString& name) { return same_text(name, category); });
}

void order_retake(EngineState& state, std::vector<int> wrong_list)
{
    QuizState& quiz = state.quiz;
    std::erase_if(wrong_list, [&](int row) {
        return !asks_all_questions(quiz.quiz_choice) &&
               state.question_table[row].quiz_group != static_cast<int>(quiz.quiz_choice);
    });
    // With a step of 1 from row 1, position and row are the same number, so the listed rows can
    // serve as the order unchanged.
    quiz.first_record = quiz.record_step = 1;
    quiz.quiz_size = static_cast<int>(wrong_list.size());
    quiz.ask_order = std::move(wrong_list);
}

/// Draws from every position that the quiz has, not only from those asked, so a shortened quiz is a random sample.
void shuffle_questions(QuizState& quiz, int total_questions, Random& random)
{
    const double share = static_cast<double>(total_questions) / quiz.record_step;
    // The cap matters after keep_rows: with 12 positions left of 203, the draw must stay within
    // those 12.
    shuffle_by_swaps(quiz.ask_order, quiz.quiz_size, std::min(share, static_cast<double>(quiz.ask_order.size())),
                     random);
}

void build_asking_order(EngineState& state, const QuizRequest& request, Random& random)
{
    QuizState& quiz = state.quiz;
    const int total_questions = state.header.question_count;
    const bool all = asks_all_questions(quiz.quiz_choice);
    quiz.first_record = all ? 1 : static_cast<int>(quiz.quiz_choice);
    quiz.record_step = all ? 1 : quiz_count;
    // Counts the rows from first_record in steps of record_step. With 203 questions, a first row
    // of 2 and steps of 4, these are 2, 6 and so on to 202: (203 - 2 + 4) / 4 = 51.
    const int positions = (total_questions - quiz.first_record + quiz.record_step) / quiz.record_step;
    quiz.ask_order = in_order(positions);
    quiz.quiz_size = std::clamp(request.how_many, 0, positions);

    const auto was_missed = [&](int row) { return state.quiz.saved_results.at(results_line(state, row)); };
    // A retake keeps the order of its list: neither how_many nor the shuffle applies to it.
    if (request.mode == AskingMode::IMMEDIATE_WRONG) {
        order_retake(state, request.wrong_list);
        return;
    }
    // If none of the asked rows was missed last time, the quiz goes on with all of them instead of
    // starting empty.
    if (request.mode == AskingMode::SAVED_WRONG && std::ranges::any_of(asked_rows(quiz), was_missed)) {
        keep_rows(quiz, was_missed);
        return;
    }
    if (request.mode == AskingMode::CATEGORIES) {
        keep_rows(quiz, [&](int row) {
            return is_selected(state.header.category_names.at(category_of(state.question_table[row])),
                               request.categories);
        });
    }
    if (request.randomize_questions)
        shuffle_questions(quiz, total_questions, random);
}

} // namespace

void load_fresh_table(EngineState& state)
{
    select_test_bank(state);
    for (question_record& question : state.question_table.rows) {
        question.answer_state = AnswerState::untouched;
        question.selected = {};
        question.typed_answer.clear();
        question.shuffled = false;
    }
}

void choose_ccna_database(EngineState& state, CcnaDatabase database)
{
    // Set first, since loading can learn the choice only from the state. The count below needs the
    // newly loaded header.
    state.ccna_database = database;
    load_fresh_table(state);
    state.quiz.quiz_size = most_questions(state.header, QuizChoice::A);
}

const QString& name_the_student(EngineState& state, const QString& typed)
{
    return state.quiz.student_name = normalised_name(typed);
}

QStringList category_list(const TestHeader& header)
{
    // Entry 0 is skipped: the names count from 1, so a count of 3 takes entries 1 to 3.
    const auto first = header.category_names.begin() + 1;
    return {first, first + header.category_count};
}

int most_questions(const TestHeader& header, QuizChoice choice)
{
    // The division rounds down: 203 questions in 4 quizzes would give 50, which the shortest quiz
    // can fill too.
    return asks_all_questions(choice) ? header.question_count : header.question_count / quiz_count;
}

QString normalised_name(const QString& typed)
{
    QString name;
    // Composed first, so that an accent typed as a mark of its own gives the same name as one typed with its letter.
    for (const uint character : typed.normalized(QString::NormalizationForm_C).toUcs4()) {
        const bool kept = QChar::isLetterOrNumber(character) || QChar::isMark(character);
        const QString next = QStringView(QChar::fromUcs4(kept ? QChar::toUpper(character) : U' ')).toString();
        // Bytes are counted, and a character goes in whole or not at all: 66 letters of three
        // bytes make 198, and one more would end the name.
        if ((name + next).toUtf8().size() > most_name_bytes)
            break;
        name += next;
    }
    // A typed "?!" has become two blanks and so gives STUDENT. Otherwise blanks at the ends stay
    // in the name.
    return name.trimmed().isEmpty() ? "STUDENT" : name;
}

void start_quiz(EngineState& state, const QuizRequest& request, Random& random)
{
    QuizState& quiz = state.quiz;
    quiz.quiz_choice = request.quiz_choice;
    quiz.quiz_position = 0;
    build_asking_order(state, request, random);

    for (int row = 1; row <= std::min(quiz.record_step * quiz.quiz_size, last_row); ++row)
        state.question_table[row].answer_state = AnswerState::pending;
}

QuizRequest category_order(const TestHeader& header, const QStringList& categories)
{
    return {.quiz_choice = QuizChoice::all_questions,
            .how_many = most_questions(header, QuizChoice::all_questions),
            .mode = AskingMode::CATEGORIES,
            .categories = categories};
}

std::optional<QString> start_refusal(const QuizRequest& order)
{
    // Without a category, keep_rows would leave no question to ask.
    if (order.mode == AskingMode::CATEGORIES && order.categories.isEmpty())
        return "You must select at least one category";
    return std::nullopt;
}

StartRequest start_request(QuizRequest order, const SetupOptions& options, const QString& typed_name)
{
    order.randomize_questions = options.randomize_questions;
    return {.order = std::move(order),
            .options = options.quiz,
            .timed = options.timed,
            .minutes = options.minutes,
            .typed_name = typed_name};
}

StartRequest retake_request(const EngineState& state, const std::vector<int>& wrong_list)
{
    const QuizChoice choice = state.quiz.quiz_choice;
    return start_request({.quiz_choice = choice,
                          .how_many = most_questions(state.header, choice),
                          .mode = AskingMode::IMMEDIATE_WRONG,
                          .categories = category_list(state.header),
                          .wrong_list = wrong_list},
                         load_options(), state.quiz.student_name);
}

StartFailures start_requested_quiz(EngineState& state, const StartRequest& request, const QDateTime& now,
                                   Random& random)
{
    state.options = request.options;
    // Braces evaluate from left to right, so the name is set before load_results runs for that
    // student, and start_quiz below can rely on saved_results.
    StartFailures failures{.name_saving = save_student_name(name_the_student(state, request.typed_name)),
                           .results_reading = load_results(state)};
    state.quiz.timer_on = request.timed;
    state.quiz.time_limit = time_limit_of(request.minutes);
    state.quiz.test_start = now;
    start_quiz(state, request.order, random);
    return failures;
}

#include "quiz/navigation.h"

#include "banks/format/markers.h"
#include "core/asking.h"
#include "core/text.h"

#include <algorithm>

namespace {

QString position_text(const EngineState& state)
{
    return state.header.product_name + " - Question " + with_blank(state.quiz.quiz_position) + " of" +
           with_blank(state.quiz.quiz_size);
}

} // namespace

std::optional<AnswerKind> special_kind(const question_record& question)
{
    constexpr std::pair<const char*, AnswerKind> kinds[] = {{marker::drag_drop, AnswerKind::Drag_Drop},
                                                            {marker::dialog_simulation, AnswerKind::MS_Sim},
                                                            {marker::second_dialog_simulation, AnswerKind::MS_Sim2},
                                                            {marker::router_simulation, AnswerKind::Sim},
                                                            {marker::windows_simulation, AnswerKind::WinSim}};
    for (const auto& [word, kind] : kinds) {
        if (question.diagrams[0] == word)
            return kind;
    }
    return {};
}

AnswerKind answer_kind(const question_record& question, const QuizOptions& options)
{
    if (const auto kind = special_kind(question))
        return *kind;
    if (is_fill_in(question))
        return AnswerKind::Fill_In;
    const bool single_correct = correct_count(question) <= 1;
    return options.radio_single_answer && single_correct ? AnswerKind::Radio_Button : AnswerKind::Check_Box;
}

bool is_picture(const QString& diagram)
{
    return !diagram.trimmed().isEmpty() && std::ranges::count(marker::all, diagram) == 0 &&
           std::ranges::count(marker::router_models, diagram) == 0;
}

bool is_text_exhibit(const QString& exhibit)
{
    return exhibit.contains(".txt", Qt::CaseInsensitive);
}

bool offers_clue(const question_record& question)
{
    return !question.clue.trimmed().isEmpty() && special_kind(question) != AnswerKind::Sim;
}

void shuffle_answers(question_record& question, const QuizOptions& options, Random& random)
{
    const bool keeps_order = question.question_type == QuestionType::no_reorder || is_fill_in(question);
    if (std::exchange(question.shuffled, true) || keeps_order || !options.randomize_answers)
        return;

    const question_record before = question;
    int slot = 0;
    for (const int source : in_random_order(answer_count(question), random)) {
        question.answers[slot] = before.answers[source - 1];
        question.correct[slot++] = before.correct[source - 1];
    }
}

QString question_caption(const EngineState& state)
{
    const bool larkmoor = state.branding.oem_flag && state.branding.partner_code.toUpper() == "ELARKMOOR";
    return (larkmoor ? "Larkmoor Practice Test for: " : "Kavlo Practice Test for ") + position_text(state);
}

QString first_status_line(const EngineState& state)
{
    return "Kavlo Practice Tests   -Quiz " + quiz_letter(state.quiz.quiz_choice) + "-   " + state.header.product_name +
           " v" + state.header.release;
}

QString status_line(const EngineState& state)
{
    return "Quiz " + quiz_letter(state.quiz.quiz_choice) + "      " + state.header.product_name + " v" +
           state.header.release;
}

bool time_has_expired(const QuizState& quiz, const QDateTime& now)
{
    return quiz.test_start.secsTo(now) > qint64{quiz.time_limit} * 60;
}

QString countdown_caption(const EngineState& state, const QDateTime& now)
{
    const qint64 tenths_left = qint64{state.quiz.time_limit} * 10 - state.quiz.test_start.secsTo(now) / 6;
    return "Practice Test for " + position_text(state) +
           " ---  Time Left:" + with_blank(static_cast<double>(tenths_left) / 10) + " min.";
}

/*
 * Sorts a question by the way it is answered. A marker goes first, then the fill-in test, and only
 * what is left is split into radio buttons and check boxes by its number of correct answers.
 */
#include "quiz/answer_kind.h"

#include "banks/format/markers.h"
#include "core/asking.h"

std::optional<AnswerKind> special_kind(const question_record& question)
{
    constexpr std::pair<const char*, AnswerKind> kinds[] = {{marker::drag_drop, AnswerKind::Drag_Drop},
                                                            {marker::dialog_simulation, AnswerKind::MS_Sim},
                                                            {marker::second_dialog_simulation, AnswerKind::MS_Sim2},
                                                            {marker::router_simulation, AnswerKind::Sim},
                                                            {marker::windows_simulation, AnswerKind::WinSim}};
    for (const auto& [word, kind] : kinds) {
        // The first diagram slot must equal the marker as a whole; a marker within longer text
        // does not count.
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
    // A question with no correct answer marked also counts as single.
    const bool single_correct = correct_count(question) <= 1;
    return options.radio_single_answer && single_correct ? AnswerKind::Radio_Button : AnswerKind::Check_Box;
}

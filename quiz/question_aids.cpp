/*
 * Decides from the contents of a question record which buttons and sections the question gets. A
 * slot or clue that is blank offers nothing.
 */
#include "quiz/question_aids.h"

#include "banks/format/markers.h"
#include "quiz/answer_kind.h"

#include <algorithm>

bool is_picture(const QString& diagram)
{
    // The whole slot must equal a marker to be ruled out; a file name that merely contains one is
    // still a picture.
    return !diagram.trimmed().isEmpty() && std::ranges::count(marker::all, diagram) == 0 &&
           std::ranges::count(marker::router_models, diagram) == 0;
}

bool is_text_exhibit(const QString& exhibit)
{
    return exhibit.contains(".txt", Qt::CaseInsensitive);
}

bool offers_clue(const question_record& question)
{
    // An ordinary question has an empty special_kind, which compares unequal to Sim, so its clue
    // is offered.
    return !question.clue.trimmed().isEmpty() && special_kind(question) != AnswerKind::Sim;
}

bool has_companion_task(const question_record& question)
{
    return special_kind(question).has_value();
}

LaunchButton launch_button_for(const question_record& question)
{
    const auto kind = special_kind(question);
    return !kind                           ? LaunchButton::none
           : kind == AnswerKind::Drag_Drop ? LaunchButton::drag_and_drop
                                           : LaunchButton::simulator;
}

/*
 * Checks which aids a question offers, judged by the marker or picture name in its first diagram.
 */
#include "banks/format/markers.h"
#include "quiz/question_aids.h"

#include <gtest/gtest.h>

TEST(QuestionAids, TheCompanionTaskTheLaunchButtonAndTheClueFollowTheKind)
{
    using enum LaunchButton;
    // An ordinary picture such as network.gif counts as no marker, so it brings neither a
    // companion nor a button. Drag and drop has a button of its own, and the simulations share the
    // other. Only the router simulation withholds the clue.
    const struct {
        const char* first_diagram;
        bool companion;
        LaunchButton button;
        bool clue;
    } cases[] = {{"", false, none, true},
                 {"network.gif", false, none, true},
                 {marker::drag_drop, true, drag_and_drop, true},
                 {marker::dialog_simulation, true, simulator, true},
                 {marker::second_dialog_simulation, true, simulator, true},
                 {marker::router_simulation, true, simulator, false},
                 {marker::windows_simulation, true, simulator, true}};
    for (const auto& [first_diagram, companion, button, clue] : cases) {
        question_record question;
        question.diagrams[0] = first_diagram;
        // The clue text is always present, so a refusal can only come from the kind of question.
        question.clue = "Think of the layers.";
        EXPECT_EQ(has_companion_task(question), companion) << first_diagram;
        EXPECT_EQ(launch_button_for(question), button) << first_diagram;
        EXPECT_EQ(offers_clue(question), clue) << first_diagram;
    }
}

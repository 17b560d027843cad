#pragma once

// What a question offers beside its page: a clue, text exhibits, diagrams and the start of its companion program.

#include "core/engine_state.h"

/// Whether a diagram slot names a picture, and an exhibit slot a text file; they can hold other things.
bool is_picture(const QString& diagram);
bool is_text_exhibit(const QString& exhibit);

/// A router task's clue is a transcript, which goes to the simulator instead.
bool offers_clue(const question_record& question);

/// Whether a companion program answers the question, so that the files that it shares with the program must be
/// claimed for the question before the program starts.
bool has_companion_task(const question_record& question);

/// Which button starts a question's companion program: the drag-and-drop program has a button of its own, and every
/// other program is started by the simulator's.
enum class LaunchButton { none, drag_and_drop, simulator };
LaunchButton launch_button_for(const question_record& question);

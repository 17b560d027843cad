#pragma once

// What a question offers beside its page: a clue, text exhibits and diagrams.

#include "core/engine_state.h"

/// Whether a diagram slot names a picture, and an exhibit slot a text file; they can hold other things.
bool is_picture(const QString& diagram);
bool is_text_exhibit(const QString& exhibit);

/// A router task's clue is a transcript, which goes to the simulator instead.
bool offers_clue(const question_record& question);

#pragma once

#include "core/engine_state.h"
#include "platform/files.h"

// The names of the page's inputs, by which the window reads them back.
constexpr const char* radio_input = "radio1";
constexpr const char* text_input = "txt_fill";
QString check_input(int slot);

/// "q_bottom.ini" of the program folder: the markup that opens every question page.
FileContents read_q_bottom(const Paths& paths);

/// The page of the question on screen, with the inputs as the student last left them.
QString build_question_html(const EngineState& state);

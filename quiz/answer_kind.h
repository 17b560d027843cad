#pragma once

#include "core/engine_state.h"

/// How a question is answered: on the page, or from Drag_Drop on in a companion program.
enum class AnswerKind { Radio_Button, Check_Box, Fill_In, Drag_Drop, MS_Sim, MS_Sim2, Sim, WinSim };

/// The kind that a question's marker gives it, if it has one.
std::optional<AnswerKind> special_kind(const question_record& question);
AnswerKind answer_kind(const question_record& question, const QuizOptions& options);

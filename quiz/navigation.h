#pragma once

#include "core/chance.h"
#include "core/engine_state.h"

/// How a question is answered: on the page, or from Drag_Drop on in a companion program.
enum class AnswerKind { Radio_Button, Check_Box, Fill_In, Drag_Drop, MS_Sim, MS_Sim2, Sim, WinSim };

/// The kind that a question's marker gives it, if it has one.
std::optional<AnswerKind> special_kind(const question_record& question);
AnswerKind answer_kind(const question_record& question, const QuizOptions& options);

/// Whether a diagram slot names a picture, and an exhibit slot a text file; they can hold other things.
bool is_picture(const QString& diagram);
bool is_text_exhibit(const QString& exhibit);

/// A router task's clue is a transcript, which goes to the simulator instead.
bool offers_clue(const question_record& question);

/// Settles the order of a question's answers at its first showing. The row itself is permuted, so that grading, the
/// answer page and a second showing all see the letters that the student saw.
void shuffle_answers(question_record& question, const QuizOptions& options, Random& random);

QString question_caption(const EngineState& state);
QString first_status_line(const EngineState& state);
QString status_line(const EngineState& state);

/// A quiz runs out once more whole seconds have passed than its limit allows.
bool time_has_expired(const QuizState& quiz, const QDateTime& now);
QString countdown_caption(const EngineState& state, const QDateTime& now);

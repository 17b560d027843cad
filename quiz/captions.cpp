/*
 * Builds the window's texts from the engine state. The question caption and the countdown share
 * position_text, so both name the product and the place in the quiz in the same words.
 */
#include "quiz/captions.h"

#include "core/asking.h"
#include "core/text.h"

namespace {

QString position_text(const EngineState& state)
{
    return state.header.product_name + " - Question " + with_blank(state.quiz.quiz_position) + " of" +
           with_blank(state.quiz.quiz_size);
}

} // namespace

QString question_caption(const EngineState& state)
{
    // Needs both the flag and the code, which may be in any case.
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

QString countdown_caption(const EngineState& state, const QDateTime& now)
{
    // The limit is in minutes, and six seconds make a tenth. With a limit of 90 and 125 seconds
    // gone, 900 - 20 leaves 880 tenths, or 88 minutes.
    const qint64 tenths_left = qint64{state.quiz.time_limit} * 10 - state.quiz.test_start.secsTo(now) / 6;
    return "Practice Test for " + position_text(state) +
           " ---  Time Left:" + with_blank(static_cast<double>(tenths_left) / 10) + " min.";
}

#pragma once

#include "core/engine_state.h"

struct AnswerPage {
    QString html;
    QString web_link; ///< The last web address in the question's own texts, if there is one.
};

/// The verdict, the right answers, the explanation and the reference of one row. A question that has not been answered
/// in this quiz gets no verdict.
AnswerPage build_answer_page(const EngineState& state, int row);

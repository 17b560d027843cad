#pragma once

// What the results window shows of a finished quiz.

#include "core/engine_state.h"
#include "platform/failure.h"

#include <QStringList>

struct ModuleResult {
    QString result; ///< " 50% (2/4)", padded so that the percentages line up.
    QString name;
};

struct QuizResults {
    int right_count = 0;
    int quiz_size = 0;
    int percent = 0;
    std::vector<ModuleResult> module_results; ///< Empty for a test without categories.
    std::vector<int> wrong_list; ///< The questions answered wrong, in asking order; not those never answered.
};

/// Rounded down, so that only a perfect score reads 100. Nothing out of nothing is 0.
int percentage(int right, int asked);

QuizResults results_of(const EngineState& state);
QString verdict_of(const QuizResults& results);

struct ListedQuestion {
    int row;
    QString line;
};

/// The quiz's questions in asking order: those in one answer state, or all.
std::vector<ListedQuestion> list_questions(const EngineState& state, std::optional<AnswerState> only);

/// "testing.log" in the user's folder, for whoever has to look into a student's report.
[[nodiscard]] MaybeFailure write_testing_log(const EngineState& state, const QuizResults& results);

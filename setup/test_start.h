#pragma once

// From the choices on the set-up window to a quiz that is ready for its first question.

#include "core/chance.h"
#include "core/engine_state.h"

#include <QStringList>

enum class AskingMode { ALL, CATEGORIES, SAVED_WRONG, IMMEDIATE_WRONG };

struct QuizRequest {
    QuizChoice quiz_choice = QuizChoice::A;
    int how_many = 0;
    AskingMode mode = AskingMode::ALL;
    bool randomize_questions = false;
    QStringList categories = {}; ///< The names to ask in mode CATEGORIES.
    std::vector<int> wrong_list = {}; ///< The question numbers to ask again in mode IMMEDIATE_WRONG.
};

/// Loads the test again, with its exact count and with no trace of an earlier quiz.
void load_fresh_table(EngineState& state);

/// The names of the loaded test's categories, in order. Some may be empty.
QStringList category_list(const TestHeader& header);

/// The most questions that a quiz of this choice can ask.
int most_questions(const TestHeader& header, QuizChoice choice);

/// The name as it goes into file names: capitals, digits and blanks only, so it cannot reach outside the folder.
QString normalised_name(const QString& typed);

/// Decides which questions are asked in which order, each of them not yet answered.
/// `saved_results` must hold the student's last results.
void start_quiz(EngineState& state, const QuizRequest& request, Random& random);

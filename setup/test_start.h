#pragma once

// From the choices on the set-up window, or a retake's, to a quiz that is ready for its first question.

#include "core/chance.h"
#include "core/engine_state.h"
#include "platform/failure.h"
#include "setup/saved_options.h"

#include <QStringList>

#include <optional>

enum class AskingMode { ALL, CATEGORIES, SAVED_WRONG, IMMEDIATE_WRONG };

struct QuizRequest {
    QuizChoice quiz_choice = QuizChoice::A;
    int how_many = 0;
    AskingMode mode = AskingMode::ALL;
    bool randomize_questions = false;
    QStringList categories = {}; ///< The names to ask in mode CATEGORIES.
    std::vector<int> wrong_list = {}; ///< The question numbers to ask again in mode IMMEDIATE_WRONG.
};

/// All that the set-up window's controls say when a quiz starts.
struct StartRequest {
    QuizRequest order;
    QuizOptions options;
    bool timed = false;
    QString minutes = "30"; ///< As typed.
    QString typed_name;
};

/// A quiz of categories asks every question of the chosen categories, whatever was answered wrongly last time.
QuizRequest category_order(const TestHeader& header, const QStringList& categories);

/// What the user is told instead of starting a quiz, or nothing if the request may start one.
std::optional<QString> start_refusal(const QuizRequest& order);

/// The request of a set-up window that shows these options and this name.
StartRequest start_request(QuizRequest order, const SetupOptions& options, const QString& typed_name);

/// Asks again the questions missed in the quiz that has just ended, with the options that the set-up window would show
/// on opening. The table must have been loaded afresh.
StartRequest retake_request(const EngineState& state, const std::vector<int>& wrong_list);

/// What could not be stored or read when a quiz started. It starts all the same.
struct StartFailures {
    MaybeFailure name_saving;
    MaybeFailure results_reading;
};

/// Starts a quiz: the name is fixed and stored, the student's last results are read, and the options, the time limit
/// and the asking order are set.
[[nodiscard]] StartFailures start_requested_quiz(EngineState& state, const StartRequest& request, const QDateTime& now,
                                                 Random& random);

/// Loads the test again, with its exact count and with no trace of an earlier quiz.
void load_fresh_table(EngineState& state);

/// Loads the chosen part of the CCNA test afresh, its quiz as long as Quiz A can be.
void choose_ccna_database(EngineState& state, CcnaDatabase database);

/// Makes the typed name, fixed for file names, the student's whose results and history are meant from now on.
const QString& name_the_student(EngineState& state, const QString& typed);

/// The names of the loaded test's categories, in order. Some may be empty.
QStringList category_list(const TestHeader& header);

/// The most questions that a quiz of this choice can ask.
int most_questions(const TestHeader& header, QuizChoice choice);

/// With the rest of the name of the history file, this leaves room below what a file name may have, 255 bytes.
constexpr int most_name_bytes = 200;

/// The name as it goes into file names: the letters of every script in capitals, digits and blanks only, so it cannot
/// reach outside the folder. A name of A to Z, digits and blanks keeps the files that it has always had.
QString normalised_name(const QString& typed);

/// Decides which questions are asked in which order, each of them not yet answered.
/// `saved_results` must hold the student's last results.
void start_quiz(EngineState& state, const QuizRequest& request, Random& random);

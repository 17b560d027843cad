#include "setup/quiz_end.h"

#include "platform/file_lock.h"
#include "quiz/results_file.h"
#include "setup/results.h"
#include "setup/score_history.h"

QuizEndFailures finish_quiz(const EngineState& state, QuizEnd end, const QDateTime& now)
{
    const QuizResults results = results_of(state);
    QuizEndFailures failures;
    if (end == QuizEnd::time_out) {
        failures.testing_log = write_testing_log(state, results);
        return failures;
    }

    const FileLock lock(results_lock());
    if (lock.failure()) {
        failures.results_file = failures.history = lock.failure();
        failures.testing_log = write_testing_log(state, results);
        return failures;
    }
    failures.results_file = save_results(state);
    failures.run_counter = count_run(state.header.test_id);
    failures.testing_log = write_testing_log(state, results);
    failures.history = save_history(state, results, now);
    return failures;
}

/*
 * Works out the results once, hands them to the history and the testing log, and gathers each
 * failure separately, so that one failed write does not stop the next.
 */
#include "setup/quiz_end.h"

#include "platform/process_lock.h"
#include "quiz/results_file.h"
#include "setup/results.h"
#include "setup/score_history.h"

QuizEndFailures finish_quiz(const EngineState& state, QuizEnd end, const QDateTime& now)
{
    const QuizResults results = results_of(state);
    QuizEndFailures failures;
    if (end == QuizEnd::normal) {
        ProcessLock lock(results_lock(state.paths));
        if (const MaybeFailure busy = lock.take(results_lock_patience)) {
            // run_counter stays empty here, so the failure is reported for the two files only.
            failures.results_file = failures.history = busy;
        } else {
            failures.results_file = save_results(state);
            failures.run_counter = count_run(state.header.test_id);
            failures.history = save_history(state, results, now);
        }
    }
    // This stands outside the branch because a time-out writes it too.
    failures.testing_log = write_testing_log(state, results);
    return failures;
}

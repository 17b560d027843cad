#include "app/road.h"

#include "core/windows/Welcome.h"
#include "platform/windows/controls.h"
#include "quiz/windows/quest3.h"
#include "setup/windows/finalscore.h"
#include "setup/windows/pick_a_quiz.h"
#include "setup/windows/sec_form.h"
#include "setup/windows/study_saver.h"

#include <QPixmapCache>

#include <malloc.h>

Road::Road(const Session& session) : session(session)
{
    // The style would keep its drawings of controls under names that every new window makes anew, and the cache keeps
    // each name even after it is emptied, so memory would grow with every quiz. Drawing a control afresh costs little.
    QPixmapCache::setCacheLimit(0);
}

Road::~Road()
{
    delete previous;
    delete current;
}

template <class Window, class... Extra>
Window* Road::go_to(Extra&&... extra)
{
    if (previous)
        previous->deleteLater();
    previous = current;
    // What the window before last freed goes back to the system; the heap would otherwise keep its largest size.
    malloc_trim(0);
    auto* window = new Window(session, std::forward<Extra>(extra)...);
    current = window;
    center_form(*window);
    window->show();
    window->activateWindow();
    if (previous)
        previous->hide();
    return window;
}

bool Road::start()
{
    std::future<QImage> banner = load_picture_soon(Welcome::banner_file(session.state.paths));
    if (!run_start_up(session))
        return false;
    if (session.state.study_saver_mode)
        go_to<StudySaver>();
    else
        connect(go_to<Welcome>(banner.get()), &Welcome::start_requested, this, &Road::show_set_up);
    return true;
}

void Road::show_set_up()
{
    auto* set_up = go_to<pick_a_quiz>();
    connect(set_up, &pick_a_quiz::quiz_started, this, &Road::show_quiz);
    connect(set_up, &pick_a_quiz::flash_cards_requested, this, &Road::show_flash_cards);
}

void Road::show_flash_cards()
{
    auto* cards = go_to<Security>();
    connect(cards, &Security::completed, this, &Road::show_set_up);
    connect(cards, &Security::exit_requested, this, &Road::start);
}

void Road::show_quiz()
{
    auto* quiz = go_to<quest>();
    connect(quiz, &quest::finished, this, [this] { end_quiz(QuizEnd::normal); });
    connect(quiz, &quest::time_expired, this, [this] { end_quiz(QuizEnd::time_out); });
    quiz->show_quest();
}

/// What could not be saved is told over the results, which are shown all the same.
void Road::end_quiz(QuizEnd end)
{
    const QuizEndFailures failures = finish_quiz(session.state, end, session.now());
    auto* results = go_to<finalscore>();
    connect(results, &finalscore::menu_requested, this, &Road::start);
    connect(results, &finalscore::retake_requested, this, &Road::start_retake);

    session.log(failures.testing_log, {"finalscore form Load", "finalscore "});
    session.check(failures.history, results, "This quiz could not be added to your score history.",
                  {"save_history", "finalscore "});
    session.check(failures.results_file, nullptr, "The results of this quiz could not be saved.",
                  {"save_results", "quest3"});
    session.check_settings(failures.run_counter, nullptr, {"end_the_test", "quest3"});
}

void Road::start_retake(const std::vector<int>& wrong_list)
{
    if (wrong_list.empty()) {
        session.tell(nullptr, "You did not get any wrong.");
        return;
    }
    load_fresh_table(session.state);
    begin_quiz(session, current, retake_request(session.state, wrong_list));
    show_quiz();
}

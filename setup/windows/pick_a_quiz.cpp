/*
 * Runs the set-up window: it loads the question table, builds the tabs and menus, and turns their
 * signals into actions on the shared engine state. The tabs only hold choices and report clicks;
 * this class reads them when something is asked for. Both ways to start a quiz meet in
 * start_the_quiz, which may refuse the order, and otherwise calls begin_quiz and emits
 * quiz_started. begin_quiz and show_score_history are free functions, so they work without this
 * window.
 */
#include "setup/windows/pick_a_quiz.h"

#include "core/asking.h"
#include "core/start_up.h"
#include "core/windows/common_menus.h"
#include "quiz/results_file.h"
#include "setup/score_history.h"
#include "setup/update_check.h"
#include "setup/windows/categories_tab.h"
#include "setup/windows/general_tab.h"
#include "setup/windows/options_tab.h"
#include "setup/windows/saver_tab.h"

#include <QTabWidget>

namespace {

constexpr const char* source = "pick_a_quiz";

} // namespace

// Starts first and reports afterwards. Neither failure is returned to the caller, so
// start_the_quiz still emits quiz_started when the name could not be stored or the earlier results
// could not be read.
void begin_quiz(const Session& session, QWidget* owner, const StartRequest& request)
{
    constexpr Origin origin{"start_the_quiz", source};
    const StartFailures failures = start_requested_quiz(session.state, request, session.now(), session.random);
    session.check_settings(failures.name_saving, owner, origin);
    session.check(failures.results_reading, owner, "Your earlier results could not be read.", origin);
}

void show_score_history(const Session& session, QWidget* owner, HistoryAsker asker)
{
    // none_yet is both the message and the switch: when it is empty there is a file to open,
    // otherwise its text is shown instead.
    const HistoryView view = history_view(session.state, asker);
    if (view.none_yet.isEmpty())
        session.open_file(owner, view.file);
    else
        session.tell(owner, view.none_yet);
}

pick_a_quiz::pick_a_quiz(const Session& session) : Form("pick_a_quiz"), session(session), state(session.state)
{
    // The load comes before the tabs because they are filled from state: the category lists and
    // the visibility of their tab come from state.header.
    load_fresh_table(state);
    setWindowTitle("Start the QUIZ");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    set_colours(this, QColor(0xE8, 0xF0, 0xF7), Qt::black);

    general_tab = new GeneralTab(state);
    general_tab->set_name(load_student_name());
    options_tab = new OptionsTab;
    options_tab->set_options(load_options());
    categories_tab = new CategoriesTab;
    categories_tab->refill_category_lists(category_list(state.header));

    auto* tabs = named<QTabWidget>("SSTab1");
    setLayout(column({tabs}));
    tabs->addTab(general_tab, "General");
    tabs->addTab(options_tab, "Advanced Options");
    // addTab returns the index that setTabVisible needs. The tab is made even when it stays
    // hidden, so categories_tab can be read and refilled without a null test.
    tabs->setTabVisible(tabs->addTab(categories_tab, "Select Categories"), state.header.use_categories);
    tabs->addTab(new SaverTab(session), is_rvk_edition(state.branding) ? "Rvkweb Study Saver" : "Kavlo Study Saver");
    connect_tabs();
    make_menus();
    focus_main_button();

    // expandedTo takes the larger width and the larger height separately, so the window never
    // starts smaller than its layout needs.
    setMinimumSize(twips(9780, 6795).expandedTo(layout()->totalMinimumSize()));
    resize(minimumSize());
}

void pick_a_quiz::connect_tabs()
{
    connect(general_tab, &GeneralTab::start_requested, this, [this] {
        // The tabs are read at the moment of the click, so the order holds the choices as they
        // stand then.
        start_the_quiz({.quiz_choice = general_tab->quiz_choice(),
                        .how_many = general_tab->how_many(),
                        .mode = general_tab->only_wrong() ? AskingMode::SAVED_WRONG : AskingMode::ALL,
                        .categories = categories_tab->categories_to_ask()});
    });
    connect(general_tab, &GeneralTab::save_requested, this, &pick_a_quiz::savesettings_Click);
    connect(general_tab, &GeneralTab::reset_requested, this, &pick_a_quiz::cmd_reset_user_history_Click);
    connect(general_tab, &GeneralTab::database_chosen, this, &pick_a_quiz::CCNA_Select_Click);
    connect(general_tab, &GeneralTab::frame_changed, this, &pick_a_quiz::focus_main_button);
    connect(options_tab, &OptionsTab::learning_mode_requested, this, &pick_a_quiz::choose_learning_mode);
    connect(options_tab, &OptionsTab::simulator_mode_requested, this, &pick_a_quiz::choose_simulator_mode);
    connect(options_tab, &OptionsTab::flash_cards_requested, this, &pick_a_quiz::cmd_flashcards_Click);
    connect(options_tab, &OptionsTab::save_requested, this, &pick_a_quiz::savesettings_Click);
    connect(categories_tab, &CategoriesTab::start_requested, this, &pick_a_quiz::start_category_quiz);
}

void pick_a_quiz::make_menus()
{
    QMenuBar* bar = add_menu_bar(this);
    QMenu* file = add_menu(bar, "menu_file", "&File");
    add_item(file, "mnu_savesettings", "Save Settings", [this] { savesettings_Click(); });
    add_exit_item(file, this, session);

    QMenu* mode = add_menu(bar, "menu_mode", "Testing M&ode");
    add_item(mode, "mnu_learningmode", "Learning Mode (default)", [this] { choose_learning_mode(); });
    add_item(mode, "mnu_simulatormode", "Simulator Mode", [this] { choose_simulator_mode(); });

    // Alt+S belongs to "&Start Quiz", so this item goes without an access key.
    QAction* save = bar->addAction("Save Settings", this, &pick_a_quiz::savesettings_Click);
    save->setObjectName("cmd_save_settings");

    QMenu* history = add_menu(bar, "menu_history", "Histor&y");
    add_item(history, "mnu_viewtestscorehistory", "View Test Score History", [this] { view_score_history(); });
    add_item(history, "mnu_resetuserhistory", "Reset User History", [this] { cmd_reset_user_history_Click(); });

    add_item(add_menu(bar, "menu_update", "Update"), "mnu_check_for_upgrade123", "Check for Upgrade",
             [this] { check_for_update(); });
    add_help_menu(bar, this, session);
}

void pick_a_quiz::focus_main_button()
{
    // The main button depends on the frame that is showing, so this runs once at construction and
    // again on each frame_changed.
    set_default_button(general_tab->main_button());
    focus_default_button();
}

void pick_a_quiz::CCNA_Select_Click(CcnaDatabase database)
{
    // The database is chosen first, since the counts and the category lists are then both
    // refreshed from the newly chosen bank. Leaving out either refresh would keep figures or
    // categories of the previous one on show.
    choose_ccna_database(state, database);
    general_tab->show_counts();
    categories_tab->refill_category_lists(category_list(state.header));
}

/// The general tab shows the quiz that is asked, even when it is refused.
void pick_a_quiz::start_category_quiz()
{
    // The order comes from the chosen categories, not from the general tab. Only the quiz choice
    // and the wrong-only tick are copied to that tab; its number of questions is left alone.
    const QuizRequest order = category_order(state.header, categories_tab->categories_to_ask());
    general_tab->choose_quiz(order.quiz_choice);
    general_tab->set_only_wrong(order.mode == AskingMode::SAVED_WRONG);
    start_the_quiz(order);
}

void pick_a_quiz::start_the_quiz(const QuizRequest& order)
{
    // A refusal carries the text for the user. Returning here leaves the quiz unstarted and
    // quiz_started unsent, so the user can change the choices and try again.
    if (const std::optional<QString> refusal = start_refusal(order)) {
        session.tell(this, *refusal);
        return;
    }
    // The options come straight from the tab, so changes that were not saved still count for this
    // quiz.
    begin_quiz(session, this, start_request(order, options_tab->options(), general_tab->typed_name()));
    emit quiz_started();
}

void pick_a_quiz::choose_learning_mode()
{
    // The preset is worked out from the present options and put back into the controls. Nothing is
    // written to the settings until the user saves.
    options_tab->set_options(learning_preset(options_tab->options()));
    session.tell(this, "User Settings have been changed to enhance learning.", "User Settings");
}

void pick_a_quiz::choose_simulator_mode()
{
    options_tab->set_options(simulator_preset(options_tab->options()));
    session.tell(this, "User Settings have been changed to simulate the actual exam.");
}

void pick_a_quiz::savesettings_Click()
{
    // The result decides whether the success message appears, so it is not shown after a failed
    // save.
    if (session.check_settings(save_options(options_tab->options()), this, {"savesettings_Click", source}))
        session.tell(this, "User Settings have been saved.");
}

void pick_a_quiz::cmd_flashcards_Click()
{
    session.tell(this,
                 "Flash Cards are an additional study tool included free with Kavlo Tests.  Flash Cards show you ONLY "
                 "the question (no possible answers, exhibits, or diagrams).  NOTE:  Some questions may not make "
                 "sense in this mode, which may require the use of regular testing mode.",
                 "Kavlo Flash Cards");
    emit flash_cards_requested();
}

void pick_a_quiz::cmd_reset_user_history_Click()
{
    // The typed name is put into state before the question, because reset_user_history receives
    // only state. The prompt and the reset thus concern the same student, and the name stays set
    // even if the user answers no.
    const QString name = name_the_student(state, general_tab->typed_name());
    if (!session.desktop.confirm(this, "Are you sure you want to clear all history for user " + name + '?',
                                 "Clear History?", Desktop::Choice::yes_no))
        session.tell(this, "History NOT cleared.");
    else if (session.check(reset_user_history(state), this, "History NOT cleared.", {"reset_user_history", source}))
        session.tell(this, name + " history has been cleared.");
}

void pick_a_quiz::view_score_history()
{
    // Called for its effect on state, from which show_score_history works; the returned name is
    // not needed here.
    name_the_student(state, general_tab->typed_name());
    show_score_history(session, this, HistoryAsker::set_up);
}

void pick_a_quiz::check_for_update()
{
    // The check returns its outcome directly, so the window waits for it and the wait cursor
    // covers exactly that time.
    setCursor(Qt::WaitCursor);
    const UpdateOutcome outcome = check_for_upgrade(state);
    unsetCursor();

    if (outcome == UpdateOutcome::up_to_date)
        session.tell(this, "You have the latest version.  Thank you for using Kavlo Software.");
    else if (outcome == UpdateOutcome::no_connection)
        session.tell(this, "You will need to have an active connection to the Internet to check for updates.");
    else if (session.desktop.confirm(this, "There is a update available.  Click OK to download", "Update Available",
                                     Desktop::Choice::ok_cancel))
        session.shell_open(this, state.paths.site + "/eula.htm");
}

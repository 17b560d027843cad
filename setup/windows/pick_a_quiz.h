#pragma once

#include "core/windows/session.h"
#include "platform/windows/form.h"
#include "setup/score_history.h"
#include "setup/test_start.h"

/// Starts the quiz and tells the user what could not be stored or read. A retake starts so, without the window.
void begin_quiz(const Session& session, QWidget* owner, const StartRequest& request);

/// Opens the student's score history, or says that there is none yet.
void show_score_history(const Session& session, QWidget* owner, HistoryAsker asker);

class CategoriesTab;
class GeneralTab;
class OptionsTab;

/// The set-up window. Making one loads the test afresh, so every quiz starts from a clean question table.
class pick_a_quiz : public Form {
    Q_OBJECT

public:
    explicit pick_a_quiz(const Session& session);

signals:
    /// The quiz state is ready for the first question.
    void quiz_started();
    void flash_cards_requested();

private:
    void connect_tabs();
    void make_menus();
    void focus_main_button();
    void CCNA_Select_Click(CcnaDatabase database);

    void start_category_quiz();
    void start_the_quiz(const QuizRequest& order);

    void choose_learning_mode();
    void choose_simulator_mode();
    void savesettings_Click();
    void cmd_flashcards_Click();
    void cmd_reset_user_history_Click();
    void view_score_history();
    void check_for_update();

    const Session& session;
    EngineState& state;
    GeneralTab* general_tab = nullptr;
    OptionsTab* options_tab = nullptr;
    CategoriesTab* categories_tab = nullptr;
};

#pragma once

#include "core/windows/session.h"
#include "platform/windows/form.h"
#include "quiz/exchange.h"
#include "quiz/navigation.h"

#include <QTimer>

class Diagram;
class Exhibit;
class PageView;
class QLabel;
class QMenu;
class QMenuBar;
class ScorePanel;

/// The test window: asks the questions of a started quiz, one at a time. Its menus are in quest3_menus.cpp.
class quest : public Form {
    Q_OBJECT

public:
    explicit quest(const Session& session);

    /// Moves on to the next quiz position, or ends the quiz after the last.
    void show_quest();

    /// Runs every two seconds: shows the time left, or ends a quiz that has none.
    void Timer1_Timer();

signals:
    /// The quiz was taken to its end, or ended to be graded.
    void finished();
    /// The time limit ended the quiz.
    void time_expired();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* make_button_bar();
    void go_to(Step step);
    void draw_question();
    void show_buttons_for(const question_record& question);
    void read_inputs();
    void go_next();
    void go_back();
    bool claim_exchange(CompanionTask& claimed, const char* origin);
    void launch_simulation();
    void end_the_test();
    void stop();

    void make_menus();
    void make_font_menu(QMenuBar* bar);
    void make_options_menu(QMenuBar* bar);
    void make_email_menu(QMenuBar* bar);
    void change_font();
    void insist_on_email();
    void print_question();

    const Session& session;
    EngineState& state;
    bool ended = false;
    bool answer_open = false;
    QTimer Timer1;
    /// The exchange with the programs, while the question on screen is a special item; let go after them.
    std::optional<CompanionTask> task;
    /// Keeps the programs launched for the question on screen. One left open must not answer a later question.
    std::unique_ptr<QObject> launched;

    PageView* page;
    ScorePanel* score_panel;
    QLabel* whatdoin = nullptr;
    QLabel* qid = nullptr;
    QLabel* question_number = nullptr;
    QPushButton* next_button = nullptr;
    QPushButton* back_button = nullptr;
    QPushButton* simulator_button = nullptr;
    QPushButton* drag_drop_button = nullptr;
    QPushButton* cluebutton = nullptr;
    std::array<QPushButton*, max_attachments> exhibitbutton{};
    std::array<QPushButton*, max_attachments> diagrambutton{};
    QPointer<Diagram> diagram_viewer;
    QPointer<Exhibit> exhibit_viewer;
};

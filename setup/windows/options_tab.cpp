/*
 * Builds the quiz option controls and keeps one SetupOptions value, shown, in step with them. A
 * toggled check box writes its own bool in shown, and the minutes box writes its text there.
 * set_options goes the other way, from a given value to the controls, by walking the list that
 * make_check fills. The buttons change no option themselves: they emit signals, and pick_a_quiz
 * answers by saving, by opening the flash cards or by handing a preset to set_options.
 */
#include "setup/windows/options_tab.h"

#include "platform/windows/controls.h"
#include "platform/windows/spinner.h"
#include "setup/spinners.h"

#include <QCheckBox>
#include <QLineEdit>

OptionsTab::OptionsTab()
{
    QuizOptions& quiz = shown.quiz;
    QLayout* buttons = make_buttons();
    QWidget* timer = make_timer_frame();
    QWidget* answers = make_frame("answer_options", "Show Correct Answers When I'm",
                                  row({make_check("answer_when_wrong", "&Wrong", quiz.show_when_wrong),
                                       make_check("answer_when_right", "&Right", quiz.show_when_right)}));
    QWidget* random = make_frame("random_options", "Randomization Options",
                                 row({make_check("random_questions", "Q&uestions", shown.randomize_questions),
                                      make_check("random_answers", "A&nswers", quiz.randomize_answers)}));
    QWidget* other =
        make_frame("other_options", "Other Options",
                   column({make_check("scoregraph", "L&ive Scoring", quiz.live_score),
                           make_check("backb", "Bac&k Button", quiz.back_enabled),
                           make_check("showhowmanyanswers", "Show &# of Answers", quiz.show_answer_count),
                           make_check("chkEmbed", "&Embed Media Player for Online Tutor Files", quiz.embed_player)}));
    QWidget* radio = make_frame("radio_options", "Use Radio Buttons for Single Answer Questions",
                                row({make_check("chkRadio", "Yes", quiz.radio_single_answer)}));
    QPushButton* cmdSaveSet = make_button("cmdSaveSet", "Sa&ve Settings", [this] { emit save_requested(); });

    setLayout(column(
        {buttons, row({column({timer, answers, random}), column({other, radio})}), row({Stretch{}, cmdSaveSet})}));
    layout()->setContentsMargins(14, 14, 14, 14);
    layout()->setSpacing(12);
}

QLayout* OptionsTab::make_buttons()
{
    QPushButton* learning =
        make_button("restore_defaults", "&Learning Mode (default)", [this] { emit learning_mode_requested(); });
    learning->setToolTip("Shows full answer, allows back button and is not timed.");
    QPushButton* simulator = make_button("Command2", "Simulator &Mode", [this] { emit simulator_mode_requested(); });
    simulator->setToolTip("Simulates the real exam environment.");
    QPushButton* cards = make_button("cmd_flashcards", "Flash Cards", [this] { emit flash_cards_requested(); });
    cards->setToolTip("This presents the question in a flash card format, without displaying the answers.");
    for (QPushButton* button : {learning, simulator, cards})
        button->setMinimumHeight(36);
    return row({learning, simulator, cards});
}

QWidget* OptionsTab::make_timer_frame()
{
    QCheckBox* timeron = make_check("timeron", "&Timed Quiz", shown.timed);
    timeamount = named<QLineEdit>("timeamount", shown.minutes);
    timeamount->setAlignment(Qt::AlignCenter);
    timeamount->setFixedWidth(52);
    timeamount->setAccessibleName("Minutes");
    // Typing, the spinner and set_options all end in textChanged, so this is the one place where a
    // change to the box reaches shown.minutes. It stays text here, with no conversion.
    connect(timeamount, &QLineEdit::textChanged, this, [this](const QString& text) { shown.minutes = text; });
    timeron->setToolTip("Limits the amount of time you have to take the quiz.");
    timeamount->setToolTip(timeron->toolTip());
    auto* spinner = named<Spinner>("VScroll1", "Minutes", [this](int step) {
        // The step starts from the text in the box, so it counts from what the user typed last.
        timeamount->setText(QString::number(step_minutes(timeamount->text(), step)));
    });

    QWidget* minutes = make_panel("minutes", row({timeamount, spinner, make_label("timeamountlabel", "min.")}));
    QSizePolicy keeps_its_room;
    // The hidden panel keeps its space, so ticking the box does not shift the rest of the tab.
    keeps_its_room.setRetainSizeWhenHidden(true);
    minutes->setSizePolicy(keeps_its_room);
    minutes->hide();
    // toggled fires for a click and for a change made by set_options, so the minutes appear or
    // vanish in both cases.
    connect(timeron, &QCheckBox::toggled, minutes, &QWidget::setVisible);
    return make_frame("timer_options", "Timer Options:", row({timeron, minutes}));
}

// Ties a box to one bool: the box starts from it and writes it on each toggle. The lambda and the
// checks list keep the address of option, so pass a member of shown, never a local variable or a
// member of a copy.
QCheckBox* OptionsTab::make_check(const char* name, const char* caption, bool& option)
{
    auto* check = named<QCheckBox>(name, caption);
    check->setChecked(option);
    connect(check, &QCheckBox::toggled, this, [&option](bool ticked) { option = ticked; });
    checks.emplace_back(check, &option);
    return check;
}

void OptionsTab::set_options(const SetupOptions& options)
{
    // Assigning into the same object keeps the addresses in checks valid. It must come before the
    // loop, which reads the new values through them.
    shown = options;
    for (const auto& [check, option] : checks)
        check->setChecked(*option);
    timeamount->setText(options.minutes);
}

/*
 * Builds two frames, one to choose a quiz and one to choose a CCNA exam, beside the student's
 * column. The controls themselves hold the choices: button ids carry the enum values, and the
 * number to ask is read back from its box. A change of quiz runs through which_quiz_Click to
 * show_counts, which reads the loaded header. Starting, saving, resetting and loading another exam
 * are signalled to the owner.
 */
#include "setup/windows/general_tab.h"

#include "core/asking.h"
#include "core/catalogue.h"
#include "core/start_up.h"
#include "platform/windows/controls.h"
#include "platform/windows/spinner.h"
#include "setup/spinners.h"
#include "setup/test_start.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStackedLayout>

namespace {

QPushButton* as_main_button(QPushButton* button)
{
    set_font(button, 11, Weight::bold);
    button->setMinimumHeight(42);
    return button;
}

} // namespace

GeneralTab::GeneralTab(const EngineState& state) : state(state), frames(new QStackedLayout)
{
    setLayout(row({frames, make_student_column()}));
    // The order fixes the indexes, 0 for the quizzes and 1 for the exams, on which main_button and
    // show_ccna_frame rely.
    frames->addWidget(make_quiz_frame());
    frames->addWidget(make_ccna_frame());
    layout()->setContentsMargins(14, 12, 14, 14);
    layout()->setSpacing(18);
    // This emits frame_changed before an owner can have connected, so at first the owner has to
    // ask for main_button itself.
    show_ccna_frame(is_ccna(state.header));
    // Comes last, as it writes to number boxes that both frames create.
    show_counts();
}

QWidget* GeneralTab::make_quiz_frame()
{
    const auto option = [this](QuizChoice choice, const char* caption) {
        auto* button = named<QRadioButton>(numbered("which_quiz", static_cast<int>(choice)), caption);
        if (choice != QuizChoice::final_exam)
            button->setToolTip("Each Quiz contains 50+ Questions");
        // One button is checked from the start, so checkedId has a choice to give and not -1.
        button->setChecked(choice == QuizChoice::A);
        which_quiz.addButton(button, static_cast<int>(choice));
        return button;
    };
    using enum QuizChoice;
    QBoxLayout* options = row(
        {column({option(A, "Quiz &A"), option(B, "Quiz &B"), option(C, "Quiz &C"), option(D, "Quiz &D")}), Stretch{},
         make_label("Label2", "OR"), Stretch{},
         column({Stretch{}, option(all_questions, "Ask ALL Questions"), option(final_exam, "Final Exam"), Stretch{}})});
    connect(&which_quiz, &QButtonGroup::idClicked, this, &GeneralTab::which_quiz_Click);
    choose_with_arrows(which_quiz);

    howmanyq = make_number_box("howmanyq", 0);
    howmany = make_number_box("howmany", 0);
    // The upper limit is worked out at each click, so it follows the chosen quiz and the loaded
    // test.
    auto* spinner = named<Spinner>("VScroll2", "Number of questions to ask", [this](int step) {
        howmanyq->setNum(spin(how_many(), step, {.most = most_questions(state.header, quiz_choice())}));
    });
    QLabel* questions = make_label("Label5", "&Questions");
    // The label's Alt+Q leads to the spinner.
    questions->setBuddy(spinner);
    askwrong = named<QCheckBox>("askwrong", "Only ask qu&estions answered incorrectly last time.");
    askwrong->setToolTip(
        "If you have taken this quiz before, this option will only ask the questions you got wrong last time.");
    start_button = as_main_button(make_button("Command1", "&Start Quiz -A-", [this] { emit start_requested(); }));
    start_button->setToolTip("Starts the actual quiz");
    QPushButton* cmdbackccna = make_button("cmdbackccna", "Back to Select Test", [this] { show_ccna_frame(true); });

    QBoxLayout* lines = column({options, row({make_label("Label1", "Ask"), howmanyq, spinner, questions, Stretch{}}),
                                row({make_label("Label6", "Total Questions:"), howmany, Stretch{}, cmdbackccna}),
                                askwrong, Stretch{}, start_button});
    lines->setSpacing(10);
    lines->setContentsMargins(14, 14, 14, 14);
    QWidget* frame = make_frame("Frame3", "Select a Quiz", lines);
    // Done after make_frame has put the button into the frame: setHidden(false) on a widget
    // without a parent would open it as a window of its own.
    cmdbackccna->setHidden(!is_ccna(state.header));
    return frame;
}

QWidget* GeneralTab::make_ccna_frame()
{
    QBoxLayout* lines = column({});
    // The ids 0, 1 and 2 are cast to CcnaDatabase, so the captions must keep the order of that
    // enum. The control names count from 1.
    for (int id = 0; const char* caption : {"INTRO (640-821)", "ICND (640-811)", "CCNA (640-801)"}) {
        auto* option = named<QRadioButton>(numbered("CCNA_Select", id + 1), caption);
        option->setChecked(static_cast<CcnaDatabase>(id) == state.ccna_database);
        CCNA_Select.addButton(option, id++);
        lines->addWidget(option);
    }
    // The tab loads nothing itself: the counts stay as they are until show_counts reads the header
    // of the newly loaded test.
    connect(&CCNA_Select, &QButtonGroup::idClicked, this,
            [this](int id) { emit database_chosen(static_cast<CcnaDatabase>(id)); });
    choose_with_arrows(CCNA_Select);

    lblHowMany = make_number_box("lblHowMany", 0);
    cmdNextButton = as_main_button(make_button("cmdNextButton", "&Next", [this] { show_ccna_frame(false); }));
    lines->addLayout(row({make_label("Label16", "Total Questions:"), lblHowMany, Stretch{}}));
    lines->addStretch();
    lines->addWidget(cmdNextButton);
    lines->setSpacing(16);
    lines->setContentsMargins(14, 18, 14, 14);
    return make_frame("frmCCNASelect", "Select an Exam Option", lines);
}

QLayout* GeneralTab::make_student_column()
{
    QLabel* logo = make_picture("logo", logo_file(state), {208, 72});
    logo->setFrameShape(QFrame::StyledPanel);
    logo->setMinimumHeight(120);
    set_colours(logo, Qt::white, Qt::black);
    txtstudentname = named<QLineEdit>("txtstudentname");
    txtstudentname->setAlignment(Qt::AlignCenter);
    txtstudentname->setToolTip("Type your name here to keep a record of your scores");
    txtstudentname->setAccessibleName("Your name");
    txtstudentname->setMaxLength(100); // It becomes part of a file name.
    QPushButton* save = make_button("savesettings", "Sa&ve Settings", [this] { emit save_requested(); });
    save->setToolTip("This will remember your settings for next time.");
    QPushButton* reset =
        make_button("cmd_reset_user_history", "Reset &User History", [this] { emit reset_requested(); });
    reset->setToolTip("This will clear the students history.");

    QBoxLayout* lines = column(
        {Stretch{}, logo, Stretch{}, make_label("Label7", "Enter Your Name:"), txtstudentname, Stretch{}, save, reset});
    lines->setSpacing(8);
    return lines;
}

QuizChoice GeneralTab::quiz_choice() const
{
    return static_cast<QuizChoice>(which_quiz.checkedId());
}

void GeneralTab::choose_quiz(QuizChoice choice)
{
    // Checking by code sends no idClicked, so the handler is called by hand; otherwise the caption
    // and the counts would stay those of the former quiz.
    which_quiz.button(static_cast<int>(choice))->setChecked(true);
    which_quiz_Click();
}

int GeneralTab::how_many() const
{
    return howmanyq->text().toInt();
}

bool GeneralTab::only_wrong() const
{
    return askwrong->isChecked();
}

void GeneralTab::set_only_wrong(bool ticked)
{
    askwrong->setChecked(ticked);
}

QString GeneralTab::typed_name() const
{
    return txtstudentname->text();
}

void GeneralTab::set_name(const QString& name)
{
    txtstudentname->setText(name);
}

void GeneralTab::show_counts()
{
    // This also drops a number set with the spinner: a new choice starts from its most.
    howmanyq->setNum(most_questions(state.header, quiz_choice()));
    howmany->setNum(state.header.question_count);
    lblHowMany->setNum(state.header.question_count);
}

QPushButton* GeneralTab::main_button() const
{
    return frames->currentIndex() == 0 ? start_button : cmdNextButton;
}

void GeneralTab::which_quiz_Click()
{
    const QuizChoice choice = quiz_choice();
    // A choice that asks everything has no letter to show. Quiz A gives "&Start Quiz -A-", as when
    // the button was made.
    start_button->setText(asks_all_questions(choice) ? "Final Exam" : "&Start Quiz -" + quiz_letter(choice) + '-');
    show_counts();
}

void GeneralTab::show_ccna_frame(bool shown)
{
    frames->setCurrentIndex(shown ? 1 : 0);
    // Sent after the switch, so that a receiver asking for main_button gets the button of the
    // frame now shown.
    emit frame_changed();
}

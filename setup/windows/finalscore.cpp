/*
 * Lays out the results of the ended quiz and lets the user look into single questions. The
 * constructor takes the results once, and calc_list refills the question list from the session's
 * state for the chosen filter. Each line carries its question's row, which show_selected_question
 * reads back on a double click or Enter. A retake and the way to the menu are signalled, while the
 * history opens from here.
 */
#include "setup/windows/finalscore.h"

#include "core/text.h"
#include "platform/windows/controls.h"
#include "platform/windows/share_bar.h"
#include "quiz/windows/theanswer.h"
#include "setup/windows/pick_a_quiz.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QRadioButton>

finalscore::finalscore(const Session& session)
    : Form("finalscore"), session(session), results(results_of(session.state)),
      question_list(named<QListWidget>("List1"))
{
    setWindowTitle("Practice Test Results for: " + session.state.header.product_name);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    set_colours(this, Qt::white, Qt::black);

    auto* bar = named<ShareBar>("total_score", Qt::Horizontal, QColor(0, 0, 0xC0), Qt::red);
    bar->set_share(results.percent / 100.0);
    bar->setFixedHeight(18);
    QLabel* verdict = make_label("Label4", verdict_of(results), Qt::AlignCenter);
    set_font(verdict, 9.75, Weight::bold);

    question_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    question_list->setUniformItemSizes(true);
    question_list->setAccessibleName("Questions");
    // Mouse events in a list go to its viewport, so a filter on the list itself would miss the
    // double click.
    question_list->viewport()->installEventFilter(this);
    // No state means every question, matching the filter button that make_filters checks at first.
    calc_list({});

    QBoxLayout* page =
        column({make_summary(), bar, verdict, make_filters(), question_list,
                make_label("Label5", "Double-click a line above to view question details."), make_buttons()});
    page->setStretchFactor(question_list, 1);
    setLayout(page);
    focus_default_button();
    // The size is fixed, so the layout's minimum wins wherever it exceeds the planned size; larger
    // fonts would otherwise be cut off.
    setFixedSize(twips(9165, 6480).expandedTo(page->totalMinimumSize()));
}

QLayout* finalscore::make_summary()
{
    auto* figures = new QGridLayout;
    const auto add_figure = [&](int line, const char* caption, const char* name, const QString& text) {
        QLabel* figure = make_label(name, text, Qt::AlignRight | Qt::AlignVCenter);
        set_font(figure, 13.5, Weight::bold);
        figures->addWidget(make_label(numbered("Label", line), caption), line, 0);
        figures->addWidget(figure, line, 1);
    };
    add_figure(1, "Total Right:", "rig", with_blank(results.right_count));
    add_figure(2, "Total Questions:", "tot", with_blank(results.quiz_size));
    add_figure(3, "Your Score:", "per", with_blank(results.percent) + '%');
    if (results.module_results.empty())
        return row({Stretch{}, figures, Stretch{}});

    auto* list_cat = named<QListWidget>("list_cat");
    // A fixed-width font lines up the names after results of equal length.
    set_font(list_cat, 8.25, Weight::normal, "Courier New");
    list_cat->setFixedHeight(112);
    list_cat->setAccessibleName("Results by category");
    for (const auto& [result, name] : results.module_results)
        list_cat->addItem(result + ' ' + name);
    return row({figures, list_cat});
}

QLayout* finalscore::make_filters()
{
    auto* filters = new QButtonGroup(this);
    const auto filter = [this, filters](const char* name, const char* caption, std::optional<AnswerState> only) {
        auto* option = named<QRadioButton>(name, caption);
        filters->addButton(option);
        option->setChecked(!only);
        // The state is captured by value, because the handler runs long after this call has
        // returned.
        connect(option, &QRadioButton::clicked, this, [this, only] { calc_list(only); });
        return option;
    };
    QBoxLayout* options = row({filter("whichq0", "Show &Missed Questions", AnswerState::wrong),
                               filter("whichq1", "Show &All Questions", {}),
                               filter("whichq2", "Show &Correct Questions", AnswerState::right)});
    choose_with_arrows(*filters);
    return options;
}

QLayout* finalscore::make_buttons()
{
    QPushButton* history = make_button("Command2", "View/Print Your Score History", [this] { view_history(); });
    // The list is passed by reference from this window, so a receiver that closes the window must
    // take its copy first.
    QPushButton* cmd_retake = make_button("cmd_retake", "Retake Quiz Using Incorrect Answers",
                                          [this] { emit retake_requested(results.wrong_list); });
    QPushButton* quit = make_button("Command1", "&Quit to Menu", [this] { emit menu_requested(); });
    for (QPushButton* button : {history, cmd_retake, quit})
        button->setMinimumHeight(32);
    // With nothing missed, a retake would have no question to ask.
    if (results.wrong_list.empty())
        cmd_retake->hide();
    set_default_button(quit);
    return row({history, cmd_retake, Stretch{}, quit});
}

void finalscore::calc_list(std::optional<AnswerState> only)
{
    question_list->clear();
    // The row is kept with the line because a filter shifts the lines: the third missed question
    // may be row 17.
    for (const auto& [row, line] : list_questions(session.state, only)) {
        auto* item = new QListWidgetItem(line, question_list);
        item->setData(Qt::UserRole, row);
    }
}

void finalscore::show_selected_question()
{
    // Refilling the list leaves no current line, so after a change of filter the user has to
    // choose again.
    if (const QListWidgetItem* item = question_list->currentItem())
        show_answer(session, item->data(Qt::UserRole).toInt(), this);
    else
        session.tell(this, "You must select a question");
}

/// The list's own signal would miss a double click where there is no line.
bool finalscore::eventFilter(QObject*, QEvent* event)
{
    // The press that begins a double click has already made the line under the pointer current, so
    // no position is needed here.
    if (event->type() != QEvent::MouseButtonDblClick)
        return false;
    show_selected_question();
    return true;
}

/// In the list, Enter is the keyboard's double click.
void finalscore::keyPressEvent(QKeyEvent* event)
{
    // Key_Enter is the one on the number pad. With the focus elsewhere, both keys are left to
    // Form.
    if (focusWidget() == question_list && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        show_selected_question();
    else
        Form::keyPressEvent(event);
}

void finalscore::view_history()
{
    show_score_history(session, this, HistoryAsker::results);
}

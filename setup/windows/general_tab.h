#pragma once

#include "core/engine_state.h"

#include <QButtonGroup>
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;

/// The set-up window's first tab: which quiz, how many questions, for whom. The CCNA test asks for its database first.
class GeneralTab : public QWidget {
    Q_OBJECT

public:
    explicit GeneralTab(const EngineState& state);

    QuizChoice quiz_choice() const;
    void choose_quiz(QuizChoice choice);
    int how_many() const;
    bool only_wrong() const;
    void set_only_wrong(bool ticked);
    QString typed_name() const;
    void set_name(const QString& name);

    /// Brings the counts up to date with the loaded bank.
    void show_counts();

    /// The button that takes the user on from the frame that is showing.
    QPushButton* main_button() const;

signals:
    void start_requested();
    void save_requested();
    void reset_requested();
    void database_chosen(CcnaDatabase database);
    void frame_changed();

private:
    QWidget* make_quiz_frame();
    QWidget* make_ccna_frame();
    QLayout* make_student_column();
    void which_quiz_Click();
    void show_ccna_frame(bool shown);

    const EngineState& state;
    QButtonGroup which_quiz;
    QButtonGroup CCNA_Select;
    QStackedLayout* frames = nullptr;
    QPushButton* start_button = nullptr;
    QPushButton* cmdNextButton = nullptr;
    QCheckBox* askwrong = nullptr;
    QLabel* howmanyq = nullptr;
    QLabel* howmany = nullptr;
    QLabel* lblHowMany = nullptr;
    QLineEdit* txtstudentname = nullptr;
};

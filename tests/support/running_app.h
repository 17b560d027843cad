#pragma once

#include "app/road.h"
#include "tests/support/sandbox.h"

#include <QAbstractButton>
#include <QTest>

class PageView;

/// The real windows on the real road, in a sandbox, with a clock that moves only when told. Controls are found by their
/// object names.
class RunningApp {
public:
    /// The program is started from another folder than the user's, and must leave nothing there.
    RunningApp();
    ~RunningApp();

    /// Starts the program, or starts it again with nothing kept but its files.
    void launch(const QString& command_line);
    /// Launches and goes on to the set-up window.
    void open_set_up(const QString& test_id = "70116");
    /// From the set-up window: shortens the chosen quiz and starts it.
    void start_quiz_of(int how_many);
    /// Launches a quiz that asks exactly these questions.
    void start_quiz_with(const QString& test_id, const std::vector<int>& rows);

    /// The window that takes input.
    QWidget* window() const;
    QString window_name() const { return window()->objectName(); }

    template <class Control = QWidget>
    Control* find(const QString& name) const
    {
        auto* control = window()->findChild<Control*>(name);
        if (!control)
            throw std::runtime_error((window_name() + " has no " + name).toStdString());
        return control;
    }

    /// A button, on whichever tab it is, or a menu item.
    void click(const QString& name) const;
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const;
    QString text(const QString& name) const;
    QStringList lines(const QString& list) const;
    PageView* page() const;

    question_record& question();
    /// Fills in the page's inputs with the key, or with something else.
    void fill_in(bool rightly);
    /// Fills in, presses Next, and closes the answer window if it opens.
    void answer(bool rightly);

    Sandbox sandbox;
    EngineState state;
    FakeDesktop desktop;
    QDateTime now{QDate(2026, 3, 2), QTime(9, 30)};
    Random random{1};
    Session session{state, desktop, [this] { return now; }, random};
    std::optional<Road> road;
};

/// Lets windows appear, take the focus and be deleted.
void settle();

struct AppTest : testing::Test, RunningApp {};

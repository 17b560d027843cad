// Presses whatever a user could press, in a random but repeatable order. It earns its keep under the sanitizers.

#include "quiz/windows/quest3.h"
#include "tests/support/running_app.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QTabWidget>

namespace {

// Each step collects the moves possible at that moment and makes one of them at random. The test
// parameter is the seed.
struct RandomWalk : testing::TestWithParam<int>, RunningApp {
    using Moves = std::vector<std::function<void()>>;

    static QWidgetList visible_windows()
    {
        QWidgetList windows = QApplication::topLevelWidgets();
        windows.removeIf([](const QWidget* window) { return !window->isVisible(); });
        return windows;
    }

    void add_control_moves(Moves& moves)
    {
        for (QAbstractButton* button : window()->findChildren<QAbstractButton*>()) {
            // The main road gets more weight, or few walks would come far.
            const bool leads_on = button->property("default").toBool();
            // A default button goes in 12 times and any other once, so it is 12 times as likely to
            // be drawn. The raw pointers are good for this step only, as a move may delete its
            // window.
            if (button->isVisible())
                moves.insert(moves.end(), leads_on ? 12 : 1, [button] { button->click(); });
        }
        // Actions with "upgrade" anywhere after the prefix are left out.
        for (QAction* item : window()->findChildren<QAction*>(QRegularExpression("^(menu|mnu|cmd)(?!.*upgrade)")))
            moves.emplace_back([item] { item->trigger(); });
        for (QTabWidget* tabs : window()->findChildren<QTabWidget*>())
            moves.insert(moves.end(), 6, [this, tabs] { tabs->setCurrentIndex(pick(tabs->count())); });
        // The step runs from -80 to 19, so four in five go down and numbers tend to become small.
        for (QAbstractSpinBox* spinner : window()->findChildren<QAbstractSpinBox*>())
            moves.emplace_back([this, spinner] { spinner->stepBy(pick(100) - 80); });
        for (QListWidget* list : window()->findChildren<QListWidget*>()) {
            // The extra value is one past the last row, which selects nothing. It also keeps
            // pick() from dividing by zero on an empty list.
            moves.emplace_back([this, list] {
                list->setCurrentRow(pick(list->count() + 1));
                QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, {5, 5});
            });
        }
    }

    void take_a_step()
    {
        Moves moves{[this] { window()->close(); }, [this] { press(Qt::Key_Escape); },
                    [this] { press(Qt::Key_Return); }};
        if (auto* test_window = qobject_cast<quest*>(road.value().current_window())) {
            // The clock jumps by up to 2999 seconds, so a time limit can run out in the middle of
            // a walk.
            moves.insert(moves.end(), 3, [this, test_window] {
                now = now.addSecs(pick(3000));
                test_window->Timer1_Timer();
            });
        }
        add_control_moves(moves);
        // Set before the move, which may ask something. Three in four questions are refused, so
        // walks seldom end early.
        desktop.agrees = pick(4) == 0;
        moves[pick(static_cast<int>(moves.size()))]();
        settle();
    }

    // Gives 0 to count - 1; count must be above 0.
    int pick(int count) { return static_cast<int>(random() % count); }
};

} // namespace

TEST_P(RandomWalk, AlwaysLeavesOneUsableWindowOrNone)
{
    random.seed(GetParam());
    desktop.starts_programs = false;
    const char* test_id = GetParam() % 2 == 0 ? "50011" : "70116";
    launch(test_id);
    for (int step = 0; step < 1000; ++step) {
        take_a_step();
        QWidgetList main_windows = visible_windows();
        // Dialogs and viewers have a parent and do not count as main windows.
        main_windows.removeIf([](const QWidget* window) { return window->parentWidget(); });
        if (main_windows.isEmpty()) // The program would end here.
            launch(test_id);
        else
            ASSERT_EQ(main_windows, QWidgetList{road.value().current_window()}) << "step " << step;
        ASSERT_TRUE(window()->isVisible() && window()->isEnabled()) << "step " << step;
    }
    EXPECT_EQ(contents("error.log"), "");
}

// The upper end is left out: seeds 1 to 4 run, two for each test.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomWalk, testing::Range(1, 5));

/*
 * Drives the program's windows inside the test process: a test launches a road, works the controls
 * by object name and reads back what they show. launch() comes first, since window(), and through
 * it the control lookups, needs a road unless a modal window is open. Launching, clicking and
 * pressing a key end in settle(), so the next step meets the windows as they then stand.
 */
#include "tests/support/running_app.h"

#include "core/asking.h"
#include "core/start_up.h"
#include "core/text.h"
#include "platform/windows/page_view.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

void settle()
{
    QApplication::processEvents();
    // processEvents() leaves deleteLater() requests made outside an event loop pending, so closed
    // windows would linger without this.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

RunningApp::RunningApp()
{
    QDir::setCurrent(sandbox.elsewhere());
}

RunningApp::~RunningApp()
{
    // The windows go before the folder is checked, so whatever they write while closing counts
    // too.
    road.reset();
    settle();
    EXPECT_THAT(QDir(sandbox.elsewhere()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                testing::IsEmpty())
        << "the program writes only to its own folders";
}

void RunningApp::launch(const QString& command_line)
{
    // One session serves every launch, so the old road goes before the state that session was
    // built on is reset in place.
    road.reset();
    state = {};
    state.command_line = command_line;
    state.paths = paths_in(sandbox.app_path());
    road.emplace(session).start();
    settle();
}

void RunningApp::open_set_up(const QString& test_id)
{
    launch(test_id);
    click("cmd_start");
    if (find("frmCCNASelect")->isVisible())
        click("cmdNextButton");
}

void RunningApp::start_quiz_of(int how_many)
{
    // Steps by the difference from the number shown: with 20 shown and 5 wanted, stepBy(-15).
    find<QAbstractSpinBox>("VScroll2")->stepBy(how_many - text("howmanyq").toInt());
    click("Command1");
}

void RunningApp::start_quiz_with(const QString& test_id, const std::vector<int>& rows)
{
    QByteArray results;
    // One line per row, counted from 1: rows {2, 3} give 0, 1, 1, then zeros up to last_row.
    for (int row = 1; row <= last_row; ++row)
        results += std::ranges::count(rows, row) > 0 ? "1\n" : "0\n";
    put(test_id + ".STUDENT.results", results);
    open_set_up(test_id);
    click("which_quiz5");
    click("askwrong");
    click("Command1");
}

QWidget* RunningApp::window() const
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : road.value().current_window();
}

void RunningApp::click(const QString& name) const
{
    if (auto* item = window()->findChild<QAction*>(name)) {
        item->trigger();
    } else {
        auto* button = find<QAbstractButton>(name);
        if (auto* tabs = window()->findChild<QTabWidget*>()) {
            for (int tab = 0; tab < tabs->count(); ++tab) {
                // A button on a tab page that is not current is hidden and would fail the check
                // below.
                if (tabs->widget(tab)->isAncestorOf(button))
                    tabs->setCurrentIndex(tab);
            }
        }
        EXPECT_TRUE(button->isVisible()) << name.toStdString();
        button->click();
    }
    settle();
}

void RunningApp::press(Qt::Key key, Qt::KeyboardModifiers modifiers) const
{
    window()->activateWindow(); // There is no window manager to do it.
    settle();
    // The key goes to the window, not to a chosen widget, so Qt itself finds the control that has
    // the focus.
    QTest::keyClick(window()->windowHandle(), key, modifiers);
    settle();
}

QString RunningApp::text(const QString& name) const
{
    const QWidget* control = find(name);
    return control->property(control->property("text").isValid() ? "text" : "plainText").toString();
}

QStringList RunningApp::lines(const QString& list) const
{
    QStringList texts;
    for (const QListWidgetItem* item : find<QListWidget>(list)->findItems("", Qt::MatchContains))
        texts << item->text();
    return texts;
}

PageView* RunningApp::page() const
{
    return find<PageView>(window_name() == "quest" ? "WebBrowser1" : "Text1");
}

question_record& RunningApp::question()
{
    return current_record(state);
}

void RunningApp::fill_in(bool rightly)
{
    if (is_fill_in(question())) {
        const QString key = html_to_text(question().answers[accepted_slots(question()).at(0)]);
        find<QLineEdit>("txt_fill")->setText(rightly ? key : "no idea");
        return;
    }
    const auto inputs = page()->viewport()->findChildren<QAbstractButton*>(QRegularExpression("radio1|ans"));
    for (int slot = 0; slot < inputs.size(); ++slot) {
        // An input should end up checked exactly when its slot's correctness equals `rightly`.
        // With false, a correct slot is left clear and an incorrect one is ticked. Inputs already
        // as wanted are not clicked, since a click would toggle a check box back.
        if (inputs[slot]->isChecked() != (question().correct[slot] == rightly))
            inputs[slot]->click();
    }
}

void RunningApp::answer(bool rightly)
{
    fill_in(rightly);
    click("cmd_buttons0");
    if (window_name() == "theanswer")
        click("Closeb");
}

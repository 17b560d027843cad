/*
 * Checks how dialog tasks are parsed, limited in size and shown. Task text is built in memory and
 * goes through dialog_task_of, or is written to a file and goes through load_dialog_task; both
 * give a task together with an optional failure. The window tests build a TaskDialog from a parsed
 * task and drive it with synthetic keys, calling settle() before they look at the result.
 */
#include "platform/companion.h"
#include "simulators/dialog_task.h"
#include "simulators/windows/task_dialog.h"
#include "tests/support/focus_mark.h"
#include "tests/support/running_app.h"
#include "tests/support/sandbox.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

const QByteArray two_fields =
    "[Dialog]\r\nTitle=COM1 Port Settings\r\n\r\n"
    "[Field1]\r\nLabel=Bits per second:\r\nChoices=2400|9600\r\nStart=2400\r\nExpected=9600\r\n\r\n"
    "[Field2]\r\nLabel=Parity:\r\nChoices=Even|None\r\nStart=Even\r\nExpected=None\r\n";

QByteArray fields(int count)
{
    QByteArray text = "[Dialog]\nTitle=Many\n";
    for (int field = 1; field <= count; ++field)
        text += QString("[Field%1]\nLabel=%1\nChoices=a|b\nStart=a\nExpected=b\n").arg(field).toUtf8();
    return text;
}

} // namespace

TEST(DialogTask, AFileCutOffAnywhereButBetweenFieldsIsRefused)
{
    const auto [whole, failure] = dialog_task_of(two_fields, "50011Qcom.sim");
    ASSERT_FALSE(failure);
    EXPECT_EQ(whole.fields.size(), 2);
    for (qsizetype length = 0; length < two_fields.size(); ++length) {
        const QByteArray cut = two_fields.first(length);
        const LoadedDialog loaded = dialog_task_of(cut, "50011Qcom.sim");
        // A cut may load if its last line is a complete Expected entry: "Expected=9600" with one
        // field read, "Expected=None" with two. A cut at "Expected=960" has to fail. Trimming lets
        // a cut through the line break after a whole entry count as whole.
        const QString last_line = cut.trimmed().split('\n').last().trimmed();
        if (!loaded.failure)
            EXPECT_EQ(last_line, loaded.task.fields.size() == 1 ? "Expected=9600" : "Expected=None")
                << cut.toStdString();
        else
            EXPECT_THAT(loaded.failure->description, Has("50011Qcom.sim: ")) << cut.toStdString();
    }
}

TEST(DialogTask, ATaskTooLargeForADialogIsRefused)
{
    const Sandbox sandbox;
    put("most.sim", fields(most_dialog_fields));
    put("more.sim", fields(most_dialog_fields + 1));
    // Two fields are well within the field limit, but the title alone fills the byte limit, so the
    // rest of the text takes the file over it.
    put("large.sim", fields(2).replace("Many", QByteArray(most_task_bytes, 'x')));
    EXPECT_FALSE(load_dialog_task("./", "most.sim").failure);
    for (const char* name : {"more.sim", "large.sim"}) {
        const LoadedDialog loaded = load_dialog_task("./", name);
        ASSERT_TRUE(loaded.failure) << name;
        EXPECT_THAT(loaded.failure->description, Has("more than")) << loaded.failure->description.toStdString();
    }
}

TEST(TaskDialog, ALabelIsShownAsPlainText)
{
    const Sandbox sandbox;
    FakeDesktop desktop;
    const QString markup = "<img src=\"/etc/kavlo.png\"><b>Bits</b>";
    const TaskDialog window(
        dialog_task_of(QByteArray(two_fields).replace("Bits per second:", markup.toUtf8()), "f").task, "./", desktop);
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    const auto label = std::ranges::find(labels, markup, &QLabel::text);
    ASSERT_NE(label, labels.end());
    EXPECT_EQ((*label)->textFormat(), Qt::PlainText);
}

/// A dialog of two boxes, shown and active, as its program opens it.
class OpenDialog : public testing::Test {
protected:
    OpenDialog()
    {
        window.show();
        window.activateWindow();
        settle();
    }

    const Sandbox sandbox;
    FakeDesktop desktop;
    // Built from desktop and searched by first, so the order of these members matters.
    TaskDialog window{dialog_task_of(two_fields, "f").task, "./", desktop};
    QComboBox* first = window.findChild<QComboBox*>("field1");
};

TEST_F(OpenDialog, OpensWithItsFirstBoxInFocusAndPlainlyMarkedBeforeAnyKeyIsPressed)
{
    ASSERT_TRUE(first->hasFocus());
    // Qt sets this attribute once focus has moved by keyboard. While it is unset, the mark cannot
    // depend on a key having been pressed.
    ASSERT_FALSE(window.testAttribute(Qt::WA_KeyboardFocusChange));
    const QImage opened = picture_of(first);
    first->clearFocus();
    settle();
    EXPECT_GT(ring_share(picture_of(first), opened), 0.9);
}

TEST_F(OpenDialog, EscapeCancelsAsTheCancelButtonDoesUnlessAListIsOpen)
{
    first->showPopup();
    settle();
    // The key goes to the open list, which takes the keyboard while it is up; sent to the window
    // it would not test the list.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(window.isVisible()) << "Escape first closes the open list";
    for (QWidget* focus :
         {static_cast<QWidget*>(first), static_cast<QWidget*>(window.findChild<QPushButton*>("cmd_ok"))}) {
        // The pass before has closed the window, so it is opened again for the next control.
        window.show();
        window.activateWindow();
        focus->setFocus();
        settle();
        QTest::keyClick(focus, Qt::Key_Escape);
        settle();
        EXPECT_FALSE(window.isVisible()) << focus->objectName().toStdString();
    }
    EXPECT_FALSE(QFile::exists("Sims/OUT.ini")) << "a cancelled task hands in nothing";
}

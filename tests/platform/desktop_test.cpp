#include "platform/windows/desktop.h"
#include "tests/support/sandbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

TEST(Desktop, ABoxOfAShortTextIsWideEnoughForItsTitle)
{
    // A frame puts its icon and three buttons beside the title, and may well draw it in bold.
    const QString title = "Flash Cards Completed";
    int width = 0;
    int title_width = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        QFont bold = box->font();
        bold.setBold(true);
        width = box->width();
        title_width = QFontMetrics(bold).horizontalAdvance(title);
        box->accept();
    });
    Desktop().tell(nullptr, "All flash cards completed", title);
    EXPECT_GT(width, title_width + 100);
}

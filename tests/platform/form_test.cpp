/*
 * Gives center_form windows larger and smaller than the room on the screen, and checks that each
 * ends up within the screen with its focused control in sight.
 */
#include "platform/windows/controls.h"
#include "platform/windows/form.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <gtest/gtest.h>

TEST(Windows, OneTooLargeForTheScreenFitsAndScrollsOnlyIfItMust)
{
    // A fixed size and a least size cannot shrink, so those windows need a scroll area when they
    // exceed the room. A wished size is just a resize, which can be cut down.
    enum Size { fixed, least, wished };
    const QSize room = room_on_screen();
    ASSERT_LT(room.width(), QApplication::primaryScreen()->availableGeometry().width());
    const struct {
        Size kind;
        QSize size;
        bool scrolls;
    } windows[] = {{fixed, room + QSize(300, 200), true},
                   {least, room + QSize(0, 200), true},
                   {wished, room + QSize(300, 200), false},
                   {fixed, room - QSize(10, 10), false}};
    for (const auto& [kind, size, scrolls] : windows) {
        SCOPED_TRACE(kind);
        QWidget window;
        QPushButton* first = make_button("first", "First", [] {});
        QPushButton* last = make_button("last", "Last", [] {});
        window.setLayout(column({first, Stretch{}, last}));
        if (kind == fixed)
            window.setFixedSize(size);
        else if (kind == least)
            first->setMinimumSize(size);
        else
            window.resize(size);
        // The last control lies at the far end of the layout, so in a scrolled window it is
        // visible only if the view has moved to it.
        last->setFocus();
        center_form(window);
        window.show();
        EXPECT_LE(window.width(), room.width());
        EXPECT_LE(window.height(), room.height());
        EXPECT_TRUE(QApplication::primaryScreen()->availableGeometry().contains(window.frameGeometry()));
        // The flag is compared with a count, so it demands exactly one scroll area or none.
        EXPECT_EQ(window.findChildren<QScrollArea*>().size(), scrolls) << "a window that has room keeps its layout";
        window.activateWindow();
        QApplication::processEvents();
        EXPECT_FALSE(last->visibleRegion().isEmpty()) << "the control in focus is in sight";
    }
}

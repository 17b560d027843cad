#include "platform/windows/controls.h"
#include "platform/windows/desktop.h"
#include "tests/support/sandbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cmath>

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

/// The contrast of two colours as the accessibility guidelines measure it, from 1 (none) to 21.
double contrast(const QColor& one, const QColor& other)
{
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double first = luminance(one);
    const double second = luminance(other);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

TEST(Colours, FocusStandsOutFromEveryWindowColour)
{
    // A focused button is outlined in the highlight colour: on a window of the same blue it could not be seen.
    for (const QColor background : {QColor(Qt::white), QColor(0x2E, 0x76, 0xAB), QColor(Qt::black)}) {
        QWidget window;
        set_colours(&window, background, Qt::black);
        EXPECT_GT(contrast(window.palette().color(QPalette::Highlight), background), 2.0)
            << background.name().toStdString();
    }
}

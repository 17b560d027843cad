#include "core/windows/session.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "tests/support/running_app.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTabBar>

namespace {

/// How many pixels of `after`, within the size of `before`, differ plainly from the same pixel of `before`.
int plainly_differing(const QImage& before, const QImage& after)
{
    int differing = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const QColor a = before.pixelColor(x, y);
            const QColor b = after.pixelColor(x, y);
            differing +=
                std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) > 200;
        }
    }
    return differing;
}

/// How many pixels of the control change, and plainly, when it takes the focus. Its window has seen a Tab press.
int marked_pixels(QWidget* control)
{
    control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    control->clearFocus();
    settle();
    const QImage before = control->grab().toImage();
    control->setFocus(Qt::TabFocusReason);
    settle();
    const QImage after = control->grab().toImage();
    return plainly_differing(before, after);
}

struct Focus : testing::TestWithParam<QColor>, Form {
    Focus() : Form("window")
    {
        set_colours(this, GetParam(), GetParam().lightness() < 160 ? Qt::white : Qt::black);
        resize(400, 200);
    }
};

} // namespace

TEST_P(Focus, EveryKindOfControlIsPlainlyMarkedAndAFocusedButtonIsNotTakenForTheDefault)
{
    QPushButton* next = make_button("next", "&Next ->", {});
    QPushButton* back = make_button("back", "<- Bac&k", {});
    QPushButton* link = make_link("link", "Send us feedback", {});
    auto* answer = named<QRadioButton>("answer");
    auto* option = named<QCheckBox>("option");
    auto* tabs = named<QTabBar>("tabs");
    tabs->addTab("General");
    tabs->addTab("Advanced Options");
    tabs->setFocusPolicy(Qt::StrongFocus);
    setLayout(column({row({back, next}), row({link, answer, option}), tabs}));
    set_default_button(next);
    show();
    activateWindow();
    settle();

    for (QWidget* control : std::initializer_list<QWidget*>{back, link, answer, option, tabs})
        EXPECT_GT(marked_pixels(control), 30) << control->objectName().toStdString();

    // The default button, unfocused, and another button in focus look alike only if the focus mark is too faint.
    back->setFocus(Qt::TabFocusReason);
    settle();
    const QImage focused = back->grab().toImage();
    next->setFocus(Qt::TabFocusReason);
    back->setFocus(Qt::TabFocusReason);
    settle();
    QPushButton twin("<- Bac&k");
    twin.setDefault(true);
    twin.setPalette(back->palette());
    twin.resize(back->size());
    const QImage default_look = twin.grab().toImage();
    EXPECT_GT(plainly_differing(focused, default_look), 30);
}

INSTANTIATE_TEST_SUITE_P(Windows, Focus, testing::Values(QColor(0x2E, 0x76, 0xAB), QColor(0xE8, 0xF0, 0xF7)));

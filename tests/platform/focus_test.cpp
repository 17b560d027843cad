#include "core/windows/session.h"
#include "platform/windows/controls.h"
#include "platform/windows/form.h"
#include "platform/windows/spinner.h"
#include "tests/support/focus_mark.h"
#include "tests/support/running_app.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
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
        resize(400, 300);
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
    auto* quiz = named<QRadioButton>("quiz", "Quiz A");
    auto* randomize = named<QCheckBox>("randomize", "Randomize Questions");
    auto* tabs = named<QTabBar>("tabs");
    tabs->addTab("General");
    tabs->addTab("Advanced Options");
    tabs->setFocusPolicy(Qt::StrongFocus);
    auto* choices = named<QComboBox>("choices");
    choices->addItems({"FastEthernet0/0", "Serial0/0"});
    auto* spinner = named<Spinner>("spinner", "Number of questions to ask", [](int) {});
    auto* name = named<QLineEdit>("name", "Student gy");
    name->setFont(QFont("Serif", 20)); // As large as the text round a box on a page.
    auto* command_line = named<QLineEdit>("command_line", "show running-config | begin gy");
    command_line->setFrame(false);
    auto* list = named<QListWidget>("list");
    list->addItems({"Question 1 - Correct", "Question 2 - Incorrect"});
    list->setFixedHeight(60);
    setLayout(column({row({back, next}), row({link, answer, option, quiz, randomize}), tabs,
                      row({choices, spinner, name}), row({command_line, list})}));
    set_default_button(next);
    show();
    activateWindow();
    settle();

    const std::initializer_list<QWidget*> controls = {back, link,    answer,  option, quiz,         randomize,
                                                      tabs, choices, spinner, name,   command_line, list};
    // In these the text or the arrows lie inside the ring, clear of it: the others' rings meet their outlines.
    const std::initializer_list<QWidget*> boxes = {choices, spinner, name, command_line, list};
    for (QWidget* control : controls) {
        const std::string kind = control->objectName().toStdString();
        EXPECT_GT(marked_pixels(control), 30) << kind;
        // A thin outline is too faint: the mark is a ring, at least two device pixels wide all round, that covers
        // none of the control's text and arrows, and leaves a pixel clear round a choice's box or circle.
        for (const qreal scale : {1.0, 1.5}) {
            const auto [ring_share, covered_ink, touched_ink, touched_box] = focus_mark(control, scale);
            if (control == quiz || control == randomize) {
                EXPECT_EQ(touched_box, 0) << kind << " at " << scale;
            }
            EXPECT_GT(ring_share, 0.9) << kind << " at " << scale;
            EXPECT_EQ(covered_ink, 0) << kind << " at " << scale;
            if (std::ranges::find(boxes, control) != boxes.end()) {
                EXPECT_EQ(touched_ink, 0) << kind << " at " << scale;
            }
        }
    }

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

TEST(FocusRing, IsAtLeastTwoPixelsWideAllRoundAndHollow)
{
    const struct {
        const char* mark;
        int pen;
        bool filled;
        double least, most;
    } cases[] = {{"thin outline", 1, false, 0, 0.1},
                 {"ring", 2, false, 0.99, 1},
                 {"wide ring", 3, false, 0.99, 1},
                 {"filled box", 2, true, 0, 0}};
    QImage before(60, 30, QImage::Format_ARGB32);
    before.fill(Qt::white);
    for (const auto& [mark, pen, filled, least, most] : cases) {
        QImage after = before;
        QPainter painter(&after);
        painter.setPen(QPen(QColor(0x0B, 0x4F, 0x9E), pen));
        painter.setBrush(filled ? QBrush(QColor(0x0B, 0x4F, 0x9E)) : QBrush());
        painter.drawRect(QRectF(10, 5, 40, 20));
        painter.end();
        const double share = ring_share(before, after);
        EXPECT_GE(share, least) << mark;
        EXPECT_LE(share, most) << mark;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, Focus, testing::Values(QColor(0x2E, 0x76, 0xAB), QColor(0xE8, 0xF0, 0xF7)));

namespace {

/// Whether a line plainly darker than the white window runs along most of each side of `area`, within a device pixel
/// of where the frame belongs, in a picture of the window drawn at `scale`.
struct Sides {
    bool left, top, right, bottom;
};

Sides framed_sides(const QImage& picture, const QRect& area, qreal scale)
{
    const QRect device(QPoint(qRound(area.left() * scale), qRound(area.top() * scale)),
                       QPoint(qRound((area.right() + 1) * scale) - 1, qRound((area.bottom() + 1) * scale) - 1));
    const auto dark = [&](int x, int y) { return qGray(picture.pixel(x, y)) < 225; };
    // The share of the places along a side where a pixel within one of the edge is dark.
    const auto line = [&](bool vertical, int at) {
        const int from = (vertical ? device.top() : device.left()) + 4;
        const int to = (vertical ? device.bottom() : device.right()) - 4;
        int whole = 0;
        for (int along = from; along <= to; ++along) {
            bool found = false;
            for (int off = -1; off <= 1; ++off)
                found = found || (vertical ? dark(at + off, along) : dark(along, at + off));
            whole += found;
        }
        return whole > 0.9 * (to - from + 1);
    };
    return {line(true, device.left()), line(false, device.top()), line(true, device.right()),
            line(false, device.bottom())};
}

} // namespace

TEST(Frames, AListAndAFramedPictureKeepEverySideAtEveryScale)
{
    Form window("window");
    set_colours(&window, Qt::white, Qt::black);
    auto* logo = named<QLabel>("logo");
    logo->setFrameShape(QFrame::StyledPanel);
    logo->setFixedSize(161, 97);
    set_colours(logo, Qt::white, Qt::black);
    auto* filled = named<QListWidget>("filled");
    filled->addItems({"Scope", "Planning", "Execution"});
    filled->setFixedSize(143, 89);
    auto* empty = named<QListWidget>("empty");
    empty->setFixedSize(143, 89);
    auto* lines = column({row({logo, filled, empty})});
    lines->setContentsMargins(13, 13, 13, 13); // A place that a fractional scale puts between device pixels.
    window.setLayout(lines);
    window.show();
    settle();
    window.setFocus();
    settle();

    for (const qreal scale : {1.0, 1.25, 1.5, 2.0}) {
        QImage picture((QSizeF(window.size()) * scale).toSize(), QImage::Format_ARGB32);
        picture.setDevicePixelRatio(scale);
        picture.fill(Qt::white);
        window.render(&picture);
        for (QWidget* control : std::initializer_list<QWidget*>{logo, filled, empty}) {
            const auto [left, top, right, bottom] = framed_sides(picture, control->geometry(), scale);
            const std::string where = control->objectName().toStdString() + " at " + std::to_string(scale);
            EXPECT_TRUE(left) << where;
            EXPECT_TRUE(top) << where;
            EXPECT_TRUE(right) << where;
            EXPECT_TRUE(bottom) << where;
        }
    }
}

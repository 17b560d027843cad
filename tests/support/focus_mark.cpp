#include "tests/support/focus_mark.h"

#include "platform/windows/controls.h"
#include "tests/support/running_app.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QWidget>

namespace {

int distance(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

/// Where the control turned to either colour that marks the focus: dark blue, or yellow on a dark window.
std::vector<std::vector<bool>> marked(const QImage& before, const QImage& after)
{
    QPalette light;
    light.setColor(QPalette::Window, Qt::white);
    QPalette dark;
    dark.setColor(QPalette::Window, Qt::black);
    const QColor marks[] = {focus_colour(light), focus_colour(dark)};
    std::vector<std::vector<bool>> result(after.height(), std::vector<bool>(after.width()));
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            const QColor now = after.pixelColor(x, y);
            result[y][x] = distance(now, before.pixelColor(x, y)) > 120 &&
                           std::ranges::any_of(marks, [&](const QColor& mark) { return distance(now, mark) < 70; });
        }
    }
    return result;
}

constexpr int depth = 10; // How far inside the outermost mark a ring may lie.

/// The share of places along one side where, within a few pixels of the edge, two marked pixels lie next to each
/// other across the side. `at(along, across)` reads the marks with `across` counted inwards from that side.
template <class At>
double side_share(int length, const At& at)
{
    constexpr int corner = 6; // A rounded corner is left out.
    int whole = 0;
    int places = 0;
    for (int along = corner; along < length - corner; ++along) {
        ++places;
        for (int across = 0; across + 1 < depth; ++across) {
            if (at(along, across) && at(along, across + 1)) {
                ++whole;
                break;
            }
        }
    }
    return places ? double(whole) / places : 0;
}

} // namespace

QImage picture_of(QWidget* control, qreal scale)
{
    QImage picture((QSizeF(control->size()) * scale).toSize(), QImage::Format_ARGB32);
    picture.setDevicePixelRatio(scale);
    const QWidget* behind = control->parentWidget() ? control->parentWidget() : control;
    picture.fill(behind->palette().color(behind->backgroundRole()));
    control->render(&picture);
    return picture;
}

double ring_share(const QImage& before, const QImage& after)
{
    const auto marks = marked(before, after);
    int left = after.width();
    int right = -1;
    int top = after.height();
    int bottom = -1;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (marks[y][x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right - left < 8 || bottom - top < 8)
        return 0;
    // A ring is hollow: what is filled, such as selected text, is no ring.
    int inside = 0;
    int filled = 0;
    constexpr int rim = 4;
    for (int y = top + rim; y <= bottom - rim; ++y) {
        for (int x = left + rim; x <= right - rim; ++x) {
            ++inside;
            filled += marks[y][x];
        }
    }
    if (filled * 2 > inside)
        return 0;
    const auto mark = [&](int x, int y) { return x >= left && x <= right && y >= top && y <= bottom && marks[y][x]; };
    const int width = right - left + 1;
    const int height = bottom - top + 1;
    return std::min({side_share(width, [&](int along, int across) { return mark(left + along, top + across); }),
                     side_share(width, [&](int along, int across) { return mark(left + along, bottom - across); }),
                     side_share(height, [&](int along, int across) { return mark(left + across, top + along); }),
                     side_share(height, [&](int along, int across) { return mark(right - across, top + along); })});
}

int covered_ink(const QImage& before, const QImage& after, const QColor& ink, int reach)
{
    const auto marks = marked(before, after);
    const auto marked_near = [&](int x, int y) {
        for (int down = std::max(0, y - reach); down <= std::min(after.height() - 1, y + reach); ++down) {
            for (int across = std::max(0, x - reach); across <= std::min(after.width() - 1, x + reach); ++across) {
                if (marks[down][across])
                    return true;
            }
        }
        return false;
    };
    int covered = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x)
            covered += distance(before.pixelColor(x, y), ink) < 150 && marked_near(x, y);
    }
    return covered;
}

int touched_box(const QImage& before, const QImage& after, const QColor& ink)
{
    const QColor window = before.pixelColor(0, 0);
    int caption = before.width(); // Where the caption starts.
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < caption; ++x) {
            if (distance(before.pixelColor(x, y), ink) < 150)
                caption = x;
        }
    }
    const auto in_box = [&](int x, int y) { return x < caption - 1 && distance(before.pixelColor(x, y), window) > 60; };
    // The box's own edge may change colour in focus; what counts is the ring outside it.
    const auto marks = marked(before, after);
    int touched = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (!in_box(x, y))
                continue;
            bool near = false;
            for (int down = std::max(0, y - 1); down <= std::min(before.height() - 1, y + 1); ++down) {
                for (int across = std::max(0, x - 1); across <= std::min(before.width() - 1, x + 1); ++across)
                    near = near || (marks[down][across] && !in_box(across, down));
            }
            touched += near;
        }
    }
    return touched;
}

FocusMark focus_mark(QWidget* control, qreal scale)
{
    control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    control->clearFocus();
    settle();
    const QImage before = picture_of(control, scale);
    control->setFocus(Qt::OtherFocusReason); // A line edit's text is not selected, so it stays as it was.
    settle();
    const QImage after = picture_of(control, scale);
    const bool choice = qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control);
    return {ring_share(before, after), covered_ink(before, after, Qt::black, 0),
            covered_ink(before, after, Qt::black, 1), choice ? touched_box(before, after, Qt::black) : 0};
}

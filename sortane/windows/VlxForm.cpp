#include "sortane/windows/VlxForm.h"

#include "platform/windows/companion_start.h"
#include "platform/windows/controls.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr QColor form_blue(0x18, 0x9B, 0xD3);
constexpr QColor deep_blue(0x0B, 0x2A, 0x45);

constexpr QRect item_text(int item)
{
    return twips(360, std::array{840, 2640, 4440, 6120}[item], 2655, 735);
}

constexpr QRect item_picture(int item)
{
    return twips(360, std::array{600, 2400, 4200, 5880}[item], 2895, 1575);
}

constexpr QRect target_number(int target)
{
    return twips(3600, std::array{480, 1920, 3360, 4680, 6120}[target], 375, 375);
}

constexpr QRect target_text(int target)
{
    return twips(4080, std::array{600, 2040, 3480, 4800, 6240}[target], 2775, 855);
}

constexpr QRect target_picture(int target)
{
    return twips(4920, std::array{480, 1920, 3360, 4800, 6240}[target], 2055, 1335);
}

constexpr QRect target_frame(int target)
{
    return twips(3960, std::array{480, 1920, 3240, 4680, 6120}[target], 3015, 1095);
}

/// The highlight's frame and the strip below it, where placed texts come to rest.
constexpr QRect drop_area(int target)
{
    return target_frame(target).adjusted(0, 0, 0, twips(225));
}

QLabel* white_text(const QString& name, const QString& text, double points, Weight weight)
{
    QLabel* label = make_wrapped_label(name, text, Qt::AlignCenter);
    set_font(label, points, weight, "Arial");
    set_colours(label, form_blue, Qt::white);
    label->setAutoFillBackground(false);
    return label;
}

} // namespace

VlxForm::VlxForm(item_record question, const QString& folder, Desktop& desktop)
    : Form("VlxForm"), question(std::move(question)), background(this->question.background)
{
    setWindowTitle("Drag and Drop Question Engine");
    setWindowFlag(Qt::Dialog);
    setFixedSize(twips(9885, 7875));
    set_colours(this, form_blue, Qt::black);
    add(white_text("Label2", "Column A", 13.5, Weight::bold), twips(960, 120, 1815, 375));
    add(white_text("Label3", "Column B", 13.5, Weight::bold), twips(4200, 120, 1815, 375));
    make_targets();
    make_side_panel(folder, desktop);
    make_items();
}

QLabel* VlxForm::add(QLabel* label, const QRect& place)
{
    label->setParent(this);
    label->setGeometry(place);
    return label;
}

void VlxForm::make_targets()
{
    for (int target = 0; const DndEntry& entry : question.targets) {
        add(white_text(numbered("Label6_", target), QString(" %1. ").arg(target + 1), 12, Weight::bold),
            target_number(target))
            ->setWordWrap(false);
        if (entry.picture.isEmpty()) {
            set_font(add(make_wrapped_label(numbered("Label1_", target), entry.text), target_text(target)), 9.75,
                     Weight::normal, "Arial");
        } else {
            QLabel* picture = add(make_label(numbered("Image2_", target)), target_picture(target));
            picture->setPixmap(QPixmap(entry.picture));
            picture->setScaledContents(true);
        }
        ++target;
    }
}

void VlxForm::make_items()
{
    for (int item = 0; const DndEntry& entry : question.items) {
        QLabel* label = nullptr;
        if (entry.picture.isEmpty()) {
            label = add(make_wrapped_label(numbered("Label5_", item), entry.text), item_text(item));
            set_font(label, 8.25, Weight::bold, "Arial");
            label->setMargin(3);
            label->resize(label->width(), label->heightForWidth(label->width()));
        } else {
            label = add(make_label(numbered("Image1_", item)), item_picture(item));
            label->setPixmap(QPixmap(entry.picture));
            label->adjustSize();
        }
        label->setCursor(Qt::OpenHandCursor);
        items << label;
        show_as_placed(item++, false);
    }
}

void VlxForm::make_side_panel(const QString& folder, Desktop& desktop)
{
    QPushButton* cmdnext = make_button("cmdnext", "Finished", [this, folder, &desktop] {
        hand_in(this, desktop, folder, is_solved(question, placements));
    });
    cmdnext->setMinimumSize(twips(1215, 615));
    set_default_button(cmdnext);

    QLabel* instruction =
        white_text("Label7", "Place items from Column A over its corresponding item in Column B", 12, Weight::normal);
    side_panel = make_frame("Frame1", {},
                            column({white_text("Label4", "Drag and Drop Question", 18, Weight::bold),
                                    make_picture("Image3", folder + "sortane.png", {57, 162}), instruction,
                                    row({Stretch{}, cmdnext, Stretch{}}), Stretch{}}));
    side_panel->layout()->setSpacing(14);
    side_panel->setParent(this);
    side_panel->setGeometry(twips(7440, 360, 2295, 7335));
}

std::optional<int> VlxForm::item_at(QPoint point) const
{
    const qsizetype item = items.indexOf(childAt(point));
    return item < 0 ? std::nullopt : std::optional(static_cast<int>(item));
}

/// A slot that the question does not use takes drops like any other.
std::optional<int> VlxForm::target_at(QPoint point) const
{
    for (int target = 0; target < max_targets; ++target) {
        const bool is_text = target < std::ssize(question.targets) && question.targets[target].picture.isEmpty();
        if (drop_area(target).contains(point) || (!is_text && target_picture(target).contains(point)))
            return target;
    }
    return {};
}

/// The target under the pointer, or else under the middle of the item that it holds.
std::optional<int> VlxForm::target_for(const Drag& held, QPoint pointer) const
{
    const auto target = target_at(pointer);
    return target ? target : target_at(pointer - held.grab + items[held.item]->rect().center());
}

bool VlxForm::refuses_drop(QPoint point) const
{
    for (int target = 0; target < max_targets; ++target) {
        if (target_number(target).contains(point))
            return true;
    }
    for (const QLabel* other : items) {
        if (drag && other != items[drag->item] && other->geometry().contains(point))
            return true;
    }
    return !rect().contains(point) || side_panel->geometry().contains(point);
}

void VlxForm::mousePressEvent(QMouseEvent* event)
{
    const auto item = item_at(event->pos());
    if (!item || drag)
        return;
    drag = Drag{*item, event->pos() - items[*item]->pos(), items[*item]->pos()};
    items[*item]->raise();
    show_as_placed(*item, false);
}

void VlxForm::mouseMoveEvent(QMouseEvent* event)
{
    if (drag) {
        items[drag->item]->move(event->pos() - drag->grab);
        highlight(target_for(*drag, event->pos()));
    }
}

void VlxForm::mouseReleaseEvent(QMouseEvent* event)
{
    if (!drag)
        return;
    const Drag dropped = *drag;
    const bool only_clicked =
        (event->pos() - dropped.grab - dropped.origin).manhattanLength() < QApplication::startDragDistance();
    const auto target = only_clicked ? placements[dropped.item] : target_for(dropped, event->pos());
    if (target || !refuses_drop(event->pos())) {
        placements[dropped.item] = target;
        items[dropped.item]->move(within_window(event->pos() - dropped.grab, items[dropped.item]->size()));
    } else {
        items[dropped.item]->move(dropped.origin);
    }
    if (target)
        arrange_on(*target);
    show_as_placed(dropped.item, placements[dropped.item].has_value());
    drag.reset();
    highlight({});
}

/// An item dropped near an edge stays whole in sight, so that it can still be read and picked up.
QPoint VlxForm::within_window(QPoint place, QSize item) const
{
    return {std::clamp(place.x(), 0, std::max(0, width() - item.width())),
            std::clamp(place.y(), 0, std::max(0, height() - item.height()))};
}

void VlxForm::highlight(std::optional<int> target)
{
    if (std::exchange(highlighted, target) != target)
        update();
}

/// Green would be hard to read on the window's blue, so a placed text gets a dark ground.
void VlxForm::show_as_placed(int item, bool placed)
{
    set_colours(items[item], placed ? deep_blue : QColor(0xDF, 0xF1, 0xFA), placed ? Qt::green : Qt::black);
}

/// Texts go below the target's own, one under another, and move up as far as they must to clear the next target.
void VlxForm::arrange_on(int target)
{
    QList<QLabel*> texts;
    int height_needed = 0;
    for (int item = 0; item < items.size(); ++item) {
        if (placements[item] != target)
            continue;
        if (question.items[item].picture.isEmpty()) {
            texts << items[item];
            height_needed += items[item]->height() + 1;
        } else {
            items[item]->move(target_picture(target).topLeft());
        }
    }
    const int limit = target + 1 < max_targets ? target_text(target + 1).top() - 2 : height();
    int top = std::min(target_text(target).bottom() + 1, limit - height_needed);
    for (QLabel* text : texts) {
        text->move(target_text(target).left(), top);
        top += text->height() + 1;
    }
}

void VlxForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, background);
    painter.setPen(deep_blue);
    painter.drawLine(twips(960), twips(480), twips(6120), twips(480));
    painter.drawLine(twips(960), twips(7680), twips(6000), twips(7680));
    painter.drawLine(twips(3480), twips(120), twips(3480), twips(7680));
    for (int target = 0; target < std::ssize(question.targets); ++target)
        painter.fillRect(target_text(target).adjusted(-3, -3, 3, 0), form_blue.lighter(125));
    if (highlighted) {
        painter.setPen(QPen(deep_blue, 3));
        painter.drawRect(target_frame(*highlighted));
    }
}

#include "sortane/windows/VlxForm.h"

#include "platform/windows/companion_start.h"
#include "platform/windows/controls.h"
#include "sortane/windows/question_picture.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

constexpr QColor form_blue(0x18, 0x9B, 0xD3);
constexpr QColor deep_blue(0x0B, 0x2A, 0x45);
constexpr QColor focus_yellow(0xFF, 0xD8, 0x3D);
constexpr QSize design_size = twips(9885, 7875);
constexpr double item_points = 8.25;

const QString idle_hint = "By keyboard: Tab to an item, Space to pick it up; Delete takes it back.";
const QString holding_hint = "Now the arrows or Tab to a target, Space to put it there; Escape keeps it.";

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

/// A target's text with a little room round it.
constexpr QRect text_box(int target)
{
    return target_text(target).adjusted(-3, -3, 3, 3);
}

/// The whole scene, smaller where the room is less than its design size; never larger.
double zoom_for(QSize room)
{
    return std::min({1.0, double(room.width()) / design_size.width(), double(room.height()) / design_size.height()});
}

QLabel* white_text(const QString& name, const QString& text, double points, Weight weight)
{
    QLabel* label = make_wrapped_label(name, text, Qt::AlignCenter);
    set_font(label, points, weight, "Arial");
    set_colours(label, form_blue, Qt::white);
    label->setAutoFillBackground(false);
    return label;
}

/// What a screen reader says for an item or a target: its text, or the name of its picture.
QString spoken(const DndEntry& entry)
{
    return entry.picture.isEmpty() ? entry.text : QFileInfo(entry.picture).completeBaseName();
}

std::optional<int> index_in(const QList<QLabel*>& controls, const QWidget* control)
{
    const qsizetype index = controls.indexOf(control);
    return index < 0 ? std::nullopt : std::optional(static_cast<int>(index));
}

/// The height of a text label that shows as many of its lines whole as `height` has room for, and at least one.
int whole_lines_within(const QLabel& label, int height)
{
    const int whole = label.heightForWidth(label.width());
    if (whole <= height)
        return whole;
    const int frame = 2 * (label.margin() + label.frameWidth());
    const int line = label.fontMetrics().lineSpacing();
    return std::min(height, frame + std::max(1, (height - frame) / line) * line);
}

} // namespace

VlxForm::VlxForm(item_record question, const QString& folder, Desktop& desktop, QSize room)
    : Form("VlxForm"), question(std::move(question)), zoom(zoom_for(room)),
      background(QPixmap::fromImage(read_question_picture(this->question.background).picture))
{
    setWindowTitle("Drag and Drop Question Engine");
    setWindowFlag(Qt::Dialog);
    setFixedSize(at(QRect({}, design_size)).size());
    set_colours(this, form_blue, Qt::black);
    add(white_text("Label2", "Column A", 13.5 * zoom, Weight::bold), twips(960, 120, 1815, 375));
    add(white_text("Label3", "Column B", 13.5 * zoom, Weight::bold), twips(4200, 120, 1815, 375));
    make_targets();
    make_side_panel(folder, desktop);
    make_items();
    make_tab_order();
    focus_rings = new QWidget(this);
    focus_rings->setObjectName("focus_rings");
    focus_rings->setAttribute(Qt::WA_TransparentForMouseEvents);
    focus_rings->setGeometry(rect());
    focus_rings->installEventFilter(this);
    follows_focus = connect(qApp, &QApplication::focusChanged, this, [this] {
        if (held)
            highlight(index_in(targets, focusWidget()));
        focus_rings->update();
    });
}

// The controls go after this part of the window, and the focus moves as they go.
VlxForm::~VlxForm()
{
    disconnect(follows_focus);
    for (QLabel* item : std::as_const(items))
        item->removeEventFilter(this);
    focus_rings->removeEventFilter(this);
}

QRect VlxForm::target_box(int target) const
{
    // A slot that the question does not use takes drops on its picture's place, as a picture target does.
    const auto is_text = [this](int slot) {
        return slot < std::ssize(question.targets) && question.targets[slot].picture.isEmpty();
    };
    const auto design_top = [&](int slot) {
        return is_text(slot) ? text_box(slot).top() : std::min(text_box(slot).top(), target_picture(slot).top());
    };
    if (!is_text(target))
        return at(text_box(target) | target_picture(target));
    // Below its text lies the room where placed items rest, down to a little above the next target's box.
    QRect box = text_box(target);
    box.setBottom(target + 1 < max_targets ? design_top(target + 1) - 5 : box.bottom() + twips(480));
    return at(box);
}

QRect VlxForm::at(const QRect& design) const
{
    return {at(design.left()), at(design.top()), at(design.width()), at(design.height())};
}

int VlxForm::at(int design) const
{
    return static_cast<int>(std::lround(design * zoom));
}

QLabel* VlxForm::add(QLabel* label, const QRect& place)
{
    label->setParent(this);
    label->setGeometry(at(place));
    return label;
}

void VlxForm::make_targets()
{
    for (int target = 0; const DndEntry& entry : question.targets) {
        add(white_text(numbered("Label6_", target), QString(" %1. ").arg(target + 1), 12 * zoom, Weight::bold),
            target_number(target))
            ->setWordWrap(false);
        QLabel* control = nullptr;
        if (entry.picture.isEmpty()) {
            control = add(make_wrapped_label(numbered("Label1_", target), entry.text), target_text(target));
            set_font(control, 9.75 * zoom, Weight::normal, "Arial");
        } else {
            control = add(make_label(numbered("Image2_", target)), target_picture(target));
            control->setPixmap(QPixmap::fromImage(read_question_picture(entry.picture).picture));
            control->setScaledContents(true);
        }
        control->setAccessibleName(QString("%1. %2").arg(target + 1).arg(spoken(entry)));
        targets << control;
        ++target;
    }
}

void VlxForm::make_items()
{
    for (int item = 0; const DndEntry& entry : question.items) {
        QLabel* label = nullptr;
        if (entry.picture.isEmpty()) {
            label = add(make_wrapped_label(numbered("Label5_", item), entry.text), item_text(item));
            set_font(label, item_points * zoom, Weight::bold, "Arial");
            label->setMargin(std::max(1, at(3)));
            label->resize(label->width(), label->heightForWidth(label->width()));
        } else {
            label = add(make_label(numbered("Image1_", item)), item_picture(item));
            const QPixmap picture = QPixmap::fromImage(read_question_picture(entry.picture).picture);
            label->setPixmap(zoom < 1
                                 ? picture.scaled(picture.size() * zoom, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                 : picture);
            label->setScaledContents(true); // Shown smaller on a target too small for it.
            label->adjustSize();
        }
        label->setCursor(Qt::OpenHandCursor);
        label->setAccessibleName(spoken(entry));
        label->installEventFilter(this);
        items << label;
        show_as_placed(item++, false);
    }
}

void VlxForm::make_side_panel(const QString& folder, Desktop& desktop)
{
    QPushButton* cmdnext = make_button("cmdnext", "Finished", [this, folder, &desktop] {
        hand_in(this, desktop, folder, is_solved(question, placements));
    });
    cmdnext->setMinimumSize(at(QRect({}, twips(1215, 615))).size());
    set_font(cmdnext, cmdnext->font().pointSizeF() * zoom, Weight::normal);
    set_default_button(cmdnext);

    QLabel* instruction = white_text("Label7", "Place items from Column A over its corresponding item in Column B",
                                     12 * zoom, Weight::normal);
    hint = white_text("hint", idle_hint, 8.25 * zoom, Weight::normal);
    side_panel = make_frame("Frame1", {},
                            column({white_text("Label4", "Drag and Drop Question", 18 * zoom, Weight::bold),
                                    make_picture("Image3", folder + "sortane.png", QSize(57, 162) * zoom), instruction,
                                    row({Stretch{}, cmdnext, Stretch{}}), hint, Stretch{}}));
    side_panel->layout()->setSpacing(at(8));
    side_panel->setParent(this);
    side_panel->setGeometry(at(twips(7440, 360, 2295, 7335)));
    cmdnext->setFocus();
}

/// Tab goes through the items, then the targets, then "Finished"; only the keyboard gives them the focus.
void VlxForm::make_tab_order()
{
    QWidget* previous = nullptr;
    for (QLabel* control : items + targets) {
        control->setFocusPolicy(Qt::TabFocus);
        if (previous)
            setTabOrder(previous, control);
        previous = control;
    }
    if (previous)
        setTabOrder(previous, findChild<QPushButton*>("cmdnext"));
}

std::optional<int> VlxForm::item_at(QPoint point) const
{
    return index_in(items, childAt(point));
}

/// A slot that the question does not use takes drops like any other.
std::optional<int> VlxForm::target_at(QPoint point) const
{
    for (int target = 0; target < max_targets; ++target) {
        const bool is_text = target < std::ssize(question.targets) && question.targets[target].picture.isEmpty();
        if (at(drop_area(target)).contains(point) || (!is_text && at(target_picture(target)).contains(point)))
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
        if (at(target_number(target)).contains(point))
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
    let_go({});
    drag = Drag{*item, event->pos() - items[*item]->pos(), items[*item]->pos()};
    bring_to_front(items[*item]);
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
    const bool refused = !target && refuses_drop(event->pos());
    drag.reset();
    if (!refused) {
        put(dropped.item, target, event->pos() - dropped.grab);
    } else {
        items[dropped.item]->move(dropped.origin);
        show_as_placed(dropped.item, placements[dropped.item].has_value());
    }
    highlight({});
}

/// An item that takes the focus keeps the mouse to itself after a press, so the window takes its presses in hand.
bool VlxForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* item = qobject_cast<QWidget*>(watched);
    const QEvent::Type type = event->type();
    if (watched == focus_rings && type == QEvent::Paint) {
        paint_focus_rings();
        return true;
    }
    // A ring goes with its item, however the item is moved, and leaves nothing behind.
    if (focus_rings && index_in(items, item) && (type == QEvent::Move || type == QEvent::Resize))
        focus_rings->update();
    if (!index_in(items, item) ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
        return Form::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    QMouseEvent on_window(type, item->mapTo(this, mouse->position()), mouse->globalPosition(), mouse->button(),
                          mouse->buttons(), mouse->modifiers());
    if (type == QEvent::MouseButtonPress)
        mousePressEvent(&on_window);
    else if (type == QEvent::MouseMove)
        mouseMoveEvent(&on_window);
    else
        mouseReleaseEvent(&on_window);
    return true;
}

/// Space or Enter picks up the item in focus and puts it on the target in focus; the arrows go round the items or the
/// targets; Escape keeps a picked-up item where it was, and Delete takes an item back to its place in Column A.
void VlxForm::keyPressEvent(QKeyEvent* event)
{
    const auto item = index_in(items, focusWidget());
    const auto target = index_in(targets, focusWidget());
    if (!item && !target) {
        Form::keyPressEvent(event);
        return;
    }
    const QList<QLabel*>& group = item ? items : targets;
    const int index = item ? *item : *target;
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->isAutoRepeat())
            break;
        if (item)
            pick_up(*item);
        else if (held)
            let_go(target);
        break;
    case Qt::Key_Escape:
        let_go({});
        break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        if (item)
            put(*item, {}, home(*item));
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
        group[(index + group.size() - 1) % group.size()]->setFocus(Qt::OtherFocusReason);
        break;
    case Qt::Key_Down:
    case Qt::Key_Right:
        group[(index + 1) % group.size()]->setFocus(Qt::OtherFocusReason);
        break;
    default:
        Form::keyPressEvent(event);
    }
}

void VlxForm::pick_up(int item)
{
    if (targets.isEmpty())
        return;
    held = item;
    bring_to_front(items[item]);
    hint->setText(holding_hint);
    const int on = placements[item].value_or(0);
    targets[on < targets.size() ? on : 0]->setFocus(Qt::OtherFocusReason);
}

/// Puts the item picked up on the target, as a drop there would, or with none keeps it where it was.
void VlxForm::let_go(std::optional<int> target)
{
    const auto item = std::exchange(held, std::nullopt);
    if (!item)
        return;
    hint->setText(idle_hint);
    highlight({});
    if (target)
        put(*item, target, at(target_text(*target)).topLeft());
    items[*item]->setFocus(Qt::OtherFocusReason);
}

/// An item dropped near an edge stays whole in sight, so that it can still be read and picked up.
QPoint VlxForm::within_window(QPoint place, QSize item) const
{
    return {std::clamp(place.x(), 0, std::max(0, width() - item.width())),
            std::clamp(place.y(), 0, std::max(0, height() - item.height()))};
}

QPoint VlxForm::home(int item) const
{
    return at(question.items[item].picture.isEmpty() ? item_text(item) : item_picture(item)).topLeft();
}

/// Where an item comes to rest decides where it counts, whether the mouse or the keyboard put it there.
void VlxForm::put(int item, std::optional<int> target, QPoint place)
{
    const std::optional<int> was_on = std::exchange(placements[item], target);
    if (!target) // Whole again, if a target had too little room for it.
        show_whole(item);
    items[item]->move(within_window(place, items[item]->size()));
    if (target)
        arrange_on(*target);
    if (was_on && was_on != target) // The others there take the room it leaves.
        arrange_on(*was_on);
    show_as_placed(item, target.has_value());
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

/// Items rest below the target's own text, never over it: texts one under another where the room there holds them
/// whole. Where it does not, as where several share a target, each gets a cell of its own, in two columns where one
/// is too low, in a smaller font where it must, so that each shows at least its first line whole and none covers
/// another. A lone picture goes to the target's picture, or below a target's text, shown smaller where it is larger
/// than that room.
void VlxForm::arrange_on(int target)
{
    constexpr int gap = 1;
    const QRect box = target_box(target);
    const QRect text = at(target_text(target));
    const bool has_text = target < std::ssize(question.targets) && question.targets[target].picture.isEmpty();
    const QRect room = has_text ? box.adjusted(0, text.bottom() + 1 - box.top(), 0, 0) : box;
    QList<int> on_it;
    bool texts_only = true;
    int height_needed = -gap;
    for (int item = 0; item < items.size(); ++item) {
        if (placements[item] != target)
            continue;
        show_whole(item);
        on_it << item;
        texts_only = texts_only && question.items[item].picture.isEmpty();
        height_needed += items[item]->height() + gap;
    }
    if (on_it.isEmpty())
        return;
    if (on_it.size() == 1 && !texts_only) {
        lay_picture(items[on_it.first()], at(target_picture(target)).topLeft(), room);
        return;
    }
    if (texts_only && height_needed <= room.height()) {
        int top = room.top();
        for (const int item : on_it) {
            items[item]->move(text.left(), top);
            bring_to_front(items[item]);
            top += items[item]->height() + gap;
        }
        return;
    }
    lay_in_cells(on_it, room);
}

/// A lone picture goes to its corner, within the room, shown smaller while it lies there where it is larger.
void VlxForm::lay_picture(QLabel* placed, QPoint corner, const QRect& room)
{
    QSize size = placed->sizeHint();
    if (size.width() > room.width() || size.height() > room.height())
        size.scale(room.size(), Qt::KeepAspectRatio);
    placed->resize(size);
    placed->move(std::min(std::max(corner.x(), room.left()), room.right() + 1 - size.width()),
                 std::min(std::max(corner.y(), room.top()), room.bottom() + 1 - size.height()));
}

void VlxForm::lay_in_cells(const QList<int>& on_it, const QRect& room)
{
    constexpr int gap = 1;
    // The cells: one column, or two where that gives a larger font; the font as large as a line's cell holds.
    const int margin = 1;
    const double normal = item_points * zoom;
    const double least = normal * 0.7;
    const auto points_for = [&](int cell_height) {
        QFont font = items[on_it.first()]->font();
        for (int step = 0;; ++step) {
            const double points = normal - 0.25 * step;
            font.setPointSizeF(points);
            if (points <= least || QFontMetrics(font).lineSpacing() + 2 * margin <= cell_height)
                return std::max(points, least);
        }
    };
    const auto cell_height = [&](int columns) {
        const int rows = (static_cast<int>(on_it.size()) + columns - 1) / columns;
        return (room.height() - (rows - 1) * gap) / rows;
    };
    const int columns = on_it.size() > 1 && points_for(cell_height(2)) > points_for(cell_height(1)) ? 2 : 1;
    const QSize cell((room.width() - (columns - 1) * gap) / columns, cell_height(columns));
    const double points = points_for(cell.height());
    for (int index = 0; index < on_it.size(); ++index) {
        const int item = on_it[index];
        QLabel* placed = items[item];
        const QPoint corner(room.left() + (index % columns) * (cell.width() + gap),
                            room.top() + (index / columns) * (cell.height() + gap));
        if (question.items[item].picture.isEmpty()) {
            set_font(placed, points, Weight::bold, "Arial");
            placed->setMargin(margin);
            placed->resize(std::min(placed->width(), cell.width()), placed->height());
            placed->resize(placed->width(), whole_lines_within(*placed, cell.height()));
        } else {
            placed->resize(placed->sizeHint().scaled(cell, Qt::KeepAspectRatio).boundedTo(placed->sizeHint()));
        }
        placed->move(corner);
        bring_to_front(placed);
    }
}

/// An item as it shows in Column A: a text in its own font, whole; a picture at its own size.
void VlxForm::show_whole(int item)
{
    QLabel* label = items[item];
    if (!question.items[item].picture.isEmpty()) {
        label->resize(label->sizeHint());
        return;
    }
    set_font(label, item_points * zoom, Weight::bold, "Arial");
    label->setMargin(std::max(1, at(3)));
    label->resize(at(item_text(item)).width(), 0);
    label->resize(label->width(), label->heightForWidth(label->width()));
}

void VlxForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.save();
    painter.scale(zoom, zoom);
    painter.drawPixmap(0, 0, background);
    painter.restore();
    painter.setPen(deep_blue);
    painter.drawLine(at(twips(960)), at(twips(480)), at(twips(6120)), at(twips(480)));
    painter.drawLine(at(twips(960)), at(twips(7680)), at(twips(6000)), at(twips(7680)));
    painter.drawLine(at(twips(3480)), at(twips(120)), at(twips(3480)), at(twips(7680)));
    for (int target = 0; target < std::ssize(question.targets); ++target)
        painter.fillRect(target_box(target), form_blue.lighter(125));
    if (highlighted) {
        painter.setPen(QPen(deep_blue, 3));
        painter.drawRect(at(drop_area(*highlighted)) | target_box(*highlighted));
    }
}

void VlxForm::bring_to_front(QLabel* item)
{
    item->raise();
    focus_rings->raise();
}

void VlxForm::paint_focus_rings()
{
    QPainter painter(focus_rings);
    // The focus ring lies around an item, or around a target's box with what lies on it, and a picked-up item keeps a
    // dashed one.
    const auto ring = [&](const QRect& around, Qt::PenStyle style) {
        painter.setPen(QPen(focus_yellow, 3, style));
        painter.drawRect(around.adjusted(-3, -3, 2, 2));
    };
    if (held)
        ring(items[*held]->geometry(), Qt::DashLine);
    if (const auto item = index_in(items, focusWidget()))
        ring(items[*item]->geometry(), Qt::SolidLine);
    if (const auto target = index_in(targets, focusWidget()))
        ring(target_box(*target), Qt::SolidLine);
}

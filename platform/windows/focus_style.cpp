#include "platform/windows/focus_style.h"

#include "platform/windows/controls.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QtMath>

#include <cmath>

namespace {

constexpr int ring_width = 2;
constexpr int button_ring_inset = 3;
/// How far a choice's box and caption lie from the left of the frame round them, so that the frame keeps clear of the
/// box, also where a fractional scale draws the ring wider.
constexpr int choice_ring_room = ring_width + 2;

/// A choice with its caption beside its box, framed round both.
bool captioned_choice(const QStyleOption* option)
{
    const auto* choice = qstyleoption_cast<const QStyleOptionButton*>(option);
    return choice && !choice->text.isEmpty();
}

/// What lies behind a control that draws no face of its own.
QColor background_of(const QWidget* widget, const QStyleOption* option)
{
    const QWidget* behind = widget && widget->parentWidget() ? widget->parentWidget() : widget;
    return behind ? behind->palette().color(behind->backgroundRole()) : option->palette.color(QPalette::Window);
}

QColor mark_on(const QColor& background)
{
    QPalette palette;
    palette.setColor(QPalette::Window, background);
    return focus_colour(palette);
}

/// A control whose box holds the focus: its own frame is too thin a mark, so a ring goes just inside it. A line edit
/// inside a combo box or a spin box leaves the ring to that control.
bool ringed_inside(const QWidget* widget)
{
    if (qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget) ||
        qobject_cast<const QAbstractScrollArea*>(widget))
        return true;
    return qobject_cast<const QLineEdit*>(widget) && !qobject_cast<const QComboBox*>(widget->parentWidget()) &&
           !qobject_cast<const QAbstractSpinBox*>(widget->parentWidget());
}

void draw_ring(QPainter* painter, const QRectF& area, const QColor& colour, bool round)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(colour, ring_width));
    painter->setBrush(Qt::NoBrush);
    const QRectF inside = area.adjusted(ring_width / 2.0, ring_width / 2.0, -ring_width / 2.0, -ring_width / 2.0);
    if (round)
        painter->drawEllipse(inside);
    else
        painter->drawRoundedRect(inside, 2, 2);
    painter->restore();
}

/// Whether the painter draws at a scale that puts a line between device pixels.
bool fractional_scale(const QPainter* painter)
{
    const qreal scale = painter->deviceTransform().m11();
    return !qFuzzyCompare(scale, std::round(scale));
}

/// A frame round a list, a text pane or a framed label. The combo box's open list draws its own.
bool plain_frame(const QWidget* widget)
{
    return qobject_cast<const QFrame*>(widget) && !widget->inherits("QComboBoxPrivateContainer");
}

/// A frame's line, a device pixel wide, on the outermost device pixels that lie wholly inside `area`. At a fractional
/// scale a line drawn on the area's edge falls partly outside it, and where that edge lies between device pixels the
/// line is cut away.
void draw_whole_frame(QPainter* painter, const QRect& area, const QColor& colour)
{
    const QTransform to_device = painter->deviceTransform();
    const QRectF device = to_device.mapRect(QRectF(area));
    const int left = qCeil(device.left());
    const int top = qCeil(device.top());
    const int right = qFloor(device.right());
    const int bottom = qFloor(device.bottom());
    const QTransform back = to_device.inverted();
    const auto fill = [&](int x0, int y0, int x1, int y1) {
        painter->fillRect(back.mapRect(QRectF(QPointF(x0, y0), QPointF(x1, y1))), colour);
    };
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    fill(left, top, right, top + 1);
    fill(left, bottom - 1, right, bottom);
    fill(left, top, left + 1, bottom);
    fill(right - 1, top, right, bottom);
    painter->restore();
}

} // namespace

FocusStyle::FocusStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    if ((element == CE_CheckBox || element == CE_RadioButton) && captioned_choice(option)) {
        QStyleOptionButton moved = *qstyleoption_cast<const QStyleOptionButton*>(option);
        moved.rect.setLeft(moved.rect.left() + choice_ring_room);
        QProxyStyle::drawControl(element, &moved, painter, widget);
    } else {
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    if (element == CE_TabBarTab && widget && widget->hasFocus() && (option->state & State_Selected)) {
        // The current tab, drawn in the colour of its window.
        draw_ring(painter, option->rect.adjusted(3, 3, -3, -2), mark_on(option->palette.color(QPalette::Window)),
                  false);
        return;
    }
    if (!(option->state & State_HasFocus))
        return;

    if (element == CE_PushButton) {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const bool flat = button && (button->features & QStyleOptionButton::Flat);
        draw_ring(painter,
                  option->rect.adjusted(button_ring_inset, button_ring_inset, -button_ring_inset, -button_ring_inset),
                  mark_on(flat ? background_of(widget, option) : option->palette.color(QPalette::Button)), false);
    } else if (element == CE_CheckBox || element == CE_RadioButton) {
        const QColor colour = mark_on(background_of(widget, option));
        if (captioned_choice(option)) {
            draw_ring(painter, option->rect, colour, false); // Its box and its caption.
            return;
        }
        const bool radio = element == CE_RadioButton;
        const QRect box = subElementRect(radio ? SE_RadioButtonIndicator : SE_CheckBoxIndicator, option, widget);
        const int room = std::min({ring_width + 1, box.left() - option->rect.left(), box.top() - option->rect.top(),
                                   option->rect.bottom() - box.bottom()});
        draw_ring(painter, box.adjusted(-room, -room, room, room), colour, radio);
    }
}

void FocusStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (element == PE_Frame && plain_frame(widget) && fractional_scale(painter) &&
        !(ringed_inside(widget) && (option->state & State_HasFocus))) {
        // In the colour that the style gives a frame, on whole device pixels.
        if (qobject_cast<const QAbstractItemView*>(widget))
            painter->fillRect(option->rect.adjusted(1, 1, -1, -1), option->palette.color(QPalette::Base));
        draw_whole_frame(painter, option->rect, option->palette.color(QPalette::Window).darker(140).lighter(108));
        return;
    }
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if ((element != PE_Frame && element != PE_PanelLineEdit) || !ringed_inside(widget))
            return;
        // A list's or a text pane's frame, and a line edit's box, framed or not.
        if (option->state & State_HasFocus)
            draw_ring(painter, option->rect, mark_on(background_of(widget, option)), false);
        else if (element == PE_Frame && qobject_cast<const QAbstractItemView*>(widget))
            // Out of focus a list looks as it would with a thin frame.
            painter->fillRect(option->rect.adjusted(1, 1, -1, -1), option->palette.color(QPalette::Base));
        return;
    }
    // Choices are ringed round their box, the current tab inside it, and a combo box round its edge, so none needs a
    // frame of its own.
    if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QTabBar*>(widget) ||
        qobject_cast<const QComboBox*>(widget))
        return;
    const QColor colour = mark_on(option->palette.color(QPalette::Base));
    if (qobject_cast<const QAbstractItemView*>(widget)) {
        // The list is ringed already; a thin frame shows its current line and keeps clear of the line's text.
        painter->save();
        painter->setPen(QPen(colour, 1));
        painter->drawRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5));
        painter->restore();
        return;
    }
    draw_ring(painter, option->rect, colour, false);
}

void FocusStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                    const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // The ring lies on the control's edge, clear of its text and its arrows.
    if ((control == CC_ComboBox || control == CC_SpinBox) && (option->state & State_HasFocus))
        draw_ring(painter, option->rect, mark_on(background_of(widget, option)), false);
}

int FocusStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // A list's contents would cover the inner half of its ring.
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractItemView*>(widget))
        return ring_width;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void FocusStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // A frame's width was found while the list was still being built, before it was known to be a list.
    if (auto* list = qobject_cast<QAbstractItemView*>(widget))
        list->setFrameStyle(list->frameStyle());
    // A line edit without a frame has no room for the ring round its text, so it makes some. One with a frame keeps
    // its letters a pixel further from the ring all round: below, descenders came within a pixel of it.
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && ringed_inside(edit)) {
        if (!edit->hasFrame())
            edit->setTextMargins(ring_width + 1, ring_width, ring_width + 1, ring_width);
        else
            edit->setTextMargins(1, 1, 1, 1);
    }
}

QSize FocusStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                   const QWidget* widget) const
{
    QSize wanted = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_PushButton)
        wanted.rwidth() += 2 * (button_ring_inset + ring_width);
    else if ((type == CT_CheckBox || type == CT_RadioButton) && captioned_choice(option))
        wanted.rwidth() += choice_ring_room;
    return wanted;
}

QRect FocusStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    QRect rect = QProxyStyle::subElementRect(element, option, widget);
    if (!captioned_choice(option))
        return rect;
    switch (element) {
    case SE_CheckBoxIndicator:
    case SE_CheckBoxContents:
    case SE_CheckBoxFocusRect:
    case SE_RadioButtonIndicator:
    case SE_RadioButtonContents:
    case SE_RadioButtonFocusRect:
        return rect.translated(choice_ring_room, 0).intersected(option->rect);
    case SE_CheckBoxClickRect:
    case SE_RadioButtonClickRect:
        return rect.adjusted(0, 0, choice_ring_room, 0).intersected(option->rect);
    default:
        return rect;
    }
}

void mark_focus_plainly()
{
    QApplication::setStyle(new FocusStyle);
}

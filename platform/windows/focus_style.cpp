#include "platform/windows/focus_style.h"

#include "platform/windows/controls.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>

namespace {

constexpr int ring_width = 2;
constexpr int button_ring_inset = 3;
const QColor on_light(0x0B, 0x4F, 0x9E);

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

} // namespace

FocusStyle::FocusStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

void FocusStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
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
                  flat ? mark_on(background_of(widget, option)) : on_light, false);
    } else if (element == CE_CheckBox || element == CE_RadioButton) {
        const QColor colour = mark_on(background_of(widget, option));
        if (const auto* choice = qstyleoption_cast<const QStyleOptionButton*>(option);
            choice && !choice->text.isEmpty()) {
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
    if (element != PE_FrameFocusRect) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    // Choices are ringed round their box and the current tab inside it, so neither needs a frame of its own.
    if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QTabBar*>(widget))
        return;
    draw_ring(painter, option->rect, mark_on(option->palette.color(QPalette::Base)), false);
}

QSize FocusStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                   const QWidget* widget) const
{
    QSize wanted = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_PushButton)
        wanted.rwidth() += 2 * (button_ring_inset + ring_width);
    return wanted;
}

void mark_focus_plainly()
{
    QApplication::setStyle(new FocusStyle);
}

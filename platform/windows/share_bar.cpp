/*
 * Paints the bar in two layers: the widget fills itself with the rest colour, and a child over its
 * start shows the share. A new share and a resize both end in place_share, which fits the child
 * again.
 */
#include "platform/windows/share_bar.h"

#include "platform/windows/controls.h"

#include <QPainter>

#include <algorithm>

ShareBar::ShareBar(Qt::Orientation orientation, const QColor& share_colour, const QColor& rest_colour)
    : orientation(orientation), rest_colour(rest_colour), part(new QWidget(this))
{
    set_colours(part, share_colour, share_colour);
    // Without this a plain child widget paints no background of its own.
    part->setAutoFillBackground(true);
    part->hide();
}

void ShareBar::set_share(double value)
{
    share = std::clamp(value, 0.0, 1.0);
    place_share();
}

void ShareBar::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), rest_colour);
}

void ShareBar::resizeEvent(QResizeEvent*)
{
    place_share();
}

void ShareBar::place_share()
{
    QRect room = rect();
    // Fractions are cut off: half of 25 pixels gives 12.
    if (orientation == Qt::Vertical)
        room.setHeight(static_cast<int>(height() * share));
    else
        room.setWidth(static_cast<int>(width() * share));
    part->setGeometry(room);
    part->setVisible(!room.isEmpty());
}

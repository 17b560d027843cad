#include "platform/windows/share_bar.h"

#include <QPainter>

ShareBar::ShareBar(Qt::Orientation orientation, const QColor& share_colour, const QColor& rest_colour)
    : orientation(orientation), share_colour(share_colour), rest_colour(rest_colour)
{
}

void ShareBar::set_share(double value)
{
    share = value;
    update();
}

void ShareBar::paintEvent(QPaintEvent*)
{
    QRect part = rect();
    if (orientation == Qt::Vertical)
        part.setHeight(static_cast<int>(height() * share));
    else
        part.setWidth(static_cast<int>(width() * share));

    QPainter painter(this);
    painter.fillRect(rect(), rest_colour);
    if (!part.isEmpty())
        painter.fillRect(part, share_colour);
}

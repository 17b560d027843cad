#pragma once

#include <QWidget>

/// A bar in two colours: a share of it, from its top or left edge, and the rest. The share is a control of its own,
/// hidden while it has no room, so that it can be named and looked at like any other.
class ShareBar : public QWidget {
public:
    ShareBar(Qt::Orientation orientation, const QColor& share_colour, const QColor& rest_colour);

    /// From 0 to 1.
    void set_share(double value);
    QWidget* share_part() const { return part; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void place_share();

    Qt::Orientation orientation;
    QColor rest_colour;
    QWidget* part;
    double share = 0;
};

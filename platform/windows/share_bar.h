#pragma once

#include <QWidget>

/// A bar in two colours: a share of it, from its top or left edge, and the rest.
class ShareBar : public QWidget {
public:
    ShareBar(Qt::Orientation orientation, const QColor& share_colour, const QColor& rest_colour);

    /// From 0 to 1.
    void set_share(double value);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::Orientation orientation;
    QColor share_colour;
    QColor rest_colour;
    double share = 0;
};

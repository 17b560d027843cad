#pragma once

#include <QImage>

class QWidget;

/// A picture of the control as a screen at this scale shows it, on the colour of its window.
QImage picture_of(QWidget* control, qreal scale = 1);

/// How well a ring in the focus colour, at least two device pixels wide, goes round what changed from `before` to
/// `after`: the least share, over its four sides, of the places along a side where it is that wide. 0 where no ring
/// is, 1 where it is whole.
double ring_share(const QImage& before, const QImage& after);

/// The ring that marks the control when it takes the focus by Tab, at this scale.
double focus_ring_share(QWidget* control, qreal scale = 1);

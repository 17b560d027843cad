#pragma once

#include <QImage>

class QWidget;

/// A picture of the control as a screen at this scale shows it, on the colour of its window.
QImage picture_of(QWidget* control, qreal scale = 1);

/// How well a ring in the focus colour, at least two device pixels wide, goes round what changed from `before` to
/// `after`: the least share, over its four sides, of the places along a side where it is that wide. 0 where no ring
/// is, 1 where it is whole.
double ring_share(const QImage& before, const QImage& after);

/// How many pixels of the text or the arrows, drawn in `ink`, have the focus colour within `reach` pixels in `after`:
/// at 0 those that it covers, at 1 also those that it touches.
int covered_ink(const QImage& before, const QImage& after, const QColor& ink, int reach);

/// How many pixels of a choice's box or circle have the focus colour, outside the box, within one pixel in `after`: the
/// box is whatever `before` draws on its window's colour left of the caption, which is drawn in `ink`.
int touched_box(const QImage& before, const QImage& after, const QColor& ink);

struct FocusMark {
    double ring_share;
    int covered_ink;
    int touched_ink;
    int touched_box; ///< Only for a check box or a radio button.
};

/// How the control is marked when it takes the focus, with its text and arrows drawn in black, once a key has moved the
/// focus in its window, at this scale.
FocusMark focus_mark(QWidget* control, qreal scale = 1);

#pragma once

#include <QProxyStyle>

/// The platform's style, with the control in focus plainly marked on light and blue windows alike: a ring inside a
/// button, unlike the default button's outline; a ring round a choice's box, also one without a caption; a solid frame
/// where the style would draw a faint dotted one, as on a tab. A flat link gets its ring too.
class FocusStyle : public QProxyStyle {
public:
    FocusStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

/// Gives the whole program that style.
void mark_focus_plainly();

#pragma once

#include <QProxyStyle>

/// The platform's style, with the control in focus plainly marked on light and blue windows alike: a ring inside a
/// button, unlike the default button's outline, and round a flat link; a frame round a choice and its caption, or
/// round its box alone where its text stands elsewhere, as on a page; a frame round the current tab; a ring just inside
/// the edge of a combo box, a spin box, a line edit and a list; and a solid frame where the style would
/// draw a faint dotted one. Each is drawn whenever the control has the focus, not only once a key has moved it.
class FocusStyle : public QProxyStyle {
public:
    FocusStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    using QProxyStyle::polish;
    void polish(QWidget* widget) override;
    /// A button's caption keeps clear of the ring, also where a fractional scale draws its letters wider.
    /// So does a choice's box, where a frame goes round it and its caption.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    /// Where a choice framed with its caption draws its box and caption, a little right of the frame.
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
};

/// Gives the whole program that style.
void mark_focus_plainly();

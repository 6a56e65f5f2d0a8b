#pragma once
// The program's style: the one the platform chose, with savings that change nothing on
// screen, and one mend.
//  - The pictures of the toolbar's and the menu bar's overflow buttons are fetched when first
//    drawn. Fetching them opens image files through the image plug-ins, which cost more than
//    building the rest of the window, for buttons that show only when the window is too
//    narrow for its bars.
//  - The frame and background of a text field are drawn once per size, state and palette
//    and then copied: the fields repaint at every keystroke, and their rounded, smoothed
//    frame cost more to draw than the text in them.
//  - Under Fusion, a scroll bar's groove, slider and arrows are each drawn once per size,
//    state and palette and copied: the unit lists' bars repaint at every change of category,
//    and their gradients down the whole list cost more than the rows beside them.
//  - A toolbar's overflow button is as wide as the picture it shows. The styles make it
//    narrower than their own picture at the bar's icon size, which cut the picture's sides, at
//    200 % down to half of the "»".
#include <QProxyStyle>

#include <functional>

class TProgramStyle : public QProxyStyle {
public:
    // key: the name of the style to wrap (QStyleFactory).
    explicit TProgramStyle(const QString& key);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    // Draws what draw paints into a rectangle of where's size at the origin, once per key and
    // option's state and palette, and copies it to where; false (nothing painted) where a copy
    // would not land on the very pixels drawing would.
    bool DrawCopied(const QString& key, const QStyleOption* option, const QRect& where, QPainter* painter,
                    const std::function<void(QPainter*)>& draw) const;

    bool m_fusion;
};

// Makes TProgramStyle, around the style the platform chose, the application's style.
void InstallProgramStyle();

#pragma once
// Captions measured ahead on another thread: the built-in category names in the faces the
// window starts with, measured while the window is built so that laying out the tabs and the
// category button finds them ready. Any thread may measure and look up; a caption not measured
// ahead, or measured in another face or resolution, is measured by the caller.
#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

struct TTextWidth {
    qreal advance = 0;      // QFontMetricsF::horizontalAdvance of the text
    qreal lastBearing = 0;  // QFontMetricsF::rightBearing of its last character (0 when empty)
};

// Measures texts in font as QFontMetricsF(font) does; dpi is the logical resolution that
// font is measured at, which a look-up must match.
void MeasureAhead(const QFont& font, int dpi, const QStringList& texts);

// What MeasureAhead found for text in font at dpi, if it measured it.
std::optional<TTextWidth> MeasuredAhead(const QFont& font, int dpi, const QString& text);

// The same look-up for many texts in one face: the face is named once.
class TMeasuredFace {
public:
    TMeasuredFace(const QFont& font, int dpi);
    std::optional<TTextWidth> Width(const QString& text) const;

private:
    QString m_key;
};

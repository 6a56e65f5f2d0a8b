#pragma once
// The widths of the window's captions: each text is measured once in a font at a screen
// resolution, and every widget that shows it in that face takes the same width. At start-up
// a second core measures the built-in category names in the faces the window starts with
// (startahead.cpp), while the window is built; any other text is measured when first asked
// for. The category tabs (on one row and on several), the category button and the button's
// width for the longest name all ask here.
//
// A width is kept under its face (the font's key and the logical resolution), so a font
// chosen in Preferences, a screen of another resolution or another language's captions ask
// for other entries: a width measured before the change is never handed out after it.
#include <QFont>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWidget;

struct TTextWidth {
    qreal advance = 0;      // QFontMetricsF::horizontalAdvance of the text
    qreal lastBearing = 0;  // QFontMetricsF::rightBearing of its last character (0 when empty)
    // The advance as QFontMetrics::horizontalAdvance gives it.
    int Rounded() const { return qRound(advance); }
};

// Measures texts in font as QFontMetricsF(font) does, at the logical resolution dpi, and
// keeps them. Safe on any thread.
void MeasureAhead(const QFont& font, int dpi, const QStringList& texts);

// What is kept for text in font at dpi, measured ahead or on demand; nothing if neither.
std::optional<TTextWidth> KeptWidth(const QFont& font, int dpi, const QString& text);

// Drops every width the store keeps: each is measured again when next asked for (a widget's
// handle still answers the one text it was asked for last).
void ForgetTextWidths();

class TTextFace;

// The widths of texts in a widget's font at its screen's resolution, as the widget has them
// when asked: after a change of either, its texts are measured (or found) in the new face.
class TTextWidths {
public:
    explicit TTextWidths(const QWidget* widget);
    ~TTextWidths();
    TTextWidths(const TTextWidths&) = delete;
    TTextWidths& operator=(const TTextWidths&) = delete;

    TTextWidth Of(const QString& text) const;
    int Advance(const QString& text) const { return Of(text).Rounded(); }
    // The rounded advance of the widest of texts (0 for none): the face is looked at once.
    int Widest(const QStringList& texts) const;

private:
    // The widget's face as it is now; a face changed since the last ask forgets the last text.
    void Refresh() const;
    TTextWidth Find(const QString& text) const;

    const QWidget* m_widget;
    // The face last asked in: the widget's font and resolution then, and their widths.
    mutable QFont m_font;
    mutable int m_dpi = 0;
    mutable std::shared_ptr<TTextFace> m_face;
    // The text last asked for in that face: a layout asks for the same caption many times.
    mutable QString m_lastText;
    mutable TTextWidth m_lastWidth;
};

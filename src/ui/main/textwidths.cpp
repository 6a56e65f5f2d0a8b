#include "textwidths.h"

#include <QFontMetricsF>
#include <QHash>
#include <QWidget>

#include <algorithm>
#include <mutex>

// The widths kept for one face. The widgets' look-ups name the face once and then hash only
// the text: the toolbar's layout asks for the category button's caption dozens of times at
// every change of category, and the tab bar for every caption at every layout.
class TTextFace {
public:
    std::optional<TTextWidth> Find(const QString& text) const {
        const std::lock_guard<std::mutex> hold(m_lock);
        const auto it = m_widths.constFind(text);
        if (it == m_widths.cend()) return std::nullopt;
        return *it;
    }
    void Keep(const QString& text, const TTextWidth& width) {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_widths.insert(text, width);
    }
    void Forget() {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_widths.clear();
    }

private:
    mutable std::mutex m_lock;
    QHash<QString, TTextWidth> m_widths;
};

namespace {

// The faces a session no longer uses keep their widths; past this many faces the store starts
// afresh, since a width it drops is measured again when asked for.
constexpr qsizetype MaxFaces = 32;

std::mutex FacesLock;
QHash<QString, std::shared_ptr<TTextFace>>& Faces() {
    static QHash<QString, std::shared_ptr<TTextFace>> faces;
    return faces;
}

// The key names the resolution too: QFont::key leaves it out.
std::shared_ptr<TTextFace> FaceOf(const QFont& font, int dpi) {
    const QString key = font.key() + u'@' + QString::number(dpi);
    const std::lock_guard<std::mutex> hold(FacesLock);
    if (const auto known = Faces().constFind(key); known != Faces().cend()) return *known;
    if (Faces().size() >= MaxFaces) Faces().clear();
    return *Faces().insert(key, std::make_shared<TTextFace>());
}

TTextWidth Measure(const QFontMetricsF& fm, const QString& text) {
    return {fm.horizontalAdvance(text), text.isEmpty() ? 0 : fm.rightBearing(text.back())};
}

} // namespace

void MeasureAhead(const QFont& font, int dpi, const QStringList& texts) {
    const QFontMetricsF fm(font);
    const std::shared_ptr<TTextFace> face = FaceOf(font, dpi);
    for (const QString& text : texts) face->Keep(text, Measure(fm, text));
}

std::optional<TTextWidth> KeptWidth(const QFont& font, int dpi, const QString& text) {
    return FaceOf(font, dpi)->Find(text);
}

void ForgetTextWidths() {
    const std::lock_guard<std::mutex> hold(FacesLock);
    for (const std::shared_ptr<TTextFace>& face : std::as_const(Faces())) face->Forget();
}

TTextWidths::TTextWidths(const QWidget* widget) : m_widget(widget) {}

TTextWidths::~TTextWidths() = default;

void TTextWidths::Refresh() const {
    const QFont& font = m_widget->font();
    const int dpi = m_widget->logicalDpiY();
    // Comparing fonts costs much less than naming the face.
    if (m_face && dpi == m_dpi && font == m_font) return;
    m_font = font;
    m_dpi = dpi;
    m_face = FaceOf(font, dpi);
    m_lastText = QString();
}

TTextWidth TTextWidths::Find(const QString& text) const {
    if (const std::optional<TTextWidth> kept = m_face->Find(text)) return *kept;
    const TTextWidth width = Measure(QFontMetricsF(m_font), text);
    m_face->Keep(text, width);
    return width;
}

TTextWidth TTextWidths::Of(const QString& text) const {
    Refresh();
    if (text == m_lastText && !m_lastText.isNull()) return m_lastWidth;
    m_lastWidth = Find(text);
    m_lastText = text;
    return m_lastWidth;
}

int TTextWidths::Widest(const QStringList& texts) const {
    Refresh();
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, Find(text).Rounded());
    return widest;
}

#include "textwidths.h"

#include <QFontMetricsF>
#include <QHash>

#include <mutex>

namespace {

std::mutex Lock;
QHash<QString, TTextWidth>& Widths() {
    static QHash<QString, TTextWidth> widths;
    return widths;
}

QString FaceKey(const QFont& font, int dpi) { return font.key() + u'@' + QString::number(dpi) + u'\n'; }

} // namespace

void MeasureAhead(const QFont& font, int dpi, const QStringList& texts) {
    const QFontMetricsF fm(font);
    const QString face = FaceKey(font, dpi);
    for (const QString& text : texts) {
        const TTextWidth w{fm.horizontalAdvance(text), text.isEmpty() ? 0 : fm.rightBearing(text.back())};
        const std::lock_guard<std::mutex> hold(Lock);
        Widths().insert(face + text, w);
    }
}

std::optional<TTextWidth> MeasuredAhead(const QFont& font, int dpi, const QString& text) {
    return TMeasuredFace(font, dpi).Width(text);
}

TMeasuredFace::TMeasuredFace(const QFont& font, int dpi) : m_key(FaceKey(font, dpi)) {}

std::optional<TTextWidth> TMeasuredFace::Width(const QString& text) const {
    const QString key = m_key + text;
    const std::lock_guard<std::mutex> hold(Lock);
    const auto it = Widths().constFind(key);
    if (it == Widths().cend()) return std::nullopt;
    return *it;
}

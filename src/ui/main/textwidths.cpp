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

QString Key(const QFont& font, int dpi, const QString& text) {
    return font.key() + u'@' + QString::number(dpi) + u'\n' + text;
}

} // namespace

void MeasureAhead(const QFont& font, int dpi, const QStringList& texts) {
    const QFontMetricsF fm(font);
    for (const QString& text : texts) {
        const TTextWidth w{fm.horizontalAdvance(text), text.isEmpty() ? 0 : fm.rightBearing(text.back())};
        const std::lock_guard<std::mutex> hold(Lock);
        Widths().insert(Key(font, dpi, text), w);
    }
}

std::optional<TTextWidth> MeasuredAhead(const QFont& font, int dpi, const QString& text) {
    const std::lock_guard<std::mutex> hold(Lock);
    const auto it = Widths().constFind(Key(font, dpi, text));
    if (it == Widths().cend()) return std::nullopt;
    return *it;
}

#include "productinfo.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTimeZone>

#include "buildinfo.h"

namespace {

TProductInfo Current() {
    if (ProductInfoOverride()) return *ProductInfoOverride();
    return BuiltProductInfo();
}

QDateTime Epoch1900() { return QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC); }

bool AllDigits(const QString& s) {
    for (QChar c : s)
        if (c < u'0' || c > u'9') return false;
    return !s.isEmpty();
}

// The zone whose days the user counts: the system's, or that of the clock a test set.
QTimeZone LocalZone() {
    return ProductClockOverride() ? ProductClockOverride()->timeZone() : QTimeZone::systemTimeZone();
}

// The day of the build in the user's time: a build late in the evening in UTC is already the
// next day east of it. An unreadable build time stays the 1 January 1900 it stands for.
QDate LocalBuildDay() {
    const QDateTime build = GetBuildDate();
    // Without this check the fallback would shift to 31 December 1899 in zones west of UTC.
    return build == Epoch1900() ? build.date() : build.toTimeZone(LocalZone()).date();
}

}  // namespace

TProductInfo BuiltProductInfo() {
    TProductInfo p;
    p.major = QUANTARA_BUILD_VERSION_MAJOR;
    p.minor = QUANTARA_BUILD_VERSION_MINOR;
    p.release = QUANTARA_BUILD_VERSION_RELEASE;
    p.build = QUANTARA_BUILD_VERSION_BUILD;
    p.preRelease = QUANTARA_BUILD_PRERELEASE != 0;
    p.lastCompiled = QStringLiteral(QUANTARA_BUILD_LAST_COMPILED);
    p.makerEmail = QStringLiteral(QUANTARA_BUILD_MAKER_EMAIL);
    p.makerWebSite = QStringLiteral(QUANTARA_BUILD_MAKER_WEB_SITE);
    while (p.makerWebSite.endsWith(u'/')) p.makerWebSite.chop(1);
    return p;
}

std::optional<TProductInfo>& ProductInfoOverride() {
    static std::optional<TProductInfo> value;
    return value;
}

std::optional<QDateTime>& ProductClockOverride() {
    static std::optional<QDateTime> value;
    return value;
}

bool IsPreRelease() { return Current().preRelease; }

QString GetVersionText() {
    const TProductInfo p = Current();
    // Major 2, minor 0, release 0 and pre-release build 7 give "2.0 beta 7"; release 2 would make
    // it "2.0.2 beta 7".
    QString text = QString::number(p.major) + u'.' + QString::number(p.minor);
    if (p.release != 0) text += u'.' + QString::number(p.release);
    if (p.preRelease) text += QStringLiteral(" beta ") + QString::number(p.build);
    return text;
}

QDateTime GetBuildDate() {
    const QString s = Current().lastCompiled;
    // Fields sit at fixed offsets 0, 5, 8, 11, 14 and 17; the separator characters between them
    // are not read.
    if (s.size() != 19) return Epoch1900();
    const QString fields[6] = {s.mid(0, 4), s.mid(5, 2),  s.mid(8, 2),
                               s.mid(11, 2), s.mid(14, 2), s.mid(17, 2)};
    for (const QString& f : fields)
        if (!AllDigits(f)) return Epoch1900();
    const QDate date(fields[0].toInt(), fields[1].toInt(), fields[2].toInt());
    const QTime time(fields[3].toInt(), fields[4].toInt(), fields[5].toInt());
    // Out-of-range values such as month 13 or hour 24 make an invalid date or time and give the
    // fallback.
    if (!date.isValid() || !time.isValid()) return Epoch1900();
    return QDateTime(date, time, Qt::UTC);
}

QString GetBuildDateText() {
    const QDate d = LocalBuildDay();
    // The month name comes from the system locale, so it is "Mar" only in English; the day is
    // zero-padded to two digits.
    return QLocale::system().monthName(d.month(), QLocale::ShortFormat) + u' ' +
           QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0')) + u' ' +
           QString::number(d.year());
}

QString GetNoticeText() {
    return QStringLiteral("Copyright \u00A9 ") + QString::number(LocalBuildDay().year()) +
           QStringLiteral(" ") + GetMakerName();
}

int32_t GetDaysSinceBuild() {
    const QDateTime now = ProductClockOverride() ? *ProductClockOverride() : QDateTime::currentDateTime();
    // daysTo counts calendar days, so a build at 23:00 and a check at 01:00 on the next local day
    // give 1.
    return static_cast<int32_t>(LocalBuildDay().daysTo(now.toTimeZone(LocalZone()).date()));
}

QString GetApplicationId() { return QStringLiteral(QUANTARA_BUILD_APP_ID); }
QString GetMakerName() { return QStringLiteral("Corvane Software"); }
QString GetMakerEmail() { return Current().makerEmail; }
QString GetMakerWebSite() {
    QString site = Current().makerWebSite;
    while (site.endsWith(u'/')) site.chop(1);
    return site;
}

std::optional<int32_t>& ColourDepthOverride() {
    static std::optional<int32_t> value;
    return value;
}

int32_t GetColourDepth() {
    if (ColourDepthOverride()) return *ColourDepthOverride();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->depth() : 0;
}

#pragma once
// The product information service: version, pre-release flag, build date, notice line and
// the maker's addresses. Every value comes from the build options (buildinfo.h) and is read
// when asked for; tests replace them through ProductInfoOverride.
#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>

struct TProductInfo {
    uint16_t major = 0, minor = 0, release = 0, build = 0;
    bool preRelease = false;
    // The build time as 19 characters, yyyy-mm-dd hh:nn:ss, in UTC.
    QString lastCompiled;
    QString makerEmail;
    QString makerWebSite;
};

// The values the build wrote.
TProductInfo BuiltProductInfo();
// When set, every function below reads these values instead of the build's (tests).
std::optional<TProductInfo>& ProductInfoOverride();
// When set, the "now" of GetDaysSinceBuild, and its zone the user's (tests).
std::optional<QDateTime>& ProductClockOverride();
// When set, what GetColourDepth reports (tests).
std::optional<int32_t>& ColourDepthOverride();

bool IsPreRelease();
// "1.4", "1.4.2", "2.0 beta 7".
QString GetVersionText();
// The build time (UTC); 1 January 1900 00:00 when "LastCompiled" is missing or unreadable.
QDateTime GetBuildDate();
// "Mar 05 2010": the day of the build in the user's local time, as the dates below.
QString GetBuildDateText();
// "Copyright © <build year> Corvane Software".
QString GetNoticeText();
// Today's date minus the build date, in whole days, both taken in the user's local time.
int32_t GetDaysSinceBuild();
QString GetMakerName();
QString GetMakerEmail();
// Without a trailing slash.
QString GetMakerWebSite();
// The reverse-DNS application id ("example.corvane.Quantara"): the name of the desktop entry,
// the metainfo and the icons.
QString GetApplicationId();
// Bits per pixel of the primary screen; 0 when there is none.
int32_t GetColourDepth();

#pragma once
// Asks the maker's web site for the latest version. The request is synchronous for the
// caller but bounded: one timer covers the whole exchange, and the wait runs a local event
// loop that keeps the windows painted while it holds back the user's input.
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

// What any failure of the query shows in place of the version.
inline const QString UnknownVersion = QStringLiteral("<unknown>");

struct TUpdateCheckOverride {
    // Replaces the 10 s bound of the whole request.
    std::optional<std::chrono::milliseconds> timeout;
    // Receives the download address instead of the web browser.
    std::function<void(const QUrl&)> openUrl;
};
// Tests set these; the program leaves them empty.
TUpdateCheckOverride& UpdateCheckOverride();

// The maker's web site followed by path.
QUrl MakerAddress(const QString& path);

// The version text of a reply body: decoded as UTF-8, its first line only, without control
// or invisible formatting characters, trimmed and cut to 40 characters; "<unknown>" when
// nothing is left.
QString VersionFromReply(const QByteArray& body);

// Whether the query may follow a redirect from one address to the next: to https, or to
// the same scheme, host and port.
bool IsAllowedRedirect(const QUrl& from, const QUrl& to);

// GET address within timeout; the version text of a successful reply, otherwise "<unknown>".
QString FetchVersion(const QUrl& address, std::chrono::milliseconds timeout);

// The latest version offered by the maker's web site, or "<unknown>".
QString FetchLatestVersion();

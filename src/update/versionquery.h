#pragma once
// Asks the maker's web site for the latest version. The request is synchronous for the
// caller but bounded: one timer covers the whole exchange, and the wait runs a local event
// loop that keeps the windows painted; TInputHold keeps the user's commands out meanwhile.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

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
    // The network module's file instead of the one beside the program.
    QString networkModule;
};
// Tests set these; the program leaves them empty.
TUpdateCheckOverride& UpdateCheckOverride();

// The network module's file, without its suffix: relative to the program's folder, where the
// installation puts it ("<bindir>/../lib/quantara/quantara_network").
QString NetworkModulePath();
// Why the network module could not be loaded; empty when it is loaded (it is, by this call).
QString NetworkModuleError();
// A function of the network module, loaded on first use; null when the module is missing.
QFunctionPointer NetworkModuleFunction(const char* name);

// The maker's web site followed by path.
QUrl MakerAddress(const QString& path);

// The version text of a reply body: decoded as UTF-8, its first line only, without control
// or invisible formatting characters, trimmed and cut to 40 characters; "<unknown>" when
// nothing is left or what is left does not read as a version: a digit first, then digits,
// letters, dots, hyphens, plus signs and blanks ("2.9.1", "3.0 beta 2", "1.4.2-rc1+42").
QString VersionFromReply(const QByteArray& body);

// Whether the query may follow a redirect from one address to the next: to https, or to
// the same scheme, host and port.
bool IsAllowedRedirect(const QUrl& from, const QUrl& to);

// GET address within timeout; the version text of a successful reply, otherwise "<unknown>".
// The wait takes every event: the caller holds back what must not run meanwhile.
QString FetchVersion(const QUrl& address, std::chrono::milliseconds timeout);

// The latest version offered by the maker's web site, or "<unknown>".
QString FetchLatestVersion();

// While it lives, the user's input reaches no window but the open one (none until SetOpen),
// and a request to close any other window is kept instead of carried out, so that it can be
// honoured once the wait is over. Events the program sends itself pass as the user's would.
class TInputHold : public QObject {
  public:
    TInputHold();
    ~TInputHold() override;
    TInputHold(const TInputHold&) = delete;
    TInputHold& operator=(const TInputHold&) = delete;

    // The window that takes input from now on, as a modal one would.
    void SetOpen(QWidget* window);
    // Whether window was asked to close while held.
    bool CloseAsked(const QWidget* window) const;
    // The windows asked to close while held that still exist, in the order asked.
    QList<QWidget*> CloseRequests() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> m_open;
    QList<QPointer<QWidget>> m_closeAsked;
};

// The update check's exchange with the web site, built as a module of its own: the program
// loads it, and with it Qt's network module and its Kerberos and proxy libraries, only when
// the user checks for an update instead of on every start.
#include <QByteArray>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QtGlobal>

#include <chrono>
#include <functional>

namespace {

constexpr int MaxRedirects = 3;
// Only the first line counts; a body without a line break is not read beyond this.
constexpr qsizetype MaxBodyBytes = 4096;

// The system's proxy settings, so that a user behind a proxy can check too; the machine's
// own loopback interface is never sent through a proxy.
class TSystemProxyFactory : public QNetworkProxyFactory {
  public:
    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override {
        const QString host = query.peerHostName();
        const QHostAddress address(host);
        if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
            (!address.isNull() && address.isLoopback()))
            return {QNetworkProxy(QNetworkProxy::NoProxy)};
        return systemProxyForQuery(query);
    }
};

// Neither sends nor keeps cookies: the query leaves no trace and carries none.
class TNoCookies : public QNetworkCookieJar {
  public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

int HttpStatus(const QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool IsSuccessStatus(int status) {
    return status >= 200 && status <= 299;
}
bool IsRedirectStatus(int status) {
    return status >= 300 && status <= 399;
}

} // namespace

// GETs address within timeoutMs, following the redirects that isAllowedRedirect accepts.
// Returns whether a successful reply came; replyBody then holds the start of its body.
extern "C" Q_DECL_EXPORT bool QuantaraFetchReply(const QUrl& address, qint64 timeoutMs,
                                                 bool (*isAllowedRedirect)(const QUrl&, const QUrl&),
                                                 QByteArray* replyBody) {
    const std::chrono::milliseconds timeout{timeoutMs};

    QNetworkAccessManager manager;
    manager.setProxyFactory(new TSystemProxyFactory);
    manager.setCookieJar(new TNoCookies);

    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    QByteArray body;
    bool complete = false;
    bool failed = false;
    int redirects = 0;
    QUrl current;
    QNetworkReply* reply = nullptr;

    const auto fail = [&] {
        failed = true;
        loop.quit();
    };
    const auto release = [&] {
        if (!reply)
            return;
        QObject::disconnect(reply, nullptr, &loop, nullptr);
        reply->abort();
        reply->deleteLater();
        reply = nullptr;
    };
    const auto onData = [&] {
        const int status = HttpStatus(reply);
        if (IsRedirectStatus(status)) {
            reply->readAll();
            return;
        }
        if (!IsSuccessStatus(status))
            return fail();
        body += reply->read(MaxBodyBytes - body.size());
        if (body.contains('\n') || body.contains('\r') || body.size() >= MaxBodyBytes) {
            complete = true;
            loop.quit();
        }
    };
    std::function<void(const QUrl&)> start;
    // Redirects are followed here rather than by the client, so that each one is checked
    // and counted exactly once.
    const auto onFinished = [&] {
        const int status = HttpStatus(reply);
        if (reply->error() == QNetworkReply::NoError && IsRedirectStatus(status)) {
            const QUrl next =
                current.resolved(reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl());
            if (++redirects > MaxRedirects || !isAllowedRedirect(current, next))
                return fail();
            return start(next);
        }
        if (reply->error() != QNetworkReply::NoError || !IsSuccessStatus(status))
            return fail();
        body += reply->read(MaxBodyBytes - body.size());
        complete = true;
        loop.quit();
    };
    start = [&](const QUrl& url) {
        release();
        current = url;
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        reply = manager.get(request);
        QObject::connect(reply, &QNetworkReply::readyRead, &loop, onData);
        QObject::connect(reply, &QNetworkReply::finished, &loop, onFinished);
    };

    // One bound for the whole exchange: a transfer time-out alone would let a server that
    // trickles a byte now and then hold the window for ever.
    QObject::connect(&deadline, &QTimer::timeout, &loop, fail);
    deadline.start(timeout);
    start(address);
    // Paint and timer events go on, so the window stays drawn; the user's input waits, so no
    // command can run in the middle of another.
    loop.exec(QEventLoop::ExcludeUserInputEvents);

    // Leaving early (the application quits) counts as a failure too.
    const bool ok = complete && !failed;
    release();
    if (ok) *replyBody = body;
    return ok;
}


// The program's exchanges with web sites (the update check's question, the exchange rates'
// file), built as a module of its own: the program loads it, and with it Qt's network module
// and its Kerberos and proxy libraries, only when one of them runs instead of on every start.
//
// The exchange is a small HTTP/1.1 client on a socket of the calling thread rather than Qt's
// network access manager: that one reads on a thread of its own, without a bound on the
// reply's headers, and waits for that thread when it ends. Here every byte read is counted
// against a bound, and a time-out ends the exchange at once.
#include <QByteArray>
#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

namespace {

constexpr int MaxRedirects = 3;
// The update check: only the first line counts; a body without a line break is not read
// beyond this, whatever the reply's status.
constexpr qsizetype MaxBodyBytes = 4096;
// The status line and all header lines together; real replies need a fraction of it.
constexpr qsizetype MaxHeadBytes = 16 * 1024;
// A chunk's size line, extensions included.
constexpr qsizetype MaxChunkLineBytes = 256;
// What the socket may hold unread; the client reads as it comes, so this is only a bound.
constexpr qint64 SocketBufferBytes = 16 * 1024;

// The system's proxy for address, so that a user behind a proxy can check too; the
// machine's own loopback interface is never sent through a proxy. A socket can only tunnel
// through a proxy, so caching-only proxies are passed over.
QNetworkProxy ProxyFor(const QUrl& address) {
    const QString host = address.host();
    const QHostAddress ip(host);
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || (!ip.isNull() && ip.isLoopback()))
        return QNetworkProxy(QNetworkProxy::NoProxy);
    for (const QNetworkProxy& proxy : QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(address)))
        if (proxy.type() == QNetworkProxy::NoProxy || (proxy.capabilities() & QNetworkProxy::TunnelingCapability))
            return proxy;
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

QByteArray RequestFor(const QUrl& address) {
    QByteArray target = address.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (!target.startsWith('/'))
        target.prepend('/');
    QByteArray host = address.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (address.port() >= 0)
        host += ':' + QByteArray::number(address.port());
    // No cookies, no cache, no compression: the query leaves no trace and carries none.
    return "GET " + target + " HTTP/1.1\r\nHost: " + host +
           "\r\nAccept: text/plain, */*\r\nAccept-Encoding: identity\r\nConnection: close\r\n\r\n";
}

// One reply's head: its status and the header values the client acts on.
struct THead {
    int status = 0;
    QByteArray location;
    bool chunked = false;
    qint64 length = -1; // -1: the body runs until the server closes
};

// Parses a complete head (the text before the blank line); false when it is no HTTP reply.
bool ParseHead(const QByteArray& text, THead& head) {
    const QList<QByteArray> lines = text.split('\n');
    const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
    if (status.size() < 2 || !status[0].startsWith("HTTP/1."))
        return false;
    bool ok = false;
    head.status = status[1].toInt(&ok);
    if (!ok || status[1].size() != 3)
        return false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "location") {
            head.location = value;
        } else if (name == "transfer-encoding") {
            head.chunked = value.toLower().contains("chunked");
        } else if (name == "content-length") {
            head.length = value.toLongLong(&ok);
            if (!ok || head.length < 0)
                return false;
        }
    }
    return true;
}

bool IsSuccessStatus(int status) {
    return status >= 200 && status <= 299;
}
bool IsRedirectStatus(int status) {
    return status >= 300 && status <= 399;
}

// One GET: connects, sends the request, reads the head and as much of the body as is wanted.
class TExchange {
  public:
    enum TState { Reading, Done, Failed, Redirected };

    // firstLine: the body is complete at its first line end or at maxBody bytes (the update
    // check); otherwise only at its end, and one longer than maxBody is a failure (a file).
    TExchange(const QUrl& address, qsizetype maxBody, bool firstLine)
        : m_address(address), m_maxBody(maxBody), m_firstLine(firstLine) {}

    // Starts the exchange; onChange runs whenever State() may have moved on.
    void Start(std::function<void()> onChange) {
        m_onChange = std::move(onChange);
        const bool secure = m_address.scheme() == QLatin1String("https");
        if (secure && !QSslSocket::supportsSsl())
            return Fail(QStringLiteral("this system offers no secure connections"));
        m_socket.reset(secure ? new QSslSocket : new QTcpSocket);
        m_socket->setReadBufferSize(SocketBufferBytes);
        m_socket->setProxy(ProxyFor(m_address));
        const int port = m_address.port(secure ? 443 : 80);
        QObject::connect(m_socket.get(), &QAbstractSocket::readyRead, [this] { Read(); });
        QObject::connect(m_socket.get(), &QAbstractSocket::disconnected, [this] { Ended(); });
        QObject::connect(m_socket.get(), &QAbstractSocket::errorOccurred, [this](QAbstractSocket::SocketError e) {
            if (e == QAbstractSocket::RemoteHostClosedError)
                Ended();
            else
                Fail(m_socket ? m_socket->errorString() : QString());
        });
        if (secure) {
            auto* ssl = static_cast<QSslSocket*>(m_socket.get());
            QObject::connect(ssl, &QSslSocket::encrypted, [this] { m_socket->write(RequestFor(m_address)); });
            ssl->connectToHostEncrypted(m_address.host(), static_cast<quint16>(port));
        } else {
            QObject::connect(m_socket.get(), &QAbstractSocket::connected,
                             [this] { m_socket->write(RequestFor(m_address)); });
            m_socket->connectToHost(m_address.host(), static_cast<quint16>(port));
        }
    }

    // Ends the exchange where it stands and closes the connection.
    void Stop() {
        if (!m_socket)
            return;
        m_socket->disconnect();
        m_socket->abort();
        m_socket.reset();
    }

    ~TExchange() { Stop(); }

    TState State() const { return m_state; }
    const THead& Head() const { return m_head; }
    const QByteArray& Body() const { return m_body; }
    // Why the exchange failed, in words for the user; empty when it did not.
    const QString& Why() const { return m_why; }

  private:
    void Read() {
        if (m_state != Reading)
            return;
        // Each round takes apart what it read, so the buffer stays within its bounds.
        while (m_state == Reading && m_socket->bytesAvailable() > 0) {
            m_buffer += m_socket->read(SocketBufferBytes);
            if (!m_headDone)
                ReadHead();
            if (m_state == Reading && m_headDone)
                ReadBody();
        }
    }

    void ReadHead() {
        for (;;) {
            qsizetype end = m_buffer.indexOf("\r\n\r\n");
            qsizetype skip = 4;
            const qsizetype bare = m_buffer.indexOf("\n\n");
            if (bare >= 0 && (end < 0 || bare < end)) {
                end = bare;
                skip = 2;
            }
            if (end < 0) {
                if (m_buffer.size() > MaxHeadBytes)
                    Fail(QStringLiteral("the reply's head is too large"));
                return;
            }
            if (end > MaxHeadBytes)
                return Fail(QStringLiteral("the reply's head is too large"));
            THead head;
            if (!ParseHead(m_buffer.left(end), head))
                return Fail(QStringLiteral("the reply is no web page"));
            m_buffer.remove(0, end + skip);
            // An interim reply (100 Continue) comes before the real one.
            if (head.status >= 100 && head.status <= 199)
                continue;
            m_head = head;
            m_headDone = true;
            if (IsRedirectStatus(m_head.status))
                return Finish(Redirected); // the body of a redirect is never read
            if (!IsSuccessStatus(m_head.status))
                return Fail(QStringLiteral("the server answered with status %1").arg(m_head.status));
            if (!m_firstLine && m_head.length > m_maxBody)
                return Fail(TooLarge());
            if (m_head.status == 204 || m_head.status == 205 || (!m_head.chunked && m_head.length == 0))
                return Finish(Done);
            return;
        }
    }

    void ReadBody() {
        if (m_head.chunked)
            ReadChunks();
        else
            Take(m_buffer, m_head.length >= 0 ? m_head.length - m_taken : m_buffer.size());
        if (m_state == Reading && (m_head.length >= 0 && m_taken >= m_head.length))
            Finish(Done);
    }

    void ReadChunks() {
        while (m_state == Reading) {
            if (m_chunkLeft == 0) {
                const qsizetype end = m_buffer.indexOf('\n');
                if (end < 0) {
                    if (m_buffer.size() > MaxChunkLineBytes)
                        Fail(Broken());
                    return;
                }
                if (end > MaxChunkLineBytes)
                    return Fail(Broken());
                QByteArray line = m_buffer.left(end).trimmed();
                m_buffer.remove(0, end + 1);
                // The line ending the previous chunk's data.
                if (m_chunkDataEnded && line.isEmpty()) {
                    m_chunkDataEnded = false;
                    continue;
                }
                if (const qsizetype semicolon = line.indexOf(';'); semicolon >= 0)
                    line.truncate(semicolon);
                bool ok = false;
                const qint64 size = line.trimmed().toLongLong(&ok, 16);
                if (!ok || size < 0)
                    return Fail(Broken());
                if (size == 0)
                    return Finish(Done);
                m_chunkLeft = size;
                m_chunkDataEnded = false;
            }
            const qint64 before = m_buffer.size();
            Take(m_buffer, m_chunkLeft);
            m_chunkLeft -= before - m_buffer.size();
            if (m_chunkLeft > 0)
                return;
            m_chunkDataEnded = true;
        }
    }

    // Moves up to limit bytes of data into the body. For the first line, the body is complete
    // once it holds a line end or reaches its bound; a file beyond its bound is a failure.
    void Take(QByteArray& data, qint64 limit) {
        const qsizetype n = static_cast<qsizetype>(qMin<qint64>(limit, data.size()));
        if (!m_firstLine) {
            if (m_body.size() + n > m_maxBody)
                return Fail(TooLarge());
            m_body += data.left(n);
            data.remove(0, n);
            m_taken += n;
            return;
        }
        const qsizetype room = MaxBodyBytes - m_body.size();
        m_body += data.left(qMin(n, room));
        data.remove(0, n);
        m_taken += n;
        if (m_body.contains('\n') || m_body.contains('\r') || m_body.size() >= MaxBodyBytes)
            Finish(Done);
    }

    // The server closed the connection.
    void Ended() {
        if (m_state != Reading)
            return;
        if (m_socket)
            m_buffer += m_socket->read(SocketBufferBytes);
        if (!m_headDone)
            ReadHead();
        if (m_state == Reading && m_headDone)
            ReadBody();
        if (m_state != Reading)
            return;
        // A body without a length runs until the close; any other one was cut short.
        if (m_headDone && !m_head.chunked && m_head.length < 0)
            Finish(Done);
        else
            Fail(QStringLiteral("the reply was cut short"));
    }

    QString TooLarge() const { return QStringLiteral("the reply is larger than %1 bytes").arg(m_maxBody); }
    static QString Broken() { return QStringLiteral("the reply is broken"); }

    void Fail(const QString& why = QString()) {
        if (m_state == Reading)
            m_why = why.isEmpty() ? QStringLiteral("the connection failed") : why;
        Finish(Failed);
    }

    void Finish(TState state) {
        if (m_state != Reading)
            return;
        m_state = state;
        if (m_onChange)
            m_onChange();
    }

    QUrl m_address;
    qsizetype m_maxBody;
    bool m_firstLine;
    QString m_why;
    std::unique_ptr<QTcpSocket> m_socket;
    std::function<void()> m_onChange;
    TState m_state = Reading;
    QByteArray m_buffer; // read and not yet taken apart
    bool m_headDone = false;
    THead m_head;
    QByteArray m_body;
    qint64 m_taken = 0;     // body bytes received, kept or not
    qint64 m_chunkLeft = 0; // of the current chunk
    bool m_chunkDataEnded = false;
};

// GETs address within timeoutMs, following the redirects that isAllowedRedirect accepts, and
// reads the body as TExchange does for maxBody and firstLine. Returns whether a successful
// reply came; replyBody then holds its body, otherwise why (when given) says what failed.
bool Fetch(const QUrl& address, qint64 timeoutMs, bool (*isAllowedRedirect)(const QUrl&, const QUrl&),
           qsizetype maxBody, bool firstLine, QByteArray* replyBody, QString* why) {
    const auto fail = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    QEventLoop loop;
    bool timedOut = false;
    // One bound for the whole exchange: a time-out per read alone would let a server that
    // trickles a byte now and then hold the window for ever.
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    deadline.start(static_cast<int>(std::clamp<qint64>(timeoutMs, 0, std::numeric_limits<int>::max())));

    QUrl current = address;
    for (int redirects = 0;; ++redirects) {
        TExchange exchange(current, maxBody, firstLine);
        exchange.Start([&loop] { loop.quit(); });
        if (exchange.State() == TExchange::Reading)
            loop.exec();
        // Leaving early (the application quits) or late counts as a failure.
        if (timedOut)
            return fail(QStringLiteral("no answer within %1 s").arg((timeoutMs + 999) / 1000));
        if (exchange.State() == TExchange::Failed)
            return fail(exchange.Why());
        if (exchange.State() == TExchange::Reading)
            return fail(QStringLiteral("the exchange was broken off"));
        if (exchange.State() == TExchange::Done) {
            *replyBody = exchange.Body();
            return true;
        }
        // Redirects are checked and counted here, each one exactly once.
        const QUrl next = current.resolved(QUrl::fromEncoded(exchange.Head().location));
        if (exchange.Head().location.isEmpty() || redirects + 1 > MaxRedirects || !isAllowedRedirect(current, next))
            return fail(QStringLiteral("the server sent a redirect that is not followed"));
        current = next;
    }
}

} // namespace

// GETs address within timeoutMs, following the redirects that isAllowedRedirect accepts.
// Returns whether a successful reply came; replyBody then holds the start of its body (at
// most 4 KiB, ending with its first line end when it has one).
//
// The wait runs an event loop of the calling thread that takes every event, the user's input
// too: the caller holds back what must not run meanwhile.
extern "C" Q_DECL_EXPORT bool QuantaraFetchReply(const QUrl& address, qint64 timeoutMs,
                                                 bool (*isAllowedRedirect)(const QUrl&, const QUrl&),
                                                 QByteArray* replyBody) {
    return Fetch(address, timeoutMs, isAllowedRedirect, MaxBodyBytes, true, replyBody, nullptr);
}

// The same for a whole file of at most maxBytes: replyBody then holds all of it; otherwise
// why says what went wrong.
extern "C" Q_DECL_EXPORT bool QuantaraFetchFile(const QUrl& address, qint64 timeoutMs,
                                                bool (*isAllowedRedirect)(const QUrl&, const QUrl&),
                                                qint64 maxBytes, QByteArray* replyBody, QString* why) {
    return Fetch(address, timeoutMs, isAllowedRedirect, static_cast<qsizetype>(maxBytes), false, replyBody, why);
}

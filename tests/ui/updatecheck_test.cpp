// The update check against a web site served from a local socket.
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

#include <unistd.h>

#include "frm_checkforupdate.h"
#include "productinfo.h"
#include "versionquery.h"
#include "windowfixture.h"

using namespace std::chrono_literals;

namespace {

const QByteArray QueryPath = "/latestversion.asp?product=Quantara";

QByteArray Reply(int status, const QByteArray& body, const QByteArray& headers = {}) {
    return "HTTP/1.1 " + QByteArray::number(status) +
           " X\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + headers + "\r\n" + body;
}

QByteArray Ok(const QByteArray& body) {
    return Reply(200, body, "Content-Type: text/plain\r\n");
}

QByteArray Redirect(const QByteArray& location) {
    return Reply(302, {}, "Location: " + location + "\r\n");
}

// A certificate for 127.0.0.1 and its key, made for these tests only.
const QByteArray TestKey =
    "-----BEGIN PRIVATE KEY-----\n"
    "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgT9VqYpyuTH6QtHbS\n"
    "N8cPCcAIP1hDGfEjkk02qpQwVhShRANCAATFReSI2Fr7I8EoONfAPrfZ/Ed4W4s4\n"
    "8ioUvf6IXg/HqSSA4Z2IwCpV1GXR5nnabvsSu0tmfPG16ZgyjjnyIphY\n"
    "-----END PRIVATE KEY-----\n";
const QByteArray TestCertificate =
    "-----BEGIN CERTIFICATE-----\n"
    "MIIBkDCCATagAwIBAgIUPG0E0u4U4MQCMMnkcf0HX2Ay+/QwCgYIKoZIzj0EAwIw\n"
    "FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIxMzE1MzgwMVoYDzIxMjYxMTE5\n"
    "MTUzODAxWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO\n"
    "PQMBBwNCAATFReSI2Fr7I8EoONfAPrfZ/Ed4W4s48ioUvf6IXg/HqSSA4Z2IwCpV\n"
    "1GXR5nnabvsSu0tmfPG16ZgyjjnyIphYo2QwYjAdBgNVHQ4EFgQU86MjMTBLWS81\n"
    "gqEkVELW389PFfMwHwYDVR0jBBgwFoAU86MjMTBLWS81gqEkVELW389PFfMwDwYD\n"
    "VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC\n"
    "IFhXiS0kIqBXnK/+rfNxoUb7NKiRfk9C9ScjIns5gONWAiEA89WCJreM+klZ7F2l\n"
    "TjBNI7vZIpW6WFi89D0H1ul9JKo=\n"
    "-----END CERTIFICATE-----\n";

// The web site over TLS on 127.0.0.1: every request gets the version 1.4.2.
class TSecureSite : public QTcpServer {
  public:
    TSecureSite() { listen(QHostAddress::LocalHost, 0); }
    QString Base() const { return QStringLiteral("https://127.0.0.1:%1").arg(serverPort()); }
    int answered = 0;

  protected:
    void incomingConnection(qintptr descriptor) override {
        auto* socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor))
            return socket->deleteLater();
        socket->setPrivateKey(QSslKey(TestKey, QSsl::Ec));
        socket->setLocalCertificate(QSslCertificate(TestCertificate));
        connect(socket, &QSslSocket::readyRead, socket, [this, socket] {
            if (!socket->readAll().contains("\r\n\r\n"))
                return;
            ++answered;
            socket->write(Ok("1.4.2"));
            socket->disconnectFromHost();
        });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        socket->startServerEncryption();
    }
};

// Makes the test's certificate trusted by every TLS socket of the process while it lives.
class TTrustTestCertificate {
  public:
    TTrustTestCertificate() : m_saved(QSslConfiguration::defaultConfiguration()) {
        QSslConfiguration trusting = m_saved;
        trusting.addCaCertificate(QSslCertificate(TestCertificate));
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    ~TTrustTestCertificate() { QSslConfiguration::setDefaultConfiguration(m_saved); }

  private:
    QSslConfiguration m_saved;
};

// A web site on 127.0.0.1. The prepared replies answer the query and then the paths of
// Chain in turn (the client may send a request again, so they go by path, not by order);
// other paths are not found. It can also keep silent, trickle a byte now and then, or answer
// the query with a head and then the same piece over and over, as fast as the client takes
// it, up to FloodLimit.
class TWebSite : public QObject {
  public:
    enum TMode { Answer, Silent, Trickle, TrickleHeaders, Flood };
    static constexpr qint64 FloodLimit = 64 << 20;

    TWebSite() {
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
            }
        });
    }

    QString Base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }

    TMode mode = Answer;
    static inline const QList<QByteArray> Chain = {QueryPath, "/a", "/b", "/c", "/d"};
    QList<QByteArray> replies;
    QList<QByteArray> requests;      // each request's head
    quint16 otherPort = 0;           // another site's, for redirects
    std::function<void()> onRequest; // runs when a request has arrived
    QByteArray floodHead, floodPiece;
    qint64 flooded = 0; // bytes of the flood the client's side took
    QTcpServer server;

  private:
    void Read(QTcpSocket* socket) {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = buffer.left(end);
        requests.append(head);
        buffer.clear();
        if (onRequest)
            onRequest();
        if (mode == Silent)
            return;
        if (mode == Trickle || mode == TrickleHeaders) {
            socket->write(mode == Trickle ? "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n"
                                          : "HTTP/1.1 200 OK\r\n");
            auto* drip = new QTimer(socket);
            const QByteArray drop = mode == Trickle ? "1" : "X-Wait: 1\r\n";
            connect(drip, &QTimer::timeout, socket, [socket, drop] { socket->write(drop); });
            drip->start(20);
            return;
        }
        if (mode == Flood && RequestPath(head) == QueryPath) {
            // Written as the client reads: what the socket holds unsent stays small.
            connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket](qint64 n) {
                flooded += n;
                if (socket->bytesToWrite() < floodPiece.size() && flooded < FloodLimit)
                    socket->write(floodPiece);
            });
            socket->write(floodHead + floodPiece);
            return;
        }
        QByteArray reply = replies.value(Chain.indexOf(head.split(' ').value(1)), Reply(404, {}));
        reply.replace("{port}", QByteArray::number(server.serverPort()));
        reply.replace("{other}", QByteArray::number(otherPort));
        socket->write(reply);
    }

    static QByteArray RequestPath(const QByteArray& head) { return head.split(' ').value(1); }

    QHash<QTcpSocket*, QByteArray> m_buffers;
};

QByteArray RequestPath(const QByteArray& head) {
    return head.split(' ').value(1);
}

// The dialog once the answer is in, if it shows.
Tfrm_CheckForUpdate* ShownDialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<Tfrm_CheckForUpdate*>(w); dialog && dialog->isVisible() && !dialog->Checking())
            return dialog;
    return nullptr;
}

// The process's resident memory in bytes.
qint64 ResidentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    return statm.readAll().split(' ').value(1).toLongLong() * sysconf(_SC_PAGESIZE);
}

// What the process holds that a check creates and must give back: widgets, threads and open
// files (sockets among them).
struct THeld {
    qsizetype widgets, threads, files;
};
THeld Held() {
    const auto entries = [](const char* dir) {
        return QDir(QString::fromLatin1(dir)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size();
    };
    return {QApplication::allWidgets().size(), entries("/proc/self/task"), entries("/proc/self/fd")};
}

// A release or pre-release build of 2010-03-05, checked daysLater days after its build day,
// whose maker's web site is site.
void SetProduct(bool preRelease, int daysLater, const QString& site) {
    TProductInfo p;
    p.major = 1;
    p.minor = 4;
    p.build = 12;
    p.preRelease = preRelease;
    p.lastCompiled = QStringLiteral("2010-03-05 14:20:00");
    p.makerWebSite = site;
    ProductInfoOverride() = p;
    ProductClockOverride() = QDateTime(QDate(2010, 3, 5).addDays(daysLater), QTime(12, 0), Qt::UTC);
}

// Calls check with the update dialog once it shows with its answer (polling: the version
// query runs its own event loop first), and closes the dialog afterwards unless check did.
// The polling ends with the test, whose site owns it.
void WhenDialogShown(QObject* site, std::function<void(Tfrm_CheckForUpdate*)> check) {
    auto* poll = new QTimer(site);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, check] {
        Tfrm_CheckForUpdate* dialog = ShownDialog();
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        check(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    poll->start(10);
}

} // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void reply_data();
    void reply();
    void failure_data();
    void failure();
    void flood_data();
    void flood();
    void waitKeepsPainting();
    void releaseBuild_data();
    void releaseBuild();
    void closing_data();
    void closing();
    void preReleaseMakesNoRequest_data();
    void preReleaseMakesNoRequest();
    void startupReminder_data();
    void startupReminder();
    void menuCommand();
    void closeRequestDuringTheWait_data();
    void closeRequestDuringTheWait();
    void repeatedChecksKeepMemoryFlat_data();
    void repeatedChecksKeepMemoryFlat();
    void overTls_data();
    void overTls();

  private:
    std::unique_ptr<TWebSite> site;
    QList<QUrl> opened;
};

void TestUpdateCheck::init() {
    site = std::make_unique<TWebSite>();
    QVERIFY(site->server.isListening());
    opened.clear();
    UpdateCheckOverride().timeout = 500ms;
    UpdateCheckOverride().openUrl = [this](const QUrl& url) { opened.append(url); };
    UpdateCheckOverride().networkModule = QStringLiteral(QUANTARA_NETWORK_MODULE);
    SetProduct(false, 30, site->Base());
}

void TestUpdateCheck::cleanup() {
    site.reset();
    UpdateCheckOverride() = {};
    ProductInfoOverride().reset();
    ProductClockOverride().reset();
}

void TestUpdateCheck::reply_data() {
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<QString>("expected");

    using L = QList<QByteArray>;
    QTest::newRow("version") << L{Ok("1.4.2")} << "1.4.2";
    QTest::newRow("line end and blanks") << L{Ok("  1.4.2 \r\n")} << "1.4.2";
    QTest::newRow("words and signs of a version") << L{Ok("3.0 beta 2\n")} << "3.0 beta 2";
    QTest::newRow("pre-release and build") << L{Ok("1.4.2-rc1+42")} << "1.4.2-rc1+42";
    QTest::newRow("markup") << L{Ok("<b>9</b>")} << "<unknown>";
    QTest::newRow("an error page") << L{Ok("<!DOCTYPE html>\n<html><body>Server Error</body></html>")}
                                   << "<unknown>";
    QTest::newRow("an error message") << L{Ok("Service Unavailable")} << "<unknown>";
    QTest::newRow("a letter first") << L{Ok("v1.4.2")} << "<unknown>";
    QTest::newRow("brackets") << L{Ok("1.4.2 (stable)")} << "<unknown>";
    QTest::newRow("a script") << L{Ok("1.4<script>")} << "<unknown>";
    QTest::newRow("first line only") << L{Ok("2.0\n<a href=x>Get it</a>")} << "2.0";
    QTest::newRow("first line only, CR") << L{Ok("2.0\rmore")} << "2.0";
    QTest::newRow("cut to 40") << L{Ok(QByteArray("1234567890").repeated(6))}
                               << QString("1234567890").repeated(4);
    QTest::newRow("cut, then trimmed") << L{Ok("1." + QByteArray(37, 'x') + "   y")}
                                       << "1." + QString(37, u'x');
    QTest::newRow("control and invisible characters") << L{Ok("\xEF\xBB\xBF"
                                                              "1.\x01"
                                                              "4\t.2\xE2\x80\xAE")}
                                                      << "1.4.2";
    QTest::newRow("UTF-8") << L{Ok("2.0 \xCE\xB2")} << QStringLiteral("2.0 \u03B2");
    QTest::newRow("empty") << L{Ok("")} << "<unknown>";
    QTest::newRow("blank first line") << L{Ok(" \t \r\n1.4.2")} << "<unknown>";
    QTest::newRow("not found") << L{Reply(404, "1.4.2")} << "<unknown>";
    QTest::newRow("server error") << L{Reply(500, "1.4.2")} << "<unknown>";
    QTest::newRow("redirect on the same site, cookie offered")
        << L{Reply(302, {}, "Location: /a\r\nSet-Cookie: id=1\r\n"), Ok("1.5")} << "1.5";
    QTest::newRow("three redirects") << L{Redirect("/a"), Redirect("/b"), Redirect("/c"), Ok("1.6")} << "1.6";
    QTest::newRow("four redirects") << L{Redirect("/a"), Redirect("/b"), Redirect("/c"), Redirect("/d"),
                                         Ok("1.6")}
                                    << "<unknown>";
    QTest::newRow("redirect to another host over http")
        << L{Redirect("http://localhost:{port}/a"), Ok("6.6.6")} << "<unknown>";
    QTest::newRow("redirect to another port")
        << L{Redirect("http://127.0.0.1:{other}" + QueryPath)} << "<unknown>";
    QTest::newRow("redirect to a file") << L{Redirect("file:///etc/hostname")} << "<unknown>";
}

void TestUpdateCheck::reply() {
    QFETCH(QList<QByteArray>, replies);
    QFETCH(QString, expected);
    TWebSite other;
    other.replies = {Ok("6.6.6")};
    site->otherPort = other.server.serverPort();
    site->replies = replies;
    QCOMPARE(FetchLatestVersion(), expected);
    QVERIFY(!site->requests.isEmpty());
    QCOMPARE(RequestPath(site->requests.first()), QueryPath);
    for (const QByteArray& request : site->requests)
        QVERIFY(!request.contains("\r\nCookie:"));
}

void TestUpdateCheck::failure_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("connection refused") << -1;
    QTest::newRow("never answers") << int(TWebSite::Silent);
    QTest::newRow("trickles without end") << int(TWebSite::Trickle);
    QTest::newRow("trickles headers without end") << int(TWebSite::TrickleHeaders);
}

void TestUpdateCheck::failure() {
    QFETCH(int, mode);
    site->replies = {Ok("1.4.2")};
    if (mode < 0)
        site->server.close();
    else
        site->mode = TWebSite::TMode(mode);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(FetchLatestVersion(), QStringLiteral("<unknown>"));
    // Bounded by the 500 ms time-out; the margin only keeps a slow machine from failing.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
}

void TestUpdateCheck::flood_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("piece");
    QTest::addColumn<QString>("expected");

    const QByteArray block(32 * 1024, 'x');
    const QByteArray chunk = "8000\r\n" + block + "\r\n";
    const QByteArray digits(32 * 1024, '7');
    QTest::newRow("redirect, endless chunked body")
        << QByteArray("HTTP/1.1 302 Found\r\nLocation: /a\r\nTransfer-Encoding: chunked\r\n\r\n") << chunk << "1.5";
    QTest::newRow("redirect, a gigabyte of body")
        << QByteArray("HTTP/1.1 301 Moved\r\nLocation: /a\r\nContent-Length: 1073741824\r\n\r\n") << block << "1.5";
    QTest::newRow("not found, endless body")
        << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\n\r\n") << block << "<unknown>";
    QTest::newRow("success, endless line") << QByteArray("HTTP/1.1 200 OK\r\n\r\n") << digits << QString(40, u'7');
    QTest::newRow("success, endless chunked line")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n") << "8000\r\n" + digits + "\r\n"
        << QString(40, u'7');
    QTest::newRow("endless headers") << QByteArray("HTTP/1.1 200 OK\r\n")
                                     << "X-Pad: " + QByteArray(1000, 'a') + "\r\n" << "<unknown>";
    QTest::newRow("endless header line") << QByteArray("HTTP/1.1 200 OK\r\nX-Pad: ") << block << "<unknown>";
    QTest::newRow("endless chunk size") << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")
                                        << QByteArray(1024, '0') << "<unknown>";
}

// A hostile site sends without end: the client reads a few kilobytes of it, drops the
// connection and gives its answer within the time-out.
void TestUpdateCheck::flood() {
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, piece);
    QFETCH(QString, expected);
    UpdateCheckOverride().timeout = 3s;
    site->mode = TWebSite::Flood;
    site->floodHead = head;
    site->floodPiece = piece;
    site->replies = {Ok("6.6.6"), Ok("1.5")};
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(FetchLatestVersion(), expected);
    // The answer comes from what was read, not from the time-out; the margin only keeps a
    // slow machine from failing.
    QVERIFY2(clock.elapsed() < 2500, qPrintable(QString::number(clock.elapsed())));
    // What the system's socket buffers take, and no more.
    QVERIFY2(site->flooded < 16 << 20, qPrintable(QString::number(site->flooded)));
}

void TestUpdateCheck::waitKeepsPainting() {
    struct TCounter : QWidget {
        int paints = 0;
        void paintEvent(QPaintEvent*) override { ++paints; }
    } window;
    window.resize(100, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    site->mode = TWebSite::Silent;
    site->replies = {Ok("1.4.2")};
    int paintsBefore = -1;
    site->onRequest = [&] {
        paintsBefore = window.paints;
        window.update();
    };
    QCOMPARE(FetchLatestVersion(), QStringLiteral("<unknown>"));
    QVERIFY(paintsBefore >= 0);
    QVERIFY(window.paints > paintsBefore);
}

void TestUpdateCheck::releaseBuild_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("latest");
    QTest::newRow("version") << QByteArray("1.4.2") << "1.4.2";
    QTest::newRow("markup") << QByteArray("<b>9</b>") << "<unknown>";
    QTest::newRow("no answer") << QByteArray() << "<unknown>";
}

void TestUpdateCheck::releaseBuild() {
    QFETCH(QByteArray, body);
    QFETCH(QString, latest);
    if (body.isEmpty())
        site->mode = TWebSite::Silent;
    site->replies = {Ok(body)};
    Qt::CursorShape cursorDuringRequest = Qt::ArrowCursor;
    QString textDuringRequest;
    bool buttonsDuringRequest = true;
    site->onRequest = [&] {
        if (const QCursor* c = QApplication::overrideCursor())
            cursorDuringRequest = c->shape();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<Tfrm_CheckForUpdate*>(w); d && d->isVisible()) {
                textDuringRequest = d->lab_2->text();
                buttonsDuringRequest = d->cmd_OK->isEnabled() || d->cmd_Cancel->isEnabled();
            }
    };
    bool shown = false;
    WhenDialogShown(site.get(), [&](Tfrm_CheckForUpdate* d) {
        shown = true;
        QCOMPARE(d->windowTitle(), QStringLiteral("Check For Update"));
        QCOMPARE(d->lab_1->text(), "This version of Quantara was released on " + GetBuildDateText() + ".");
        QVERIFY(d->lab_1->font().bold());
        QCOMPARE(d->lab_2->text(), "You are using version: 1.4\nLatest version available: " + latest);
        for (const QLabel* label : {d->lab_1, d->lab_2, d->lab_3})
            QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(d->lab_3->text(), site->Base());
        QCOMPARE(d->lab_3->palette().color(QPalette::WindowText), d->palette().color(QPalette::Link));
        QVERIFY(!d->ShowsStopIcon());
        QCOMPARE(d->cmd_OK->text(), QStringLiteral("&Download"));
        QCOMPARE(d->cmd_Cancel->text(), QStringLiteral("&Close"));
        QVERIFY(!d->cmd_Help->isVisible());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    });
    RunUpdateCheck(nullptr);
    QVERIFY(shown);
    QCOMPARE(site->requests.size(), 1);
    QCOMPARE(cursorDuringRequest, Qt::WaitCursor);
    QCOMPARE(textDuringRequest, QStringLiteral("You are using version: 1.4\nLatest version available: Checking\u2026"));
    QVERIFY(!buttonsDuringRequest);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestUpdateCheck::closing_data() {
    QTest::addColumn<bool>("preRelease");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("opens");
    QTest::newRow("Download") << false << "Download"
                              << "/quantara/download.asp";
    QTest::newRow("Enter") << false << "Enter"
                           << "/quantara/download.asp";
    QTest::newRow("click on the address") << false << "address"
                                          << "/quantara/download.asp";
    QTest::newRow("Download, pre-release") << true << "Download"
                                           << "/downloads_beta.asp";
    QTest::newRow("Close") << false << "Close"
                           << "";
    QTest::newRow("Esc") << false << "Esc"
                         << "";
}

void TestUpdateCheck::closing() {
    QFETCH(bool, preRelease);
    QFETCH(QString, how);
    QFETCH(QString, opens);
    SetProduct(preRelease, 3, site->Base());
    site->replies = {Ok("1.4.2")};
    WhenDialogShown(site.get(), [&](Tfrm_CheckForUpdate* d) {
        if (how == "Download")
            QTest::mouseClick(d->cmd_OK, Qt::LeftButton);
        if (how == "Close")
            QTest::mouseClick(d->cmd_Cancel, Qt::LeftButton);
        if (how == "address")
            QTest::mouseClick(d->lab_3, Qt::LeftButton);
        if (how == "Enter")
            QTest::keyClick(d, Qt::Key_Return);
        if (how == "Esc")
            QTest::keyClick(d, Qt::Key_Escape);
        QVERIFY(!d->isVisible());
    });
    RunUpdateCheck(nullptr);
    const QList<QUrl> expected = opens.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(site->Base() + opens)};
    QCOMPARE(opened, expected);
}

void TestUpdateCheck::preReleaseMakesNoRequest_data() {
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("stop");
    QTest::newRow("7 days") << 7 << false;
    QTest::newRow("8 days") << 8 << true;
}

void TestUpdateCheck::preReleaseMakesNoRequest() {
    QFETCH(int, days);
    QFETCH(bool, stop);
    SetProduct(true, days, site->Base());
    site->replies = {Ok("1.4.2")};
    WhenDialogShown(site.get(), [&](Tfrm_CheckForUpdate* d) {
        QCOMPARE(d->ShowsStopIcon(), stop);
        QCOMPARE(d->img_Icon->accessibleName(),
                 stop ? QStringLiteral("Stop") : QStringLiteral("Information"));
        QCOMPARE(d->lab_2->text(),
                 QStringLiteral("This is a beta version. It is recommended that you check often "
                                "for a newer version from the Corvane Software web site:"));
    });
    RunUpdateCheck(nullptr);
    QVERIFY(site->requests.isEmpty());
}

void TestUpdateCheck::startupReminder_data() {
    QTest::addColumn<bool>("preRelease");
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("reminds");
    QTest::newRow("pre-release, 8 days") << true << 8 << true;
    QTest::newRow("pre-release, 7 days") << true << 7 << false;
    QTest::newRow("release, a year") << false << 365 << false;
}

void TestUpdateCheck::startupReminder() {
    QFETCH(bool, preRelease);
    QFETCH(int, days);
    QFETCH(bool, reminds);
    SetProduct(preRelease, days, site->Base());
    site->replies = {Ok("1.4.2")};
    bool shown = false;
    WhenDialogShown(site.get(), [&](Tfrm_CheckForUpdate* d) {
        shown = true;
        QVERIFY(d->ShowsStopIcon());
    });
    {
        TWindowFixture fixture;
        QTest::qWait(200);
    }
    QCOMPARE(shown, reminds);
    QVERIFY(site->requests.isEmpty());
    QVERIFY(opened.isEmpty());
}

void TestUpdateCheck::menuCommand() {
    site->replies = {Ok("1.4.2")};
    TWindowFixture fixture;
    QString shownText;
    WhenDialogShown(site.get(), [&](Tfrm_CheckForUpdate* d) {
        shownText = d->lab_2->text();
        QCOMPARE(d->parentWidget(), &fixture.W());
    });
    fixture.W().Actions().act_Help_CheckForUpdate->trigger();
    QVERIFY(shownText.endsWith(QStringLiteral("Latest version available: 1.4.2")));
}

void TestUpdateCheck::closeRequestDuringTheWait_data() {
    QTest::addColumn<bool>("closeDialog");
    QTest::newRow("the main window") << false;
    QTest::newRow("the dialog") << true;
}

// A request to close a window while the web site is asked, as the window manager sends it
// for the close box or Alt+F4, is carried out once the check is over.
void TestUpdateCheck::closeRequestDuringTheWait() {
    QFETCH(bool, closeDialog);
    site->replies = {Ok("1.4.2")};
    TWindowFixture fixture;
    site->onRequest = [&] {
        QWidget* target = &fixture.W();
        if (closeDialog)
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<Tfrm_CheckForUpdate*>(w) && w->isVisible()) target = w;
        QCloseEvent close;
        QCoreApplication::sendEvent(target->windowHandle(), &close);
        // The user's input is held back meanwhile.
        QTest::keyClick(fixture.P().txt_In, Qt::Key_5);
    };
    bool shown = false;
    bool windowOpenMeanwhile = false;
    WhenDialogShown(site.get(), [&](Tfrm_CheckForUpdate*) {
        shown = true;
        windowOpenMeanwhile = fixture.W().isVisible();
    });
    fixture.W().Actions().act_Help_CheckForUpdate->trigger();
    QCOMPARE(shown, !closeDialog);
    if (!closeDialog)
        QVERIFY(windowOpenMeanwhile);
    QCOMPARE(fixture.W().isVisible(), closeDialog);
    QVERIFY(!ShownDialog());
    QCOMPARE(fixture.In(), QString());
}

void TestUpdateCheck::repeatedChecksKeepMemoryFlat_data() {
    QTest::addColumn<QByteArray>("floodHead");
    QTest::addColumn<QByteArray>("floodPiece");
    QTest::newRow("answered") << QByteArray() << QByteArray();
    QTest::newRow("endless headers") << QByteArray("HTTP/1.1 200 OK\r\n") << "X-Pad: " + QByteArray(1000, 'a') + "\r\n";
    QTest::newRow("redirect, endless body")
        << QByteArray("HTTP/1.1 302 Found\r\nLocation: /a\r\n\r\n") << QByteArray(32 * 1024, 'x');
}

// What a check creates goes with it: the dialog, the connection, the client, also when the
// site would send for ever. Widgets, threads and open files are counted, so that even one left
// behind shows; over many checks a leak of a few hundred kilobytes each would show in the
// memory too, whose bound leaves room for the allocator.
void TestUpdateCheck::repeatedChecksKeepMemoryFlat() {
    QFETCH(QByteArray, floodHead);
    QFETCH(QByteArray, floodPiece);
    site->replies = {Ok("1.4.2"), Ok("1.4.2")};
    if (!floodHead.isEmpty()) {
        site->mode = TWebSite::Flood;
        site->floodHead = floodHead;
        site->floodPiece = floodPiece;
    }
    TWindowFixture fixture;
    const auto check = [&] {
        WhenDialogShown(site.get(), [](Tfrm_CheckForUpdate*) {});
        fixture.W().Actions().act_Help_CheckForUpdate->trigger();
    };
    for (int i = 0; i < 5; ++i)
        check();
    const qint64 before = ResidentBytes();
    QVERIFY(before > 0);
    const THeld held = Held();
    constexpr int Checks = 30;
    for (int i = 0; i < Checks; ++i)
        check();
    const qint64 growth = ResidentBytes() - before;
    const THeld after = Held();
    QVERIFY2(after.widgets <= held.widgets, qPrintable(QStringLiteral("%1 widgets more").arg(after.widgets - held.widgets)));
    QVERIFY2(after.threads <= held.threads, qPrintable(QStringLiteral("%1 threads more").arg(after.threads - held.threads)));
    QVERIFY2(after.files <= held.files, qPrintable(QStringLiteral("%1 open files more").arg(after.files - held.files)));
    QVERIFY2(growth < 12 << 20, qPrintable(QStringLiteral("%1 KiB more after %2 checks").arg(growth >> 10).arg(Checks)));
}

void TestUpdateCheck::overTls_data() {
    QTest::addColumn<bool>("trusted");
    QTest::newRow("a trusted certificate") << true;
    QTest::newRow("a certificate nobody vouches for") << false;
}

// The maker's web site is asked over TLS: the answer counts only from a site whose certificate
// checks out, and checks over TLS leave no memory behind either.
void TestUpdateCheck::overTls() {
    QFETCH(bool, trusted);
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS library");
    TSecureSite secure;
    QVERIFY(secure.isListening());
    SetProduct(false, 30, secure.Base());
    UpdateCheckOverride().timeout = 5s;
    std::optional<TTrustTestCertificate> trust;
    if (trusted)
        trust.emplace();
    QCOMPARE(FetchLatestVersion(), trusted ? QStringLiteral("1.4.2") : QStringLiteral("<unknown>"));
    QCOMPARE(secure.answered, trusted ? 1 : 0);
    if (!trusted)
        return;
    for (int i = 0; i < 5; ++i)
        FetchLatestVersion();
    const qint64 before = ResidentBytes();
    constexpr int Checks = 30;
    for (int i = 0; i < Checks; ++i)
        QCOMPARE(FetchLatestVersion(), QStringLiteral("1.4.2"));
    const qint64 growth = ResidentBytes() - before;
    QVERIFY2(growth < 12 << 20, qPrintable(QStringLiteral("%1 KiB more after %2 checks").arg(growth >> 10).arg(Checks)));
}

QUANTARA_UI_TEST_MAIN(TestUpdateCheck)
#include "updatecheck_test.moc"

// The update check against a web site served from a local socket.
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "frm_checkforupdate.h"
#include "productinfo.h"
#include "versionquery.h"
#include "windowfixture.h"

using namespace std::chrono_literals;

namespace {

// The client must request this path first. It is also entry 0 of TWebSite::Chain, so a test's
// first prepared reply answers it.
const QByteArray QueryPath = "/latestversion.asp?product=Quantara";

// Builds a raw HTTP/1.1 response whose reason phrase is always "X" and whose Content-Length comes
// from the body. Each extra header must end in CRLF, because the blank line follows them directly;
// for example, Reply(404, {}) gives "HTTP/1.1 404 X\r\nContent-Length: 0\r\n\r\n".
QByteArray Reply(int status, const QByteArray& body, const QByteArray& headers = {}) {
    return "HTTP/1.1 " + QByteArray::number(status) +
           " X\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + headers + "\r\n" + body;
}

QByteArray Ok(const QByteArray& body) {
    return Reply(200, body, "Content-Type: text/plain\r\n");
}

// A 302 with an empty body and the location passed as given, whether relative or absolute.
QByteArray Redirect(const QByteArray& location) {
    return Reply(302, {}, "Location: " + location + "\r\n");
}

// A web site on 127.0.0.1. The prepared replies answer the query and then the paths of
// Chain in turn (the client may send a request again, so they go by path, not by order);
// other paths are not found. It can also keep silent, or trickle a byte now and then.
class TWebSite : public QObject {
  public:
    // In Answer mode the site replies from replies. Silent records each request and writes
    // nothing. Trickle sends headers that promise 100000 bytes, then sends one byte every 20 ms.
    enum TMode { Answer, Silent, Trickle };

    // Listening on port 0 lets the system pick a free port, which Base reads back. Each accepted
    // socket becomes a child of the site, so destroying the site closes its connections.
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

    // Tests set these public fields before the query runs and read them afterwards.
    TMode mode = Answer;
    // Chain turns a request path into an index into replies: the query path takes replies[0], "/a"
    // takes replies[1], and so on. A path missing from Chain gives index -1, and an index past the
    // end of replies also falls back to the 404 default.
    static inline const QList<QByteArray> Chain = {QueryPath, "/a", "/b", "/c", "/d"};
    QList<QByteArray> replies;
    QList<QByteArray> requests;      // each request's head
    quint16 otherPort = 0;           // another site's, for redirects
    std::function<void()> onRequest; // runs when a request has arrived
    QTcpServer server;

  private:
    // Bytes are buffered per socket until a blank line ends the head, and any body is ignored.
    // Clearing the buffer after the head means a request split over several reads is recorded
    // once. onRequest runs before anything is written, so it sees the client still waiting.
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
        if (mode == Trickle) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
            // The timer is a child of the socket, so it stops only when the socket goes away.
            // Until then it keeps dripping bytes past any time-out.
            auto* drip = new QTimer(socket);
            connect(drip, &QTimer::timeout, socket, [socket] { socket->write("1"); });
            drip->start(20);
            return;
        }
        // The path is the second space-separated word of the request line. For example, "GET /a
        // HTTP/1.1" gives "/a", which is Chain index 1 and selects replies[1].
        QByteArray reply = replies.value(Chain.indexOf(head.split(' ').value(1)), Reply(404, {}));
        // The placeholders let data rows name this site's port or another site's port, since both
        // are only known once the servers listen.
        reply.replace("{port}", QByteArray::number(server.serverPort()));
        reply.replace("{other}", QByteArray::number(otherPort));
        socket->write(reply);
    }

    // One pending buffer per socket; the entries stay until the site is destroyed.
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

QByteArray RequestPath(const QByteArray& head) {
    return head.split(' ').value(1);
}

// A release or pre-release build of 2010-03-05, checked daysLater days after its build day,
// whose maker's web site is site.
void SetProduct(bool preRelease, int daysLater, const QString& site) {
    // Version 1.4 build 12 with a fixed compile time, so the dialog texts and day counts are
    // predictable.
    TProductInfo p;
    p.major = 1;
    p.minor = 4;
    p.build = 12;
    p.preRelease = preRelease;
    p.lastCompiled = QStringLiteral("2010-03-05 14:20:00");
    p.makerWebSite = site;
    ProductInfoOverride() = p;
    // The clock is set to noon UTC, daysLater calendar days after the build day. Because
    // lastCompiled is at 14:20, the time elapsed is 2 h 20 min short of daysLater full days; with
    // 8, that is 7 days 21 h 40 min.
    ProductClockOverride() = QDateTime(QDate(2010, 3, 5).addDays(daysLater), QTime(12, 0), Qt::UTC);
}

// Calls check with the update dialog once it shows (polling: the version query runs its own
// event loop first), and closes the dialog afterwards unless check did. The polling ends
// with the test, whose site owns it.
void WhenDialogShown(QObject* site, std::function<void(Tfrm_CheckForUpdate*)> check) {
    // The timer is a child of site, so if the dialog never shows, cleanup's site.reset() deletes
    // it.
    auto* poll = new QTimer(site);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, check] {
        // The dialog is found as the active modal widget. This means check runs inside the
        // dialog's own modal loop, before RunUpdateCheck returns.
        auto* dialog = qobject_cast<Tfrm_CheckForUpdate*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // Stopping first keeps a later timeout from calling check again while check is still
        // running, for example during a simulated click.
        poll->stop();
        poll->deleteLater();
        check(dialog);
        // Rejecting a dialog that check left open lets RunUpdateCheck return so the test can go
        // on.
        if (dialog->isVisible())
            dialog->reject();
    });
    poll->start(10);
}

} // namespace

// init and cleanup give each slot a fresh site and reset every override.
class TestUpdateCheck : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void cleanup();
    void reply_data();
    void reply();
    void failure_data();
    void failure();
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

  private:
    // init recreates the site and cleanup destroys it, so each test's requests and replies start
    // empty.
    std::unique_ptr<TWebSite> site;
    // The openUrl override collects the URLs the code under test asks to open here, instead of
    // opening them.
    QList<QUrl> opened;
};

void TestUpdateCheck::init() {
    site = std::make_unique<TWebSite>();
    QVERIFY(site->server.isListening());
    opened.clear();
    // A 500 ms time-out keeps the Silent and Trickle cases short, and failure checks that bound.
    UpdateCheckOverride().timeout = 500ms;
    UpdateCheckOverride().openUrl = [this](const QUrl& url) { opened.append(url); };
    // By default the product is a release build checked 30 days after its build day, against this
    // test's site.
    SetProduct(false, 30, site->Base());
}

void TestUpdateCheck::cleanup() {
    // Destroying the site also deletes any WhenDialogShown timer it still owns. Resetting the
    // overrides keeps one test's product, clock and time-out from reaching the next.
    site.reset();
    UpdateCheckOverride() = {};
    ProductInfoOverride().reset();
    ProductClockOverride().reset();
}

// Each row lists its replies in Chain order: the first answers the query, the next answers "/a",
// and so on.
void TestUpdateCheck::reply_data() {
    QTest::addColumn<QList<QByteArray>>("replies");
    QTest::addColumn<QString>("expected");

    using L = QList<QByteArray>;
    QTest::newRow("version") << L{Ok("1.4.2")} << "1.4.2";
    QTest::newRow("line end and blanks") << L{Ok("  1.4.2 \r\n")} << "1.4.2";
    QTest::newRow("markup is text") << L{Ok("<b>9</b>")} << "<b>9</b>";
    QTest::newRow("first line only") << L{Ok("2.0\n<a href=x>Get it</a>")} << "2.0";
    QTest::newRow("first line only, CR") << L{Ok("2.0\rmore")} << "2.0";
    // Sixty characters are expected to come back cut to their first 40.
    QTest::newRow("cut to 40") << L{Ok(QByteArray("1234567890").repeated(6))}
                               << QString("1234567890").repeated(4);
    // Cutting to 40 leaves 39 x's and a blank, and trimming then removes the blank, so the y never
    // shows.
    QTest::newRow("cut, then trimmed") << L{Ok(QByteArray(39, 'x') + "   y")} << QString(39, u'x');
    QTest::newRow("control and invisible characters") << L{Ok("\xEF\xBB\xBF"
                                                              "1.\x01"
                                                              "4\t.2\xE2\x80\xAE")}
                                                      << "1.4.2";
    QTest::newRow("UTF-8") << L{Ok("2.0 \xCE\xB2")} << QStringLiteral("2.0 \u03B2");
    // An empty body, like a blank first line, must give the "<unknown>" text.
    QTest::newRow("empty") << L{Ok("")} << "<unknown>";
    QTest::newRow("blank first line") << L{Ok(" \t \r\n1.4.2")} << "<unknown>";
    // A status other than 200 must give "<unknown>" even though the body holds a version.
    QTest::newRow("not found") << L{Reply(404, "1.4.2")} << "<unknown>";
    QTest::newRow("server error") << L{Reply(500, "1.4.2")} << "<unknown>";
    // The reply offers a cookie; reply() checks that no later request sends one back.
    QTest::newRow("redirect on the same site, cookie offered")
        << L{Reply(302, {}, "Location: /a\r\nSet-Cookie: id=1\r\n"), Ok("1.5")} << "1.5";
    // The chain runs query → /a → /b → /c, and /c answers 1.6, so three redirects are followed.
    // With one more hop to /d, the row expects "<unknown>".
    QTest::newRow("three redirects") << L{Redirect("/a"), Redirect("/b"), Redirect("/c"), Ok("1.6")} << "1.6";
    QTest::newRow("four redirects") << L{Redirect("/a"), Redirect("/b"), Redirect("/c"), Redirect("/d"),
                                         Ok("1.6")}
                                    << "<unknown>";
    // "localhost" names the same server under another host name, and the row expects its 6.6.6
    // answer to be refused.
    QTest::newRow("redirect to another host over http")
        << L{Redirect("http://localhost:{port}/a"), Ok("6.6.6")} << "<unknown>";
    // {other} becomes the second site's port, where 6.6.6 waits to be noticed if the redirect is
    // followed.
    QTest::newRow("redirect to another port")
        << L{Redirect("http://127.0.0.1:{other}" + QueryPath)} << "<unknown>";
    // A Location with a non-http scheme must not be followed.
    QTest::newRow("redirect to a file") << L{Redirect("file:///etc/hostname")} << "<unknown>";
}

void TestUpdateCheck::reply() {
    QFETCH(QList<QByteArray>, replies);
    QFETCH(QString, expected);
    // A second site that serves 6.6.6, so that following a redirect to it would show up in the
    // result.
    TWebSite other;
    other.replies = {Ok("6.6.6")};
    site->otherPort = other.server.serverPort();
    site->replies = replies;
    QCOMPARE(FetchLatestVersion(), expected);
    QVERIFY(!site->requests.isEmpty());
    QCOMPARE(RequestPath(site->requests.first()), QueryPath);
    // Every request is checked, including those made after a Set-Cookie was offered.
    for (const QByteArray& request : site->requests)
        QVERIFY(!request.contains("\r\nCookie:"));
}

void TestUpdateCheck::failure_data() {
    QTest::addColumn<int>("mode");
    // -1 stands for a closed listener, which no TMode covers.
    QTest::newRow("connection refused") << -1;
    QTest::newRow("never answers") << int(TWebSite::Silent);
    QTest::newRow("trickles without end") << int(TWebSite::Trickle);
}

void TestUpdateCheck::failure() {
    QFETCH(int, mode);
    site->replies = {Ok("1.4.2")};
    // Closing the listener before the query makes connections to the port fail.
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

void TestUpdateCheck::waitKeepsPainting() {
    // A widget that only counts its paint events.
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
    // This runs while the query waits for an answer. It records the count and asks for a repaint,
    // which can only be painted if the wait keeps processing events.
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
    QTest::newRow("markup") << QByteArray("<b>9</b>") << "<b>9</b>";
    // An empty body selects Silent, so the check times out and the dialog shows "<unknown>".
    QTest::newRow("no answer") << QByteArray() << "<unknown>";
}

void TestUpdateCheck::releaseBuild() {
    QFETCH(QByteArray, body);
    QFETCH(QString, latest);
    if (body.isEmpty())
        site->mode = TWebSite::Silent;
    site->replies = {Ok(body)};
    Qt::CursorShape cursorDuringRequest = Qt::ArrowCursor;
    // Records the override cursor while the request is pending; by the time the dialog shows, no
    // override cursor may remain.
    site->onRequest = [&] {
        if (const QCursor* c = QApplication::overrideCursor())
            cursorDuringRequest = c->shape();
    };
    bool shown = false;
    WhenDialogShown(site.get(), [&](Tfrm_CheckForUpdate* d) {
        shown = true;
        QCOMPARE(d->windowTitle(), QStringLiteral("Check For Update"));
        QCOMPARE(d->lab_1->text(), "This version of Quantara was released on " + GetBuildDateText() + ".");
        QVERIFY(d->lab_1->font().bold());
        QCOMPARE(d->lab_2->text(), "You are using version: 1.4\nLatest version available: " + latest);
        // All three labels must use plain text, so a reply with markup appears as typed.
        for (const QLabel* label : {d->lab_1, d->lab_2, d->lab_3})
            QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(d->lab_3->text(), site->Base());
        // The address label shows the maker's site drawn in the palette's link colour.
        QCOMPARE(d->lab_3->palette().color(QPalette::WindowText), d->palette().color(QPalette::Link));
        QVERIFY(!d->ShowsStopIcon());
        QCOMPARE(d->cmd_OK->text(), QStringLiteral("&Download"));
        QCOMPARE(d->cmd_Cancel->text(), QStringLiteral("&Close"));
        QVERIFY(!d->cmd_Help->isVisible());
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    });
    RunUpdateCheck(nullptr);
    QVERIFY(shown);
    // A single request, so the dialog is not shown after a second query.
    QCOMPARE(site->requests.size(), 1);
    QCOMPARE(cursorDuringRequest, Qt::WaitCursor);
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

void TestUpdateCheck::closing_data() {
    QTest::addColumn<bool>("preRelease");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("opens");
    // Download, Enter and a click on the address must all open the download page under the site,
    // and a pre-release build opens a different page. Close and Esc open nothing.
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
    // The expected URL is the site's base plus the row's path; an empty path means no URL may be
    // opened.
    const QList<QUrl> expected = opens.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(site->Base() + opens)};
    QCOMPARE(opened, expected);
}

void TestUpdateCheck::preReleaseMakesNoRequest_data() {
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("stop");
    // Both rows are pre-release builds: at 7 days the dialog shows the information icon, and at 8
    // days the stop icon.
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
    // A pre-release build shows its beta text without asking the site.
    QVERIFY(site->requests.isEmpty());
}

void TestUpdateCheck::startupReminder_data() {
    QTest::addColumn<bool>("preRelease");
    QTest::addColumn<int>("days");
    QTest::addColumn<bool>("reminds");
    // Only a pre-release build 8 days after its build day reminds at start-up; a release build a
    // year old does not. No row may send a request or open a URL.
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
        // Building the fixture is what may show the reminder, and the 200 ms wait gives the 10 ms
        // poll time to find it before the fixture is destroyed.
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
    // The action must run the whole check through to a dialog that shows the fetched version.
    fixture.W().Actions().act_Help_CheckForUpdate->trigger();
    QVERIFY(shownText.endsWith(QStringLiteral("Latest version available: 1.4.2")));
}

QUANTARA_UI_TEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"

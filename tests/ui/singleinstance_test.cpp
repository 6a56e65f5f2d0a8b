// One instance per user: the second start signals the first; other users and locks left
// by dead processes are no obstacle.
#include <QAbstractEventDispatcher>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "singleinstance.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A connection to the instance's socket, as any program of the user can open one.
class TClient {
public:
    explicit TClient(const QString& path) {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        connected = fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~TClient() {
        if (fd >= 0) ::close(fd);
    }
    TClient(const TClient&) = delete;
    TClient& operator=(const TClient&) = delete;

    // False once the other side has closed the connection.
    bool Send(const QByteArray& data) { return ::send(fd, data.constData(), static_cast<std::size_t>(data.size()), MSG_NOSIGNAL) >= 0 || errno == EAGAIN; }
    // True once the other side has closed the connection.
    bool Closed() {
        char c;
        const ssize_t n = ::recv(fd, &c, 1, MSG_DONTWAIT);
        return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }

    int fd = -1;
    bool connected = false;
};

// The highest file descriptor open.
int HighestFile() {
    int highest = 0;
    for (const QString& name : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        highest = std::max(highest, name.toInt());
    return highest;
}

int OpenFiles() {
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
}

} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondStartSignalsTheFirst();
    void otherUsersAreIndependent();
    void staleLockIsTakenOver();
    void lockHeldByAnotherProgram();
    void nobodyListening();
    void aConnectionReadsOneShortLine_data();
    void aConnectionReadsOneShortLine();
    void idleConnectionsAreFewAndEnd();
    void runningOutOfFilesDoesNotSpin();
};

void TestSingleInstance::secondStartSignalsTheFirst() {
    QTemporaryDir dir;
    const QString server = dir.filePath(QStringLiteral("sock"));
    TSingleInstance first(dir.path(), server);
    QVERIFY(first.TryBecomePrimary());
    QSignalSpy activated(&first, &TSingleInstance::activateRequested);

    TSingleInstance second(dir.path(), server);
    QVERIFY(!second.TryBecomePrimary());
    QVERIFY(second.SignalPrimary());
    QTRY_COMPARE(activated.count(), 1);
    QVERIFY(second.SignalPrimary());
    QTRY_COMPARE(activated.count(), 2);

    QSignalSpy quick(&first, &TSingleInstance::quickConvertRequested);
    QVERIFY(second.SignalPrimary(TSingleInstance::TRequest::QuickConvert));
    QTRY_COMPARE(quick.count(), 1);
    QCOMPARE(activated.count(), 2);

    // A phrase reaches the first start whole, blanks, line breaks and all.
    QSignalSpy convert(&first, &TSingleInstance::convertRequested);
    const QString phrase = QStringLiteral("6\u20322\u2033 to cm\nactivate");
    QVERIFY(second.SignalConvert(phrase, QStringLiteral("Volume - Dry")));
    QTRY_COMPARE(convert.count(), 1);
    QCOMPARE(convert[0][0].toString(), phrase);
    QCOMPARE(convert[0][1].toString(), QStringLiteral("Volume - Dry"));
    QVERIFY(second.SignalConvert(QStringLiteral("5 mi to km"), QString()));
    QTRY_COMPARE(convert.count(), 2);
    QCOMPARE(convert[1][1].toString(), QString());
    // A phrase longer than the words field takes arrives as the field would take it.
    const QString endless = QStringLiteral("\u00B0").repeated(5000);
    QVERIFY(second.SignalConvert(endless, endless));
    QTRY_COMPARE(convert.count(), 3);
    QCOMPARE(convert[2][0].toString(), endless.left(1024));
    QCOMPARE(convert[2][1].toString(), endless.left(100));
    QCOMPARE(activated.count(), 2);
}

void TestSingleInstance::otherUsersAreIndependent() {
    QTemporaryDir mine, theirs;
    TSingleInstance me(mine.path(), mine.filePath(QStringLiteral("sock")));
    TSingleInstance them(theirs.path(), theirs.filePath(QStringLiteral("sock")));
    QVERIFY(me.TryBecomePrimary());
    QVERIFY(them.TryBecomePrimary());
    QSignalSpy mySpy(&me, &TSingleInstance::activateRequested);
    TSingleInstance theirSecond(theirs.path(), theirs.filePath(QStringLiteral("sock")));
    QVERIFY(!theirSecond.TryBecomePrimary());
    QVERIFY(theirSecond.SignalPrimary());
    QTest::qWait(50);
    QCOMPARE(mySpy.count(), 0);
}

void TestSingleInstance::staleLockIsTakenOver() {
    QTemporaryDir dir;
    // The layout QLockFile writes: process id, program name, host name.
    QFile lock(dir.filePath(QStringLiteral("quantara.lock")));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write("2147483000\nquantara\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    lock.close();
    QFile socket(dir.filePath(QStringLiteral("sock")));
    QVERIFY(socket.open(QIODevice::WriteOnly)); // a socket file left behind
    socket.close();

    TSingleInstance instance(dir.path(), dir.filePath(QStringLiteral("sock")));
    QVERIFY(instance.TryBecomePrimary());
    QSignalSpy activated(&instance, &TSingleInstance::activateRequested);
    TSingleInstance second(dir.path(), dir.filePath(QStringLiteral("sock")));
    QVERIFY(second.SignalPrimary());
    QTRY_COMPARE(activated.count(), 1);
}

// A lock held in the system's sense, as QLockFile holds it too, keeps the start second until
// it is released.
void TestSingleInstance::lockHeldByAnotherProgram() {
    QTemporaryDir dir;
    QLockFile other(dir.filePath(QStringLiteral("quantara.lock")));
    QVERIFY(other.tryLock(0));
    TSingleInstance blocked(dir.path(), dir.filePath(QStringLiteral("sock")));
    QVERIFY(!blocked.TryBecomePrimary());
    other.unlock();
    TSingleInstance after(dir.path(), dir.filePath(QStringLiteral("sock")));
    QVERIFY(after.TryBecomePrimary());
}

void TestSingleInstance::nobodyListening() {
    QTemporaryDir dir;
    TSingleInstance lonely(dir.path(), dir.filePath(QStringLiteral("sock")));
    QVERIFY(!lonely.SignalPrimary());
}

// Whatever a connection sends, the instance reads one short line of it and closes it; a
// connection that sends no whole line is closed after a while. Neither memory nor time goes
// on a connection that never ends its line.
void TestSingleInstance::aConnectionReadsOneShortLine_data() {
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("more"); // sent again and again while the connection lasts
    QTest::addColumn<int>("activations");
    QTest::newRow("a request") << QByteArray("activate\n") << QByteArray() << 1;
    QTest::newRow("with a CR LF") << QByteArray("activate\r\n") << QByteArray() << 1;
    QTest::newRow("two requests, one read") << QByteArray("activate\nactivate\n") << QByteArray() << 1;
    QTest::newRow("a request, then an endless line") << QByteArray("activate\n") << QByteArray(4096, 'x') << 1;
    QTest::newRow("an endless line") << QByteArray() << QByteArray(4096, 'x') << 0;
    QTest::newRow("a request after an unknown line") << QByteArray(100, 'x') + "\nactivate\n" << QByteArray() << 0;
    QTest::newRow("no line end") << QByteArray("activate") << QByteArray() << 0;
    QTest::newRow("nothing") << QByteArray() << QByteArray() << 0;
}

void TestSingleInstance::aConnectionReadsOneShortLine() {
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, more);
    QFETCH(int, activations);
    QTemporaryDir dir;
    const QString server = dir.filePath(QStringLiteral("sock"));
    TSingleInstance primary(dir.path(), server);
    QVERIFY(primary.TryBecomePrimary());
    QSignalSpy activated(&primary, &TSingleInstance::activateRequested);

    TClient client(server);
    QVERIFY(client.connected);
    QVERIFY(client.Send(first));
    qint64 sent = first.size();
    bool closed = false;
    // The connection ends within a few seconds; the bound on the rounds only ends a test
    // that fails.
    for (int round = 0; round < 1000 && !closed; ++round) {
        if (!more.isEmpty() && client.Send(more)) sent += more.size();
        QTest::qWait(10);
        closed = client.Closed() || (!more.isEmpty() && !client.Send({}));
    }
    QVERIFY(closed);
    QVERIFY2(sent < (1 << 20), qPrintable(QString::number(sent)));
    QCOMPARE(activated.count(), activations);
    // The next start is heard as ever.
    TSingleInstance second(dir.path(), server);
    QVERIFY(second.SignalPrimary());
    QTRY_COMPARE(activated.count(), activations + 1);
}

// Connections that send nothing hold few files and not for long, and do not keep a start
// from being heard.
void TestSingleInstance::idleConnectionsAreFewAndEnd() {
    QTemporaryDir dir;
    const QString server = dir.filePath(QStringLiteral("sock"));
    TSingleInstance primary(dir.path(), server);
    QVERIFY(primary.TryBecomePrimary());
    QSignalSpy activated(&primary, &TSingleInstance::activateRequested);
    const int before = OpenFiles();
    constexpr int Clients = 40;
    std::vector<std::unique_ptr<TClient>> clients;
    for (int i = 0; i < Clients; ++i) {
        clients.push_back(std::make_unique<TClient>(server));
        QVERIFY(clients.back()->connected);
        QTest::qWait(1);
    }
    QTest::qWait(50);
    const int held = OpenFiles() - before - Clients;
    QVERIFY2(held <= 8, qPrintable(QString::number(held)));

    TSingleInstance second(dir.path(), server);
    QVERIFY(second.SignalPrimary());
    QTRY_COMPARE(activated.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(OpenFiles() - before, Clients, 10000);
    for (const auto& client : clients) QVERIFY(client->Closed());
}

// With no file descriptor left, a waiting connection cannot be taken; the instance waits
// for it instead of trying again and again, and takes it once it can.
void TestSingleInstance::runningOutOfFilesDoesNotSpin() {
    QTemporaryDir dir;
    const QString server = dir.filePath(QStringLiteral("sock"));
    TSingleInstance primary(dir.path(), server);
    QVERIFY(primary.TryBecomePrimary());
    QSignalSpy activated(&primary, &TSingleInstance::activateRequested);
    TClient client(server);
    QVERIFY(client.connected);
    QVERIFY(client.Send("activate\n"));

    // Every descriptor below the limit taken, the lowest free ones by files of no use.
    rlimit saved{};
    QVERIFY(::getrlimit(RLIMIT_NOFILE, &saved) == 0);
    rlimit tight = saved;
    tight.rlim_cur = static_cast<rlim_t>(HighestFile() + 1);
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &tight) == 0);
    std::vector<int> fillers;
    for (int fd; fillers.size() < 100000 && (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) fillers.push_back(fd);
    int wakes = 0;
    const QMetaObject::Connection counting =
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, this, [&wakes] { ++wakes; });
    QTest::qWait(300);
    disconnect(counting);
    for (const int fd : fillers) ::close(fd);
    QVERIFY(::setrlimit(RLIMIT_NOFILE, &saved) == 0);
    // Waiting takes a few dozen wake-ups; spinning takes thousands.
    QVERIFY2(wakes < 200, qPrintable(QString::number(wakes)));
    QCOMPARE(activated.count(), 0);
    QTRY_COMPARE(activated.count(), 1);
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "singleinstance_test.moc"

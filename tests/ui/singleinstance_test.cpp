// One instance per user: the second start signals the first; other users and locks left
// by dead processes are no obstacle.
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "singleinstance.h"

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondStartSignalsTheFirst();
    void otherUsersAreIndependent();
    void staleLockIsTakenOver();
    void lockHeldByAnotherProgram();
    void nobodyListening();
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

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "singleinstance_test.moc"

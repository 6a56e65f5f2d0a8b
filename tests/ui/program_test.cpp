// The program itself, started as a process: one instance per user, and an orderly end with
// saved settings when the system asks it to quit.
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <thread>
#include <vector>
#include <unistd.h>
#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

#include "idlepriority.h"
#include "sessionbus.h"

class TestProgram : public QObject {
    Q_OBJECT
private slots:
    void init();
    void secondStartEndsAtOnceAndWritesNothing();
    void printedOptions_data();
    void printedOptions();
    void signalsEndWithSavedSettings_data();
    void signalsEndWithSavedSettings();
    void aSignalEndsAtOnceWhenTheSaveFails();
    void workAheadIdlesOnlyWithACoreToSpare_data();
    void workAheadIdlesOnlyWithACoreToSpare();
    void workAheadIdlesAsItSays();
    void sessionBusHiddenOnlyWhereNoneCanBeFound_data();
    void sessionBusHiddenOnlyWhereNoneCanBeFound();
    void sessionBusAddressRestored();

private:
    QProcessEnvironment Environment() const;
    bool StartFirst(QProcess& p);
    QStringList SettingsFiles() const;

    std::unique_ptr<QTemporaryDir> m_home;
};

void TestProgram::init() { m_home = std::make_unique<QTemporaryDir>(); }

QProcessEnvironment TestProgram::Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), m_home->path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->filePath(QStringLiteral("config")));
    // QTemporaryDir makes the folder private, as a runtime folder must be.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home->path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

QStringList TestProgram::SettingsFiles() const {
    QStringList files;
    QDirIterator it(m_home->filePath(QStringLiteral("config")), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files.append(it.next());
    return files;
}

// Starts the first instance and waits until it listens for a second one.
bool TestProgram::StartFirst(QProcess& p) {
    p.setProcessEnvironment(Environment());
    p.start(QStringLiteral(QUANTARA_EXE), {});
    if (!p.waitForStarted()) return false;
    const QString socket = m_home->filePath(QStringLiteral("Quantara-%1").arg(::getuid()));
    for (int i = 0; i < 200 && !QFile::exists(socket); ++i) QTest::qWait(50);
    // Listening comes before the window is built; give the start-up time to finish.
    QTest::qWait(300);
    return QFile::exists(socket) && p.state() == QProcess::Running;
}

void TestProgram::secondStartEndsAtOnceAndWritesNothing() {
    QProcess first;
    QVERIFY(StartFirst(first));

    QProcess second;
    second.setProcessEnvironment(Environment());
    second.start(QStringLiteral(QUANTARA_EXE), {});
    QVERIFY(second.waitForFinished(10000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY2(SettingsFiles().isEmpty(), qPrintable(SettingsFiles().join(' ')));
    QCOMPARE(first.state(), QProcess::Running);

    first.terminate();
    QVERIFY(first.waitForFinished(10000));
}

void TestProgram::printedOptions_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("locale"); // LANG; empty: as the tests run
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: quantara [--quick | --convert PHRASE [--category CATEGORY]]"
                          << "" << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "Quantara 1." << "" << "";
    QTest::newRow("unknown") << QStringList{"--quik"} << 2 << "" << "quantara: unknown option --quik" << "";
    QTest::newRow("help in German") << QStringList{"--help"} << 0 << "Aufruf: quantara [--quick | --convert AUSDRUCK"
                                    << "" << "de_DE.UTF-8";
    QTest::newRow("help in Spanish") << QStringList{"-h"} << 0 << "Uso: quantara [--quick | --convert EXPRESIÓN"
                                     << "" << "es_ES.UTF-8";
    QTest::newRow("unknown in French") << QStringList{"--Quick"} << 2 << ""
                                       << "quantara : option inconnue --Quick\nUtilisation : quantara" << "fr_FR.UTF-8";
    QTest::newRow("update-rates with another in German") << QStringList{"--update-rates", "--quick"} << 2 << ""
                                                         << "quantara: --update-rates nimmt keine weitere Option an\n"
                                                            "Aufruf: quantara"
                                                         << "de_DE.UTF-8";
}

// Answered without a window and without touching the running instance or the settings.
void TestProgram::printedOptions() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, locale);
    QProcess p;
    QProcessEnvironment env = Environment();
    if (!locale.isEmpty()) {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) env.remove(QLatin1String(name));
        env.insert(QStringLiteral("LANG"), locale);
    }
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QUANTARA_EXE), args);
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), status);
    const QString printed = QString::fromUtf8(p.readAllStandardOutput());
    const QString complaint = QString::fromUtf8(p.readAllStandardError());
    if (!out.isEmpty()) QVERIFY2(printed.startsWith(out), qPrintable(printed));
    if (!err.isEmpty()) QVERIFY2(complaint.startsWith(err), qPrintable(complaint));
    QVERIFY(SettingsFiles().isEmpty());
}

void TestProgram::signalsEndWithSavedSettings_data() {
    QTest::addColumn<int>("sig");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
}

void TestProgram::signalsEndWithSavedSettings() {
    QFETCH(int, sig);
    QProcess p;
    QVERIFY(StartFirst(p));
    QVERIFY(SettingsFiles().isEmpty());
    ::kill(static_cast<pid_t>(p.processId()), sig);
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);
    const QStringList files = SettingsFiles();
    QCOMPARE(files.size(), qsizetype(1));
    QFile settings(files.front());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(settings.readAll().contains("ActiveCategory=Acceleration"));
}

// Asked by the system to end, the program may not wait for an answer to a message box: a
// failed save is only written to stderr.
void TestProgram::aSignalEndsAtOnceWhenTheSaveFails() {
    // A folder in the settings file's place can be neither read nor replaced.
    QVERIFY(QDir().mkpath(m_home->filePath(QStringLiteral("config/Quantara/Quantara.conf"))));
    QProcess p;
    QVERIFY(StartFirst(p));
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    const bool ended = p.waitForFinished(10000);
    if (!ended) {
        p.kill();
        p.waitForFinished();
    }
    QVERIFY(ended);
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QVERIFY(p.readAllStandardError().contains("could not be saved"));
}

// The start-up's worker thread steps aside only where another core is free for it.
void TestProgram::workAheadIdlesOnlyWithACoreToSpare_data() {
    QTest::addColumn<double>("load");
    QTest::addColumn<long>("cores");
    QTest::addColumn<bool>("idle");
    QTest::newRow("one core, idle machine") << 0.0 << 1L << false;
    QTest::newRow("two cores, quiet") << 0.4 << 2L << true;
    QTest::newRow("two cores, one busy") << 1.0 << 2L << false;
    QTest::newRow("eight cores, six busy") << 6.2 << 8L << true;
    QTest::newRow("eight cores, seven busy") << 7.0 << 8L << false;
    QTest::newRow("overloaded") << 40.0 << 8L << false;
    QTest::newRow("cores unknown") << 0.0 << -1L << false;
}

void TestProgram::workAheadIdlesOnlyWithACoreToSpare() {
    QFETCH(double, load);
    QFETCH(long, cores);
    QFETCH(bool, idle);
    QCOMPARE(IdlePriorityFits(load, cores), idle);
}

// Only the calling thread changes, and only when it says so.
void TestProgram::workAheadIdlesAsItSays() {
#ifdef __linux__
    bool changed = false;
    int policy = -1;
    std::thread([&] {
        changed = RunAtIdlePriority();
        sched_param param{};
        pthread_getschedparam(pthread_self(), &policy, &param);
    }).join();
    QCOMPARE(policy, changed ? SCHED_IDLE : SCHED_OTHER);
    sched_param param{};
    int own = -1;
    pthread_getschedparam(pthread_self(), &own, &param);
    QCOMPARE(own, SCHED_OTHER);
#else
    QSKIP("Thread priorities are set on Linux only");
#endif
}

// No D-Bus helper is started where the session has no bus (whether the helper is installed or
// not): it would stay running after the program.
void TestProgram::sessionBusHiddenOnlyWhereNoneCanBeFound_data() {
    QTest::addColumn<bool>("address");
    QTest::addColumn<bool>("runtimeBus");
    QTest::addColumn<bool>("x11");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("nothing to find") << false << false << true << true;
    QTest::newRow("address given") << true << false << true << false;
    QTest::newRow("bus in the runtime folder") << false << true << true << false;
    QTest::newRow("no X display: no helper is started") << false << false << false << false;
}

void TestProgram::sessionBusHiddenOnlyWhereNoneCanBeFound() {
    QFETCH(bool, address);
    QFETCH(bool, runtimeBus);
    QFETCH(bool, x11);
    QFETCH(bool, hidden);
    QCOMPARE(SessionBusUnreachable(address, runtimeBus, x11), hidden);
}

// The address is named for the guard's life and taken out for programs started meanwhile;
// the guard's end leaves the environment as the session gave it. A given address is never
// touched.
void TestProgram::sessionBusAddressRestored() {
#ifdef __linux__
    struct TKept {
        const char* name;
        bool set;
        QByteArray value;
    };
    std::vector<TKept> kept;
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "XDG_RUNTIME_DIR"})
        kept.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)});
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DISPLAY", ":99");
    qputenv("XDG_RUNTIME_DIR", m_home->path().toLocal8Bit());
    {
        TSessionBusGuard bus;
        QVERIFY(bus.Hidden());
        QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray(UnreachableBusAddress));
        {
            const TSessionEnvironment child;
            QVERIFY(!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
        }
        QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray(UnreachableBusAddress));
        bus.Restore();
        QVERIFY(!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
        {
            const TSessionEnvironment child;
        } // nothing to take out, nothing to put back
        QVERIFY(!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));
    }
    {
        TSessionBusGuard bus;
        QVERIFY(bus.Hidden());
    } // its end restores too
    QVERIFY(!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"));

    QFile socket(m_home->filePath(QStringLiteral("bus")));
    QVERIFY(socket.open(QIODevice::WriteOnly));
    socket.close();
    QVERIFY(!TSessionBusGuard().Hidden());
    QVERIFY(socket.remove());

    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus");
    {
        TSessionBusGuard bus;
        QVERIFY(!bus.Hidden());
        const TSessionEnvironment child;
        QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("unix:path=/run/user/1000/bus"));
    }
    QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("unix:path=/run/user/1000/bus"));

    for (const TKept& k : kept) {
        if (k.set) qputenv(k.name, k.value);
        else qunsetenv(k.name);
    }
#else
    QSKIP("The session bus is looked for this way on Linux only");
#endif
}

QTEST_GUILESS_MAIN(TestProgram)
#include "program_test.moc"

// The program itself, started as a process: one instance per user, and an orderly end with
// saved settings when the system asks it to quit.
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <unistd.h>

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
    QTest::newRow("help") << QStringList{"--help"} << 0 << "Usage: quantara [--quick]" << "";
    QTest::newRow("version") << QStringList{"--version"} << 0 << "Quantara 1." << "";
    QTest::newRow("unknown") << QStringList{"--quik"} << 2 << "" << "quantara: unknown option --quik";
}

// Answered without a window and without touching the running instance or the settings.
void TestProgram::printedOptions() {
    QFETCH(QStringList, args);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess p;
    p.setProcessEnvironment(Environment());
    p.start(QStringLiteral(QUANTARA_EXE), args);
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), status);
    if (!out.isEmpty()) QVERIFY(QString::fromUtf8(p.readAllStandardOutput()).startsWith(out));
    if (!err.isEmpty()) QVERIFY(QString::fromUtf8(p.readAllStandardError()).startsWith(err));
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

QTEST_GUILESS_MAIN(TestProgram)
#include "tst_program.moc"

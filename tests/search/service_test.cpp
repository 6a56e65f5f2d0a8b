// The search service as GNOME Shell and KRunner ask it: over a session bus of the test's own
// (on_private_bus.sh), started by the bus on the first call, with a settings file that holds
// custom units.
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "qsettingsstore.h"
#include "service.h"

namespace {

QString Typed(const char* s) { return QString::fromUtf8(s); }

} // namespace

class TSearchServiceTest : public QObject {
    Q_OBJECT

private:
    // Rates of 11 Dec 2026 kept in the settings folder, as the window keeps them.
    void KeepRates() {
        QFile rates(QFileInfo(SettingsPath()).absolutePath() + QStringLiteral("/exchangerates.xml"));
        QVERIFY(rates.open(QIODevice::WriteOnly));
        rates.write("<gesmes:Envelope><Cube><Cube time='2026-12-11'><Cube currency='USD' rate='1.0921'/>"
                    "<Cube currency='GBP' rate='0.86053'/></Cube></Cube></gesmes:Envelope>");
    }

    QDBusInterface Shell() {
        return QDBusInterface(QStringLiteral(SEARCH_BUS_NAME), QStringLiteral(SEARCH_SHELL_PATH),
                              QStringLiteral("org.gnome.Shell.SearchProvider2"));
    }
    QDBusInterface Runner() {
        return QDBusInterface(QStringLiteral(SEARCH_BUS_NAME), QStringLiteral("/runner"), QStringLiteral("org.kde.krunner1"));
    }

    // GNOME Shell's way: the words split at blanks, then the details of every id.
    QList<QVariantMap> ShellAsk(const QString& typed) {
        QDBusInterface shell = Shell();
        const QDBusReply<QStringList> ids =
            shell.call(QStringLiteral("GetInitialResultSet"), typed.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        if (!ids.isValid()) {
            qWarning() << ids.error();
            return {};
        }
        if (ids.value().isEmpty()) return {};
        const QDBusReply<QList<QVariantMap>> metas = shell.call(QStringLiteral("GetResultMetas"), ids.value());
        if (!metas.isValid()) qWarning() << metas.error();
        return metas.value();
    }

    TRunnerMatches RunnerAsk(const QString& typed) {
        QDBusInterface runner = Runner();
        const QDBusReply<TRunnerMatches> matches = runner.call(QStringLiteral("Match"), typed);
        if (!matches.isValid()) qWarning() << matches.error();
        return matches.value();
    }

    static QString SettingsPath() { return QString::fromStdString(UserSettingsLocation()); }

    // Writes the user's settings as the program stores them: a custom unit in "Length" and a
    // custom category "Kitchen" whose units share names with "Volume".
    static void WriteSettings(bool withGill) {
        QDir().mkpath(QFileInfo(SettingsPath()).absolutePath());
        TSettingsFileStore store(SettingsPath().toStdString());
        store.WriteInteger("Categories/Custom", "Count", 1);
        store.WriteString("Categories/Custom", "001", "Kitchen");
        store.WriteInteger("Categories/Data/Length", "CustomCount", 1);
        store.WriteString("Categories/Data/Length", "Custom001Name", "span");
        store.WriteString("Categories/Data/Length", "Custom001Data", "4.37445319335083");
        store.WriteString("Categories/Data/Length", "Custom001Based", "meter");
        store.WriteInteger("Categories/Data/Kitchen", "CustomCount", withGill ? 3 : 2);
        store.WriteString("Categories/Data/Kitchen", "Custom001Name", "pint");
        store.WriteString("Categories/Data/Kitchen", "Custom001Data", "1");
        store.WriteString("Categories/Data/Kitchen", "Custom002Name", "cup");
        store.WriteString("Categories/Data/Kitchen", "Custom002Data", "2");
        store.WriteString("Categories/Data/Kitchen", "Custom002Based", "pint");
        if (withGill) {
            store.WriteString("Categories/Data/Kitchen", "Custom003Name", "noggin");
            store.WriteString("Categories/Data/Kitchen", "Custom003Data", "4");
            store.WriteString("Categories/Data/Kitchen", "Custom003Based", "pint");
        }
        QVERIFY(store.Flush());
    }

    static QStringList Recorded() {
        QFile f(qEnvironmentVariable("QUANTARA_SEARCH_RECORD"));
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase() {
        QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run through on_private_bus.sh");
        RegisterSearchTypes();
        WriteSettings(false);
    }

    // Started by hand with a short idle time, the service ends by itself once nobody asks.
    void endsWhenIdle() {
        QProcess service;
        service.start(QStringLiteral(SEARCH_SERVICE_EXE), {QStringLiteral("--idle-seconds"), QStringLiteral("1")});
        QVERIFY(service.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(
            QDBusConnection::sessionBus().interface()->isServiceRegistered(QStringLiteral(SEARCH_BUS_NAME)).value(), 10000);
        QVERIFY(service.waitForFinished(30000));
        QCOMPARE(service.exitStatus(), QProcess::NormalExit);
        QCOMPARE(service.exitCode(), 0);
    }

    void shellAnswersAConversion() {
        const QList<QVariantMap> metas = ShellAsk(Typed("5 mi to km"));
        QCOMPARE(metas.size(), 1);
        QCOMPARE(metas[0].value(QStringLiteral("name")).toString(), Typed("5 mile = 8.04672 kilometer"));
        QCOMPARE(metas[0].value(QStringLiteral("description")).toString(), Typed("Length: mile to kilometer"));
        QCOMPARE(metas[0].value(QStringLiteral("gicon")).toString(), QStringLiteral(SEARCH_APP_ID));
        QVERIFY(!metas[0].value(QStringLiteral("id")).toString().isEmpty());
    }

    // The same reader as the words field: what it puts together is named as it was typed.
    void answersAsTheWordsFieldReads_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::newRow("mixed answer") << Typed("188 cm to ft in") << Typed("188 centimeter = 6 ft 2.015748031 in");
        QTest::newRow("feet and inches") << Typed("6'2\" to cm") << Typed("6'2\" = 187.96 centimeter");
        QTest::newRow("a prefix the catalogue lacks") << Typed("1 GPa to psi") << Typed("1 GPa = 145037.7377 psi");
        QTest::newRow("a question") << Typed("how many cm in 5 inches") << Typed("5 inch = 12.7 centimeter");
        QTest::newRow("case ignored") << Typed("20 c to f") << Typed("20 Celsius = 68 Fahrenheit");
    }
    void answersAsTheWordsFieldReads() {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        const TRunnerMatches matches = RunnerAsk(typed);
        QCOMPARE(matches.size(), 1);
        QCOMPARE(matches[0].text, answer);
    }

    void runnerAnswersAConversion() {
        const TRunnerMatches matches = RunnerAsk(Typed("100 °F in °C"));
        QCOMPARE(matches.size(), 1);
        QCOMPARE(matches[0].text, Typed("100 Fahrenheit = 37.77777778 Celsius"));
        QCOMPARE(matches[0].properties.value(QStringLiteral("subtext")).toString(),
                 Typed("Temperature: Fahrenheit to Celsius"));
        QCOMPARE(matches[0].iconName, QStringLiteral(SEARCH_APP_ID));
        QDBusInterface runner = Runner();
        const QDBusReply<TRunnerActions> actions = runner.call(QStringLiteral("Actions"));
        QVERIFY(actions.isValid());
        QStringList names;
        for (const TRunnerAction& a : actions.value()) names << a.text;
        QCOMPARE(names, (QStringList{QStringLiteral("Copy"), QStringLiteral("Open in Quantara")}));
    }

    // A custom unit from the stored settings, and a phrase that reads in a built-in and in a
    // custom category: each reading is an answer that names its category.
    void customUnitsAndSeveralReadings() {
        const QList<QVariantMap> span = ShellAsk(Typed("2 span to in"));
        QCOMPARE(span.size(), 1);
        QCOMPARE(span[0].value(QStringLiteral("name")).toString(), Typed("2 span = 18 inch"));

        const TRunnerMatches pints = RunnerAsk(Typed("1 pint to cup"));
        QCOMPARE(pints.size(), 2);
        QStringList read;
        for (const TRunnerMatch& m : pints) read << m.properties.value(QStringLiteral("subtext")).toString();
        read.sort();
        QCOMPARE(read, (QStringList{Typed("Kitchen: pint to cup"), Typed("Volume: pint to cup")}));
        QCOMPARE(ShellAsk(Typed("1 pint to cup")).size(), 2);
    }

    // What does not read as a conversion with a unit to convert to gets no answer.
    void noAnswerForOtherText_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a program") << Typed("firefox");
        QTest::newRow("words") << Typed("how are you");
        QTest::newRow("a number") << Typed("42");
        QTest::newRow("a sum") << Typed("2+2");
        QTest::newRow("units that share nothing") << Typed("5 kg to km");
        QTest::newRow("a misspelt unit") << Typed("5 mlies to km");
        QTest::newRow("blanks") << Typed("   ");
        QTest::newRow("control characters") << Typed("5 mi\x01 to km\x1b[2J");
        QTest::newRow("long") << QString(10000, QLatin1Char('m'));
        QTest::newRow("long phrase") << Typed("5 mi to km ") + QString(10000, QLatin1Char('x'));
    }
    void noAnswerForOtherText() {
        QFETCH(QString, typed);
        QCOMPARE(RunnerAsk(typed).size(), 0);
        QCOMPARE(ShellAsk(typed).size(), 0);
    }

    // Run in German (search_service_test_de): German words are read besides the English ones,
    // and the answer, its reading and the runner's actions are in German.
    void inTheUsersLanguage() {
        if (!QLocale::system().name().startsWith(QLatin1String("de"))) QSKIP("run in German by search_service_test_de");
        const TRunnerMatches matches = RunnerAsk(Typed("5 Meilen in km"));
        QCOMPARE(matches.size(), 1);
        QCOMPARE(matches[0].text, Typed("5 Meile = 8,04672 Kilometer"));
        QCOMPARE(matches[0].properties.value(QStringLiteral("subtext")).toString(), Typed("L\u00e4nge: Meile in Kilometer"));
        QCOMPARE(RunnerAsk(Typed("5 mi to km")).size(), 1);
        QDBusInterface runner = Runner();
        const QDBusReply<TRunnerActions> actions = runner.call(QStringLiteral("Actions"));
        QVERIFY(actions.isValid());
        QCOMPARE(actions.value().value(0).text, Typed("Kopieren"));
        // The rates' day and source too.
        KeepRates();
        const TRunnerMatches money = RunnerAsk(Typed("10 USD in EUR"));
        QCOMPARE(money.size(), 1);
        QVERIFY2(money[0].properties.value(QStringLiteral("subtext")).toString().endsWith(
                     Typed("(Kurse vom 11. Dez. 2026, Europ\u00e4ische Zentralbank)")),
                 qPrintable(money[0].properties.value(QStringLiteral("subtext")).toString()));
    }

    // The shells ask at every key: a hundred questions in a row each get their own answer.
    void aHundredQuestionsInARow() {
        QSet<QString> ids;
        for (int i = 1; i <= 100; ++i) {
            const QList<QVariantMap> metas = ShellAsk(QStringLiteral("%1 km to m").arg(i));
            QCOMPARE(metas.size(), 1);
            QCOMPARE(metas[0].value(QStringLiteral("name")).toString(),
                     QStringLiteral("%1 kilometer = %2 meter").arg(i).arg(i * 1000));
            ids.insert(metas[0].value(QStringLiteral("id")).toString());
        }
        QCOMPARE(ids.size(), 100);
    }

    // Currency answers at the rates kept in the settings folder, and name their date; without
    // rates there is no answer.
    void currencyAtTheKeptRates() {
        QCOMPARE(RunnerAsk(Typed("10 USD to EUR")).size(), 0);
        KeepRates();
        const TRunnerMatches matches = RunnerAsk(Typed("10 USD to EUR"));
        QCOMPARE(matches.size(), 1);
        QCOMPARE(matches[0].text, Typed("10 USD \u2014 US dollar = 9.16 EUR \u2014 euro"));
        QVERIFY2(matches[0].properties.value(QStringLiteral("subtext")).toString().endsWith(
                     QStringLiteral("(Rates of 11 Dec 2026, European Central Bank)")),
                 qPrintable(matches[0].properties.value(QStringLiteral("subtext")).toString()));
    }

    // Activating opens the program on that reading; KRunner's actions copy or open it.
    void activating() {
        QFile::remove(qEnvironmentVariable("QUANTARA_SEARCH_RECORD"));
        QDBusInterface shell = Shell();
        const QStringList terms{QStringLiteral("1"), QStringLiteral("pint"), QStringLiteral("to"), QStringLiteral("cup")};
        const QDBusReply<QStringList> ids = shell.call(QStringLiteral("GetInitialResultSet"), terms);
        QVERIFY(ids.isValid());
        QCOMPARE(ids.value().size(), 2);
        const QDBusReply<QList<QVariantMap>> metas = shell.call(QStringLiteral("GetResultMetas"), ids.value());
        QString kitchenId;
        for (const QVariantMap& m : metas.value())
            if (m.value(QStringLiteral("description")).toString().startsWith(QLatin1String("Kitchen")))
                kitchenId = m.value(QStringLiteral("id")).toString();
        QVERIFY(!kitchenId.isEmpty());
        QVERIFY(shell.call(QStringLiteral("ActivateResult"), kitchenId, terms, 0u).type() != QDBusMessage::ErrorMessage);
        QVERIFY(shell.call(QStringLiteral("LaunchSearch"), QStringList{QStringLiteral("5"), QStringLiteral("mi")}, 0u).type() !=
                QDBusMessage::ErrorMessage);

        const TRunnerMatches matches = RunnerAsk(Typed("5 mi to km"));
        QCOMPARE(matches.size(), 1);
        QDBusInterface runner = Runner();
        QVERIFY(runner.call(QStringLiteral("Run"), matches[0].id, QStringLiteral("copy")).type() != QDBusMessage::ErrorMessage);
        QVERIFY(runner.call(QStringLiteral("Run"), matches[0].id, QStringLiteral("open")).type() != QDBusMessage::ErrorMessage);
        QVERIFY(runner.call(QStringLiteral("Run"), QStringLiteral("no such id"), QString()).type() !=
                QDBusMessage::ErrorMessage);

        QTRY_COMPARE(Recorded().size(), 4);
        QCOMPARE(Recorded(), (QStringList{Typed("open\t--convert\t1 pint to cup\t--category\tKitchen"),
                                          Typed("open\t--convert\t5 mi"),
                                          Typed("copy\t5 mile = 8.04672 kilometer"),
                                          Typed("open\t--convert\t5 mi to km\t--category\tLength")}));
    }

    // Settings saved by the window while the service runs are read at the next question; the
    // service itself never writes them.
    void followsTheSettingsAndNeverWritesThem() {
        QCOMPARE(ShellAsk(Typed("1 noggin to cup")).size(), 0);
        QTest::qWait(1100); // a file time that differs from the one read before
        WriteSettings(true);
        QFile file(SettingsPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        file.close();
        const QList<QVariantMap> metas = ShellAsk(Typed("1 noggin to cup"));
        QCOMPARE(metas.size(), 1);
        QCOMPARE(metas[0].value(QStringLiteral("name")).toString(), Typed("1 noggin = 0.5 cup"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), stored);
        QVERIFY(!QFile::exists(SettingsPath() + QStringLiteral(".new")));
    }
};

QTEST_GUILESS_MAIN(TSearchServiceTest)
#include "service_test.moc"

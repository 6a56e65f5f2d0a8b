// Exchange rates end to end: the window and quantara --update-rates fetch the bank's daily file
// from a stand-in web site on 127.0.0.1, keep it in the settings folder and show its date.
#include <QAction>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "categorybutton.h"
#include "currency.h"
#include "rates.h"
#include "ratesupdate.h"
#include "store.h"
#include "translations.h"
#include "versionquery.h"
#include "windowfixture.h"

using namespace std::chrono_literals;

namespace {

// The path the server's address ends in; the request line of each fetch must name it.
const QByteArray RatesPath = "/eurofxref-daily.xml";

// Builds a daily file with one dated set holding USD at the given rate and GBP at a fixed rate.
// The rate is passed as raw bytes, so rows can send values such as "-2"; the date is written as
// yyyy-MM-dd.
QByteArray Daily(const QDate& date, const QByteArray& usd) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
           "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
           "\t<gesmes:subject>Reference rates</gesmes:subject>\n"
           "\t<Cube>\n\t\t<Cube time='" +
           date.toString(Qt::ISODate).toLatin1() + "'>\n\t\t\t<Cube currency='USD' rate='" + usd +
           "'/>\n\t\t\t<Cube currency='GBP' rate='0.86053'/>\n\t\t</Cube>\n\t</Cube>\n</gesmes:Envelope>\n";
}

// Content-Length counts the body's bytes, so a body cut before it is wrapped still arrives whole
// over HTTP and only the XML inside is incomplete.
QByteArray Ok(const QByteArray& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\n\r\n" + body;
}

// The bank's web site on 127.0.0.1: answers every request with reply, or keeps silent.
class TBank : public QObject {
  public:
    TBank() {
        // Port 0 lets the system choose a free port, which Address reads back; a failed listen
        // shows in the isListening check in init.
        server.listen(QHostAddress::LocalHost, 0);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            // Every pending connection is taken and parented to the bank, so its sockets are
            // deleted with it in cleanup.
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
                    // A request may arrive in several pieces: bytes are gathered until the blank
                    // line that ends the headers, and only the part before that line is kept in
                    // requests.
                    m_buffer += socket->readAll();
                    if (!m_buffer.contains("\r\n\r\n"))
                        return;
                    requests.append(m_buffer.left(m_buffer.indexOf("\r\n\r\n")));
                    m_buffer.clear();
                    // When silent, the request is recorded but never answered, which leaves the
                    // client waiting until its time-out. The connection stays open after a reply.
                    if (!silent)
                        socket->write(reply);
                });
            }
        });
    }
    QString Address() const {
        return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()) + QString::fromLatin1(RatesPath);
    }

    QTcpServer server;
    // Written verbatim as the whole answer, status line and headers included.
    QByteArray reply;
    bool silent = false;
    QList<QByteArray> requests;

  private:
    QByteArray m_buffer;
};

QString RatesFile() { return QString::fromStdString(RatesFilePath()); }

QByteArray ReadRatesFile() {
    QFile f(RatesFile());
    // A missing or unreadable file gives an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Caption(const QDate& date) {
    // The C locale gives English month names whatever the system language, e.g. "Rates of 3 Mar
    // 2010, European Central Bank".
    return QStringLiteral("Rates of %1, European Central Bank").arg(QLocale::c().toString(date, QStringLiteral("d MMM yyyy")));
}

} // namespace

// A new bank and a removed rates file before each test make every test start with no kept rates,
// no recorded requests and a new port; cleanup resets the fetch and update-check overrides to
// their defaults.
class TestRates : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void firstFetchShowsTheDateAndConverts();
    void afterARestartTheKeptRatesWorkOffline();
    void aBadAnswerKeepsTheRates_data();
    void aBadAnswerKeepsTheRates();
    void theWaitIsBounded();
    void noFetchAtStartUpNorWhenTurnedOff();
    void updateRatesOption();
    void inTheLanguageShown_data();
    void inTheLanguageShown();

  private:
    // The window showing "Currency" with these rates' address, automatic fetching as given.
    std::unique_ptr<TWindowFixture> OpenOnCurrency(bool fetch = true);
    QLabel* RatesLine(TWindowFixture& f) { return f.P().lab_Rates; }

    // Remade in init, so requests count from zero in each test.
    std::unique_ptr<TBank> bank;
    // Rates dated two days back: no answer is ever dated after tomorrow.
    const QDate day = QDate::currentDate().addDays(-2);
};

void TestRates::init() {
    bank = std::make_unique<TBank>();
    QVERIFY(bank->server.isListening());
    QFile::remove(RatesFile());
    // A 2 s limit keeps failing fetches short; theWaitIsBounded lowers it further.
    RatesFetchOverride().timeout = 2s;
    UpdateCheckOverride().networkModule = QStringLiteral(QUANTARA_NETWORK_MODULE);
}

void TestRates::cleanup() {
    bank.reset();
    RatesFetchOverride() = {};
    UpdateCheckOverride() = {};
}

std::unique_ptr<TWindowFixture> TestRates::OpenOnCurrency(bool fetch) {
    auto f = std::make_unique<TWindowFixture>();
    // The address and the fetch flag are set before Show, because switching to "Currency" is what
    // may start a fetch.
    Config->RatesUrl = bank->Address().toStdString();
    Config->FetchRates = fetch;
    f->Show(QStringLiteral("Currency"));
    return f;
}

void TestRates::firstFetchShowsTheDateAndConverts() {
    bank->reply = Ok(Daily(day, "1.0921"));
    const auto f = OpenOnCurrency();
    // No rates yet: switching to the category fetches them.
    QTRY_COMPARE(RatesLine(*f)->text(), Caption(day));
    QVERIFY(RatesLine(*f)->isVisible());
    QCOMPARE(RatesLine(*f)->accessibleName(), Caption(day));
    // Exactly one request: the switch fetches once, and the kept file matches the served body byte
    // for byte.
    QCOMPARE(bank->requests.size(), 1);
    QVERIFY(bank->requests.first().startsWith("GET " + RatesPath + " HTTP/1.1"));
    QCOMPARE(ReadRatesFile(), Daily(day, "1.0921"));

    f->Units(QStringLiteral("EUR \u2014 euro"), QStringLiteral("USD \u2014 US dollar"));
    f->Type(QStringLiteral("100"));
    // 100 EUR at 1.0921 USD per euro gives 109.21.
    QCOMPARE(f->Out(), QStringLiteral("109.21"));
    QVERIFY(f->messages.empty());

    // Another category hides the line.
    f->Show(QStringLiteral("Length"));
    QVERIFY(!RatesLine(*f)->isVisible());
}

void TestRates::afterARestartTheKeptRatesWorkOffline() {
    bank->reply = Ok(Daily(day, "1.25"));
    {
        const auto f = OpenOnCurrency();
        QTRY_COMPARE(RatesLine(*f)->text(), Caption(day));
    }
    // Closing the server and clearing the reply leave no way to fetch, so the second window can
    // only use the file the first one kept.
    bank->server.close();
    bank->reply.clear();
    const auto f = OpenOnCurrency(false);
    QCOMPARE(RatesLine(*f)->text(), Caption(day));
    f->Units(QStringLiteral("USD \u2014 US dollar"), QStringLiteral("EUR \u2014 euro"));
    f->Type(QStringLiteral("10"));
    // 10 USD at 1.25 USD per euro gives 8.00 EUR.
    QCOMPARE(f->Out(), QStringLiteral("8.00"));

    // Asked for while offline: the kept rates stay, the reason is told.
    f->W().Actions().act_Action_UpdateRates->trigger();
    QCOMPARE(f->messages.size(), std::size_t(1));
    // The reason names the host and port that failed; the line keeps the date and adds the reason
    // in brackets.
    QVERIFY2(f->messages.front().text.startsWith(QStringLiteral("The exchange rates could not be updated: 127.0.0.1:")),
             qPrintable(f->messages.front().text));
    QVERIFY(RatesLine(*f)->text().startsWith(Caption(day) + QStringLiteral(" (update failed: ")));
    QCOMPARE(f->Out(), QStringLiteral("8.00"));
}

// Each row's reply fails one check. The good ones are dated yesterday, newer than the rates kept
// from two days back, so only the fault named in reason rejects them. "cut short" ends the XML
// before GBP, and "too large" pads a good file with MaxRatesBytes blanks, which is over the limit
// however small the file itself is.
void TestRates::aBadAnswerKeepsTheRates_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("reason");
    const QByteArray good = Daily(QDate::currentDate().addDays(-1), "2");
    QTest::newRow("cut short") << Ok(good.left(good.indexOf("GBP"))) << "the answer is incomplete";
    QTest::newRow("an error page") << Ok("<html><body>Service Unavailable</body></html>") << "no dated rates";
    QTest::newRow("not found") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n") << "status 404";
    QTest::newRow("older than the kept ones") << Ok(Daily(QDate::currentDate().addDays(-5), "2"))
                                              << "older than the rates kept";
    QTest::newRow("too large") << Ok(good + QByteArray(int(MaxRatesBytes), ' ')) << "larger than";
    QTest::newRow("a negative rate") << Ok(Daily(QDate::currentDate().addDays(-1), "-2")) << "not a positive number";
}

void TestRates::aBadAnswerKeepsTheRates() {
    QFETCH(QByteArray, reply);
    QFETCH(QString, reason);
    bank->reply = Ok(Daily(day, "1.25"));
    const auto f = OpenOnCurrency(false);
    f->W().Actions().act_Action_UpdateRates->trigger();
    // The command waits for its answer: the line is compared straight after trigger, without QTRY.
    QCOMPARE(RatesLine(*f)->text(), Caption(day));
    const QByteArray kept = ReadRatesFile();

    bank->reply = reply;
    f->W().Actions().act_Action_UpdateRates->trigger();
    QCOMPARE(f->messages.size(), std::size_t(1));
    QVERIFY2(f->messages.front().text.contains(reason), qPrintable(f->messages.front().text));
    QCOMPARE(f->messages.front().icon, QMessageBox::Warning);
    // A rejected answer leaves the kept file and the converted result as they were, 10 USD still
    // giving 8.00 EUR.
    QCOMPARE(ReadRatesFile(), kept);
    QVERIFY(RatesLine(*f)->text().startsWith(Caption(day)));
    f->Units(QStringLiteral("USD \u2014 US dollar"), QStringLiteral("EUR \u2014 euro"));
    f->Type(QStringLiteral("10"));
    QCOMPARE(f->Out(), QStringLiteral("8.00"));

    // The same date again is no failure.
    f->messages.clear();
    // The same date with another rate raises no message and keeps the date shown.
    bank->reply = Ok(Daily(day, "9"));
    f->W().Actions().act_Action_UpdateRates->trigger();
    QVERIFY(f->messages.empty());
    QCOMPARE(RatesLine(*f)->text(), Caption(day));
}

void TestRates::theWaitIsBounded() {
    // With a silent server and a 500 ms time-out, the message states the wait as 1 s.
    RatesFetchOverride().timeout = 500ms;
    bank->silent = true;
    const auto f = OpenOnCurrency(false);
    QElapsedTimer clock;
    clock.start();
    f->W().Actions().act_Action_UpdateRates->trigger();
    // Bounded by the 500 ms time-out; the margin only keeps a slow machine from failing.
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(f->messages.size(), std::size_t(1));
    QVERIFY2(f->messages.front().text.contains(QStringLiteral("no answer within 1 s")),
             qPrintable(f->messages.front().text));
    // Only the start of the line is compared.
    QCOMPARE(RatesLine(*f)->text().left(30), QStringLiteral("No exchange rates yet: use Upd"));
}

void TestRates::noFetchAtStartUpNorWhenTurnedOff() {
    bank->reply = Ok(Daily(day, "1.25"));
    const std::string address = bank->Address().toStdString();
    {
        // The window opens on "Currency", with the address from the settings: nothing is asked.
        TWindowFixture f(Tfrm_Main::TOptions{.readSettings = [address] {
            // These settings open the window directly on "Currency" with the bank's address;
            // unlike switching to the category, that start-up does not fetch.
            auto store = std::make_unique<TMemoryStore>();
            store->WriteString("", "ActiveCategory", "Currency");
            store->WriteString("", "ExchangeRatesAddress", address);
            return std::unique_ptr<TSettingsStore>(std::move(store));
        }});
        QCOMPARE(QString::fromStdString(Config->RatesUrl), bank->Address());
        QCOMPARE(f.W().CategoryButton()->Caption(), QStringLiteral("Currency"));
        // 200 ms leaves time for any fetch to reach the bank before requests is checked.
        QTest::qWait(200);
        QVERIFY(bank->requests.isEmpty());
        QVERIFY(RatesLine(f)->text().startsWith(QStringLiteral("No exchange rates yet")));
    }
    // Turned off in the preferences: showing the category asks nothing either.
    const auto f = OpenOnCurrency(false);
    QTest::qWait(200);
    QVERIFY(bank->requests.isEmpty());
    // The command still does.
    f->W().Actions().act_Action_UpdateRates->trigger();
    // The command asks exactly once even with automatic fetching turned off.
    QCOMPARE(bank->requests.size(), 1);
    QCOMPARE(RatesLine(*f)->text(), Caption(day));
}

void TestRates::updateRatesOption() {
    // The option reads the address from the settings file under XDG_CONFIG_HOME and keeps the
    // fetched file beside it.
    QTemporaryDir config;
    QDir(config.path()).mkpath(QStringLiteral("Quantara"));
    QFile settings(config.path() + QStringLiteral("/Quantara/Quantara.conf"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nExchangeRatesAddress=" + bank->Address().toLatin1() + "\n");
    settings.close();

    const auto run = [&config](int& code, QByteArray& out, QByteArray& err) {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        // With DISPLAY and WAYLAND_DISPLAY removed, the option must work without a display.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(QUANTARA_EXE), {QStringLiteral("--update-rates")});
        QVERIFY(program.waitForStarted());
        // The stand-in site answers from this process's event loop meanwhile.
        QTRY_VERIFY_WITH_TIMEOUT(program.state() == QProcess::NotRunning, 20000);
        code = program.exitCode();
        out = program.readAllStandardOutput();
        err = program.readAllStandardError();
    };
    int code = -1;
    QByteArray out, err;
    bank->reply = Ok(Daily(day, "1.0921"));
    run(code, out, err);
    QCOMPARE(code, 0);
    // On success stdout holds only the rates' date and a newline, and the served body is kept
    // unchanged.
    QCOMPARE(out, day.toString(Qt::ISODate).toLatin1() + "\n");
    QFile kept(config.path() + QStringLiteral("/Quantara/exchangerates.xml"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), Daily(day, "1.0921"));
    kept.close();

    // A page without rates gives exit code 1, an empty stdout, the reason on stderr, and leaves
    // the kept file unchanged.
    bank->reply = Ok("<html>Bad Gateway</html>");
    run(code, out, err);
    QCOMPARE(code, 1);
    QCOMPARE(out, QByteArray());
    QVERIFY2(err.contains("the exchange rates could not be updated: the answer holds no dated rates"), err.constData());
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), Daily(day, "1.0921"));
}

void TestRates::inTheLanguageShown_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("none");    // the line before any rates were fetched
    QTest::addColumn<QString>("failure"); // the reason of a page not found
    QTest::addColumn<QString>("caption"); // the line with the rates of a day, the day in the format given
    QTest::addColumn<QString>("day");
    QTest::newRow("German") << "de" << "Noch keine Wechselkurse: Rufen Sie „Wechselkurse aktualisieren“ auf"
                            << "der Server antwortete mit Status 404" << "Kurse vom %1, Europäische Zentralbank"
                            << "d. MMM yyyy";
    QTest::newRow("French") << "fr"
                            << "Pas encore de taux de change\u00a0: utilisez « Mettre à jour les taux de "
                               "change »"
                            << "le serveur a répondu avec le statut 404"
                            << "Taux du %1, Banque centrale européenne" << "d MMM yyyy";
    QTest::newRow("Spanish") << "es" << "Aún no hay tipos de cambio: use «Actualizar tipos de cambio»"
                             << "el servidor respondió con el estado 404" << "Tipos del %1, Banco Central Europeo"
                             << "d MMM yyyy";
}

// The rates' line, the result without rates and the reasons of a failed fetch in the language
// of the window's texts, the day as that language writes it.
void TestRates::inTheLanguageShown() {
    QFETCH(QString, language);
    QFETCH(QString, none);
    QFETCH(QString, failure);
    QFETCH(QString, caption);
    QFETCH(QString, day);
    // The translations are switched for the whole process. TEnglishAgain's destructor puts English
    // back even when a check fails and returns early, so later tests still see English texts.
    QVERIFY(InstallTranslations(language));
    struct TEnglishAgain {
        ~TEnglishAgain() { InstallTranslations(QStringLiteral("en")); }
    } englishAgain;
    const auto f = OpenOnCurrency(false);
    QCOMPARE(RatesLine(*f)->text(), none);
    f->Type(QStringLiteral("100"));
    // Without rates, the result is the line's text with its first letter in lower case.
    QCOMPARE(f->Out(), none.left(1).toLower() + none.mid(1));

    bank->reply = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n";
    f->W().Actions().act_Action_UpdateRates->trigger();
    QCOMPARE(f->messages.size(), std::size_t(1));
    // The reason follows the host, the port and ": ".
    QVERIFY2(f->messages.front().text.contains(QStringLiteral("127.0.0.1: ") + failure), qPrintable(f->messages.front().text));
    // The line may end in "…" in a narrow window; its tooltip holds it whole.
    QVERIFY2(RatesLine(*f)->toolTip().contains(failure), qPrintable(RatesLine(*f)->toolTip()));

    bank->reply = Ok(Daily(this->day, "1.25"));
    f->W().Actions().act_Action_UpdateRates->trigger();
    // this->day is the member date; the row's day column is the format, applied with the
    // language's locale to fill caption.
    QCOMPARE(RatesLine(*f)->text(), caption.arg(QLocale(language).toString(this->day, day)));
}

QUANTARA_UI_TEST_MAIN(TestRates)
#include "rates_test.moc"

// Product information: version text, build date and its text, notice line, days since build.
#include <QTest>

#include "productfixture.h"
#include "windowfixture.h"

// The month names come from the system locale; the expected texts are the English ones.
[[maybe_unused]] static const bool EnglishMonths = qputenv("LC_ALL", "C");

// Each private slot is a test, and each slot ending in _data supplies its rows. QTest calls
// cleanup after every row, and the overrides it clears replace the built product information and
// the clock that the Get functions read, so each row sees only what it set itself.
class TestProductInfo : public QObject {
    Q_OBJECT

    static TProductInfo Info(const QString& lastCompiled = QStringLiteral("2010-03-05 14:20:00")) {
        // Only the build time varies between uses; the version and addresses stay those of
        // ExampleProduct, not a pre-release.
        return ExampleProduct(false, lastCompiled);
    }

private slots:
    // Without these resets a row's product info or clock would carry into the next test;
    // builtValues needs both cleared to read what the build wrote.
    void cleanup() {
        ProductInfoOverride().reset();
        ProductClockOverride().reset();
    }

    // The release number shows only when it is not 0, and the build number shows only for a
    // pre-release, after " beta "; all zeros still give "0.0".
    void versionText_data() {
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("release");
        QTest::addColumn<int>("build");
        QTest::addColumn<bool>("preRelease");
        QTest::addColumn<QString>("expected");
        QTest::newRow("release 0 left out") << 1 << 4 << 0 << 12 << false << "1.4";
        QTest::newRow("release shown") << 1 << 4 << 2 << 12 << false << "1.4.2";
        QTest::newRow("pre-release") << 2 << 0 << 0 << 7 << true << "2.0 beta 7";
        QTest::newRow("pre-release with release") << 1 << 4 << 2 << 12 << true << "1.4.2 beta 12";
        QTest::newRow("no version") << 0 << 0 << 0 << 0 << false << "0.0";
        QTest::newRow("16-bit numbers") << 65535 << 10 << 65535 << 65535 << true << "65535.10.65535 beta 65535";
    }
    void versionText() {
        QFETCH(int, major);
        QFETCH(int, minor);
        QFETCH(int, release);
        QFETCH(int, build);
        QFETCH(bool, preRelease);
        TProductInfo p = Info();
        // The fields are taken as 16-bit values, so 65535 is the largest number that reaches the
        // text unchanged; a larger int would wrap in the cast.
        p.major = static_cast<uint16_t>(major);
        p.minor = static_cast<uint16_t>(minor);
        p.release = static_cast<uint16_t>(release);
        p.build = static_cast<uint16_t>(build);
        p.preRelease = preRelease;
        // From here on GetVersionText and IsPreRelease read p rather than the built values.
        ProductInfoOverride() = p;
        QFETCH(QString, expected);
        QCOMPARE(GetVersionText(), expected);
        QCOMPARE(IsPreRelease(), preRelease);
    }

    // A text that fails any check gives 1900-01-01 00:00 UTC, a valid time rather than an invalid
    // one. The rows show that the length must be exactly 19, that the digit positions must hold
    // digits (no letter, sign or blank), that the date and time must exist, and that the
    // characters between the fields are not looked at.
    void buildDate_data() {
        QTest::addColumn<QString>("lastCompiled");
        QTest::addColumn<QDateTime>("expected");
        const QDateTime none(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC);
        const QDateTime march5(QDate(2010, 3, 5), QTime(14, 20, 0), Qt::UTC);
        QTest::newRow("well formed") << "2010-03-05 14:20:00" << march5;
        QTest::newRow("separators not checked") << "2010/03/05T14.20.00" << march5;
        QTest::newRow("last second of a leap day") << "2008-02-29 23:59:59"
                                                   << QDateTime(QDate(2008, 2, 29), QTime(23, 59, 59), Qt::UTC);
        QTest::newRow("empty") << "" << none;
        QTest::newRow("date only") << "2010-03-05" << none;
        QTest::newRow("20 characters") << "2010-03-05 14:20:000" << none;
        QTest::newRow("letter in the year") << "20x0-03-05 14:20:00" << none;
        QTest::newRow("sign in the year") << "+010-03-05 14:20:00" << none;
        QTest::newRow("blank in the day") << "2010-03- 5 14:20:00" << none;
        QTest::newRow("no such day") << "2010-02-30 14:20:00" << none;
        QTest::newRow("month 13") << "2010-13-05 14:20:00" << none;
        QTest::newRow("hour 24") << "2010-03-05 24:00:00" << none;
        QTest::newRow("minute 60") << "2010-03-05 14:60:00" << none;
    }
    void buildDate() {
        QFETCH(QString, lastCompiled);
        QFETCH(QDateTime, expected);
        ProductInfoOverride() = Info(lastCompiled);
        const QDateTime date = GetBuildDate();
        // Every row, the rejected ones included, must give a valid time, so callers never receive
        // an invalid QDateTime.
        QVERIFY(date.isValid());
        QCOMPARE(date, expected);
    }

    // The date text is written as "MMM dd yyyy" with English month names because LC_ALL is C; the
    // notice takes its year from the same build day. A null build time falls back to 1900 like any
    // unreadable one.
    void buildDateAndNoticeTexts() {
        ProductInfoOverride() = Info();
        QCOMPARE(GetBuildDateText(), QStringLiteral("Mar 05 2010"));
        QCOMPARE(GetNoticeText(), QStringLiteral("Copyright \u00A9 2010 Corvane Software"));
        ProductInfoOverride() = Info(QString());
        QCOMPARE(GetBuildDateText(), QStringLiteral("Jan 01 1900"));
    }

    // Days are counted between calendar days, both taken in the clock's offset, not as whole
    // 24-hour spans. A build at 23:59 UTC and a clock two minutes later, past midnight, give 1; a
    // clock before the build gives a negative count.
    void daysSinceBuild_data() {
        QTest::addColumn<QString>("lastCompiled");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<int>("expected");
        const QString late = QStringLiteral("2010-03-05 23:59:00");
        QTest::newRow("two minutes across midnight") << late << QDateTime(QDate(2010, 3, 6), QTime(0, 1), Qt::UTC) << 1;
        QTest::newRow("build day") << late << QDateTime(QDate(2010, 3, 5), QTime(23, 59, 30), Qt::UTC) << 0;
        QTest::newRow("a week and a day") << late << QDateTime(QDate(2010, 3, 13), QTime(0, 0), Qt::UTC) << 8;
        QTest::newRow("clock behind the build") << late << QDateTime(QDate(2010, 3, 4), QTime(12, 0), Qt::UTC) << -1;
        // Both days are the user's: 23:59 UTC is 01:59 the next day at UTC+2.
        QTest::newRow("local time east of UTC")
            << late << QDateTime(QDate(2010, 3, 6), QTime(0, 30), Qt::OffsetFromUTC, 2 * 3600) << 0;
        const QString noon = QStringLiteral("2010-03-05 12:00:00");
        // The build's 12:00 UTC is 14:00 at UTC+2; the clock's 01:00 local on the 13th is 23:00
        // UTC on the 12th, so the local days differ by 8 and the UTC days by 7.
        QTest::newRow("a week and a day east, a week in UTC")
            << noon << QDateTime(QDate(2010, 3, 13), QTime(1, 0), Qt::OffsetFromUTC, 2 * 3600) << 8;
        // The build's 02:00 UTC on the 6th is 21:00 on the 5th at UTC-5; the clock's 18:00 local
        // on the 13th is 23:00 UTC on that same day, again 8 local days against 7 in UTC.
        QTest::newRow("a week and a day west, a week in UTC")
            << QStringLiteral("2010-03-06 02:00:00") << QDateTime(QDate(2010, 3, 13), QTime(18, 0), Qt::OffsetFromUTC, -5 * 3600)
            << 8;
        // An unreadable time counts from the 1900 fallback, which is 40241 days before the clock's
        // day.
        QTest::newRow("unreadable build date") << "garbage" << QDateTime(QDate(2010, 3, 6), QTime(0, 1), Qt::UTC)
                                               << 40241;
    }
    void daysSinceBuild() {
        QFETCH(QString, lastCompiled);
        QFETCH(QDateTime, now);
        QFETCH(int, expected);
        ProductInfoOverride() = Info(lastCompiled);
        // The clock's UTC offset is taken as the user's local time, for the build day and for
        // today alike.
        ProductClockOverride() = now;
        QCOMPARE(GetDaysSinceBuild(), expected);
    }

    // The date shown is the build's day where the user is, the day the reminder counts from.
    void buildDateTextInLocalTime_data() {
        // At UTC+2 the build's 23:30 UTC on the last day of the year is 01:30 on the first, so the
        // date and the notice move to the next year. At UTC-5, 03:00 UTC on the first is 22:00 the
        // day before. The 1900 fallback is not shifted by the offset.
        QTest::addColumn<QString>("lastCompiled");
        QTest::addColumn<int>("offsetHours");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("notice");
        QTest::newRow("UTC") << "2010-12-31 23:30:00" << 0 << "Dec 31 2010" << "2010";
        QTest::newRow("east, past midnight") << "2010-12-31 23:30:00" << 2 << "Jan 01 2011" << "2011";
        QTest::newRow("west, before midnight") << "2011-01-01 03:00:00" << -5 << "Dec 31 2010" << "2010";
        QTest::newRow("unreadable, west") << "garbage" << -5 << "Jan 01 1900" << "1900";
    }
    void buildDateTextInLocalTime() {
        QFETCH(QString, lastCompiled);
        QFETCH(int, offsetHours);
        QFETCH(QString, expected);
        QFETCH(QString, notice);
        ProductInfoOverride() = Info(lastCompiled);
        // Only the offset varies between rows; the clock's day lies after every build.
        ProductClockOverride() = QDateTime(QDate(2011, 6, 1), QTime(12, 0), Qt::OffsetFromUTC, offsetHours * 3600);
        QCOMPARE(GetBuildDateText(), expected);
        // The notice year follows the local build day, not the year in UTC.
        QCOMPARE(GetNoticeText(), "Copyright \u00A9 " + notice + " Corvane Software");
    }

    // The web address loses its trailing slashes, both of them here; the e-mail address comes back
    // as set.
    void makerAddresses() {
        TProductInfo p = Info();
        p.makerWebSite = QStringLiteral("https://corvane.example//");
        ProductInfoOverride() = p;
        QCOMPARE(GetMakerWebSite(), QStringLiteral("https://corvane.example"));
        QCOMPARE(GetMakerEmail(), QStringLiteral("support@corvane.example"));
        QCOMPARE(GetMakerName(), QStringLiteral("Corvane Software"));
    }

    // What the build wrote must be readable: a well-formed time and an address without "/".
    void builtValues() {
        // No override is set here, so the values checked are the ones the build wrote. 19 is the
        // length of "yyyy-MM-dd hh:mm:ss", the only length GetBuildDate accepts; a year after 2000
        // shows the text was read rather than replaced by the 1900 fallback.
        const TProductInfo built = BuiltProductInfo();
        QCOMPARE(built.lastCompiled.size(), 19);
        QVERIFY(GetBuildDate().date() > QDate(2000, 1, 1));
        QVERIFY(!GetMakerWebSite().endsWith(u'/'));
        QVERIFY(GetMakerWebSite().startsWith(QStringLiteral("http")));
        QVERIFY(GetMakerEmail().contains(u'@'));
    }

    void colourDepth() {
        // The forced depth is returned as set. Once reset, the depth comes from the display in
        // use, so only a non-negative value is required.
        ColourDepthOverride() = 8;
        QCOMPARE(GetColourDepth(), 8);
        ColourDepthOverride().reset();
        QVERIFY(GetColourDepth() >= 0);
    }
};

QUANTARA_UI_TEST_MAIN(TestProductInfo)
#include "productinfo_test.moc"

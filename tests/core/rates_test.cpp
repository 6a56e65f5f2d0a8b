// The exchange rates: reading the bank's daily file, the bank's business days, and keeping
// the last good rates in their file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "rates.h"

namespace {

using namespace std::chrono;

// The daily file as the bank publishes it: tabs, single quotes, its own namespaces.
const std::string Daily = R"(<?xml version="1.0" encoding="UTF-8"?>
<gesmes:Envelope xmlns:gesmes="http://www.gesmes.org/xml/2002-08-01" xmlns="http://www.ecb.int/vocabulary/2002-08-01/eurofxref">
	<gesmes:subject>Reference rates</gesmes:subject>
	<gesmes:Sender>
		<gesmes:name>European Central Bank</gesmes:name>
	</gesmes:Sender>
	<Cube>
		<Cube time='2026-12-11'>
			<Cube currency='USD' rate='1.0921'/>
			<Cube currency='JPY' rate='158.08'/>
			<Cube currency='GBP' rate='0.86053'/>
			<Cube currency='IDR' rate='17285.33'/>
		</Cube>
	</Cube>
</gesmes:Envelope>
)";

// Builds a minimal one-day answer. The date and rate are inserted without checks, so cases can
// pass invalid or out-of-range values.
std::string Dated(const std::string& date, const std::string& usd = "1.0921") {
    return "<Envelope><Cube><Cube time='" + date + "'><Cube currency='USD' rate='" + usd +
           "'/></Cube></Cube></Envelope>";
}

// Gives a UTC instant. In December Central European Time is UTC+1, so Utc(2026, 12, 11, 15, 0) is
// 16:00 there.
system_clock::time_point Utc(int y, unsigned m, unsigned d, int h, int min = 0) {
    return sys_days{year_month_day{year{y}, month{m}, day{d}}} + hours{h} + minutes{min};
}

year_month_day Day(int y, unsigned m, unsigned d) { return year_month_day{year{y}, month{m}, day{d}}; }

// Reads in binary so a stored file can be compared byte for byte with the reply it came from.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ReferenceRates, TheDailyFileGivesItsDateAndEveryRateExactly) {
    std::string why;
    // Rates must equal the exact decimal quotients. EUR is the base at 1, and a code not in the
    // file gives 0.
    const auto r = ParseReferenceRates(Daily, &why);
    ASSERT_TRUE(r) << why;
    EXPECT_EQ(IsoDate(r->date), "2026-12-11");
    EXPECT_EQ(DisplayDate(r->date), "11 Dec 2026");
    ASSERT_EQ(r->rates.size(), 4u);
    EXPECT_EQ(r->Rate("USD"), 10921.0L / 10000.0L);
    EXPECT_EQ(r->Rate("JPY"), 15808.0L / 100.0L);
    EXPECT_EQ(r->Rate("IDR"), 1728533.0L / 100.0L);
    EXPECT_EQ(r->Rate("EUR"), 1.0L);
    EXPECT_EQ(r->Rate("CHF"), 0.0L);

    // Double quotes, blanks around "=" and the whole file on one line read the same.
    const auto d = ParseReferenceRates(
        R"(<Envelope><Cube><Cube time = "2026-12-11"><Cube rate="1.0921" currency="USD" /></Cube></Cube></Envelope>)", &why);
    ASSERT_TRUE(d) << why;
    EXPECT_EQ(d->Rate("USD"), 10921.0L / 10000.0L);
}

TEST(ReferenceRates, AFileOfSeveralDaysGivesTheFirstAndLatest) {
    const std::string history = "<Cube><Cube time='2026-12-11'><Cube currency='USD' rate='1.09'/></Cube>"
                                "<Cube time='2026-12-10'><Cube currency='USD' rate='1.5'/></Cube></Cube>";
    // Both days are present, but only the first one is used, so USD is 1.09, not the 1.5 of the
    // following day.
    const auto r = ParseReferenceRates(history);
    ASSERT_TRUE(r);
    EXPECT_EQ(IsoDate(r->date), "2026-12-11");
    EXPECT_EQ(r->Rate("USD"), 109.0L / 100.0L);
}

TEST(ReferenceRates, EveryCutOfTheFileBeforeTheEndOfItsRatesIsRefused) {
    // end is the index just past the "</Cube>" that closes the day (7 is that tag's length). Every
    // shorter prefix is refused, and the prefix of exactly end length is accepted even though the
    // outer Cube and the Envelope are left open.
    const std::size_t end = Daily.find("</Cube>", Daily.find("IDR")) + 7;
    for (std::size_t n = 0; n < end; ++n) EXPECT_FALSE(ParseReferenceRates(Daily.substr(0, n))) << n;
    EXPECT_TRUE(ParseReferenceRates(Daily.substr(0, end)));
}

TEST(ReferenceRates, HostileOrBrokenAnswersAreRefusedWithAReason) {
    const std::string inner = "<Cube time='2026-12-11'>";
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // Each refusal must carry its reason text; "too large" pads the reply with MaxRatesBytes
    // blanks so the size alone exceeds the limit.
    const Case cases[] = {
        {"an error page", "<html><body>502 Bad Gateway</body></html>", "no dated rates"},
        {"plain text", "USD 1.09\nJPY 158\n", "no dated rates"},
        {"no date", "<Cube><Cube currency='USD' rate='1.09'/></Cube>", "no dated rates"},
        {"a date that is none", "<Cube time='2026-02-30'><Cube currency='USD' rate='1'/></Cube>", "not a date"},
        {"a date before the euro", "<Cube time='1998-12-31'><Cube currency='USD' rate='1'/></Cube>", "not a date"},
        {"no rates", inner + "</Cube>", "no rates"},
        {"a negative rate", inner + "<Cube currency='USD' rate='-1.09'/></Cube>", "not a positive number"},
        {"a zero rate", inner + "<Cube currency='USD' rate='0.000'/></Cube>", "not a positive number"},
        {"an exponent", inner + "<Cube currency='USD' rate='1e308'/></Cube>", "not a positive number"},
        {"a comma", inner + "<Cube currency='USD' rate='1,09'/></Cube>", "not a positive number"},
        {"two points", inner + "<Cube currency='USD' rate='1.0.9'/></Cube>", "not a positive number"},
        {"endless digits", inner + "<Cube currency='USD' rate='" + std::string(400, '9') + "'/></Cube>",
         "not a positive number"},
        {"a lower-case code", inner + "<Cube currency='usd' rate='1.09'/></Cube>", "currency code"},
        {"a long code", inner + "<Cube currency='USDX' rate='1.09'/></Cube>", "currency code"},
        {"a sign in the code", inner + "<Cube currency='U$D' rate='1.09'/></Cube>", "currency code"},
        {"the euro itself", inner + "<Cube currency='EUR' rate='2'/></Cube>", "currency code"},
        {"a code twice", inner + "<Cube currency='USD' rate='1.09'/><Cube currency='USD' rate='9'/></Cube>", "twice"},
        {"too large", inner + std::string(MaxRatesBytes, ' ') + "<Cube currency='USD' rate='1'/></Cube>", "too large"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(ParseReferenceRates(c.text, &why)) << c.what;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    }
    // 26 × 9 = 234 distinct, well-formed three-letter codes, so the only thing wrong is their
    // number.
    std::string many = inner;
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'I'; ++b) many += std::string("<Cube currency='X") + a + b + "' rate='1'/>";
    std::string why;
    EXPECT_FALSE(ParseReferenceRates(many + "</Cube>", &why));
    EXPECT_NE(why.find("too many"), std::string::npos) << why;
}

// The bank publishes at about 16:00 Central European Time on each TARGET business day.
TEST(ReferenceRates, TheLatestBusinessDay) {
    struct Case {
        const char* when;
        system_clock::time_point now;
        year_month_day expected;
    };
    // Each case lands before or after 16:00 local time (UTC+1 in winter, UTC+2 in summer) or on a
    // closing day. For example, at 10:00 UTC on Monday 28 December the day's rates are not out
    // yet, the 25th is a holiday, and the weekend is closed, so the latest day is the 24th.
    const Case cases[] = {
        {"Friday before 16:00 CET", Utc(2026, 12, 11, 14, 59), Day(2026, 12, 10)},
        {"Friday at 16:00 CET", Utc(2026, 12, 11, 15, 0), Day(2026, 12, 11)},
        {"Saturday", Utc(2026, 12, 12, 12), Day(2026, 12, 11)},
        {"Sunday", Utc(2026, 12, 13, 23), Day(2026, 12, 11)},
        {"Monday morning", Utc(2026, 12, 14, 9), Day(2026, 12, 11)},
        {"Monday evening", Utc(2026, 12, 14, 18), Day(2026, 12, 14)},
        {"Monday 23:30 UTC is Tuesday in Frankfurt", Utc(2026, 12, 14, 23, 30), Day(2026, 12, 14)},
        {"summer: 16:00 CEST is 14:00 UTC", Utc(2026, 7, 15, 14, 0), Day(2026, 7, 15)},
        {"summer: 15:59 CEST", Utc(2026, 7, 15, 13, 59), Day(2026, 7, 14)},
        {"Christmas on a Friday, 26th on a Saturday", Utc(2026, 12, 28, 10), Day(2026, 12, 24)},
        {"New Year's Day", Utc(2027, 1, 1, 20), Day(2026, 12, 31)},
        {"Good Friday", Utc(2026, 4, 3, 20), Day(2026, 4, 2)},
        {"Easter Monday", Utc(2026, 4, 6, 20), Day(2026, 4, 2)},
        {"the Tuesday after Easter", Utc(2026, 4, 7, 20), Day(2026, 4, 7)},
        {"Labour Day", Utc(2026, 5, 1, 20), Day(2026, 4, 30)},
        {"Good Friday 2027", Utc(2027, 3, 26, 20), Day(2027, 3, 25)},
    };
    for (const Case& c : cases) EXPECT_EQ(LatestBusinessDay(c.now), c.expected) << c.when;

    // Rates count as outdated only once a later business day has published. At 09:00 UTC on Monday
    // the 11th is still the latest, but by 18:00 UTC the 14th is out.
    EXPECT_FALSE(RatesOutdated(Day(2026, 12, 11), Utc(2026, 12, 14, 9)));
    EXPECT_TRUE(RatesOutdated(Day(2026, 12, 11), Utc(2026, 12, 14, 18)));
    // The age counts whole days from the rates' date to now: the 11th seen at noon on the 13th is
    // 2 days old. The "newer ones are out" note appears only when the rates are outdated.
    EXPECT_EQ(RatesAgeNote(Day(2026, 12, 11), Utc(2026, 12, 13, 12)),
              "exchange rates of 2026-12-11 (2 days old, European Central Bank)");
    EXPECT_EQ(RatesAgeNote(Day(2026, 12, 11), Utc(2026, 12, 14, 18)),
              "exchange rates of 2026-12-11 (3 days old, European Central Bank); newer ones are out");
}

// Each test gets its own folder, named by test name and process id, and removes it before and
// after the test, so runs never see each other's files.
class RatesFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("quantara_rates_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        // The file sits in a subfolder that does not exist yet, so the first store has to create
        // that folder.
        path_ = (dir_ / "Quantara" / "exchangerates.xml").string();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_;
    std::string path_;
    // Noon UTC on Sunday 13 December: the daily file of the 11th is current, the 12th is accepted
    // as newer, and the 15th is refused as not having come yet.
    const system_clock::time_point now_ = Utc(2026, 12, 13, 12);
};

TEST_F(RatesFileTest, AGoodAnswerIsKeptAndReadBack) {
    std::string why;
    EXPECT_FALSE(ReadRatesFile(path_, &why));
    EXPECT_EQ(why, "no exchange rates have been fetched yet");

    const TRatesUpdate first = StoreFetchedRates(path_, Daily, now_);
    ASSERT_TRUE(first.ok) << first.message;
    EXPECT_TRUE(first.replaced);
    EXPECT_EQ(ReadAll(path_), Daily);
    // A successful store must leave no ".new" file next to the rates file.
    EXPECT_FALSE(std::filesystem::exists(path_ + ".new"));
    const auto read = ReadRatesFile(path_);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Rate("GBP"), 86053.0L / 100000.0L);

    // The same day again is no failure and leaves the file alone.
    const TRatesUpdate again = StoreFetchedRates(path_, Dated("2026-12-11", "9.99"), now_);
    EXPECT_TRUE(again.ok);
    EXPECT_FALSE(again.replaced);
    EXPECT_EQ(ReadAll(path_), Daily);

    const TRatesUpdate newer = StoreFetchedRates(path_, Dated("2026-12-12", "1.1"), now_);
    ASSERT_TRUE(newer.ok) << newer.message;
    EXPECT_EQ(IsoDate(newer.rates->date), "2026-12-12");
    EXPECT_EQ(IsoDate(ReadRatesFile(path_)->date), "2026-12-12");
}

TEST_F(RatesFileTest, ABadAnswerNeverReplacesGoodRates) {
    ASSERT_TRUE(StoreFetchedRates(path_, Daily, now_).ok);
    struct Case {
        const char* what;
        std::string reply;
        const char* reason;
    };
    const Case cases[] = {
        {"truncated", Daily.substr(0, Daily.find("GBP")), "incomplete"},
        {"empty", "", "no dated rates"},
        {"older", Dated("2026-12-10"), "older than the rates kept (2026-12-11)"},
        {"dated after tomorrow", Dated("2026-12-15"), "has not come yet"},
        {"garbage", std::string("\0\xff<Cube time='\x01", 15), "no dated rates"},
    };
    for (const Case& c : cases) {
        const TRatesUpdate r = StoreFetchedRates(path_, c.reply, now_);
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_NE(r.message.find(c.reason), std::string::npos) << c.what << ": " << r.message;
        // After every refused reply the kept file must be unchanged byte for byte.
        EXPECT_EQ(ReadAll(path_), Daily) << c.what;
    }
}

TEST_F(RatesFileTest, ADamagedFileIsNoRatesAndAGoodAnswerReplacesIt) {
    std::filesystem::create_directories(dir_ / "Quantara");
    std::ofstream(path_) << Daily.substr(0, Daily.find("GBP"));
    std::string why;
    EXPECT_FALSE(ReadRatesFile(path_, &why));
    EXPECT_NE(why.find("incomplete"), std::string::npos) << why;
    // An older date (the 1st) is accepted here because the damaged file counts as no rates, so
    // there is nothing to be older than.
    EXPECT_TRUE(StoreFetchedRates(path_, Dated("2026-12-01"), now_).ok);
    EXPECT_EQ(IsoDate(ReadRatesFile(path_)->date), "2026-12-01");
}

TEST_F(RatesFileTest, AFolderInThePlaceOfTheFileIsReportedAndKept) {
    // A folder occupies the file's path; the store must fail with a message and leave that folder
    // in place.
    std::filesystem::create_directories(path_);
    const TRatesUpdate r = StoreFetchedRates(path_, Daily, now_);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.message.empty());
    EXPECT_TRUE(std::filesystem::is_directory(path_));
}

TEST(ReferenceRates, TheFileLivesInTheSettingsFolder) {
    // XDG_CONFIG_HOME is saved and restored, and HOME is set to itself or "/root", so the fallback
    // path can be predicted whatever the environment holds.
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    const std::string keep = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
    EXPECT_EQ(RatesFilePath(), "/tmp/cfg/Quantara/exchangerates.xml");
    // A relative folder is ignored, as the XDG rules say.
    ::setenv("XDG_CONFIG_HOME", "cfg", 1);
    ::setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
    EXPECT_EQ(RatesFilePath(), std::string(std::getenv("HOME")) + "/.config/Quantara/exchangerates.xml");
    if (saved) ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace

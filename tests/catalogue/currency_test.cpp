// "Currency": conversions at the rates of the rates file, read when the category is first
// needed, custom units that follow the rate of the currency they are based on, and the dump
// that leaves the category out.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

#include "catalog.h"
#include "catalogue_names.h"
#include "currency.h"
#include "dump.h"
#include "numbers.h"
#include "phrase.h"
#include "session.h"
#include "symbols.h"

namespace {

// Only the date and the USD and GBP rates vary between calls; JPY always comes out at 158.08. A
// currency the document leaves out, such as CHF, gets no rate when it is applied. The nested Cube
// elements carry the date on the middle element and one rate per currency on the innermost ones.
std::string Rates(const std::string& date, const std::string& usd, const std::string& gbp) {
    return "<Cube><Cube time='" + date + "'><Cube currency='USD' rate='" + usd + "'/><Cube currency='JPY' rate='158.08'/>"
           "<Cube currency='GBP' rate='" + gbp + "'/></Cube></Cube>";
}

// Each test has a settings folder of its own, with or without a rates file.
class CurrencyTest : public ::testing::Test {
protected:
    // Saves XDG_CONFIG_HOME so TearDown can put it back, then points it at a folder of this test's
    // own. The settings, and with them the rates file, are then looked up there and not in the
    // user's real folder.
    void SetUp() override {
        const char* saved = std::getenv("XDG_CONFIG_HOME");
        if (saved) saved_ = saved;
        hadSaved_ = saved != nullptr;
        // The folder name holds the test's name and the process id, so two tests, or two runs at
        // once, never share a rates file.
        dir_ = std::filesystem::temp_directory_path() /
               ("quantara_currency_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "_" + std::to_string(::getpid()));
        // Clears whatever an earlier run with the same name left behind, so a test that writes no
        // rates file really starts with none; the folder itself is only created by WriteRates.
        std::filesystem::remove_all(dir_);
        ::setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
    }
    // Restores the environment exactly: the variable is set back if it existed and unset if it did
    // not. The global NumberSeparators is also reset, so the next test reads and prints numbers
    // with the defaults.
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        if (hadSaved_) ::setenv("XDG_CONFIG_HOME", saved_.c_str(), 1);
        else ::unsetenv("XDG_CONFIG_HOME");
        NumberSeparators = TNumberSeparators{};
    }
    // Writes the file under "Quantara" in the folder that XDG_CONFIG_HOME now names. Tests call it
    // before building the TSession, because the session reads the file from there.
    void WriteRates(const std::string& text) {
        std::filesystem::create_directories(dir_ / "Quantara");
        std::ofstream(dir_ / "Quantara" / "exchangerates.xml") << text;
    }
    // Reads the global catalogue at CurrencyCat, so it is only called after a TSession has built
    // the categories.
    static TUnits& Currency() { return Categories->Category(CurrencyCat); }
    // Returns the 1-based position of the first unit whose name starts with the code and a space,
    // so "USD" finds "USD — US dollar". The space keeps a code from matching a longer code that
    // begins with it. Returns -1 when no unit matches.
    static int32_t Unit(const std::string& code) {
        for (int32_t i = 1; i <= Currency().count; ++i)
            if (Currency().Unit(i).name.rfind(code + " ", 0) == 0) return i;
        return -1;
    }
    // ConvertOne takes 0-based unit indexes, hence the -1. The text is returned whether or not the
    // conversion succeeded, so a refusal shows up as its message in the comparison.
    static std::string Convert(const std::string& value, const std::string& from, const std::string& to) {
        std::string text;
        ConvertOne(CurrencyCat, value, Unit(from) - 1, Unit(to) - 1, text);
        return text;
    }

    // The test's own settings folder; TearDown deletes it.
    std::filesystem::path dir_;
    // The value XDG_CONFIG_HOME had before the test, kept only when the variable was set.
    std::string saved_;
    // Tells an unset variable from one set to an empty value, so TearDown can unset it instead of
    // setting it to "".
    bool hadSaved_ = false;
};

// No rates file is written here, yet the category and all 31 units exist. The euro is at position
// 1 and is the base unit, since every rate is quoted per euro.
TEST_F(CurrencyTest, TheCategoryHoldsTheEuroAndTheBanksCurrencies) {
    TSession session;
    ASSERT_GT(CurrencyCat, 0);
    EXPECT_EQ(Currency().name, "Currency");
    EXPECT_EQ(Currency().Unit(1).name, "EUR \u2014 euro");
    EXPECT_EQ(Currency().GetBaseUnitPos(), 1);
    EXPECT_EQ(Currency().count, 31);
    for (const char* name : {"USD \u2014 US dollar", "GBP \u2014 pound sterling", "CHF \u2014 Swiss franc",
                             "CNY \u2014 Chinese yuan renminbi", "ZAR \u2014 South African rand"})
        EXPECT_GT(Currency().GetUnitPos(name), 0) << name;
}

// Results come with two decimals. A conversion between two non-euro currencies passes through the
// euro: 10 USD / 1.0921 × 0.86053 ≈ 7.88 GBP. The amount may be an expression: 2*(3+4) = 14 EUR ×
// 1.0921 = 15.2894, shown as 15.29.
TEST_F(CurrencyTest, ConvertsAtTheStoredRatesInCents) {
    WriteRates(Rates("2026-12-11", "1.0921", "0.86053"));
    TSession session;
    // Building the session alone does not load the rates; the first conversion in the category
    // does.
    EXPECT_FALSE(AppliedRates()) << "read before the category was needed";
    const struct {
        const char *value, *from, *to, *expected;
    } rows[] = {
        {"100", "EUR", "USD", "109.21"},
        {"109.21", "USD", "EUR", "100.00"},
        {"10", "USD", "GBP", "7.88"},  // 10 / 1.0921 * 0.86053 = 7.8796...
        {"1000", "JPY", "EUR", "6.33"}, // 1000 / 158.08 = 6.3259...
        {"1", "EUR", "EUR", "1.00"},
        {"2*(3+4)", "EUR", "USD", "15.29"},
    };
    for (const auto& r : rows) EXPECT_EQ(Convert(r.value, r.from, r.to), r.expected) << r.value << " " << r.from;
    // By now the conversions have loaded the rates. The caption turns the document's date
    // 2026-12-11 into "11 Dec 2026".
    ASSERT_TRUE(AppliedRates());
    EXPECT_EQ(RatesCaption(), "Rates of 11 Dec 2026, European Central Bank");

    // A format of the category's own wins over the cents.
    Currency().ownFormat = true;
    // With the category's own format in force, the same conversion shows four decimals, 7.8796,
    // instead of being rounded to cents.
    Currency().format = TResultFormat{3, 4};
    EXPECT_EQ(Convert("10", "USD", "GBP"), "7.8796");
}

// Without a rates file ConvertOne returns false. Its text and the caption both point to the update
// command; only the capital letter differs.
TEST_F(CurrencyTest, WithoutRatesTheResultNamesTheCommand) {
    std::string text;
    {
        TSession session;
        EXPECT_FALSE(ConvertOne(CurrencyCat, "10", Unit("USD") - 1, Unit("EUR") - 1, text));
        EXPECT_EQ(text, "no exchange rates yet: use Update Exchange Rates");
        EXPECT_EQ(RatesCaption(), "No exchange rates yet: use Update Exchange Rates");
    }
    // A currency the rates do not list says so; the others convert.
    WriteRates(Rates("2026-12-11", "1.0921", "0.86053"));
    TSession again;
    // Rates written after the first session was destroyed are read by the new session. CHF is not
    // in the document, so this conversion fails and names the date of the rates that were read.
    EXPECT_FALSE(ConvertOne(CurrencyCat, "10", Unit("CHF") - 1, Unit("EUR") - 1, text));
    EXPECT_EQ(text, "no rate for this currency in the rates of 2026-12-11");
    // EUR to USD still works: 10 × 1.0921 = 10.921, shown as 10.92.
    EXPECT_EQ(Convert("10", "EUR", "USD"), "10.92");
}

// A custom currency unit stores the name of the unit it is based on, so applying new rates
// recomputes its factor. With USD at 1.25 per euro, 100 cents = 1 USD = 0.80 EUR. When USD moves
// to 2, the same 100 cents are worth 0.50 EUR.
TEST_F(CurrencyTest, ACustomUnitFollowsTheRateOfItsCurrency) {
    WriteRates(Rates("2026-12-11", "1.25", "0.8"));
    TSession session;
    // Forces the lazy load now, so the USD factor already holds its rate when the cent's factor is
    // computed from it.
    ASSERT_TRUE(EnsureRatesLoaded());
    // "one cent is equal to 0.01 USD dollar", as the custom unit dialog defines it.
    const int32_t cent = Currency().Add("cent", "", Currency().Unit(Unit("USD")).factor / 0.01L);
    Currency().Unit(cent).custom = true;
    Currency().Unit(cent).based = Currency().Unit(Unit("USD")).name;
    // And a unit based on the custom one.
    const int32_t dime = Currency().Add("dime", "", Currency().Unit(cent).factor / 10);
    Currency().Unit(dime).custom = true;
    Currency().Unit(dime).based = "cent";

    std::string text;
    ConvertOne(CurrencyCat, "100", cent - 1, Unit("EUR") - 1, text);
    EXPECT_EQ(text, "0.80");

    // Applies a parsed document of a later date directly, without a file. USD becomes 2 per euro,
    // so the cent's factor becomes 200 and 100 / 200 = 0.50.
    ApplyRates(Currency(), *ParseReferenceRates(Rates("2026-12-12", "2", "0.8")));
    ConvertOne(CurrencyCat, "100", cent - 1, Unit("EUR") - 1, text);
    EXPECT_EQ(text, "0.50");
    // 10 dimes = 100 cents = 1 USD, at either rate.
    ConvertOne(CurrencyCat, "10", dime - 1, Unit("USD") - 1, text);
    EXPECT_EQ(text, "1.00");
    // The cent's amount in the currency it is based on stays 0.01, as it was defined, whatever the
    // rate.
    EXPECT_EQ(CurrencyAmount(Currency(), Currency().Unit(cent)), 0.01L);
}

// Even with rates loaded, the dump shows neither the category's name nor any currency code.
TEST_F(CurrencyTest, TheDumpLeavesCurrencyOut) {
    WriteRates(Rates("2026-12-11", "1.0921", "0.86053"));
    TSession session;
    ASSERT_TRUE(EnsureRatesLoaded());
    std::ostringstream out;
    WriteDump(*Categories, true, out);
    EXPECT_EQ(out.str().find("Currency"), std::string::npos);
    EXPECT_EQ(out.str().find("USD"), std::string::npos);
}

// choice.from and choice.to are 1-based unit positions, the same numbering that Unit returns. A
// currency can be named by its code in any case, by a sign before or after the amount, by its name
// in the plural or by slang.
TEST_F(CurrencyTest, WordsNameCurrenciesByCodeSymbolAndName) {
    WriteRates(Rates("2026-12-11", "1.0921", "0.86053"));
    TSession session;
    const TUnitWords words(*Categories, BuiltinSpellings());
    const struct {
        const char *phrase, *from, *to;
    } rows[] = {
        {"10 USD to EUR", "USD", "EUR"},
        {"10 usd in eur", "USD", "EUR"},
        {"100 dollars to euros", "USD", "EUR"},
        {"5 pounds sterling as US$", "GBP", "USD"},
        {"5 £ to $", "GBP", "USD"},
        {"20 € to CHF", "EUR", "CHF"},
        {"1000 yen to Swiss francs", "JPY", "CHF"},
        {"3 GBP -> jpy", "GBP", "JPY"},
        // The sign before the amount, as money is written, and the words of every day.
        {"$100 to eur", "USD", "EUR"},
        {"£50 to $", "GBP", "USD"},
        {"€100 in £", "EUR", "GBP"},
        {"US$5 in EUR", "USD", "EUR"},
        {"50 quid to euros", "GBP", "EUR"},
        {"20 bucks in EUR", "USD", "EUR"},
        {"how many yen is 10 euros", "EUR", "JPY"},
        // "pounds" beside money are pounds sterling; beside a mass, or alone, the mass.
        {"100 euros to pounds", "EUR", "GBP"},
        {"50 dollars in pounds", "USD", "GBP"},
        {"5 pound to €", "GBP", "EUR"},
    };
    for (const auto& r : rows) {
        // "." is the decimal separator the phrase is read with.
        const TPhraseResult p = words.Resolve(r.phrase, ".");
        ASSERT_EQ(p.status, TPhraseResult::TStatus::Resolved) << r.phrase << ": " << p.message;
        EXPECT_EQ(p.choice.cat, CurrencyCat) << r.phrase;
        EXPECT_EQ(p.choice.from, Unit(r.from)) << r.phrase;
        EXPECT_EQ(p.choice.to, Unit(r.to)) << r.phrase;
    }
    // A sign written before the amount is taken off, leaving the value "100".
    EXPECT_EQ(words.Resolve("$100 to eur", ".").value, "100");
    // "pounds" with no money beside it resolves to Mass. The result offers another phrase, "100
    // sterling pounds", and that phrase resolves to Currency.
    const TPhraseResult mass = words.Resolve("100 pounds", ".");
    EXPECT_EQ(Categories->Category(mass.choice.cat).name, "Mass");
    EXPECT_EQ(mass.alternative, "100 sterling pounds");
    EXPECT_EQ(words.Resolve(mass.alternative, ".").choice.cat, CurrencyCat);
    // The value keeps its decimal once the "£" before it is taken off.
    EXPECT_EQ(words.Resolve("£2.5 in USD", ".").value, "2.5");
    // The same in the other languages: their pound beside money is sterling, alone the mass.
    for (const auto& [language, phrase, alone] :
         {std::tuple{TLanguage::German, "100 Euro in Pfund", "100 Pfund"},
          std::tuple{TLanguage::French, "100 euros en livres", "100 livres"},
          std::tuple{TLanguage::Spanish, "100 euros a libras", "100 libras"}}) {
        // Each language gets a reader of its own, with that language's spellings and phrase words.
        const TUnitWords local(*Categories, WordSpellings(language), PhraseLanguage(language));
        const TPhraseResult money = local.Resolve(phrase, ".");
        ASSERT_EQ(money.status, TPhraseResult::TStatus::Resolved) << phrase << ": " << money.message;
        // The money phrase ends in the language's word for pound, and it must land on GBP.
        EXPECT_EQ(money.choice.to, Unit("GBP")) << phrase;
        EXPECT_EQ(Categories->Category(local.Resolve(alone, ".").choice.cat).name, "Mass") << alone;
    }
    // "¥" is the yen's sign and the yuan's: the reader asks which.
    const TPhraseResult yen = words.Resolve("100 ¥ to EUR", ".");
    // "¥" matches two currencies, so the result is Ambiguous and lists both as candidates instead
    // of picking one.
    EXPECT_EQ(yen.status, TPhraseResult::TStatus::Ambiguous);
    EXPECT_EQ(yen.candidates.size(), 2u);
}

} // namespace

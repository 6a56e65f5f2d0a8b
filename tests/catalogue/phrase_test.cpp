// Conversions typed as words, read against the built-in catalogue and its spellings, and
// converted by the engine as the window converts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog.h"
#include "numbers.h"
#include "phrase.h"
#include "session.h"
#include "symbols.h"

namespace {

using TStatus = TPhraseResult::TStatus;

class PhraseTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_.config.ViewType = 1;
        session_.config.Decimals = 4;
    }
    void TearDown() override { NumberSeparators = TNumberSeparators{}; }

    TPhraseResult Read(const std::string& phrase, const std::string& decimal = ".") const {
        return TUnitWords(*Categories, BuiltinSpellings()).Resolve(phrase, decimal);
    }

    std::string Name(int32_t cat, int32_t unit) const {
        return unit < 1 ? std::string() : Categories->Category(cat).Unit(unit).name;
    }

    // The result in the target unit, through the engine with the phrase's pressure kinds.
    std::string Convert(const TPhraseResult& r) {
        session_.view.pressureIn = r.pressureIn;
        session_.view.pressureOut = r.pressureOut;
        std::string text;
        ConvertOne(r.choice.cat, r.value, r.choice.from - 1, r.choice.to - 1, text);
        return text;
    }

    std::vector<std::string> Candidates(const TPhraseResult& r) const {
        std::vector<std::string> list;
        for (const TPhraseChoice& c : r.candidates) list.push_back(DescribeChoice(*Categories, c));
        return list;
    }

    TSession session_;
};

struct TPhraseCase {
    const char* phrase;
    const char* decimal;
    const char* category;
    const char* from; // "" : none (Fractions)
    const char* to;   // "" : every unit
    const char* result;
};

TEST_F(PhraseTest, ReadsAndConvertsPhrases) {
    const TPhraseCase cases[] = {
        {"5 mi to km", ".", "Length", "mile", "kilometer", "8.04672"},
        {"5mi->km", ".", "Length", "mile", "kilometer", "8.04672"},
        {"  5   mi   TO   km ", ".", "Length", "mile", "kilometer", "8.04672"},
        {"5 miles → kilometres", ".", "Length", "mile", "kilometer", "8.04672"},
        // "in" is a connector between the units and the inch elsewhere.
        {"5 m in in", ".", "Length", "meter", "inch", "196.8503937"},
        {"5 in in cm", ".", "Length", "inch", "centimeter", "12.7"},
        {"5 in to cm", ".", "Length", "inch", "centimeter", "12.7"},
        {"1 as to s", ".", "Time", "attosecond", "second", "1E-018"},
        // Formula categories.
        {"100 °F in °C", ".", "Temperature", "Fahrenheit", "Celsius", "37.77777778"},
        {"100°F to K", ".", "Temperature", "Fahrenheit", "Kelvin", "310.9277778"},
        {"-40 degF as degC", ".", "Temperature", "Fahrenheit", "Celsius", "-40"},
        {"90 deg to rad", ".", "Angle", "degree", "radian", "1.570796327"},
        {"30 mpg to L/100 km", ".", "Fuel Efficiency", "miles/gallon", "liters/100 kilometers", "7.840486111"},
        // Values are expressions, with the decimal separator in use.
        {"2*(3+4) ft to in", ".", "Length", "foot", "inch", "168"},
        {"1.5 km to m", ".", "Length", "kilometer", "meter", "1500"},
        {"1,5 km to m", ",", "Length", "kilometer", "meter", "1500"},
        {"1,5km to m", ",", "Length", "kilometer", "meter", "1500"},
        // "Numbers" reads the value by the digits of the unit; "Fractions" has no input unit.
        {"FF hexadecimal to binary", ".", "Numbers", "hexadecimal", "binary", "11111111"},
        {"ff hex to dec", ".", "Numbers", "hexadecimal", "decimal", "255"},
        {"MCMXCIV roman to decimal", ".", "Numbers", "Roman numeral", "decimal", "1994"},
        {"0.375 as fraction", ".", "Fractions", "", "fraction", "3/8"},
        {"1.75 as mixed number", ".", "Fractions", "", "mixed number", "1+3/4"},
        // Symbols keep their case; prefixes binary and decimal stay apart.
        {"1 MW to mW", ".", "Power", "megawatt", "milliwatt", "1000000000"},
        {"1 Mg to mg", ".", "Mass", "tonne", "milligram", "1000000000"},
        {"1 GiB to MB", ".", "Data Storage", "gigabyte", "megabyte (10^6 bytes)", "1073.741824"},
        {"3.5 GB to MiB", ".", "Data Storage", "gigabyte (10^9 bytes)", "megabyte", "3337.860107"},
        {"100 Mbit/s to MB/s", ".", "Data Transfer", "megabit/second", "megabyte/second", "12.5"},
        // Squares, cubes and quotients put together from their parts.
        {"2 sq ft to in2", ".", "Area", "foot²", "inch²", "288"},
        {"1 m^3 to L", ".", "Volume", "meter³", "liter", "1000"},
        {"1000 kg/m³ to g/cm³", ".", "Density", "kilogram/meter³", "gram/centimeter³", "1"},
        {"60 miles per hour to km/h", ".", "Speed", "mile/hour", "kilometer/hour", "96.56064"},
        {"10 ft/s^2 to m/s²", ".", "Acceleration", "foot/second²", "meter/second²", "3.048"},
        // The preference order, and the qualifiers that reach the other category.
        {"3 pt to L", ".", "Volume", "pint", "liter", "1.419529419"},
        {"3 dry pt to L", ".", "Volume - Dry", "pint", "liter", "1.651831414"},
        {"10 delta °F to °C", ".", "Temperature Interval", "Fahrenheit", "Celsius", "5.555555556"},
        {"10 Δ°F to °C", ".", "Temperature Interval", "Fahrenheit", "Celsius", "5.555555556"},
        {"30 minutes to seconds", ".", "Time", "minute", "second", "1800"},
        {"30 arcmin to deg", ".", "Angle", "minute", "degree", "0.5"},
        {"2 mil to mm", ".", "Length", "mil", "millimeter", "0.0508"},
        {"2 angular mil to deg", ".", "Angle", "mil", "degree", "0.1125"},
        // A symbol that is another category's name: the other unit decides, else the name.
        {"1 rad to deg", ".", "Angle", "radian", "degree", "57.29577951"},
        {"1 rad to Gy", ".", "Radiation - Absorbed Dose", "rad", "gray", "0.01"},
        {"3 oz to g", ".", "Mass", "ounce", "gram", "85.04856938"},
        {"3 fl oz to mL", ".", "Volume", "ounce", "milliliter", "88.72058869"},
        // Pressure kinds.
        {"0 psig to kPa", ".", "Pressure", "psi", "kilopascal", "101.325"},
        {"1 bar gauge to bar absolute", ".", "Pressure", "bar", "bar", "2.01325"},
        {"14.7 psi to psi gauge", ".", "Pressure", "psi", "psi", "0.004051224508"},
        // One unit: every unit of its category.
        {"3 rad", ".", "Radiation - Absorbed Dose", "rad", "", ""},
        {"12 inches", ".", "Length", "inch", "", ""},
        {"0.5 fraction", ".", "Fractions", "", "", ""},
    };
    for (const TPhraseCase& c : cases) {
        SCOPED_TRACE(c.phrase);
        const bool comma = c.decimal[0] == ',';
        NumberSeparators = comma ? TNumberSeparators{",", "."} : TNumberSeparators{};
        const TPhraseResult r = Read(c.phrase, c.decimal);
        EXPECT_EQ(r.status, TStatus::Resolved) << r.message;
        if (r.choice.cat < 1) continue;
        EXPECT_EQ(Categories->Category(r.choice.cat).name, c.category);
        EXPECT_EQ(Name(r.choice.cat, r.choice.from), c.from);
        EXPECT_EQ(Name(r.choice.cat, r.choice.to), c.to);
        if (r.choice.to > 0) {
            EXPECT_EQ(Convert(r), c.result);
        }
    }
}

TEST_F(PhraseTest, PreferredReadingNamesTheOther) {
    const TPhraseResult temp = Read("100 °F in °C");
    EXPECT_NE(temp.note.find("\"Temperature Interval\""), std::string::npos) << temp.note;
    EXPECT_EQ(temp.alternative, "100 delta °F in °C");
    EXPECT_NE(temp.note.find("\"100 delta °F in °C\""), std::string::npos) << temp.note;
    EXPECT_EQ(Read("3 pt to L").alternative, "3 dry pt to L");
    EXPECT_EQ(Read("5 mi to km").note, "");
    // The reading it names is the one it says.
    const TPhraseResult other = Read(temp.alternative);
    EXPECT_EQ(Categories->Category(other.choice.cat).name, "Temperature Interval");
}

TEST_F(PhraseTest, AmbiguousWordsListTheirCandidates) {
    const TPhraseResult pt = Read("3 pt");
    EXPECT_EQ(pt.status, TStatus::Ambiguous);
    EXPECT_EQ(Candidates(pt), (std::vector<std::string>{"point (Length)", "pint (Volume)"}));

    EXPECT_EQ(Candidates(Read("5 oz")), (std::vector<std::string>{"ounce (Volume)", "ounce (Mass)"}));
    EXPECT_EQ(Candidates(Read("1 C")), (std::vector<std::string>{"Celsius (Temperature)", "coulomb (Charge)"}));
    EXPECT_EQ(Candidates(Read("1 dyne to dyne")),
              (std::vector<std::string>{"dyne \xE2\x86\x92 dyne (Mass)", "dyne \xE2\x86\x92 dyne (Force)"}));
}

TEST_F(PhraseTest, UnknownAndMismatchedWordsAreReported) {
    const TPhraseResult typo = Read("5 milez to km");
    EXPECT_EQ(typo.status, TStatus::Unknown);
    EXPECT_NE(typo.message.find("\"milez\""), std::string::npos);
    EXPECT_NE(std::find(typo.suggestions.begin(), typo.suggestions.end(), "mile"), typo.suggestions.end());

    const TPhraseResult target = Read("5 km to qwzx");
    EXPECT_EQ(target.status, TStatus::Unknown);
    EXPECT_NE(target.message.find("\"qwzx\""), std::string::npos);

    const TPhraseResult mismatch = Read("5 mi to kg");
    EXPECT_EQ(mismatch.status, TStatus::Mismatch);
    EXPECT_NE(mismatch.message.find("\"Length\""), std::string::npos);
    EXPECT_NE(mismatch.message.find("\"Mass\""), std::string::npos);

    EXPECT_EQ(Read("5").status, TStatus::Incomplete);
    EXPECT_EQ(Read("   ").status, TStatus::Empty);
    // A qualifier narrows; it never finds a unit its category lacks.
    EXPECT_EQ(Read("3 dry kg").status, TStatus::Unknown);
    // Every cut at every slash, tried again at each depth, once took minutes for a pasted line.
    EXPECT_EQ(Read("5 m" + std::string(400, '/') + "s to km/h").status, TStatus::Unknown);
}

TEST_F(PhraseTest, CustomUnitsTakePartByName) {
    TUnits& length = Categories->Category(Categories->GetCatPos("Length"));
    const int32_t pos = length.Add("smoot", "", 1 / 1.7018L);
    length.Unit(pos).custom = true;
    const TPhraseResult r = Read("2 smoot to m");
    ASSERT_EQ(r.status, TStatus::Resolved) << r.message;
    EXPECT_EQ(Convert(r), "3.4036");
}

// Every spelling names a unit that exists, and no word names two units of one category.
TEST(SpellingTable, EveryEntryResolvesAndNoWordIsClaimedTwice) {
    TSession session;
    const TUnitWords words(*Categories, BuiltinSpellings());
    EXPECT_EQ(words.Orphans(), std::vector<std::string>{});
    EXPECT_EQ(words.Clashes(), std::vector<std::string>{});
}

TEST(SpellingTable, FaultsOfATableAreFound) {
    TSession session;
    const std::vector<TUnitSpelling> bad = {
        {"Length", "mile", {"m"}, {}},
        {"Length", "meter", {"m"}, {}},        // a symbol of two units of one category
        {"Length", "inch", {}, {"FOOT"}},      // an alias that is another unit's name
        {"Mass", "smidgen", {"sm"}, {}},       // no such unit
        {"Volume", "pint", {"gallon"}, {}},    // a symbol that is another unit's name
    };
    const TUnitWords words(*Categories, bad);
    EXPECT_EQ(words.Orphans(), std::vector<std::string>{"Mass: smidgen"});
    EXPECT_EQ(words.Clashes().size(), 3u) << ::testing::PrintToString(words.Clashes());
}

} // namespace

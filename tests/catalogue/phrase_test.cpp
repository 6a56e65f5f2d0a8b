// Conversions typed as words, read against the built-in catalogue and its spellings, and
// converted by the engine as the window converts them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalog.h"
#include "numbers.h"
#include "phrase.h"
#include "phrase_answer.h"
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

    std::string Answer(const std::string& phrase) { return AnswerText(Read(phrase)); }

    struct TAnswerCase {
        const char* phrase;
        const char* answer;
    };
    void ExpectAnswers(std::initializer_list<TAnswerCase> cases) {
        for (const TAnswerCase& c : cases) EXPECT_EQ(Answer(c.phrase), c.answer) << c.phrase;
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
    // Its parts by the catalogue's names, for a window that says it in another language.
    const TPhraseResult::TNoteParts pint = Read("3 pt to L").noteParts;
    EXPECT_EQ(pint.word, "");
    EXPECT_EQ(pint.taken, "Volume");
    EXPECT_EQ(pint.other, "Volume - Dry");
    EXPECT_EQ(pint.qualifier, "dry");
    EXPECT_EQ(pint.side, "pt");
    EXPECT_EQ(pint.rest, "to L");
    EXPECT_EQ(Read("3 pt").noteParts.rest, "");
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

TEST_F(PhraseTest, FeetAndInchesWithMarks) {
    ExpectAnswers({
        {"6'2\" to cm", "187.96 centimeter"},
        {"6\xE2\x80\xB2" "2\xE2\x80\xB3 to cm", "187.96 centimeter"}, // primes
        {"6\xE2\x80\x99" "2\xE2\x80\x9D to cm", "187.96 centimeter"}, // curly quotes, as pasted
        {"6'2'' to cm", "187.96 centimeter"},
        {"6'2 to cm", "187.96 centimeter"},
        {"6' 2\" in cm", "187.96 centimeter"},
        {"5'11\" in cm", "180.34 centimeter"},
        {"9\" to cm", "22.86 centimeter"},
        {"3' to m", "0.9144 meter"},
        {"188 cm to ft in", "6 ft 2.015748031 in"},
    });
    // The marks touch a number; elsewhere they are the symbols they always were.
    EXPECT_EQ(Answer("30 \xE2\x80\xB2 to \xE2\x80\xB3"), "360 inch");
}

TEST_F(PhraseTest, MixedQuantitiesAndMixedAnswers) {
    ExpectAnswers({
        {"6 ft 2 in to m", "1.8796 meter"},
        {"6 feet 2 inches to cm", "187.96 centimeter"},
        {"6ft 2in to cm", "187.96 centimeter"},
        {"2 lb 3 oz in kg", "0.9922333094 kilogram"},
        {"1 h 20 min to s", "4800 second"},
        {"1h20m15s to s", "4815 second"},
        {"2h 30m in minutes", "150 minute"},
        {"3 hours + 15 minutes in minutes", "195 minute"},
        {"2 hours and 30 minutes to min", "150 minute"},
        {"12 st 3 lb to kg", "77.56429527 kilogram"},
        // Largest first whatever the order typed, whole numbers but the last.
        {"188 cm to in ft", "6 ft 2.015748031 in"},
        {"180 cm to feet and inches", "5 feet 10.86614173 inches"},
        {"4815 s to h min s", "1 h 20 min 15 s"},
        {"3600 s to h min s", "1 h 0 min 0 s"},
        {"100000 s to d h min s", "1 d 3 h 46 min 40 s"},
        {"1 kg to lb oz", "2 lb 3.27396195 oz"},
        {"10 kg to st lb", "1 st 8.046226218 lb"},
        {"5 kg to st lb", "11.02311311 lb"},
        {"6 ft 2 in to ft in", "6 ft 2 in"},
        // A carry never leaves "5 ft 12 in"; the sign stands once, in front.
        {"71.99999999999 in to ft in", "6 ft 0 in"},
        {"-188 cm to ft in", "-6 ft 2.015748031 in"},
        {"-6 ft 2 in to in", "-74 inch"},
        // A last number without its unit is in the next smaller one.
        {"6 foot 2 to cm", "187.96 centimeter"},
        {"11 st 4 to kg", "71.66759446 kilogram"},
        {"1 h 30 to min", "90 minute"},
    });
    // The lists show the first unit; the sum is the value in the smallest unit typed.
    const TPhraseResult r = Read("6 ft 2 in to m");
    EXPECT_EQ(Name(r.choice.cat, r.choice.from), "inch");
    EXPECT_EQ(r.value, "74");
    const TPhraseResult mixed = Read("188 cm to ft in");
    EXPECT_EQ(Name(mixed.choice.cat, mixed.choice.to), "foot");
    EXPECT_EQ(Convert(mixed), "6.167979003");
    // Quantities of different kinds do not add up.
    EXPECT_NE(Read("6 ft 2 kg to m").status, TStatus::Resolved);
}

TEST_F(PhraseTest, CaseAsTypedFirstThenIgnored) {
    ExpectAnswers({
        {"1 Mg to kg", "1000 kilogram"},
        {"1 mg to g", "0.001 gram"},
        {"1 MW to kW", "1000 kilowatt"},
        {"1 mW to W", "0.001 watt"},
        {"1 Mb to kb", "1000 kb"},
        {"1 MB to kB", "1000 kilobyte (10^3 bytes)"},
        {"20 c to f", "68 Fahrenheit"},
        {"-40 f in c", "-40 Celsius"},
        {"300 k to c", "26.85 Celsius"},
        {"98.6\xC2\xB0" "f to \xC2\xB0" "c", "37 Celsius"},
        {"5 KM to MI", "3.106855961 mile"},
        {"5 Km in Miles", "3.106855961 mile"},
        {"10 MPH to KPH", "16.09344 kilometer/hour"},
        {"100 Fahrenheit to celsius", "37.77777778 Celsius"},
        // A symbol as typed beats a name that matches only ignoring case ("ATM", "PCI").
        {"1 atm to Pa", "101325 pascal"},
        {"1 pCi to Bq", "0.037 becquerel"},
    });
    EXPECT_EQ(Categories->Category(Read("1 atm").choice.cat).name, "Pressure");
    EXPECT_EQ(Categories->Category(Read("1 pCi").choice.cat).name, "Radiation - Activity");
    // Ignoring case never swaps a prefix: "ML" is neither a millilitre nor made up.
    EXPECT_EQ(Read("1 ML to L").status, TStatus::Unknown);
    // Several readings ignoring case are listed: "mw" is megawatt or milliwatt.
    EXPECT_EQ(Read("1 mw to W").status, TStatus::Ambiguous);
}

TEST_F(PhraseTest, BitsBytesAndTheirRates) {
    ExpectAnswers({
        {"1 Gb to Mb", "1000 Mb"},
        {"1 Gb to B", "125000000 byte"},
        {"1 Gbit to MB", "125 megabyte (10^6 bytes)"},
        {"1 Tb to GB", "125 gigabyte (10^9 bytes)"},
        {"1 kbit to bit", "1000 bit"},
        {"1 kb to b", "1000 bit"},
        {"1 Kibit to bit", "1024 bit"},
        {"1 KB to B", "1024 byte"},
        // beside a decimal multiple, KB is decimal too
        {"1 MB in KB", "1000 kilobyte (10^3 bytes)"},
        {"1 GB to KB", "1000000 kilobyte (10^3 bytes)"},
        {"500 KB to MB", "0.5 megabyte (10^6 bytes)"},
        {"1 MiB to KB", "1024 kilobyte"},
        {"1 kB to B", "1000 byte"},
        {"1 MiB to KiB", "1024 kilobyte"},
        {"1 TiB to GiB", "1024 gigabyte"},
        // Rates: binary prefixes stay binary.
        {"1 MiB/s to B/s", "1048576 byte/second"},
        {"1 GiB/s to Gbit/s", "8.589934592 gigabit/second"},
        {"100 Mbps to MB/s", "12.5 megabyte/second"},
        {"8 Mb/s to MB/s", "1 megabyte/second"},
        {"1 Gbit/sec to Mbit/s", "1000 megabit/second"},
        {"1 KB/s to B/s", "1000 byte/second"},
        {"1 GB/h to kB/s", "277.7777778 kilobyte/second"},
    });
}

TEST_F(PhraseTest, SpellingsPeopleUse) {
    ExpectAnswers({
        {"5 nanometres to m", "5E-009 meter"},
        {"2 kilometres to metres", "2000 meter"},
        {"3 hectolitres to L", "300 liter"},
        {"1 litre to ml", "1000 milliliter"},
        {"2 kibibytes to bytes", "2048 byte"},
        {"3 mebibytes to KiB", "3072 kilobyte"},
        {"1 gibibyte to MiB", "1024 megabyte"},
        {"2 gigapascals to MPa", "2000 megapascal"},
        {"1 ounce-force to N", "0.278013851 newton"},
        {"3 square-meters to sq ft", "32.29173125 foot\xC2\xB2"},
        {"2 sq_m to sq ft", "21.52782083 foot\xC2\xB2"},
        {"2 floz to ml", "59.14705913 milliliter"},
        {"5 foot pounds to J", "6.779089741 joule"},
        {"10 foot-pounds to newton metres", "13.55817948 newton-meter"},
        {"2 US tablespoon to ml", "29.57352956 milliliter"},
        {"2 U.S. tablespoons to ml", "29.57352956 milliliter"},
        {"1 imperial gallon to L", "4.546090282 liter"},
        {"1 UK pint to ml", "568.2612852 milliliter"},
        {"1 Brit. pint to ml", "568.2612852 milliliter"},
        {"3 \xC3\xA5ngstr\xC3\xB6ms to nm", "0.3 nanometer"},
        {"3 angstroms to nm", "0.3 nanometer"},
        {"10 secs to min", "0.1666666667 minute"},
        {"2 hrs to min", "120 minute"},
        {"90 mins to hr", "1.5 hour"},
        {"5 yds to m", "4.572 meter"},
        {"100 kph to mph", "62.13711922 mile/hour"},
        {"100 kmh to mph", "62.13711922 mile/hour"},
        {"1 light-year to light year", "1 light year"},
        {"1 sqft to m2", "0.09290304 meter\xC2\xB2"},
        {"1 sq. ft. to m2", "0.09290304 meter\xC2\xB2"},
        {"1 cuft to L", "28.31684659 liter"},
        {"2 fl. oz. to ml", "59.14705913 milliliter"},
        {"1 tbs to ml", "14.78676478 milliliter"},
        {"1 troy oz to g", "31.103475 gram"},
        {"10 miles per gallon to liters per 100 km", "23.52145833 liters/100 kilometers"},
    });
}

TEST_F(PhraseTest, TemperatureWords) {
    ExpectAnswers({
        {"100 degrees F to C", "37.77777778 Celsius"},
        {"100 deg f to c", "37.77777778 Celsius"},
        {"37 degree Celsius to F", "98.6 Fahrenheit"},
        {"37 degrees centigrade in degrees Fahrenheit", "98.6 Fahrenheit"},
        {"0 K to \xC2\xB0" "F", "-459.67 Fahrenheit"},
        {"25 \xC2\xBA" "C to \xC2\xBA" "F", "77 Fahrenheit"}, // the ordinal ring
        {"25 C\xC2\xB0 to F\xC2\xB0", "77 Fahrenheit"},
        {"25 Celcius to F", "77 Fahrenheit"},
        {"77 farenheit to C", "25 Celsius"},
        // A bare degree is an angle, or the other scale beside a temperature (an oven dial).
        {"90 degrees to rad", "1.570796327 radian"},
        {"350 degrees to C", "176.6666667 Celsius"},
        {"180 degrees to F", "356 Fahrenheit"},
        {"200 C to degrees", "392 Fahrenheit"},
        {"300 K to degrees", "80.33 Fahrenheit"},
    });
}

TEST_F(PhraseTest, PrefixedUnitsTheCatalogueLacks) {
    ExpectAnswers({
        {"5 GPa to psi", "725188.6887 psi"},
        {"5 psi to GPa", "3.447378647E-005 GPa"},
        {"2 TPa to GPa", "2000 GPa"},
        {"1 Ms to d", "11.57407407 day"},
        {"5 mC to C", "0.005 coulomb"},
        {"3 mF to \xC2\xB5" "F", "3000 \xC2\xB5" "F"},
        {"1 YiB to ZiB", "1024 ZiB"},
        {"1 mm/s to m/s", "0.001 meter/second"},
        // The catalogue's own symbols win: "mrad" is the millirad.
        {"1 mrad to Gy", "1E-005 gray"},
    });
    // The input takes the unit it is a multiple of, so the window can show it.
    const TPhraseResult r = Read("5 GPa to psi");
    EXPECT_EQ(Name(r.choice.cat, r.choice.from), "pascal");
    EXPECT_EQ(r.value, "5000000000");
    // No prefix on units outside the table, nor below a kilo of bytes.
    for (const char* phrase : {"1 cd to s", "1 dB to B", "1 kft to m"}) EXPECT_EQ(Read(phrase).status, TStatus::Unknown) << phrase;
}

TEST_F(PhraseTest, ValuesAsPeopleWriteThem) {
    ExpectAnswers({
        {"1 1/2 cups to ml", "354.8823548 milliliter"},
        {"1\xC2\xBD cups to ml", "354.8823548 milliliter"},
        {"\xC2\xBD cup to ml", "118.2941183 milliliter"},
        {"5,000 ft to m", "1524 meter"},
        {"1,000,000 B to MB", "1 megabyte (10^6 bytes)"},
        {"2.5e3 m to km", "2.5 kilometer"},
    });
    // A comma that groups no thousands stays what it was; nor does one after a lone 0.
    EXPECT_NE(Answer("1,5 km to m"), "1500 meter");
    EXPECT_NE(Answer("0,375 km to m"), "375000 meter");
    EXPECT_NE(Answer("0,500 as fraction"), "500 fraction");
}

TEST_F(PhraseTest, NumbersWithoutABaseAreDecimal) {
    ExpectAnswers({
        {"255 to hex", "FF hexadecimal"},
        {"255 in binary", "11111111 binary"},
        {"1994 to roman", "MCMXCIV Roman numeral"},
        {"0xFF to decimal", "255 decimal"},
        {"0b1010 to decimal", "10 decimal"},
        {"0o17 to dec", "15 decimal"},
        {"0.375 as fraction", "3/8 fraction"},
    });
}

TEST_F(PhraseTest, ConnectorsAndQuestions) {
    ExpectAnswers({
        {"5 mi into km", "8.04672 kilometer"},
        {"5 mi = km", "8.04672 kilometer"},
        {"5mi=km", "8.04672 kilometer"},
        {"5 mi => km", "8.04672 kilometer"},
        {"5 mi -> km", "8.04672 kilometer"},
        {"5 mi \xE2\x86\x92 km", "8.04672 kilometer"},
        {"how many cm in 5 inches", "12.7 centimeter"},
        {"How many cm are in 5 inches?", "12.7 centimeter"},
        {"cm in 5 inches", "12.7 centimeter"},
        {"what is 5 mi in km", "8.04672 kilometer"},
        {"What's 5 miles in km?", "8.04672 kilometer"},
        {"how many feet are in a mile?", "5280 foot"},
        {"how many seconds in a day", "86400 second"},
        {"convert 5 mi to km", "8.04672 kilometer"},
    });
}

TEST(PhraseConnectors, ExtraWordsJoinTheSides) {
    TSession session;
    const TUnitWords words(*Categories, BuiltinSpellings(), {"nach", "en", "a"});
    for (const char* phrase : {"5 mi nach km", "5 mi en km", "5 mi A km"}) {
        const TPhraseResult r = words.Resolve(phrase, ".");
        ASSERT_EQ(r.status, TStatus::Resolved) << phrase << ": " << r.message;
        EXPECT_EQ(Categories->Category(r.choice.cat).Unit(r.choice.to).name, "kilometer") << phrase;
    }
    // A connector wins over a unit spelled the same ("a" is also the are), as "in" does.
    const TPhraseResult are = words.Resolve("100 m2 a a", ".");
    ASSERT_EQ(are.status, TStatus::Resolved) << are.message;
    EXPECT_EQ(Categories->Category(are.choice.cat).Unit(are.choice.to).name, "are");
    // Without them, the words are not connectors.
    EXPECT_NE(TUnitWords(*Categories, BuiltinSpellings()).Resolve("5 mi nach km", ".").status, TStatus::Resolved);
}

TEST_F(PhraseTest, StoneAndBarrelDefaults) {
    EXPECT_EQ(Answer("10 stone to kg"), "63.5029318 kilogram");
    EXPECT_EQ(Answer("10 st to kg"), "63.5029318 kilogram");
    const TPhraseResult stone = Read("10 stone to kg");
    EXPECT_EQ(stone.alternative, "10 stone (12.5 lb) to kg");
    EXPECT_NE(stone.note.find("\"10 stone (12.5 lb) to kg\""), std::string::npos) << stone.note;
    EXPECT_EQ(stone.noteParts.word, "stone");
    EXPECT_EQ(stone.noteParts.taken, "stone (UK)");
    EXPECT_EQ(stone.noteParts.other, "stone");
    // The other reading it names is read as it says.
    EXPECT_EQ(Answer(stone.alternative), "56.69904625 kilogram");
    EXPECT_EQ(Answer("140 lb to stones"), "10 stone (UK)");
    EXPECT_EQ(Answer("1 bbl to L"), "158.9872949 liter");
    EXPECT_EQ(Answer("1 bbl/d to L/day"), Answer("1 barrel (oil)/day to L/day"));
}

// Frequency, current, voltage, resistance, inductance and type sizes as people write them:
// symbols with both micro signs and "u", both omegas, "ohm" prefixed in any of its cases,
// NIST's "kilohm" and "megohm", plurals, run-together values, other letter cases.
TEST_F(PhraseTest, FrequencyCircuitAndTypeWords) {
    ExpectAnswers({
        {"2.4 GHz to MHz", "2400 megahertz"},
        {"100 MHz in kHz", "100000 kilohertz"},
        {"1 KHz to Hz", "1000 hertz"},
        {"2 khz to hz", "2000 hertz"},
        {"50hz to mHz", "50000 millihertz"},
        {"2 kilohertz to hertz", "2000 hertz"},
        {"30 cycles per minute to hertz", "0.5 hertz"},
        {"1 cps to Hz", "1 hertz"},
        {"120 bpm to Hz", "2 hertz"},
        {"250 mA to A", "0.25 ampere"},
        {"10 " "\xC2\xB5" "A to nA", "10000 nanoampere"},
        {"10 " "\xCE\xBC" "A to nA", "10000 nanoampere"},
        {"10 uA to mA", "0.01 milliampere"},
        {"3 milliamps to " "\xC2\xB5" "A", "3000 microampere"},
        {"10 amps to kA", "0.01 kiloampere"},
        {"1 abamp to A", "10 ampere"},
        {"5 kV to V", "5000 volt"},
        {"230 volts to kilovolts", "0.23 kilovolt"},
        {"5 Volts to mV", "5000 millivolt"},
        {"1 statvolt to V", "299.792458 volt"},
        {"4.7 k" "\xCE\xA9" " to " "\xCE\xA9", "4700 ohm"},
        {"4.7 k" "\xE2\x84\xA6" " to " "\xE2\x84\xA6", "4700 ohm"},
        {"1 M" "\xCE\xA9" " to k" "\xCE\xA9", "1000 kiloohm"},
        {"4.7 kOhm to ohm", "4700 ohm"},
        {"4.7 kohm to Ohm", "4700 ohm"},
        {"1 MOhm to kohm", "1000 kiloohm"},
        {"5 mOhm to ohm", "0.005 ohm"},
        {"5 kilohm to ohm", "5000 ohm"},
        {"5 kilohms in ohms", "5000 ohm"},
        {"3 megohm in ohms", "3000000 ohm"},
        {"2 Megohms to Ohms", "2000000 ohm"},
        {"2 mega ohms to ohms", "2000000 ohm"},
        {"5 kilo-ohm to ohm", "5000 ohm"},
        {"5 kiloohms to ohms", "5000 ohm"},
        {"1 " "\xC2\xB5" "\xCE\xA9" " to m" "\xCE\xA9", "0.001 milliohm"},
        {"1 uohm to mohm", "0.001 milliohm"},
        {"100 mH to uH", "100000 microhenry"},
        {"2 " "\xC2\xB5" "H to nH", "2000 nanohenry"},
        {"3 henries to mH", "3000 millihenry"},
        {"3 henrys to mH", "3000 millihenry"},
        {"0.5 H to mH", "500 millihenry"},
        {"12 pt to px", "16 pixel"},
        {"16 pixels to points", "12 point"},
        {"16px in pt", "12 point"},
        {"1 in to px", "96 pixel"},
        {"1 millimetre to px", "3.779527559 pixel"},
        {"1440 twips to px", "96 pixel"},
        {"1 pc to px", "16 pixel"},
        {"4 Q to mm", "1 millimeter"},
        {"1 kyu to mm", "0.25 millimeter"},
        {"2 ciceros to mm", "9.02556 millimeter"},
        {"1 didot point to mm", "0.376065 millimeter"},
        {"1 cicero to dd", "12 Didot point"},
        {"72.27 TeX points to inches", "1 inch"},
    });
    // A typo is answered with the names near it.
    const TPhraseResult typo = Read("5 kiloherz to Hz");
    EXPECT_EQ(typo.status, TStatus::Unknown);
    EXPECT_NE(std::find(typo.suggestions.begin(), typo.suggestions.end(), "kilohertz"), typo.suggestions.end());
    // "mhz" is millihertz or megahertz: asked, never guessed.
    EXPECT_EQ(Read("1 mhz to hz").status, TStatus::Ambiguous);
}

// rpm and rps are angular velocities, pica, point and twip lengths, unless the other side is
// only a frequency or only a type size; either way the answer names the other reading.
TEST_F(PhraseTest, AngularVelocityBeforeFrequencyAndLengthBeforeTypography) {
    ExpectAnswers({
        {"60 rpm to Hz", "1 hertz"},
        {"60rpm in hz", "1 hertz"},
        {"60 RPM to hertz", "1 hertz"},
        {"1 Hz to rpm", "60 revolution/minute"},
        {"1 kHz to rpm", "60000 revolution/minute"},
        {"60 rpm to rps", "1 revolution/second"},
        {"60 rpm to deg/s", "360 degree/second"},
        {"12 pt to px", "16 pixel"},
        {"1 twip to px", "0.06666666667 pixel"},
        {"3 picas to points", "36 point"},
        {"72 points in inches", "1 inch"},
        {"5 mm to px", "18.8976378 pixel"},
        {"1 ft to pt", "864 point"},
        // pc is the parsec in Length, and the pica beside a type size
        {"12 pt to pc", "1 pica"},
        {"2 pc in pt", "24 point"},
        {"1 pc to mm", "4.233333333 millimeter"},
        {"1 pc to km", "3.085729264E013 kilometer"},
        {"16 PX TO PT", "12 point"},
    });
    const auto category = [this](const std::string& phrase) {
        const TPhraseResult r = Read(phrase);
        return r.status == TStatus::Resolved ? Categories->Category(r.choice.cat).name : std::string("(unread)");
    };
    EXPECT_EQ(category("60 rpm to Hz"), "Frequency");
    EXPECT_EQ(category("12 pt to px"), "Typography");
    EXPECT_EQ(category("3 picas to points"), "Length");
    EXPECT_EQ(category("12 pt to pc"), "Typography");
    EXPECT_EQ(Read("12 pt to pc").note, "");

    const TPhraseResult rpm = Read("60 rpm to rps");
    EXPECT_EQ(Categories->Category(rpm.choice.cat).name, "Angular Velocity");
    EXPECT_EQ(rpm.alternative, "60 frequency rpm to rps");
    EXPECT_NE(rpm.note.find("\"Frequency\""), std::string::npos) << rpm.note;
    EXPECT_EQ(category(rpm.alternative), "Frequency");

    const TPhraseResult pica = Read("3 picas to points");
    EXPECT_EQ(pica.alternative, "3 typographic picas to points");
    EXPECT_NE(pica.note.find("\"Typography\""), std::string::npos) << pica.note;
    EXPECT_EQ(category(pica.alternative), "Typography");
    // Only one reading: nothing to name.
    EXPECT_EQ(Read("12 pt to px").note, "");
    // Lengths that are no type sizes read the same either way, and say nothing of it.
    for (const char* plain : {"1 mm to inches", "12 in to cm", "5 cm"}) {
        EXPECT_EQ(category(plain), "Length") << plain;
        EXPECT_EQ(Read(plain).note, "") << plain;
    }
    EXPECT_NE(Read("1 inch to points").note, "");
}

TEST_F(PhraseTest, ErrorsNameTheWordAsTyped) {
    const TPhraseResult touching = Read("5qz to km");
    EXPECT_EQ(touching.status, TStatus::Unknown);
    EXPECT_NE(touching.message.find("\"qz\""), std::string::npos) << touching.message;
    // An expression that fails stays a value: the conversion reports it.
    EXPECT_NE(Read("1/0 m to km").status, TStatus::Unknown);
    // Suggestions come from the other side's category: an angle is offered no dose.
    const TPhraseResult angle = Read("90 deg to radd");
    EXPECT_EQ(angle.status, TStatus::Unknown);
    EXPECT_EQ(std::find(angle.suggestions.begin(), angle.suggestions.end(), "rad"), angle.suggestions.end());
    EXPECT_NE(std::find(angle.suggestions.begin(), angle.suggestions.end(), "radian"), angle.suggestions.end());
    const TPhraseResult length = Read("5 km to milez");
    EXPECT_EQ(length.suggestions.front(), "mile");
}

// Every spelling names a unit that exists, and no word names two units of one category but
// "¥", which is the yen's sign and the yuan's: the reader asks which one is meant.
TEST(SpellingTable, EveryEntryResolvesAndNoWordIsClaimedTwice) {
    TSession session;
    const TUnitWords words(*Categories, BuiltinSpellings());
    EXPECT_EQ(words.Orphans(), std::vector<std::string>{});
    EXPECT_EQ(words.Clashes(), std::vector<std::string>{
                                   "Currency: \"\u00A5\" names \"JPY \u2014 Japanese yen\" and "
                                   "\"CNY \u2014 Chinese yuan renminbi\""});
}

TEST(SpellingTable, FaultsOfATableAreFound) {
    TSession session;
    const std::vector<TUnitSpelling> bad = {
        {"Length", "mile", {"m"}, {}, {}},
        {"Length", "meter", {"m"}, {}, {}},        // a symbol of two units of one category
        {"Length", "inch", {}, {"FOOT"}, {}},      // an alias that is another unit's name
        {"Mass", "smidgen", {"sm"}, {}, {}},       // no such unit
        {"Volume", "pint", {"gallon"}, {}, {}},    // a symbol that is another unit's name
    };
    const TUnitWords words(*Categories, bad);
    EXPECT_EQ(words.Orphans(), std::vector<std::string>{"Mass: smidgen"});
    EXPECT_EQ(words.Clashes().size(), 3u) << ::testing::PrintToString(words.Clashes());
}

} // namespace

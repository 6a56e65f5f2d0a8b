// Phrases as people type them into converters and search boxes: questions and the words
// around them, capitals, data sizes in small letters, pasted signs, the spellings of every
// day, the everyday units of each family and the languages the program speaks. Each row is
// a phrase and the answer that the window, the popup and the command line give for it.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "catalog.h"
#include "catalogue_names.h"
#include "numbers.h"
#include "phrase.h"
#include "phrase_answer.h"
#include "session.h"
#include "symbols.h"

namespace {

using TStatus = TPhraseResult::TStatus;

// One row of a table: a phrase and the exact text AnswerText gives for it. The pointers refer to
// string literals, so the rows need no storage of their own.
struct TAnswerCase {
    const char* phrase;
    const char* answer;
};

// Each test owns a TSession, and the tests read Categories only while it exists. Every expected
// answer below is written for the view type and number of decimals set in SetUp; changing either
// changes the texts.
class TypedPhraseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before any phrase is read; the expected texts depend on these two settings.
        session_.config.ViewType = 1;
        session_.config.Decimals = 4;
    }
    // OtherLanguages switches the global separators to a decimal comma. Resetting them here keeps
    // later tests on the default.
    void TearDown() override { NumberSeparators = TNumberSeparators{}; }

    // Resolves the phrase with the given decimal separator. A phrase that is not resolved turns
    // into "(status) message", so a failing row shows the status and the reason next to the
    // expected answer.
    static std::string Answer(const TUnitWords& words, const std::string& phrase, const std::string& decimal = ".") {
        return AnswerText(words.Resolve(phrase, decimal));
    }

    // Builds one English reader from the session's catalogue and the built-in spellings, then
    // checks every row against it. The phrase is streamed on failure to name the row that broke.
    void ExpectAnswers(std::initializer_list<TAnswerCase> cases) {
        const TUnitWords words(*Categories, BuiltinSpellings());
        for (const TAnswerCase& c : cases) EXPECT_EQ(Answer(words, c.phrase), c.answer) << c.phrase;
    }

    TSession session_;
};

// Question words, commands, "please" and trailing punctuation are dropped, and "=" or "= ?" work
// as connectors. A phrase with no number, such as "km to miles conversion", converts one:
// 0.6213711922 mile.
TEST_F(TypedPhraseTest, QuestionsAndExtraWords) {
    // Questions, commands and the words around them; a question mark in place of the answer.
    ExpectAnswers({
        {"how many ounces in a pound?", "16 ounce"},
        {"How many oz in a lb", "16 ounce"},
        {"how many teaspoons in a tablespoon", "3 teaspoon"},
        {"how many ml in a cup", "236.5882365 milliliter"},
        {"how many seconds in an hour", "3600 second"},
        {"how many kilometers is 5 miles", "8.04672 kilometer"},
        {"how many km are 5 miles?", "8.04672 kilometer"},
        {"what is 10 inches in cm", "25.4 centimeter"},
        {"What is 10 inches in cm?", "25.4 centimeter"},
        {"what's 5 kg in lbs", "11.02311311 pound"},
        {"whats 5kg in lbs", "11.02311311 pound"},
        {"Convert 3 gallons into liters", "11.35623535 liter"},
        {"please convert 5 mi to km", "8.04672 kilometer"},
        {"5 mi to km please", "8.04672 kilometer"},
        {"10 inches to cm?", "25.4 centimeter"},
        {"5 mi to km!", "8.04672 kilometer"},
        {"5 mi to km.", "8.04672 kilometer"},
        {"1 mile = ? km", "1.609344 kilometer"},
        {"1 mi = km", "1.609344 kilometer"},
        {"10in=cm", "25.4 centimeter"},
        {"5kg=lbs", "11.02311311 pound"},
        {"5 kg equals how many lbs", "11.02311311 pound"},
        {"5 kg is how many pounds", "11.02311311 pound"},
        {"5 kg in how many lbs", "11.02311311 pound"},
        {"how much is 5 kg in lbs", "11.02311311 pound"},
        {"can you convert 10 km to miles", "6.213711922 mile"},
        {"km to miles conversion", "0.6213711922 mile"},
        // No connector: the last unit is the one asked for.
        {"10 km miles", "6.213711922 mile"},
        {"5 fl oz ml", "147.8676478 milliliter"},
        {"1 nautical mile km", "1.852 kilometer"},
    });
}
// With no number the value is one, as in "kg to lbs" giving 2.204622622 pound. "speed of light"
// reads as a single unit, giving one light speed in km/s.
TEST_F(TypedPhraseTest, UnitsAloneAskForOneOfTheFirst) {
    // Two units and no number ask what one of the first is.
    ExpectAnswers({
        {"kg to lbs", "2.204622622 pound"},
        {"lbs to kg", "0.45359237 kilogram"},
        {"km to miles", "0.6213711922 mile"},
        {"KG TO LB", "2.204622622 pound"},
        {"speed of light in km/s", "299792.458 kilometer/second"},
    });
}
TEST_F(TypedPhraseTest, CapitalsAndSmallLetters) {
    // Capitals anywhere, and sizes of data in small letters: "mb" and "gb" are bytes, as people
    // mean them, once the case as typed reads no conversion ("mb" is also the millibar).
    ExpectAnswers({
        {"5 KM TO MILES", "3.106855961 mile"},
        {"5 Mi To Km", "8.04672 kilometer"},
        {"1 HP to KW", "0.7456998716 kilowatt"},
        {"1 kwh to j", "3600000 joule"},
        {"2000 kcal to kj", "8373.6 kilojoule"},
        {"32 psi in kpa", "220.6322334 kilopascal"},
        {"72f to c", "22.22222222 Celsius"},
        {"37c in f", "98.6 Fahrenheit"},
        {"20C to F", "68 Fahrenheit"},
        {"1 gb to mb", "1000 megabyte (10^6 bytes)"},
        {"500 mb in gb", "0.5 gigabyte (10^9 bytes)"},
        {"1 mb to kb", "1000 kilobyte (10^3 bytes)"},
        {"how many mb in a gb", "1000 megabyte (10^6 bytes)"},
        {"1 tb to gb", "1000 gigabyte (10^9 bytes)"},
        {"1 kib to bytes", "1024 byte"},
        {"1 tib to gib", "1024 gigabyte"},
        {"100 mbps to mb/s", "12.5 megabyte/second"},
        {"1 gbps to mbps", "1000 megabit/second"},
        {"1 GB to MB", "1000 megabyte (10^6 bytes)"},
        {"1 Mb to MB", "0.125 megabyte (10^6 bytes)"},
        {"1 kB in bytes", "1000 byte"},
        {"1 KB to bytes", "1024 byte"},
        {"4 gigabytes to megabytes", "4096 megabyte"},
        {"1 byte in bits", "8 bit"},
        // Rates in words are the rates of "Data Transfer", in the plural as in the singular.
        {"1 gigabit per second in megabits per second", "1000 megabit/second"},
        {"1 gigabit per second in megabit per second", "1000 megabit/second"},
        {"1 megabyte per second to megabits per second", "8 megabit/second"},
        {"56 kbps to kB/s", "7 kilobyte/second"},
    });
}
// The Unicode minus is a sign, and "×" and "÷" are operators: 2×3 m = 6 m = 600 cm. "π" is a
// number, and quotes around the whole phrase are dropped. Primes mean feet and inches: 5 ft 11 in
// = 71 in × 2.54 = 180.34 cm. "²" and "^2" both square, and the micro sign and the Greek mu both
// mean micro.
TEST_F(TypedPhraseTest, PastedSigns) {
    // What pasted text and phone keyboards bring: the minus sign, "×", "÷", "π", quotes, primes.
    ExpectAnswers({
        {"−40 °C in °F", "-40 Fahrenheit"},
        {"−5 km to m", "-5000 meter"},
        {"2×3 m to cm", "600 centimeter"},
        {"10÷4 m to cm", "250 centimeter"},
        {"π rad to deg", "180 degree"},
        {"\"5 mi to km\"", "8.04672 kilometer"},
        {"“5 mi to km”", "8.04672 kilometer"},
        {"5’11” in cm", "180.34 centimeter"},
        {"5' 11\" to cm", "180.34 centimeter"},
        {"37 ℃ to ℉", "98.6 Fahrenheit"},
        {"10 m² to ft²", "107.6391042 foot²"},
        {"1 m^2 to ft^2", "10.76391042 foot²"},
        {"5 μm to mm", "0.005 millimeter"},
        {"5 µm to mm", "0.005 millimeter"},
        {"1 Å to nm", "0.1 nanometer"},
    });
}
// Several terms in one unit family are summed: 3 hrs 20 mins = 180 + 20 = 200 minute.
// Abbreviations may be pluralised, run together ("kmph", "sqm"), spaced out ("N m", "in Hg") or
// end in a period. "of" stands for the catalogue's brackets ("barrel of oil"), and a qualifier may
// follow the unit ("gal uk").
TEST_F(TypedPhraseTest, SpellingsPeopleUse) {
    // Plural symbols, run-together and spaced-out names, "of" for the catalogue's brackets.
    ExpectAnswers({
        {"100 kgs to lbs", "220.4622622 pound"},
        {"5 kms to miles", "3.106855961 mile"},
        {"3 hrs 20 mins to min", "200 minute"},
        {"1 N m to ft-lbs", "0.7375621493 foot-pound"},
        {"50 kmph to mph", "31.06855961 mile/hour"},
        {"1 bhp to kW", "0.7456998716 kilowatt"},
        {"1 dessert spoon to ml", "9.857843188 milliliter"},
        {"1 barrel of oil to liters", "158.9872949 liter"},
        {"1 ton of refrigeration to kW", "3.516852842 kilowatt"},
        {"29.92 in Hg to mb", "1013.207337 millibar"},
        {"760 mm Hg to atm", "1 atmosphere"},
        {"1 poise to Pa*s", "0.1 pascal-second"},
        {"1 mAh to C", "3.6 coulomb"},
        {"1 Ah to mAh", "1000 mAh"},
        {"1 kilogram-force to newtons", "9.80665 newton"},
        {"1 us gallon to uk gallon", "0.832674133 gallon (UK)"},
        {"1 UK pint to US pint", "1.20095 pint"},
        {"5 l to imp gal", "1.099846173 gallon (UK)"},
        {"1 fl. oz to ml", "29.57352956 milliliter"},
        {"25 deg. C to F", "77 Fahrenheit"},
        {"25 degc to degf", "77 Fahrenheit"},
        {"100 sqm to sqft", "1076.391042 foot²"},
        {"20 ltr to gal", "5.283441047 gallon"},
        {"10 mtrs to ft", "32.80839895 foot"},
        // The qualifier after the unit, as on labels: "gal US", "fl oz UK".
        {"1 gal us to l", "3.785411784 liter"},
        {"1 gal uk to l", "4.546090282 liter"},
        {"1 fl oz UK to ml", "28.41306426 milliliter"},
        {"1 pint imperial to ml", "568.2612852 milliliter"},
    });
}
// Every spelling of five feet eleven sums to 71 inches, 180.34 cm. A target of two units splits
// the result: 1.8 m = 70.866 in = 5 ft 10.866 in. Abbreviations in the target give abbreviated
// parts, and names give named parts. A very large value is shown in exponent form
// (9.460528405E012).
TEST_F(TypedPhraseTest, LengthAndHeight) {
    ExpectAnswers({
        {"5 ft 11 in to cm", "180.34 centimeter"},
        {"5'11\" in cm", "180.34 centimeter"},
        {"5 foot 11 to cm", "180.34 centimeter"},
        {"5ft11 to cm", "180.34 centimeter"},
        {"5 ft. 11 in. to cm", "180.34 centimeter"},
        {"5 feet 11 inches in cm", "180.34 centimeter"},
        {"1.8 m to ft in", "5 ft 10.86614173 in"},
        {"180 cm in feet and inches", "5 feet 10.86614173 inches"},
        {"26.2 miles to km", "42.1648128 kilometer"},
        {"1\" to mm", "25.4 millimeter"},
        {"1 thou to mm", "0.0254 millimeter"},
        {"1 nautical mile in km", "1.852 kilometer"},
        {"1 NM to km", "1.852 kilometer"},
        {"1 ly to km", "9.460528405E012 kilometer"},
        {"1 pc to ly", "3.261688071 light year"},
        {"1 fathom to feet", "6 foot"},
        {"2 meters and 10 centimeters to inches", "82.67716535 inch"},
    });
}
// 2 lbs 4 oz = 2.25 lb × 0.45359237 = 1.020582833 kg. The split targets work as for lengths: 70 kg
// = 154.3236 lb = 11 st (154 lb) + 0.3236 lb. Likewise 5 kg = 11.0231 lb = 11 lb + 0.3698 oz.
TEST_F(TypedPhraseTest, MassAndWeight) {
    ExpectAnswers({
        {"100 lbs to kg", "45.359237 kilogram"},
        {"100 kilos to pounds", "220.4622622 pound"},
        {"2 lbs 4 oz to kg", "1.020582833 kilogram"},
        {"10 stone in kg", "63.5029318 kilogram"},
        {"70 kg to st lb", "11 st 0.3235835294 lb"},
        {"70 kg in stones and pounds", "11 stones 0.3235835294 pounds"},
        {"5 kg in pounds and ounces", "11 pounds 0.3698097479 ounces"},
        {"1 tonne to kg", "1000 kilogram"},
        {"1 metric ton to kg", "1000 kilogram"},
        {"1 long ton to kg", "1016.046909 kilogram"},
        {"1 short ton to kg", "907.18474 kilogram"},
        {"1 ozt to g", "31.103475 gram"},
        {"1 carat to mg", "200 milligram"},
        {"10 mcg to mg", "0.01 milligram"},
        {"16 oz in lbs", "1 pound"},
    });
}
// "1/2" and "½" both read as a half. The same thing named two ways can give two units: "bbl" is
// the 42-gallon barrel, while "barrel" alone gives 31.5 gallons. A fluid ounce answers as "ounce",
// the catalogue's name of the target in Volume.
TEST_F(TypedPhraseTest, CookingAndVolume) {
    ExpectAnswers({
        {"1 cup to ml", "236.5882365 milliliter"},
        {"1/2 cup in ml", "118.2941183 milliliter"},
        {"½ cup in ml", "118.2941183 milliliter"},
        {"3.5 tbsp to tsp", "10.5 teaspoon"},
        {"1 tsp to ml", "4.928921594 milliliter"},
        {"1 cup to fl oz", "8 ounce"},
        {"2 cups to oz", "16 ounce"},
        {"1 quart to cups", "4 cup"},
        {"1 pint in ml", "473.176473 milliliter"},
        {"1 pint to cups", "2 cup"},
        {"1 gallon to litres", "3.785411784 liter"},
        {"5 litres to gallons", "1.320860262 gallon"},
        {"75 cl to ml", "750 milliliter"},
        {"1 cc to ml", "1 milliliter"},
        {"1 cm³ to mL", "1 milliliter"},
        {"1 cubic foot in liters", "28.31684659 liter"},
        {"1 cu ft to l", "28.31684659 liter"},
        {"1 m³ to gallons", "264.1720524 gallon"},
        {"1 bbl to gallons", "42 gallon"},
        {"1 barrel to gallons", "31.5 gallon"},
    });
}
// "sq", "square", "2" and "²" all square a length unit. Answers use the catalogue's own names such
// as "foot²": 1 acre = 43560 foot².
TEST_F(TypedPhraseTest, Area) {
    ExpectAnswers({
        {"1 acre in square feet", "43560 foot²"},
        {"1 acre to ft2", "43560 foot²"},
        {"1 sq ft to m2", "0.09290304 meter²"},
        {"1 m² in ft²", "10.76391042 foot²"},
        {"1 ha to acres", "2.471053815 acre"},
        {"10 acres to hectares", "4.046856422 hectare"},
        {"1 sq km to sq mi", "0.3861021585 mile²"},
        {"100 square metres in square feet", "1076.391042 foot²"},
        {"1 sq in to cm2", "6.4516 centimeter²"},
    });
}
// These conversions are not linear: (98.6 − 32) × 5/9 = 37 Celsius, and 500 K × 1.8 = 900 Rankine.
// A single letter, in either case and with or without "°", "deg" or "degrees", names the scale.
TEST_F(TypedPhraseTest, Temperature) {
    ExpectAnswers({
        {"98.6 F to C", "37 Celsius"},
        {"98.6°F to °C", "37 Celsius"},
        {"-40 c to f", "-40 Fahrenheit"},
        {"0 celsius to kelvin", "273.15 Kelvin"},
        {"373.15 kelvin in celsius", "100 Celsius"},
        {"212 fahrenheit to celsius", "100 Celsius"},
        {"100 degrees celsius to fahrenheit", "212 Fahrenheit"},
        {"100 deg C to deg F", "212 Fahrenheit"},
        {"350 F to C", "176.6666667 Celsius"},
        {"37 °c to °f", "98.6 Fahrenheit"},
        {"500 kelvin to rankine", "900 Rankine"},
        {"0 °F to °C", "-17.77777778 Celsius"},
    });
}
// "c" is the speed of light here because the other unit is a speed; beside a temperature it is
// Celsius. Fuel efficiency is reciprocal: 235.2145833 / 30 mpg = 7.840486111 l/100 km. For km/l it
// is a product: 20 × 2.352145833 = 47.04 mpg.
TEST_F(TypedPhraseTest, SpeedAndFuel) {
    ExpectAnswers({
        {"100 km/h in mph", "62.13711922 mile/hour"},
        {"100 kph in mph", "62.13711922 mile/hour"},
        {"60 mph to m/s", "26.8224 meter/second"},
        {"50 km/hr to mph", "31.06855961 mile/hour"},
        {"10 mps to kph", "36 kilometer/hour"},
        {"100 fps to mph", "68.18181818 mile/hour"},
        {"30 knots to mph", "34.52338344 mile/hour"},
        {"1 knot to km/h", "1.852 kilometer/hour"},
        {"1 mach to km/h", "1193.256 kilometer/hour"},
        {"1 c to km/s", "299792.458 kilometer/second"},
        {"1 mpg to l/100km", "235.2145833 liters/100 kilometers"},
        {"30 mpg in l/100 km", "7.840486111 liters/100 kilometers"},
        {"30 miles per gallon in litres per 100 km", "7.840486111 liters/100 kilometers"},
        {"5 L/100 km to mpg", "47.04291667 miles/gallon"},
        {"20 km/l to mpg", "47.04291667 miles/gallon"},
    });
}
// "mb" beside "atm" is the millibar, not a data size. "Cal" with a capital is the kilocalorie.
// "PS" is the metric horsepower, 0.73549875 kW, while "hp" and "bhp" give 0.7456998716 kW. 12000
// btu/h equals 1 TR, 3.516852842 kW.
TEST_F(TypedPhraseTest, PressureEnergyPower) {
    ExpectAnswers({
        {"1 psi in bar", "0.06894757293 bar"},
        {"1 atm to kPa", "101.325 kilopascal"},
        {"1013 hPa to inHg", "29.91387735 inch mercury (32°F)"},
        {"1013 mb to atm", "0.9997532692 atmosphere"},
        {"760 torr to atm", "1 atmosphere"},
        {"1 kg/cm² to psi", "14.22334331 psi"},
        {"1 ksi to MPa", "6.894757293 megapascal"},
        {"1 kWh in J", "3600000 joule"},
        {"1 kcal to kJ", "4.1868 kilojoule"},
        {"1 Cal to kcal", "1 kilocalorie (international table)"},
        {"1 btu to kJ", "1.055055853 kilojoule"},
        {"1 therm to kWh", "29.30711111 kilowatt-hour"},
        {"1 ft lb to J", "1.355817948 joule"},
        {"1 Nm to ft lb", "0.7375621493 foot-pound"},
        {"1 lbf ft to Nm", "1.355817948 newton-meter"},
        {"100 watts to horsepower", "0.134102209 horsepower"},
        {"1 PS to kW", "0.73549875 kilowatt"},
        {"12000 btu/h to kW", "3.516852842 kilowatt"},
        {"1 TR to kW", "3.516852842 kilowatt"},
        {"1 kN to lbf", "224.8089431 pound force"},
        {"1 kgf to N", "9.80665 newton"},
    });
}
// A month counts as 30 days and a year as 365. "us" alone is the microsecond (1 us = 1000 ns),
// though before "gallon" it is the US qualifier. "pi" is a number like "π". 1000 rpm × 2π / 60 =
// 104.7197551 rad/s. The arc minute answers under its catalogue name, "minute".
TEST_F(TypedPhraseTest, TimeAndAngle) {
    ExpectAnswers({
        {"1 hr to min", "60 minute"},
        {"1.5 hours to minutes", "90 minute"},
        {"1 day in hours", "24 hour"},
        {"1 week in days", "7 day"},
        {"1 year in days", "365 day"},
        {"1 month in days", "30 day"},
        {"1 fortnight in days", "14 day"},
        {"1 decade in years", "10 year"},
        {"1000 ms to s", "1 second"},
        {"1 us to ns", "1000 nanosecond"},
        {"1 y to d", "365 day"},
        {"90 degrees in radians", "1.570796327 radian"},
        {"180° to rad", "3.141592654 radian"},
        {"1 rad to deg", "57.29577951 degree"},
        {"pi rad to degrees", "180 degree"},
        {"100 gon to deg", "90 degree"},
        {"60 arcsec to arcmin", "1 minute"},
        {"1000 rpm to rad/s", "104.7197551 radian/second"},
        {"1 rps to rpm", "60 revolution/minute"},
    });
}
// The answer is the number written in the target system, followed by the unit's name: 255 → "FF",
// 2024 → "MMXXIV", 100 in base 7 → "202". The "0x" prefix and the word "bin" mark the source
// system. A mixed number is written with "+": 1.5 → "1+1/2".
TEST_F(TypedPhraseTest, NumbersAndFractions) {
    ExpectAnswers({
        {"255 in hex", "FF hexadecimal"},
        {"0xff to dec", "255 decimal"},
        {"1010 bin to dec", "10 decimal"},
        {"2024 in roman numerals", "MMXXIV Roman numeral"},
        {"MMXXIV to decimal", "2024 decimal"},
        {"mmxxiv roman to decimal", "2024 decimal"},
        {"100 to base 7", "202 base- 7"},
        {"0.75 to fraction", "3/4 fraction"},
        {"1.5 to mixed number", "1+1/2 mixed number"},
        {"3/8 to decimal", "0.375 decimal number"},
    });
}
// Abbreviations from the less common categories. A small result is shown in exponent form: 1 cSt =
// 1E-006 m²/s.
TEST_F(TypedPhraseTest, OtherCategories) {
    ExpectAnswers({
        {"1 g/cm3 to kg/m3", "1000 kilogram/meter³"},
        {"1 lb/ft3 to kg/m3", "16.01846337 kilogram/meter³"},
        {"1 gpm to l/min", "3.785411784 liter/minute"},
        {"1 cfm to m3/h", "1.699010796 meter³/hour"},
        {"1 fc to lux", "10.76391042 lux"},
        {"1 nit to cd/m²", "1 candela/meter²"},
        {"1 mCi to MBq", "37 megabecquerel"},
        {"1 Sv to rem", "100 rem"},
        {"1 Gy to rad", "100 rad"},
        {"1 tesla to gauss", "10000 gauss"},
        {"1 µF to nF", "1000 nF"},
        {"1 cP to Pa·s", "0.001 pascal-second"},
        {"1 cSt to m2/s", "1E-006 meter²/second"},
        {"1 kJ/kg to btu/lb", "0.4299226139 BTU/pound"},
        {"1 Oe to A/m", "79.57747155 ampere/meter"},
    });
}
// The value in words or as a clock shows it; "a" is one, never the variable of the
// expression language, which is worth nothing.
TEST_F(TypedPhraseTest, ValuesInWordsAndOnTheClock) {
    // The number words cover "a", "one", "two", "twelve", "a dozen", "half a", "a quarter of a"
    // and "1 and a half": 1.5 cups = 354.8823548 ml. A blank inside the digits groups thousands.
    // Clock forms are hours:minutes[:seconds] of the unit given, so 1:30:15 h = 5415 s and 3:45
    // min = 225 s. "tall" and "long" are dropped unless they belong to the unit, as in "long ton".
    // "an hour" or "a second" after a unit means "per".
    ExpectAnswers({
        {"a mile in km", "1.609344 kilometer"},
        {"1 000 m to km", "1 kilometer"},
        {"10 000 ft in m", "3048 meter"},
        {"1 000 000 B to MB", "1 megabyte (10^6 bytes)"},
        {"A cup to ml", "236.5882365 milliliter"},
        {"one mile to km", "1.609344 kilometer"},
        {"two cups to ml", "473.176473 milliliter"},
        {"twelve inches to cm", "30.48 centimeter"},
        {"a dozen inches in cm", "30.48 centimeter"},
        {"half a cup in ml", "118.2941183 milliliter"},
        {"a half cup to ml", "118.2941183 milliliter"},
        {"a quarter of a mile in m", "402.336 meter"},
        {"1 and a half cups to ml", "354.8823548 milliliter"},
        {"2:30 hours to minutes", "150 minute"},
        {"1:30 h in min", "90 minute"},
        {"1:30:15 h to s", "5415 second"},
        {"3:45 min to s", "225 second"},
        // Words after a size that say nothing of its unit; a unit's own word stays.
        {"6 feet tall in cm", "182.88 centimeter"},
        {"180 cm tall in feet", "5.905511811 foot"},
        {"5 feet long to m", "1.524 meter"},
        {"1 long ton to kg", "1016.046909 kilogram"},
        {"100 miles an hour in km/h", "160.9344 kilometer/hour"},
        {"10 feet a second to m/s", "3.048 meter/second"},
    });
}

// Non-breaking, narrow and thin spaces and tabs count as blanks, and a zero-width space is
// dropped. German quotes and guillemets are stripped like straight quotes. Inside digits such a
// blank groups thousands: 12 345 678 B = 12.345678 megabyte.
TEST_F(TypedPhraseTest, BlanksThatDoNotBreak) {
    ExpectAnswers({
        {"5\xC2\xA0mi to km", "8.04672 kilometer"},         // no-break space
        {"5 mi\xE2\x80\xAFto km", "8.04672 kilometer"},     // narrow no-break space
        {"5\xE2\x80\x89mi to km", "8.04672 kilometer"},     // thin space
        {"5 mi to km\xE2\x80\x8B", "8.04672 kilometer"},    // zero-width space
        {"5 mi\tto km", "8.04672 kilometer"},
        {"\xE2\x80\x9E" "5 mi to km\xE2\x80\x9C", "8.04672 kilometer"}, // German quotes
        {"\xC2\xAB" "5 mi to km\xC2\xBB", "8.04672 kilometer"},          // guillemets
        // Thousands grouped by such a blank, as French writes them.
        {"1\xC2\xA0" "000 ft to m", "304.8 meter"},
        {"12\xE2\x80\xAF" "345\xE2\x80\xAF" "678 B to MB", "12.345678 megabyte (10^6 bytes)"},
    });
}

// The reader in German, French and Spanish takes the language's names, connectors, question
// words, words for one and for a degree, besides the English ones.
TEST_F(TypedPhraseTest, OtherLanguages) {
    // A row of the table: the language the reader uses, a phrase and its expected answer.
    const struct {
        TLanguage language;
        const char* phrase;
        const char* answer;
    } rows[] = {
        {TLanguage::German, "5 Meilen in Kilometer", "8.04672 kilometer"},
        {TLanguage::German, "5 Kilometer zu Meilen", "3.106855961 mile"},
        {TLanguage::German, "100 Grad Fahrenheit in Celsius", "37.77777778 Celsius"},
        {TLanguage::German, "20 grad celsius nach fahrenheit", "68 Fahrenheit"},
        {TLanguage::German, "wie viele Zentimeter sind 5 Zoll", "12.7 centimeter"},
        {TLanguage::German, "Wie viele Gramm hat ein Pfund?", "453.59237 gram"},
        {TLanguage::German, "100 Kilometer pro Stunde in Meilen pro Stunde", "62.13711922 mile/hour"},
        {TLanguage::German, "1 Quadratmeter in Quadratfuß", "10.76391042 foot²"},
        {TLanguage::German, "1 PS in kW", "0.73549875 kilowatt"},
        {TLanguage::German, "10 Fuss in Meter", "3.048 meter"},
        {TLanguage::German, "5 mi to km", "8.04672 kilometer"},
        // asked in the middle, or with the verb at the end, or split round the phrase
        {TLanguage::German, "wie viel ist 5 kg in Pfund", "11.02311311 pound"},
        {TLanguage::German, "5 kg sind wie viele Pfund", "11.02311311 pound"},
        {TLanguage::German, "5 Meilen in km umrechnen", "8.04672 kilometer"},
        {TLanguage::German, "rechne 5 Meilen in km um", "8.04672 kilometer"},
        {TLanguage::German, "3 um to nm", "3000 nanometer"},
        {TLanguage::French, "5 miles en kilomètres", "8.04672 kilometer"},
        {TLanguage::French, "100 degrés Fahrenheit en Celsius", "37.77777778 Celsius"},
        {TLanguage::French, "combien de cm dans 5 pouces", "12.7 centimeter"},
        {TLanguage::French, "Combien de grammes dans une livre ?", "453.59237 gram"},
        {TLanguage::French, "convertir 5 km en miles", "3.106855961 mile"},
        {TLanguage::French, "1 mètre carré en pieds carrés", "10.76391042 foot²"},
        {TLanguage::French, "1 noeud en km/h", "1.852 kilometer/hour"},
        {TLanguage::French, "1 cheval-vapeur en kW", "0.73549875 kilowatt"},
        {TLanguage::French, "5 kg font combien de livres", "11.02311311 pound"},
        {TLanguage::French, "5 miles en km conversion", "8.04672 kilometer"},
        {TLanguage::Spanish, "5 millas a kilómetros", "8.04672 kilometer"},
        {TLanguage::Spanish, "100 grados Fahrenheit a Celsius", "37.77777778 Celsius"},
        {TLanguage::Spanish, "¿cuántos cm hay en 5 pulgadas?", "12.7 centimeter"},
        {TLanguage::Spanish, "cuantos gramos tiene una libra", "453.59237 gram"},
        {TLanguage::Spanish, "convertir 5 km a millas", "3.106855961 mile"},
        {TLanguage::Spanish, "2 dias a horas", "48 hour"},
        {TLanguage::Spanish, "1 caballo de fuerza a kW", "0.7456998716 kilowatt"},
        {TLanguage::Spanish, "1 año luz a km", "9.460528405E012 kilometer"},
        {TLanguage::Spanish, "5 kg son cuántas libras", "11.02311311 pound"},
        {TLanguage::Spanish, "5 millas a km por favor", "8.04672 kilometer"},
    };
    // Each row builds a reader for its own language, so connectors ("zu", "nach", "en", "a") and
    // question words are those of that language. English phrases still read, and after a number
    // German "um" is the micrometer even though "rechne ... um" drops it as a word.
    for (const auto& r : rows) {
        const TUnitWords words(*Categories, WordSpellings(r.language), PhraseLanguage(r.language));
        EXPECT_EQ(Answer(words, r.phrase), r.answer) << r.phrase;
    }
    // The decimal comma of these languages, where the window uses it.
    NumberSeparators = TNumberSeparators{",", "."};
    const TUnitWords german(*Categories, WordSpellings(TLanguage::German), PhraseLanguage(TLanguage::German));
    EXPECT_EQ(Answer(german, "1,5 kg in g", ","), "1500 gram");
    EXPECT_EQ(Answer(german, "0,5 Meilen nach Meter", ","), "804,672 meter");
}

// What cannot be answered says so, naming the words not read; nothing is guessed.
TEST_F(TypedPhraseTest, RefusalsAreClear) {
    // Each row holds the expected status and only a part of the message, matched with find, so the
    // words around it may change without breaking the test.
    const struct {
        const char* phrase;
        TStatus status;
        const char* message; // a part of it
    } rows[] = {
        {"1 btc", TStatus::Unknown, "unknown unit \"btc\""},
        {"1 bitcoin to usd", TStatus::Unknown, "unknown unit \"bitcoin\""},
        {"180 c to gas mark", TStatus::Unknown, "unknown unit \"gas mark\""},
        {"0.5 to percent", TStatus::Unknown, "unknown unit \"percent\""},
        {"marathon to km", TStatus::Unknown, "unknown unit \"marathon\""},
        {"5 klometers to miles", TStatus::Unknown, "unknown unit \"klometers\"; did you mean \"kilometer\"?"},
        {"5 kg to km", TStatus::Mismatch, "share no category"},
        {"kg", TStatus::Incomplete, "a unit is missing"},
        {"!@#$%^&*()_+{}|:<>", TStatus::Incomplete, "a unit is missing"},
        {"\xF0\x9F\x98\x80 to \xF0\x9F\x8D\x95", TStatus::Unknown, "unknown unit"},
        {"5 \xF0\x9F\x98\x80 to km", TStatus::Unknown, "unknown unit \"\xF0\x9F\x98\x80\""},
        {"3 pt", TStatus::Ambiguous, "is ambiguous"},
    };
    // One English reader serves every row.
    const TUnitWords words(*Categories, BuiltinSpellings());
    for (const auto& r : rows) {
        const TPhraseResult p = words.Resolve(r.phrase, ".");
        // The phrase and the full message are streamed on failure, so a wrong status shows what
        // the reader said instead.
        EXPECT_EQ(p.status, r.status) << r.phrase << ": " << p.message;
        EXPECT_NE(p.message.find(r.message), std::string::npos) << r.phrase << ": " << p.message;
    }
}

// Pasted or hammered text is read quickly and answered without a crash: very long words,
// signs only, ten thousand digits, deep brackets, emoji, a phrase said over and over.
TEST_F(TypedPhraseTest, OddInputIsReadQuickly) {
    // The inputs: ten thousand digits with and without units, 500 balanced brackets, 1000 unclosed
    // ones, runs of 1024 of one character, 1000 primes, a phrase repeated 100 times, 150 "1 ft"
    // terms and 250 four-byte emoji.
    const std::vector<std::string> inputs = {
        std::string(10000, '9') + " m to km",
        std::string(10000, '9'),
        std::string(500, '(') + "1" + std::string(500, ')') + " m to km",
        std::string(1000, '(') + " m to km",
        std::string(1024, 'x'),
        std::string(1024, '/'),
        std::string(1024, '?'),
        std::string(1024, '"'),
        "5 " + std::string(1000, '\'') + " to cm",
        [] {
            std::string s;
            for (int i = 0; i < 100; ++i) s += "5 mi to km ";
            return s;
        }(),
        [] {
            std::string s;
            for (int i = 0; i < 150; ++i) s += "1 ft ";
            return s + "to m";
        }(),
        [] {
            std::string s;
            for (int i = 0; i < 250; ++i) s += "\xF0\x9F\x98\x80";
            return s;
        }(),
    };
    // One reader is shared by every input, so time spent building it is not counted in any single
    // timing.
    const TUnitWords words(*Categories, BuiltinSpellings());
    for (const std::string& input : inputs) {
        // steady_clock cannot jump as the wall clock can; each phrase gets two seconds to resolve.
        const auto start = std::chrono::steady_clock::now();
        const TPhraseResult r = words.Resolve(input, ".");
        const auto took = std::chrono::steady_clock::now() - start;
        // Only the first 40 characters are streamed, keeping the message short for inputs up to
        // ten thousand characters.
        EXPECT_LT(took, std::chrono::seconds(2)) << input.substr(0, 40);
        // A resolved result is also turned into its answer text to show that formatting it does
        // not crash; the text itself is not checked.
        if (r.status == TStatus::Resolved) {
            std::string answer;
            PhraseAnswer(*Categories, r, {r.pressureIn, r.pressureOut}, answer);
        } else if (r.status != TStatus::Empty) {
            // A refusal of any status other than Empty must say why; an Empty result may carry no
            // message.
            EXPECT_FALSE(r.message.empty()) << input.substr(0, 40);
        }
    }
}

} // namespace

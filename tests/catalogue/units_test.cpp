// The built-in units at work: conversions through the engine, the short forms their records
// keep, and what the special categories allow. Their names, order and factors are pinned by
// the golden dump (catalogue_test.cpp).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalog.h"
#include "catalogue.h"
#include "config.h"
#include "formulas.h"
#include "view.h"

namespace {

// Builds the catalogue the way start-up does: no window yet and a blank settings record, so
// nothing is sorted while the units are added.
class BuiltinUnits : public ::testing::Test {
protected:
    // Each test gets a fresh catalogue. The process-wide Config and MainView are saved and then
    // pointed at a blank record and no window. Any catalogue already built is freed, and the three
    // special category indexes are zeroed before BuildCatalogue runs, as they are at start-up.
    void SetUp() override {
        // The two saved pointers are put back in TearDown, so suites that run later in the same
        // process find the globals as they left them.
        savedConfig_ = Config;
        savedView_ = MainView;
        Config = &blank_;
        MainView = nullptr;
        // Frees the catalogue that start-up or an earlier test left behind. If there is none,
        // deleting the null pointer does nothing.
        delete Categories;
        Categories = nullptr;
        // These indexes are cleared before the build, so the values seen after BuildCatalogue come
        // only from this build.
        PressureCat = NumbersCat = FractionsCat = 0;
        BuildCatalogue();
        Config = nullptr; // FormatResult then uses the default view: 10 significant digits
    }
    // Frees the catalogue this fixture built, then restores both globals in the reverse order from
    // SetUp.
    void TearDown() override {
        delete Categories;
        Categories = nullptr;
        Config = savedConfig_;
        MainView = savedView_;
    }

    // Finds a category by its name. GetCatPos gives a 1-based position, and the result is not
    // checked here, so callers pass only names of built-in categories. The reference points into
    // Categories and is valid until TearDown deletes it.
    static TUnits& Cat(const std::string& name) { return Categories->Category(Categories->GetCatPos(name)); }

private:
    // A default-constructed record. Config points at it only while BuildCatalogue runs, and it
    // lives as long as the test object.
    TConfig blank_;
    TConfig* savedConfig_ = nullptr;
    TMainView* savedView_ = nullptr;
};

// One conversion row, all of it text. The result is compared character for character with what
// ConvertOne writes, so it also carries the formatting (for example "3.7E010") and error messages
// such as "invalid base-9 number".
struct ConversionCase {
    const char* cat;
    const char* value;
    const char* from;
    const char* to;
    const char* result;
};

// Expected values from the units' definitions, to 10 significant digits.
const std::vector<ConversionCase> kConversions = {
    {"Length", "1", "mile", "meter", "1609.344"},
    {"Length", "1", "nautical mile", "meter", "1852"},
    {"Length", "1", "parsec", "light year", "3.261688071"},
    {"Length", "1", "twip", "point", "0.05"},
    {"Length", "3", "rod", "pole", "3"},
    {"Area", "1", "acre", "meter²", "4046.856422"},
    {"Area", "1", "township", "mile²", "36"},
    {"Area", "1000000", "circular mil", "inch²", "0.7853981634"},
    {"Volume", "1", "gallon", "liter", "3.785411784"},
    {"Volume", "1", "gallon (UK)", "liter", "4.546090282"},
    {"Volume", "1", "foot³", "liter", "28.31684659"},
    {"Volume", "1", "hogshead", "gallon", "63"},
    {"Volume", "1", "drop", "milliliter", "0.05"},
    {"Volume - Dry", "1", "bushel", "pint", "64"},
    {"Time", "1", "day", "second", "86400"},
    {"Time", "1", "fortnight", "day", "14"},
    {"Time", "1", "millennium", "year", "1000"},
    {"Speed", "1", "knot", "kilometer/hour", "1.852"},
    {"Speed", "1", "mile/hour", "kilometer/hour", "1.609344"},
    {"Speed", "1", "light", "kilometer/second", "299792.458"},
    {"Mass", "1", "pound", "kilogram", "0.45359237"},
    {"Mass", "1", "stone (UK)", "pound", "14"},
    {"Mass", "1", "carat", "milligram", "200"},
    {"Mass", "1", "ton (metric)", "tonne", "1"},
    {"Density", "1", "gram/centimeter³", "kilogram/meter³", "1000"},
    {"Density", "1", "pound/foot³", "kilogram/meter³", "16.01846337"},
    {"Force", "1", "joule/centimeter", "newton", "100"},
    {"Force", "1", "pound force", "newton", "4.448221615"},
    {"Force", "1", "kilogram force", "newton", "9.80665"},
    {"Energy", "1", "kilowatt-hour", "joule", "3600000"},
    {"Energy", "1", "calorie (thermochemical)", "joule", "4.184"},
    {"Energy", "1", "BTU (international table)", "joule", "1055.055853"},
    {"Energy", "1", "kiloton", "gigajoule", "4184"},
    {"Energy", "2", "kilogram force-meter", "meter-kilopond", "2"},
    {"Power", "1", "horsepower", "watt", "745.6998716"},
    {"Power", "1", "ton (refrigeration)", "watt", "3516.852842"},
    {"Power", "1", "kilocalorie/hour (thermochemical)", "watt", "1.162222222"},
    {"Pressure", "1", "atmosphere", "pascal", "101325"},
    {"Pressure", "1", "bar", "kilopascal", "100"},
    {"Pressure", "1", "pound/inch²", "kilopascal", "6.894757293"},
    {"Pressure", "1", "kilogram/centimeter²", "kilopascal", "98.0665"},
    {"Flow", "1", "meter³/second", "gallon/minute", "15850.32314"},
    {"Flow", "1", "liter/minute", "gallon/minute", "0.2641720524"},
    {"Flow", "60", "gallon/minute", "gallon/second", "1"},
    {"Temperature", "100", "Celsius", "Fahrenheit", "212"},
    {"Temperature Interval", "9", "Fahrenheit", "Kelvin", "5"},
    {"Thermal Expansion", "9", "length/length/Celsius", "length/length/Fahrenheit", "5"},
    {"Acceleration", "1", "gravitational", "meter/second²", "9.80665"},
    {"Acceleration", "1", "foot/second²", "meter/second²", "0.3048"},
    {"Acceleration", "1", "galileo", "centimeter/second²", "1"},
    {"Angle", "100", "percent grade", "degree", "45"},
    {"Angle", "180", "degree", "radian", "3.141592654"},
    {"Angle", "1", "revolution", "grad", "400"},
    {"Angular Velocity", "1", "revolution/minute", "degree/second", "6"},
    {"Angular Velocity", "1", "radian/second", "degree/second", "57.29577951"},
    {"Luminance", "1", "stilb", "nit", "10000"},
    {"Luminance", "1", "lambert", "candela/meter²", "3183.098862"},
    {"Luminance", "1", "foot-lambert", "candela/meter²", "3.4262591"},
    {"Illumination", "1", "foot-candle", "lux", "10.76391042"},
    {"Illumination", "1", "phot", "lux", "10000"},
    {"Numbers", "ff", "hexadecimal", "base- 2", "11111111"},
    {"Numbers", "FF", "hexadecimal", "base-36", "73"},
    {"Numbers", "255", "base-10", "Roman numeral", "CCLV"},
    {"Numbers", "Z", "base-36", "decimal", "35"},
    {"Numbers", "9", "base- 9", "decimal", "invalid base-9 number"},
    {"Fractions", "2.5", "fraction", "mixed number", "2+1/2"},
    {"Fractions", "2.5", "fraction", "fraction", "5/2"},
    {"Data Storage", "1", "kilobyte", "byte", "1024"},
    {"Data Storage", "1", "kilobyte (10^3 bytes)", "byte", "1000"},
    {"Data Storage", "1", "gigabyte", "megabyte", "1024"},
    {"Data Storage", "1", "byte", "bit", "8"},
    {"Data Storage", "1", "floppy disk (3.5\", HD)", "byte", "1457664"},
    {"Data Storage", "1", "floppy disk (3.5\", DD)", "floppy disk (3.5\", HD)", "0.5"},
    {"Data Transfer", "1", "kilobyte/second", "byte/second", "1000"},
    {"Data Transfer", "1", "DVD 10X", "DVD  1X", "10"},
    {"Data Transfer", "1", "CD 52X", "CD  1X", "52"},
    {"Data Transfer", "1", "Blu-ray 12X", "Blu-ray  1X", "12"},
    {"Data Transfer", "1", "T1", "kilobit/second", "1544"},
    {"Data Transfer", "1", "modem (56k)", "character/second", "5600"},
    {"Data Transfer", "1", "IDE (UDMA-133)", "megabyte/second", "133.3333333"},
    {"Data Transfer", "1", "PCI Express 3.0 (x16)", "gigabyte/second", "16"},
    {"Dynamic Viscosity", "1", "poise", "centipoise", "100"},
    {"Kinematic Viscosity", "1", "meter²/second", "stoke", "10000"},
    {"Conductance", "1", "kilosiemens", "millisiemens", "1000000"},
    {"Capacitance", "1", "abfarad", "farad", "1000000000"},
    {"Charge", "1", "ampere-hour", "coulomb", "3600"},
    {"Thermal Conductivity", "1", "watt/centimeter-°C", "watt/meter-K", "100"},
    {"Radiation - Activity", "1", "curie", "becquerel", "3.7E010"},
    {"Radiation - Activity", "60", "disintegrations/minute", "becquerel", "1"},
    {"Radiation - Exposure", "1", "sievert", "roentgen", "8.38"},
    {"Radiation - Exposure", "1", "sievert", "rem", "100"},
    {"Radiation - Absorbed Dose", "1", "gray", "rad", "100"},
    {"Fuel Efficiency", "10", "liters/100 kilometers", "miles/gallon", "23.52145833"},
    {"Specific Heat", "1", "BTU/pound °F", "kilojoule/kilogram °K", "4.1868"},
    {"Latent Heat", "1", "calorie/gram", "BTU/pound", "1.8"},
    {"HVAC Efficiency", "1", "kilowatt/ton", "energy efficiency ratio", "12"},
    {"Hydrometer", "10", "°API", "specific gravity (60°F/60°F)", "1"},
    {"Magnetomotive Force", "1", "ampere turn", "gilbert", "1.256637061"},
    {"Magnetic Field Strength", "1", "ampere/meter", "oersted", "0.01256637061"},
    {"Magnetic Flux", "1", "weber", "unit pole", "7957747.155"},
    {"Magnetic Flux", "1", "weber", "maxwell", "100000000"},
    {"Magnetic Flux Density", "1", "tesla", "maxwell/meter²", "100000000"},
    {"Magnetic Flux Density", "1", "tesla", "gauss", "10000"},
    {"Magnetic Flux Density", "1", "tesla", "weber/meter²", "1"},
};

// For each row, the category and both units are found by name. ConvertOne is called with the
// catalogue position as it is and the unit positions made 0-based, and its text is compared. The
// return value is ignored, because some rows expect the error text as their result.
TEST_F(BuiltinUnits, Conversions) {
    for (const ConversionCase& c : kConversions) {
        // Names the row in any failure message, so one loop can cover all rows and still tell them
        // apart.
        SCOPED_TRACE(std::string(c.cat) + ": " + c.value + " " + c.from + " -> " + c.to);
        const int32_t cat = Categories->GetCatPos(c.cat);
        // An ASSERT leaves the whole test at the first name that is not found. The rows after it
        // would only repeat that failure against the wrong units.
        ASSERT_GT(cat, 0);
        const TUnits& u = Categories->Category(cat);
        const int32_t in = u.GetUnitPos(c.from), out = u.GetUnitPos(c.to);
        ASSERT_GT(in, 0);
        ASSERT_GT(out, 0);
        std::string result;
        // Unit positions from GetUnitPos start at 1 and ConvertOne takes 0-based indexes. For
        // example, "mile" at position k is passed as k - 1.
        ConvertOne(cat, c.value, in - 1, out - 1, result);
        EXPECT_EQ(result, c.result);
    }
}

// Frequency, the circuit categories and Typography, shown with 9 fixed decimals (the most a
// format takes), so that a value exact by definition shows every digit it has: a factor off in
// its last digits fails here though the dump's ten digits agree.
TEST_F(BuiltinUnits, LaterCategoriesConvertExactlyByTheirDefinitions) {
    // Each expected text has nine decimals. For example, 1 statohm gives "898755178736.817640000",
    // so the factor is checked to more digits than ten significant digits would show.
    const ConversionCase cases[] = {
        {"Frequency", "1", "kilohertz", "hertz", "1000.000000000"},
        {"Frequency", "2.45", "gigahertz", "megahertz", "2450.000000000"},
        {"Frequency", "1", "terahertz", "kilohertz", "1000000000.000000000"},
        {"Frequency", "250", "millihertz", "hertz", "0.250000000"},
        {"Frequency", "60", "revolution/minute", "hertz", "1.000000000"},
        {"Frequency", "90", "cycle/minute", "hertz", "1.500000000"},
        {"Frequency", "1", "hertz", "cycle/hour", "3600.000000000"},
        {"Frequency", "120", "beat/minute", "revolution/second", "2.000000000"},
        {"Frequency", "1.2", "megacycle/second", "kilohertz", "1200.000000000"},
        {"Electric Current", "1", "abampere", "ampere", "10.000000000"},
        {"Electric Current", "1", "ampere", "statampere", "2997924580.000000000"},
        {"Electric Current", "1", "abampere", "statampere", "29979245800.000000000"},
        {"Electric Current", "250", "milliampere", "coulomb/second", "0.250000000"},
        {"Electric Current", "3", "kiloampere", "milliampere", "3000000.000000000"},
        {"Electric Current", "1", "microampere", "nanoampere", "1000.000000000"},
        {"Electric Potential", "1", "statvolt", "volt", "299.792458000"},
        {"Electric Potential", "1", "abvolt", "microvolt", "0.010000000"},
        {"Electric Potential", "1", "megavolt", "millivolt", "1000000000.000000000"},
        {"Electric Potential", "1.5", "kilovolt", "watt/ampere", "1500.000000000"},
        {"Electrical Resistance", "1", "statohm", "ohm", "898755178736.817640000"},
        {"Electrical Resistance", "1", "abohm", "microohm", "0.001000000"},
        {"Electrical Resistance", "4.7", "kiloohm", "ohm", "4700.000000000"},
        {"Electrical Resistance", "2.2", "megaohm", "kiloohm", "2200.000000000"},
        {"Electrical Resistance", "1", "gigaohm", "megaohm", "1000.000000000"},
        {"Electrical Resistance", "15", "milliohm", "volt/ampere", "0.015000000"},
        {"Inductance", "1", "stathenry", "henry", "898755178736.817640000"},
        {"Inductance", "1", "abhenry", "nanohenry", "1.000000000"},
        {"Inductance", "330", "microhenry", "millihenry", "0.330000000"},
        {"Inductance", "2", "weber/ampere", "millihenry", "2000.000000000"},
        {"Typography", "12", "point", "pixel", "16.000000000"},
        {"Typography", "1", "inch", "pixel", "96.000000000"},
        {"Typography", "1", "inch", "twip", "1440.000000000"},
        {"Typography", "1", "pica", "point", "12.000000000"},
        {"Typography", "6", "pica", "inch", "1.000000000"},
        {"Typography", "1", "Didot point", "millimeter", "0.376065000"},
        {"Typography", "1", "cicero", "Didot point", "12.000000000"},
        {"Typography", "1", "cicero", "millimeter", "4.512780000"},
        {"Typography", "72.27", "TeX point", "inch", "1.000000000"},
        {"Typography", "4", "Q", "millimeter", "1.000000000"},
        {"Typography", "2.54", "centimeter", "point", "72.000000000"},
        {"Typography", "10", "pixel", "point", "7.500000000"},
        {"Typography", "1", "point", "millimeter", "0.352777778"},
    };
    // The loop changes each category's format in place. This does not leak into other tests,
    // because the fixture builds a new catalogue for each one.
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(std::string(c.cat) + ": " + c.value + " " + c.from + " -> " + c.to);
        TUnits& u = Cat(c.cat);
        // Only with ownFormat set does the category use its own format below instead of the
        // default the other tests get.
        u.ownFormat = true;
        u.format = TResultFormat{3, 9};
        const int32_t in = u.GetUnitPos(c.from), out = u.GetUnitPos(c.to);
        ASSERT_GT(in, 0);
        ASSERT_GT(out, 0);
        std::string result;
        // The category is passed by its own index field, not by a GetCatPos lookup. Every row here
        // is expected to succeed, so the return value is checked as well.
        EXPECT_TRUE(ConvertOne(u.index, c.value, in - 1, out - 1, result));
        EXPECT_EQ(result, c.result);
    }
}

// The short forms the unit records keep, and no other unit keeps one.
TEST_F(BuiltinUnits, Abbreviations) {
    // Each entry is category, unit name and expected short form. "g" appears twice on purpose,
    // because both "gravitational" and "freefall" keep it.
    const std::vector<std::vector<const char*>> expected = {
        {"Speed", "light", "c"},
        {"Energy", "meter-kilopond", "mkp"},
        {"Thermal Expansion", "length/length/Celsius", "1/C"},
        {"Thermal Expansion", "length/length/Fahrenheit", "1/F"},
        {"Thermal Expansion", "length/length/Kelvin", "1/K"},
        {"Thermal Expansion", "length/length/Rankine", "1/R"},
        {"Thermal Expansion", "length/length/Réaumur", "1/r"},
        {"Acceleration", "meter/second²", "m/s²"},
        {"Acceleration", "centimeter/second²", "cm/s²"},
        {"Acceleration", "gravitational", "g"},
        {"Acceleration", "freefall", "g"},
        {"Acceleration", "galileo", "gal"},
        {"Acceleration", "mile/second²", "mile/sec²"},
        {"Acceleration", "yard/second²", "yard/sec²"},
        {"Acceleration", "foot/second²", "ft/sec²"},
        {"Acceleration", "inch/second²", "in/sec²"},
        {"Radiation - Activity", "terabecquerel", "TBq"},
        {"Radiation - Activity", "gigabecquerel", "GBq"},
        {"Radiation - Activity", "megabecquerel", "MBq"},
        {"Radiation - Activity", "kilobecquerel", "kBq"},
        {"Radiation - Activity", "becquerel", "Bq"},
        {"Radiation - Activity", "millibecquerel", "mBq"},
        {"Radiation - Activity", "kilocurie", "kCi"},
        {"Radiation - Activity", "curie", "Ci"},
        {"Radiation - Activity", "millicurie", "mCi"},
        {"Radiation - Activity", "microcurie", "µCi"},
    };
    for (const auto& e : expected) {
        const TUnits& u = Cat(e[0]);
        // The unit name is streamed into the failure so a missing or renamed unit is reported by
        // name.
        ASSERT_GT(u.GetUnitPos(e[1]), 0) << e[1];
        EXPECT_EQ(u.Unit(u.GetUnitPos(e[1])).abbrev, e[2]) << e[1];
    }
    // Counts every unit in every category whose abbrev is not empty. Both loops are 1-based and
    // include count. Matching expected.size() (26 entries) shows that no unit outside the list
    // keeps a short form, since every listed one was already checked above.
    std::size_t withAbbrev = 0;
    for (int32_t c = 1; c <= Categories->count; ++c)
        for (int32_t k = 1; k <= Categories->Category(c).count; ++k)
            if (!Categories->Category(c).Unit(k).abbrev.empty()) ++withAbbrev;
    EXPECT_EQ(withAbbrev, expected.size());
}

// Custom units go into the linear categories only; a special category numbers its units in
// order, the codes its conversion reads.
TEST_F(BuiltinUnits, SpecialCategoriesAreClosedAndNumberTheirUnits) {
    // Adding "test span" with factor 2 to "Length" must append it as the next position. For
    // example, with 40 units the result is 41. This shows that a linear category accepts custom
    // units.
    TUnits& length = Cat("Length");
    const int32_t before = length.count;
    EXPECT_EQ(length.Add("test span", "", 2), before + 1);
    // Every category marked special must refuse Add with ECatalogError and keep its count, so a
    // failed add leaves no partial unit behind.
    for (int32_t c = 1; c <= Categories->count; ++c) {
        TUnits& u = Categories->Category(c);
        if (!u.special) continue;
        SCOPED_TRACE(u.name);
        const int32_t count = u.count;
        EXPECT_THROW(u.Add("extra", "", 1.0L), ECatalogError);
        EXPECT_EQ(u.count, count);
        // Angle is still checked for refusing Add, but not for the numbering, because its factors
        // are not the positions.
        if (u.name == "Angle") continue; // linear units and negative codes for the readings
        // In the other special categories each unit's factor equals its 1-based position.
        // Conversion reads that number as a code, so reordering these units changes what they do.
        for (int32_t i = 1; i <= u.count; ++i) EXPECT_EQ(u.Unit(i).factor, static_cast<Extended>(i)) << u.Unit(i).name;
    }
    // "base-" and the base right-aligned in two characters, code = base + 4.
    const TUnits& n = Cat("Numbers");
    // In "Numbers" the code is the position and equals base + 4. For example, base 2 is at 6, base
    // 9 at 13, base 10 at 14 and base 16 at 20, with "Roman numeral" just before them at 5.
    EXPECT_EQ(n.Unit(5).name, "Roman numeral");
    EXPECT_EQ(n.Unit(6).name, "base- 2");
    EXPECT_EQ(n.Unit(13).name, "base- 9");
    EXPECT_EQ(n.Unit(14).name, "base-10");
    EXPECT_EQ(n.GetUnitPos("base-16"), 20);
    // The lookup finds no match for "base-2" without the padding space and returns -1. Names must
    // be typed as the catalogue spells them.
    EXPECT_EQ(n.GetUnitPos("base-2"), -1);
}

} // namespace

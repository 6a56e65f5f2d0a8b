// The built-in categories "Numbers" to "Magnetic Flux Density": their place in the catalogue,
// their units, flags and base units, and conversions through the engine.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "catalog.h"
#include "catalogue.h"
#include "config.h"
#include "formulas.h"
#include "view.h"

namespace {

class SecondHalfCatalogue : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. It keeps the caller's global Config pointer
    // for tear-down, frees any catalogue that already exists, and then installs a fresh TConfig
    // before calling BuildCatalogue. ViewType and Decimals are assigned only after the build, so
    // they do not affect how the catalogue is built, but they do apply while the tests run.
    static void SetUpTestSuite() {
        savedConfig_ = Config;
        // Deleting a null Categories pointer does nothing, so this step also works when no
        // catalogue exists yet.
        delete Categories;
        Categories = nullptr;
        MainView = nullptr;
        // The catalogue is built while the settings are still blank, as at start-up.
        config_ = new TConfig();
        // The global pointer is swapped, not edited, so the saved object stays as it was and can
        // be put back whole in TearDownTestSuite.
        Config = config_;
        BuildCatalogue();
        Config->ViewType = 1;
        Config->Decimals = 4;
    }

    // Undoes the set-up in reverse order. The catalogue is freed first. The saved Config pointer
    // is restored before the suite's own TConfig is deleted, so the global never points at freed
    // settings.
    static void TearDownTestSuite() {
        delete Categories;
        Categories = nullptr;
        Config = savedConfig_;
        delete config_;
        config_ = nullptr;
    }

    // Positions are 1-based, and any value below 1 counts as not found. Throwing makes a mistyped
    // category name fail the test instead of indexing position 0 or -1. The reference is non-const
    // because the sort test reorders the category through it.
    static TUnits& Cat(const std::string& name) {
        const int32_t p = Categories->GetCatPos(name);
        if (p < 1) throw std::runtime_error("no category " + name);
        return Categories->Category(p);
    }

    // Takes a snapshot of unit names in the current order, positions 1 to count. The sort test
    // compares two snapshots to prove a sort round trip restores the built-in order.
    static std::vector<std::string> Names(const TUnits& u) {
        std::vector<std::string> r;
        for (int32_t i = 1; i <= u.count; ++i) r.push_back(u.Unit(i).name);
        return r;
    }

    // Inline statics let set-up and tear-down share these pointers without a definition outside
    // the class.
    static inline TConfig* config_ = nullptr;
    static inline TConfig* savedConfig_ = nullptr;
};

// Expected data for one category, taken from the catalogue as built.
struct TCategoryRow {
    const char* name;
    int32_t count;
    // In every test below, any function other than LinearConvert marks a row as special:
    // read-only, with position-numbered factors.
    TConvertFunc func;   // the linear categories keep LinearConvert
    const char* first;   // first and last unit in built-in order
    const char* last;
};

// The order of rows matters. The position test expects the first row at position 22 and each later
// row one place further on, so these 22 rows cover positions 22 to 43. Their counts add up to 359
// units.
const TCategoryRow kCategories[] = {
    {"Numbers", 40, NumberBaseConvert, "binary", "base-36"},
    {"Fractions", 3, FractionConvert, "fraction", "decimal number"},
    {"Data Storage", 44, LinearConvert, "bit", "Blu-ray (2 layer)"},
    {"Data Transfer", 145, LinearConvert, "bit/second", "PCI Express 3.0 (x16)"},
    {"Dynamic Viscosity", 11, LinearConvert, "newton-second/meter²", "pound/foot-second"},
    {"Kinematic Viscosity", 6, LinearConvert, "stoke", "foot²/second"},
    {"Conductance", 10, LinearConvert, "abmho", "statmho"},
    {"Capacitance", 3, LinearConvert, "abfarad", "statfarad"},
    {"Charge", 8, LinearConvert, "abcoulomb", "faraday"},
    {"Thermal Conductivity", 6, LinearConvert, "BTU-inch/hour-foot²-°F", "watt/centimeter-°C"},
    {"Radiation - Activity", 15, LinearConvert, "terabecquerel", "disintegrations/minute"},
    {"Radiation - Exposure", 11, LinearConvert, "sievert", "microcoulomb/kilogram"},
    {"Radiation - Absorbed Dose", 6, LinearConvert, "rad", "microgray"},
    {"Fuel Efficiency", 7, FuelEfficiencyConvert, "miles/gallon", "kilometers/liter"},
    {"Specific Heat", 3, LinearConvert, "BTU/pound °F", "kilojoule/kilogram °K"},
    {"Latent Heat", 3, LinearConvert, "BTU/pound", "kilojoule/kilogram"},
    {"HVAC Efficiency", 3, HvacEfficiencyConvert, "energy efficiency ratio", "kilowatt/ton"},
    {"Hydrometer", 2, HydrometerConvert, "specific gravity (60°F/60°F)", "°API"},
    {"Magnetomotive Force", 5, LinearConvert, "ampere turn", "gilbert"},
    {"Magnetic Field Strength", 4, LinearConvert, "ampere/meter", "oersted"},
    {"Magnetic Flux", 13, LinearConvert, "weber", "magnetic flux quantum"},
    {"Magnetic Flux Density", 11, LinearConvert, "tesla", "gamma"},
};

// Walks the rows with p running from 22. allcats and allunits are 0-based vectors, hence p - 1 and
// i - 1, while Category and Unit take 1-based positions. The two category constants must agree
// with where Numbers and Fractions actually land.
TEST_F(SecondHalfCatalogue, CategoriesTakePositions22To43WithTheirFlags) {
    ASSERT_EQ(Categories->count, 43);
    EXPECT_EQ(NumbersCat, 22);
    EXPECT_EQ(FractionsCat, 23);
    int32_t p = 22;
    for (const TCategoryRow& row : kCategories) {
        SCOPED_TRACE(row.name);
        const TUnits& u = Categories->Category(p);
        EXPECT_EQ(u.name, row.name);
        EXPECT_EQ(Categories->allcats[static_cast<std::size_t>(p - 1)], row.name);
        EXPECT_EQ(u.index, p);
        EXPECT_EQ(u.count, row.count);
        const bool special = row.func != LinearConvert;
        EXPECT_EQ(u.convfunc, row.func);
        EXPECT_EQ(u.special, special);
        // A category counts as read-only exactly when it is special, so a linear category must be
        // neither.
        EXPECT_EQ(u.readonly, special);
        EXPECT_FALSE(u.custom);
        // The first and last checks below need two distinct units. An ASSERT failure here ends the
        // whole test at this category.
        ASSERT_GE(u.count, 2);
        EXPECT_EQ(u.Unit(1).name, row.first);
        EXPECT_EQ(u.Unit(u.count).name, row.last);
        for (int32_t i = 1; i <= u.count; ++i) {
            EXPECT_EQ(u.Unit(i).order, i);
            EXPECT_FALSE(u.Unit(i).custom);
            EXPECT_NE(u.Unit(i).factor, 0.0L) << u.Unit(i).name;
            EXPECT_EQ(u.allunits[static_cast<std::size_t>(i - 1)], u.Unit(i).name);
        }
        ++p;
    }
}

// The 359 units in kCategories leave 470 for the categories at positions 1 to 21.
TEST_F(SecondHalfCatalogue, WholeCatalogueHas829Units) {
    int32_t units = 0;
    for (int32_t c = 1; c <= Categories->count; ++c) units += Categories->Category(c).count;
    EXPECT_EQ(Categories->count, 43);
    EXPECT_EQ(units, 829);
}

// Only the non-linear rows are tried. Adding a unit to any of them must throw ECatalogError.
TEST_F(SecondHalfCatalogue, ReadOnlyCategoriesRefuseCustomUnits) {
    for (const TCategoryRow& row : kCategories) {
        if (row.func == LinearConvert) continue;
        EXPECT_THROW(Cat(row.name).Add("extra", "", 1.0L), ECatalogError) << row.name;
    }
}

// In special categories a factor is not a conversion ratio but the unit's own 1-based position.
// For example, the third unit has factor 3.
TEST_F(SecondHalfCatalogue, SpecialCategoriesNumberTheirUnitsInOrder) {
    for (const TCategoryRow& row : kCategories) {
        if (row.func == LinearConvert) continue;
        const TUnits& u = Cat(row.name);
        for (int32_t i = 1; i <= u.count; ++i) EXPECT_EQ(u.Unit(i).factor, static_cast<Extended>(i)) << row.name;
    }
    // "base-" and the base right-aligned in two characters, code = base + 4.
    const TUnits& n = Cat("Numbers");
    EXPECT_EQ(n.Unit(5).name, "Roman numeral");
    // Following that rule, base-36 lands at position 40, the last unit, which matches the count of
    // 40 given for Numbers.
    EXPECT_EQ(n.Unit(6).name, "base- 2");
    EXPECT_EQ(n.Unit(13).name, "base- 9");
    EXPECT_EQ(n.Unit(14).name, "base-10");
    EXPECT_EQ(n.GetUnitPos("base-16"), 20);
    // Lookup by name is exact. Without the padding space, the name is not found and GetUnitPos
    // returns -1.
    EXPECT_EQ(n.GetUnitPos("base-2"), -1);
}

// Names with embedded quotes, doubled spaces, superscripts and µ must match byte for byte. The
// drive-speed names pad single-digit multipliers with an extra space, as in "CD  1X" against "CD
// 12X".
TEST_F(SecondHalfCatalogue, NamesWithUnusualCharactersAreExact) {
    struct Row {
        const char* category;
        int32_t pos;
        const char* name;
        const char* abbrev;
    };
    const Row rows[] = {
        {"Data Storage", 3, "octet", ""},
        {"Data Storage", 12, "kilobyte (10^3 bytes)", ""},
        {"Data Storage", 28, "floppy disk (3.5\", DD)", ""},
        {"Data Storage", 32, "floppy disk (5.25\", HD)", ""},
        {"Data Transfer", 89, "CD  1X", ""},
        {"Data Transfer", 95, "CD 12X", ""},
        {"Data Transfer", 103, "CD 72X", ""},
        {"Data Transfer", 104, "DVD  1X", ""},
        {"Data Transfer", 109, "DVD 10X", ""},
        {"Data Transfer", 116, "Blu-ray  1X", ""},
        {"Data Transfer", 122, "Blu-ray 12X", ""},
        {"Radiation - Activity", 1, "terabecquerel", "TBq"},
        {"Radiation - Activity", 8, "curie", "Ci"},
        {"Radiation - Activity", 10, "microcurie", "µCi"},
        {"Radiation - Activity", 11, "nanocurie", ""},
        {"Magnetic Flux", 10, "tesla meter²", ""},
    };
    for (const Row& r : rows) {
        const TUnits& u = Cat(r.category);
        EXPECT_EQ(u.Unit(r.pos).name, r.name) << r.category << " " << r.pos;
        EXPECT_EQ(u.Unit(r.pos).abbrev, r.abbrev) << r.name;
    }

    // Only the ten activity units carry an abbreviation in this half.
    int abbreviated = 0;
    // Positions 22 to 43 are exactly the categories of kCategories. Category(c) is looked up again
    // on every pass, which is harmless because nothing changes here.
    for (int32_t c = 22; c <= 43; ++c)
        for (int32_t i = 1; i <= Categories->Category(c).count; ++i)
            if (!Categories->Category(c).Unit(i).abbrev.empty()) ++abbreviated;
    EXPECT_EQ(abbreviated, 10);
}

// The name reported at the base-unit position can depend on unit order. For example, Charge
// reports coulomb in built-in order but ampere-second once sorted. The sort is applied to the
// shared catalogue and then undone.
TEST_F(SecondHalfCatalogue, BaseUnitInBuiltInAndSortedOrder) {
    struct Row {
        const char* category;
        const char* builtIn;
        const char* sorted;
    };
    const Row rows[] = {
        {"Numbers", "binary", "binary"},
        {"Fractions", "fraction", "fraction"},
        {"Data Storage", "octet", "byte"},
        {"Data Transfer", "byte/second", "byte/second"},
        {"Dynamic Viscosity", "newton-second/meter²", "newton-second/meter²"},
        {"Kinematic Viscosity", "stoke", "stoke"},
        {"Conductance", "mho", "mho"},
        {"Capacitance", "farad", "farad"},
        {"Charge", "coulomb", "ampere-second"},
        {"Thermal Conductivity", "BTU-inch/hour-foot²-°F", "BTU-inch/hour-foot²-°F"},
        {"Radiation - Activity", "becquerel", "becquerel"},
        {"Radiation - Exposure", "sievert", "millicurie of intensity hour"},
        {"Radiation - Absorbed Dose", "gray", "gray"},
        {"Fuel Efficiency", "miles/gallon", "miles/gallon"},
        {"Specific Heat", "BTU/pound °F", "BTU/pound °F"},
        {"Latent Heat", "BTU/pound", "BTU/pound"},
        {"HVAC Efficiency", "energy efficiency ratio", "energy efficiency ratio"},
        {"Hydrometer", "specific gravity (60°F/60°F)", "specific gravity (60°F/60°F)"},
        {"Magnetomotive Force", "ampere turn", "ampere turn"},
        {"Magnetic Field Strength", "ampere/meter", "ampere turn/meter"},
        {"Magnetic Flux", "weber", "tesla meter²"},
        {"Magnetic Flux Density", "tesla", "tesla"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.category);
        TUnits& u = Cat(r.category);
        const std::vector<std::string> builtIn = Names(u);
        ASSERT_GT(u.GetBaseUnitPos(), 0);
        EXPECT_EQ(u.Unit(u.GetBaseUnitPos()).name, r.builtIn);
        // SortMe reorders the shared category in place. The built-in order has to come back,
        // because later tests look units up by their built-in positions.
        u.SortMe(true);
        ASSERT_GT(u.GetBaseUnitPos(), 0);
        EXPECT_EQ(u.Unit(u.GetBaseUnitPos()).name, r.sorted);
        u.SortMe(false);
        // Checked name by name against the snapshot, so a reverse sort that merely differs from
        // the alphabetical one is not enough to pass.
        EXPECT_EQ(Names(u), builtIn);
    }
}

// For each of these two units, the factor lies within 1e-15 of 1 but must not equal 1 exactly.
TEST_F(SecondHalfCatalogue, FactorsNextToOneAreNotOne) {
    for (const auto& [category, unit] : {std::pair{"Dynamic Viscosity", "pascal-second"},
                                         std::pair{"Kinematic Viscosity", "centimeter²/second"}}) {
        const TUnits& u = Cat(category);
        const Extended f = u.Unit(u.GetUnitPos(unit)).factor;
        EXPECT_NE(f, 1.0L) << unit;
        EXPECT_LT(std::fabs(f - 1.0L), 1e-15L) << unit;
    }
}

// The result string is compared exactly, so the number format is under test along with the value.
// That includes the digits shown, the exponent form "3.7E010", and the error text that replaces a
// number for a digit that is invalid in its base. Both "ff" and "FF" are read as hexadecimal. One
// kilobyte gives 1024 bytes and one kilobyte (10^3 bytes) gives 1000. Yet in Data Transfer, one
// kilobyte/second gives 1000 byte/second.
TEST_F(SecondHalfCatalogue, ConversionsThroughTheEngine) {
    struct Row {
        const char* category;
        const char* input;
        const char* from;
        const char* to;
        const char* result;
    };
    const Row rows[] = {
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
    for (const Row& r : rows) {
        // GetCatPos is called directly, not through Cat, so a missing category fails with its name
        // through ASSERT rather than by throwing an exception.
        const int32_t c = Categories->GetCatPos(r.category);
        ASSERT_GT(c, 0) << r.category;
        const TUnits& u = Categories->Category(c);
        const int32_t in = u.GetUnitPos(r.from);
        const int32_t out = u.GetUnitPos(r.to);
        ASSERT_GT(in, 0) << r.from;
        ASSERT_GT(out, 0) << r.to;
        std::string result;
        // GetUnitPos returns 1-based positions, but ConvertOne is given 0-based unit indices,
        // hence in - 1 and out - 1. The category position c is passed unchanged.
        ConvertOne(c, r.input, in - 1, out - 1, result);
        EXPECT_EQ(result, r.result) << r.category << ": " << r.input << " " << r.from << " -> " << r.to;
    }
}

} // namespace

// The built-in catalogue as a whole: its order, totals, flags, base units and dump.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalog.h"
#include "catalogue.h"
#include "config.h"
#include "dump.h"
#include "memoryview.h"
#include "names.h"

namespace {

// The program's state right after the catalogue build: blank settings, so nothing sorted.
class WholeCatalogue : public ::testing::Test {
protected:
    void SetUp() override {
        MainView = &view;
        Config = &config;
        BuildCatalogue();
    }
    void TearDown() override {
        delete Categories;
        Categories = nullptr;
        MainView = nullptr;
        Config = nullptr;
    }

    static std::string Dump(bool factors) {
        std::ostringstream s;
        WriteDump(*Categories, factors, s);
        return s.str();
    }

    // The lines of one category's block in a dump, without the category's name.
    static std::vector<std::string> Block(const std::string& dump, const std::string& category) {
        std::vector<std::string> lines;
        std::size_t at = dump.find("\r\n" + category + "\r\n");
        if (at == std::string::npos) return lines;
        at += category.size() + 4;
        for (std::size_t end; (end = dump.find("\r\n", at)) != std::string::npos && end != at; at = end + 2)
            lines.push_back(dump.substr(at, end - at));
        return lines;
    }

    TMemoryView view;
    TConfig config;
};

struct CategoryRow {
    const char* name;
    int units;
    const char* base;       // in built-in order
    const char* sortedBase; // with the units sorted by name
    bool special;
};

const CategoryRow kCategories[] = {
    {"Length", 37, "meter", "meter", false},
    {"Area", 29, "meter²", "meter²", false},
    {"Volume", 49, "meter³", "meter³", false},
    {"Volume - Dry", 6, "pint", "pint", false},
    {"Time", 20, "day", "day", false},
    {"Speed", 22, "meter/second", "meter/second", false},
    {"Mass", 34, "kilogram", "kilogram", false},
    {"Density", 19, "gram/meter³", "gram/meter³", false},
    {"Force", 14, "newton", "joule/meter", false},
    {"Energy", 46, "joule", "joule", false},
    {"Power", 31, "watt", "watt", false},
    {"Pressure", 31, "pascal", "newton/meter²", false},
    {"Flow", 49, "gallon/minute", "gallon/minute", false},
    {"Temperature", 5, "Celsius", "Celsius", true},
    {"Temperature Interval", 5, "Celsius", "Celsius", true},
    {"Thermal Expansion", 5, "length/length/Celsius", "length/length/Celsius", true},
    {"Acceleration", 9, "meter/second²", "meter/second²", false},
    {"Angle", 19, "degree", "degree", true},
    {"Angular Velocity", 12, "degree/second", "degree/second", false},
    {"Luminance", 17, "stilb", "candela/centimeter²", false},
    {"Illumination", 11, "foot-candle", "foot-candle", false},
    {"Numbers", 40, "binary", "binary", true},
    {"Fractions", 3, "fraction", "fraction", true},
    {"Data Storage", 44, "octet", "byte", false},
    {"Data Transfer", 145, "byte/second", "byte/second", false},
    {"Dynamic Viscosity", 11, "newton-second/meter²", "newton-second/meter²", false},
    {"Kinematic Viscosity", 6, "stoke", "stoke", false},
    {"Conductance", 10, "mho", "mho", false},
    {"Capacitance", 3, "farad", "farad", false},
    {"Charge", 8, "coulomb", "ampere-second", false},
    {"Thermal Conductivity", 6, "BTU-inch/hour-foot²-°F", "BTU-inch/hour-foot²-°F", false},
    {"Radiation - Activity", 15, "becquerel", "becquerel", false},
    {"Radiation - Exposure", 11, "sievert", "millicurie of intensity hour", false},
    {"Radiation - Absorbed Dose", 6, "gray", "gray", false},
    {"Fuel Efficiency", 7, "miles/gallon", "miles/gallon", true},
    {"Specific Heat", 3, "BTU/pound °F", "BTU/pound °F", false},
    {"Latent Heat", 3, "BTU/pound", "BTU/pound", false},
    {"HVAC Efficiency", 3, "energy efficiency ratio", "energy efficiency ratio", true},
    {"Hydrometer", 2, "specific gravity (60°F/60°F)", "specific gravity (60°F/60°F)", true},
    {"Magnetomotive Force", 5, "ampere turn", "ampere turn", false},
    {"Magnetic Field Strength", 4, "ampere/meter", "ampere turn/meter", false},
    {"Magnetic Flux", 13, "weber", "tesla meter²", false},
    {"Magnetic Flux Density", 11, "tesla", "tesla", false},
};

std::string BaseName(const TUnits& u) {
    const int32_t p = u.GetBaseUnitPos();
    return p > 0 ? u.Unit(p).name : "(none)";
}

TEST_F(WholeCatalogue, CategoriesInBuiltInOrderWithTheirFlags) {
    ASSERT_EQ(std::size(kCategories), 43u);
    ASSERT_EQ(Categories->count, 43);
    ASSERT_EQ(view.tabs.size(), 43u);
    int units = 0;
    for (int32_t p = 1; p <= Categories->count; ++p) {
        const CategoryRow& row = kCategories[p - 1];
        const TUnits& u = Categories->Category(p);
        SCOPED_TRACE(row.name);
        EXPECT_EQ(u.name, row.name);
        EXPECT_EQ(Categories->allcats[static_cast<std::size_t>(p - 1)], row.name);
        EXPECT_EQ(view.tabs[static_cast<std::size_t>(p - 1)], row.name);
        EXPECT_EQ(u.index, p);
        EXPECT_EQ(u.count, row.units);
        EXPECT_EQ(BaseName(u), row.base);
        EXPECT_EQ(u.special, row.special);
        EXPECT_EQ(u.readonly, row.special);
        EXPECT_EQ(u.convfunc == LinearConvert, !row.special);
        EXPECT_FALSE(u.custom);
        units += u.count;
    }
    EXPECT_EQ(units, 829);
    EXPECT_EQ(PressureCat, 12);
    EXPECT_EQ(NumbersCat, 22);
    EXPECT_EQ(FractionsCat, 23);
    EXPECT_EQ(Categories->GetCatPos("Pressure"), PressureCat);
}

// A command that needs one category builds it alone; it must hold exactly what the whole
// catalogue holds for it, and the names known beforehand must be the builders' own.
TEST_F(WholeCatalogue, EachCategoryBuiltAloneEqualsItsPlaceInTheWhole) {
    const auto names = BuiltinCategoryNames();
    ASSERT_EQ(std::vector<std::string>(names.begin(), names.end()), Categories->allcats);

    struct TUnitCopy {
        std::string name, abbrev;
        Extended factor;
        bool operator==(const TUnitCopy&) const = default;
    };
    auto unitsOf = [](const TUnits& u) {
        std::vector<TUnitCopy> all;
        for (int32_t i = 1; i <= u.count; ++i) all.push_back({u.Unit(i).name, u.Unit(i).abbrev, u.Unit(i).factor});
        return all;
    };
    std::vector<std::vector<TUnitCopy>> whole;
    std::vector<TConvertFunc> funcs;
    for (int32_t p = 1; p <= Categories->count; ++p) {
        whole.push_back(unitsOf(Categories->Category(p)));
        funcs.push_back(Categories->Category(p).convfunc);
    }
    const int32_t pressure = PressureCat, numbers = NumbersCat, fractions = FractionsCat;
    delete Categories;
    Categories = nullptr;

    for (std::size_t k = 0; k < names.size(); ++k) {
        const std::string name(names[k]);
        SCOPED_TRACE(name);
        // Names are matched as the window matches them, whatever their case.
        ASSERT_TRUE(BuildBuiltinCategory(AsciiUpper(name)));
        ASSERT_EQ(Categories->count, 1);
        const TUnits& u = Categories->Category(1);
        EXPECT_EQ(u.name, name);
        EXPECT_EQ(u.index, 1);
        EXPECT_TRUE(unitsOf(u) == whole[k]);
        EXPECT_EQ(u.convfunc, funcs[k]);
        const auto at = static_cast<int32_t>(k + 1);
        EXPECT_EQ(PressureCat, at == pressure ? 1 : 0);
        EXPECT_EQ(NumbersCat, at == numbers ? 1 : 0);
        EXPECT_EQ(FractionsCat, at == fractions ? 1 : 0);
        delete Categories;
        Categories = nullptr;
    }
    EXPECT_FALSE(BuildBuiltinCategory("Lengths"));
    EXPECT_EQ(Categories, nullptr);
}

// Facts about the data as a whole that a single wrong entry breaks.
TEST_F(WholeCatalogue, NamesAndFactorsStayWithinTheLimits) {
    std::size_t longestUnit = 0, longestCategory = 0;
    int abbreviations = 0;
    for (int32_t p = 1; p <= Categories->count; ++p) {
        const TUnits& u = Categories->Category(p);
        SCOPED_TRACE(u.name);
        longestCategory = std::max(longestCategory, Utf8Length(u.name));
        std::set<std::string> seen;
        ASSERT_EQ(u.allunits.size(), static_cast<std::size_t>(u.count));
        for (int32_t i = 1; i <= u.count; ++i) {
            const TUnitRec& r = u.Unit(i);
            EXPECT_EQ(u.allunits[static_cast<std::size_t>(i - 1)], r.name);
            EXPECT_TRUE(seen.insert(AsciiUpper(r.name)).second) << "duplicate " << r.name;
            EXPECT_EQ(r.order, i);
            EXPECT_TRUE(std::isfinite(r.factor) && r.factor != 0) << r.name;
            if (u.special && u.name != "Angle") {
                EXPECT_EQ(r.factor, static_cast<Extended>(i)) << r.name;
            }
            longestUnit = std::max(longestUnit, Utf8Length(r.name));
            if (!r.abbrev.empty()) ++abbreviations;
        }
    }
    EXPECT_EQ(longestUnit, 40u);
    EXPECT_EQ(longestCategory, 25u);
    EXPECT_EQ(abbreviations, 26);
}

TEST_F(WholeCatalogue, SortingChangesTheBaseUnitOfEightCategories) {
    const std::string built = Dump(true);
    Categories->Sort(true);
    int changed = 0;
    for (int32_t p = 1; p <= Categories->count; ++p) {
        const CategoryRow& row = kCategories[p - 1];
        EXPECT_EQ(BaseName(Categories->Category(p)), row.sortedBase) << row.name;
        if (std::string(row.base) != row.sortedBase) ++changed;
    }
    EXPECT_EQ(changed, 8);
    Categories->Sort(false);
    for (int32_t p = 1; p <= Categories->count; ++p)
        EXPECT_EQ(BaseName(Categories->Category(p)), kCategories[p - 1].base);
    // Sorted and put back, as a start sorts ahead and settings that keep the built order
    // undo it: every unit back in its place.
    EXPECT_EQ(Dump(true), built);
}

TEST_F(WholeCatalogue, ThreeFactorsNextToOneAreNotOne) {
    const struct {
        const char *category, *unit;
    } rows[] = {{"Density", "milligram/liter"},
                {"Dynamic Viscosity", "pascal-second"},
                {"Kinematic Viscosity", "centimeter²/second"}};
    for (const auto& row : rows) {
        const TUnits& u = Categories->Category(Categories->GetCatPos(row.category));
        const int32_t p = u.GetUnitPos(row.unit);
        ASSERT_GT(p, 0) << row.unit;
        const Extended f = u.Unit(p).factor;
        EXPECT_NE(f, 1.0L) << row.unit;
        EXPECT_LT(std::fabs(f - 1.0L), 1e-15L) << row.unit;
    }
}

TEST_F(WholeCatalogue, DumpTotalsAndLines) {
    for (const bool factors : {false, true}) {
        SCOPED_TRACE(factors ? "with factors" : "names only");
        const std::string d = Dump(factors);
        EXPECT_TRUE(d.ends_with("\r\n\r\n\r\nTotal Categories = 43\r\nTotal Units      = 829\r\n"));
        // An empty line and a name per category, a line per unit, two empty lines and the totals.
        std::size_t lines = 0;
        for (std::size_t at = 0; (at = d.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
        EXPECT_EQ(lines, 43u * 2 + 829 + 2 + 2);
        EXPECT_EQ(d.find('\n'), d.find("\r\n") + 1);
    }

    const std::string d = Dump(true);
    for (const char* line : {"kilometer = 1000 meter", "mile = 1609.344 meter", "radian = 57.29577951 degree",
                             "degree = 1 degree", "percent grade = non-linear/formula-based result",
                             "tangent = non-linear/formula-based result", "kilobyte = 1024 octet",
                             "bit/second = 0.125 byte/second"})
        EXPECT_NE(d.find("\r\n" + std::string(line) + "\r\n"), std::string::npos) << line;
    EXPECT_EQ(Block(d, "Temperature"),
              (std::vector<std::string>{"Celsius = non-linear/formula-based result",
                                        "Fahrenheit = non-linear/formula-based result",
                                        "Kelvin = non-linear/formula-based result",
                                        "Rankine = non-linear/formula-based result",
                                        "Réaumur = non-linear/formula-based result"}));
    EXPECT_EQ(Block(Dump(false), "Fractions"), (std::vector<std::string>{"fraction", "mixed number", "decimal number"}));
}

TEST_F(WholeCatalogue, DumpLeavesOutCustomCategoriesAndUnits) {
    const std::string before = Dump(true);
    TUnits& length = Categories->Category(Categories->GetCatPos("Length"));
    length.Unit(length.Add("smoot", "", 1 / 1.7018L)).custom = true;
    TUnits& mine = Categories->Category(Categories->Add("Mine"));
    mine.custom = true;
    mine.Add("thing", "", 1);
    mine.Add("half thing", "", 2);
    EXPECT_EQ(Dump(true), before);
    EXPECT_EQ(Dump(false).find("smoot"), std::string::npos);
}

TEST_F(WholeCatalogue, DumpFollowsTheSortedUnitOrder) {
    Categories->Sort(true);
    EXPECT_EQ(Block(Dump(false), "Length"),
              (std::vector<std::string>{
                  "angstrom", "arpent", "astronomical unit", "centimeter", "chain (engineer's)", "chain (Gunter's)",
                  "decimeter", "dekameter", "fathom", "fermi", "foot", "furlong", "hand", "hectometer", "inch",
                  "kilometer", "kiloparsec", "league", "light year", "link", "megaparsec", "meter", "micrometer", "mil",
                  "mile", "millimeter", "nanometer", "nautical mile", "parsec", "perch", "pica", "planck", "point",
                  "pole", "rod", "twip", "yard"}));
    const std::string d = Dump(true);
    // The base unit named in each line is the first unit of factor 1 in the current order.
    EXPECT_NE(d.find("\r\nnewton = 1 joule/meter\r\n"), std::string::npos);
    EXPECT_NE(d.find("\r\nRankine = non-linear/formula-based result\r\nRéaumur = "), std::string::npos);
}

// The full dump with factors, checked in: any change to a name, a factor's first ten digits
// or the order shows up here.
TEST_F(WholeCatalogue, DumpMatchesTheGoldenFile) {
    const std::filesystem::path golden =
        std::filesystem::path(__FILE__).parent_path() / "golden" / "dump_factors.txt";
    std::ifstream in(golden, std::ios::binary);
    ASSERT_TRUE(in) << golden;
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string actual = Dump(true);
    if (actual == expected) return;
    std::istringstream a(actual), e(expected);
    std::string la, le;
    for (int n = 1; std::getline(e, le); ++n) {
        std::getline(a, la);
        ASSERT_EQ(la, le) << "line " << n << " of " << golden;
    }
    FAIL() << "the dump is longer than " << golden;
}

} // namespace

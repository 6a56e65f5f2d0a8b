// The built-in catalogue as a whole: its order, totals, flags, base units and dump.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalog.h"
#include "catalogue.h"
#include "config.h"
#include "currency.h"
#include "dump.h"
#include "formulas.h"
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

std::string BaseName(const TUnits& u) {
    const int32_t p = u.GetBaseUnitPos();
    return p > 0 ? u.Unit(p).name : "(none)";
}

// The names, units, factors and base units of every category are in the golden dump; these are
// the facts about the categories that the dump does not show.
TEST_F(WholeCatalogue, CategoriesInBuiltInOrderWithTheirFlags) {
    const std::map<std::string, TConvertFunc> special = {
        {"Temperature", TemperatureConvert},
        {"Temperature Interval", TemperatureIntervalConvert},
        {"Thermal Expansion", ThermalExpansionConvert},
        {"Angle", AngleConvert},
        {"Numbers", NumberBaseConvert},
        {"Fractions", FractionConvert},
        {"Fuel Efficiency", FuelEfficiencyConvert},
        {"HVAC Efficiency", HvacEfficiencyConvert},
        {"Hydrometer", HydrometerConvert},
    };
    // Linear, with a conversion of its own that first needs the rates.
    const std::map<std::string, TConvertFunc> ownLinear = {{"Currency", CurrencyConvert}};
    const auto names = BuiltinCategoryNames();
    ASSERT_EQ(Categories->count, static_cast<int32_t>(names.size()));
    ASSERT_EQ(view.tabs.size(), names.size());
    std::size_t specials = 0;
    for (int32_t p = 1; p <= Categories->count; ++p) {
        const std::size_t i = static_cast<std::size_t>(p - 1);
        const TUnits& u = Categories->Category(p);
        SCOPED_TRACE(u.name);
        EXPECT_EQ(u.name, names[i]);
        EXPECT_EQ(Categories->allcats[i], u.name);
        EXPECT_EQ(view.tabs[i], u.name);
        EXPECT_EQ(u.index, p);
        EXPECT_GE(u.count, 2);
        EXPECT_GT(u.GetBaseUnitPos(), 0);
        const auto s = special.find(u.name);
        const bool isSpecial = s != special.end();
        if (isSpecial) ++specials;
        EXPECT_EQ(u.special, isSpecial);
        EXPECT_EQ(u.readonly, isSpecial);
        const auto own = ownLinear.find(u.name);
        EXPECT_EQ(u.convfunc, isSpecial ? s->second : own != ownLinear.end() ? own->second : LinearConvert);
        EXPECT_FALSE(u.custom);
    }
    EXPECT_EQ(specials, special.size());
    EXPECT_EQ(PressureCat, Categories->GetCatPos("Pressure"));
    EXPECT_EQ(NumbersCat, Categories->GetCatPos("Numbers"));
    EXPECT_EQ(FractionsCat, Categories->GetCatPos("Fractions"));
    EXPECT_GT(PressureCat, 0);
    EXPECT_GT(NumbersCat, 0);
    EXPECT_GT(FractionsCat, 0);
    EXPECT_EQ(CurrencyCat, Categories->GetCatPos("Currency"));
    EXPECT_GT(CurrencyCat, 0);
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
    const int32_t pressure = PressureCat, numbers = NumbersCat, fractions = FractionsCat, currency = CurrencyCat;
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
        EXPECT_EQ(CurrencyCat, at == currency ? 1 : 0);
        delete Categories;
        Categories = nullptr;
    }
    EXPECT_FALSE(BuildBuiltinCategory("Lengths"));
    EXPECT_EQ(Categories, nullptr);
}

// Facts about the data as a whole that a single wrong entry breaks.
TEST_F(WholeCatalogue, NamesAndFactorsStayWithinTheLimits) {
    std::size_t longestUnit = 0, longestCategory = 0;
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
            // A currency other than the euro has its factor once the rates are read.
            if (p != CurrencyCat || r.factor != 0) {
                EXPECT_TRUE(std::isfinite(r.factor) && r.factor != 0) << r.name;
            }
            if (u.special && u.name != "Angle") {
                EXPECT_EQ(r.factor, static_cast<Extended>(i)) << r.name;
            }
            longestUnit = std::max(longestUnit, Utf8Length(r.name));
        }
    }
    EXPECT_EQ(longestUnit, 40u);
    EXPECT_EQ(longestCategory, 25u);
}

// Sorting by name makes the first unit of factor exactly 1 in the new order the base unit.
TEST_F(WholeCatalogue, SortingChangesTheBaseUnitOfNineCategories) {
    const std::map<std::string, std::string> sortedBase = {
        {"Force", "joule/meter"},
        {"Pressure", "newton/meter²"},
        {"Luminance", "candela/centimeter²"},
        {"Data Storage", "byte"},
        {"Charge", "ampere-second"},
        {"Radiation - Exposure", "millicurie of intensity hour"},
        {"Magnetic Field Strength", "ampere turn/meter"},
        {"Magnetic Flux", "tesla meter²"},
        {"Frequency", "cycle/second"},
    };
    const std::string built = Dump(true);
    std::vector<std::string> builtBase;
    for (int32_t p = 1; p <= Categories->count; ++p) builtBase.push_back(BaseName(Categories->Category(p)));
    Categories->Sort(true);
    for (int32_t p = 1; p <= Categories->count; ++p) {
        const TUnits& u = Categories->Category(p);
        const auto changed = sortedBase.find(u.name);
        EXPECT_EQ(BaseName(u), changed != sortedBase.end() ? changed->second : builtBase[static_cast<std::size_t>(p - 1)])
            << u.name;
    }
    Categories->Sort(false);
    for (int32_t p = 1; p <= Categories->count; ++p)
        EXPECT_EQ(BaseName(Categories->Category(p)), builtBase[static_cast<std::size_t>(p - 1)]);
    // Sorted and put back, as a start sorts ahead and settings that keep the built order
    // undo it: every unit back in its place.
    EXPECT_EQ(Dump(true), built);
}

// Factors that the dump shows as 1 to ten digits: some are exactly 1, three are not.
TEST_F(WholeCatalogue, FactorsNextToOneAreExactlyOneOrNot) {
    const struct {
        const char *category, *unit;
        bool one;
    } rows[] = {{"Density", "milligram/liter", false},
                {"Dynamic Viscosity", "pascal-second", false},
                {"Kinematic Viscosity", "centimeter²/second", false},
                {"Energy", "joule", true},
                {"Energy", "watt-second", true},
                {"Energy", "newton-meter", true},
                {"Mass", "kilogram", true}};
    for (const auto& row : rows) {
        const TUnits& u = Categories->Category(Categories->GetCatPos(row.category));
        const int32_t p = u.GetUnitPos(row.unit);
        ASSERT_GT(p, 0) << row.unit;
        const Extended f = u.Unit(p).factor;
        if (row.one) {
            EXPECT_EQ(f, 1.0L) << row.unit;
            continue;
        }
        EXPECT_NE(f, 1.0L) << row.unit;
        EXPECT_LT(std::fabs(f - 1.0L), 1e-15L) << row.unit;
    }
}

TEST_F(WholeCatalogue, DumpTotalsAndLines) {
    for (const bool factors : {false, true}) {
        SCOPED_TRACE(factors ? "with factors" : "names only");
        const std::string d = Dump(factors);
        // Every category but "Currency", whose rates change daily.
        std::size_t units = 0;
        for (int32_t p = 1; p <= Categories->count; ++p)
            if (p != CurrencyCat) units += static_cast<std::size_t>(Categories->Category(p).count);
        const auto cats = static_cast<std::size_t>(Categories->count - 1);
        EXPECT_TRUE(d.ends_with("\r\n\r\n\r\nTotal Categories = " + std::to_string(cats) +
                                "\r\nTotal Units      = " + std::to_string(units) + "\r\n"));
        // An empty line and a name per category, a line per unit, two empty lines and the totals.
        std::size_t lines = 0;
        for (std::size_t at = 0; (at = d.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
        EXPECT_EQ(lines, cats * 2 + units + 2 + 2);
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

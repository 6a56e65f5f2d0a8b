// The built-in categories "Length" to "Illumination": layout, flags and conversions.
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
class FirstHalf : public ::testing::Test {
protected:
    void SetUp() override {
        savedConfig_ = Config;
        savedView_ = MainView;
        Config = &blank_;
        MainView = nullptr;
        delete Categories;
        Categories = nullptr;
        PressureCat = NumbersCat = FractionsCat = 0;
        BuildCatalogue();
        Config = nullptr; // FormatResult then uses the default view: 10 significant digits
    }
    void TearDown() override {
        delete Categories;
        Categories = nullptr;
        Config = savedConfig_;
        MainView = savedView_;
    }

    static const TUnits& Cat(const std::string& name) { return Categories->Category(Categories->GetCatPos(name)); }

    static std::string Convert(const std::string& cat, const std::string& value, const std::string& from,
                               const std::string& to) {
        const int32_t c = Categories->GetCatPos(cat);
        const TUnits& u = Categories->Category(c);
        std::string result;
        ConvertOne(c, value, u.GetUnitPos(from) - 1, u.GetUnitPos(to) - 1, result);
        return result;
    }

private:
    TConfig blank_;
    TConfig* savedConfig_ = nullptr;
    TMainView* savedView_ = nullptr;
};

struct CategoryLayout {
    const char* name;
    int32_t units;
    const char* base;
    TConvertFunc func; // null: linear
};

const std::vector<CategoryLayout> kLayout = {
    {"Length", 37, "meter", nullptr},
    {"Area", 29, "meter²", nullptr},
    {"Volume", 49, "meter³", nullptr},
    {"Volume - Dry", 6, "pint", nullptr},
    {"Time", 20, "day", nullptr},
    {"Speed", 22, "meter/second", nullptr},
    {"Mass", 34, "kilogram", nullptr},
    {"Density", 19, "gram/meter³", nullptr},
    {"Force", 14, "newton", nullptr},
    {"Energy", 46, "joule", nullptr},
    {"Power", 31, "watt", nullptr},
    {"Pressure", 31, "pascal", nullptr},
    {"Flow", 49, "gallon/minute", nullptr},
    {"Temperature", 5, "Celsius", TemperatureConvert},
    {"Temperature Interval", 5, "Celsius", TemperatureIntervalConvert},
    {"Thermal Expansion", 5, "length/length/Celsius", ThermalExpansionConvert},
    {"Acceleration", 9, "meter/second²", nullptr},
    {"Angle", 19, "degree", AngleConvert},
    {"Angular Velocity", 12, "degree/second", nullptr},
    {"Luminance", 17, "stilb", nullptr},
    {"Illumination", 11, "foot-candle", nullptr},
};

TEST_F(FirstHalf, CategoriesInBuiltInOrderWithTheirFlags) {
    ASSERT_GE(Categories->count, 21);
    EXPECT_EQ(PressureCat, 12);
    for (std::size_t i = 0; i < kLayout.size(); ++i) {
        const CategoryLayout& l = kLayout[i];
        const int32_t p = static_cast<int32_t>(i) + 1;
        SCOPED_TRACE(l.name);
        const TUnits& u = Categories->Category(p);
        EXPECT_EQ(u.name, l.name);
        EXPECT_EQ(Categories->allcats[i], l.name);
        EXPECT_EQ(u.index, p);
        EXPECT_EQ(u.count, l.units);
        EXPECT_EQ(static_cast<int32_t>(u.allunits.size()), l.units);
        ASSERT_GT(u.GetBaseUnitPos(), 0);
        EXPECT_EQ(u.Unit(u.GetBaseUnitPos()).name, l.base);
        const bool special = l.func != nullptr;
        EXPECT_EQ(u.special, special);
        EXPECT_EQ(u.readonly, special);
        EXPECT_FALSE(u.custom);
        EXPECT_EQ(u.convfunc, special ? l.func : LinearConvert);
        for (int32_t k = 1; k <= u.count; ++k) {
            EXPECT_EQ(u.Unit(k).order, k);
            EXPECT_EQ(u.allunits[static_cast<std::size_t>(k - 1)], u.Unit(k).name);
            EXPECT_NE(u.Unit(k).factor, 0);
        }
    }
}

TEST_F(FirstHalf, FirstAndLastUnits) {
    EXPECT_EQ(Cat("Length").Unit(1).name, "kilometer");
    EXPECT_EQ(Cat("Length").Unit(4).name, "meter");
    EXPECT_EQ(Cat("Length").Unit(37).name, "twip");
    EXPECT_EQ(Cat("Flow").Unit(49).name, "inch³/second");
    EXPECT_EQ(Cat("Temperature").Unit(5).name, "Réaumur");
    EXPECT_EQ(Cat("Power").Unit(7).name, "pferdestärke (ps)");
}

// Sorting by name moves the first unit with a factor of exactly 1 in some categories.
TEST_F(FirstHalf, BaseUnitsWhenSortedByName) {
    Categories->Sort(true);
    const std::vector<std::pair<const char*, const char*>> bases = {
        {"Length", "meter"},       {"Force", "joule/meter"}, {"Pressure", "newton/meter²"},
        {"Energy", "joule"},       {"Luminance", "candela/centimeter²"},
        {"Density", "gram/meter³"}, {"Illumination", "foot-candle"},
    };
    for (const auto& [cat, base] : bases) {
        const TUnits& u = Cat(cat);
        ASSERT_GT(u.GetBaseUnitPos(), 0) << cat;
        EXPECT_EQ(u.Unit(u.GetBaseUnitPos()).name, base) << cat;
    }
    Categories->Sort(false);
    EXPECT_EQ(Cat("Force").Unit(Cat("Force").GetBaseUnitPos()).name, "newton");
}

TEST_F(FirstHalf, FactorsThatMustOrMustNotBeExactlyOne) {
    const TUnits& density = Cat("Density");
    const Extended mgl = density.Unit(density.GetUnitPos("milligram/liter")).factor;
    EXPECT_NE(mgl, 1.0L);
    EXPECT_NEAR(static_cast<double>(mgl), 1.0, 1e-15);

    const TUnits& energy = Cat("Energy");
    for (const char* n : {"joule", "watt-second", "newton-meter"})
        EXPECT_EQ(energy.Unit(energy.GetUnitPos(n)).factor, 1.0L) << n;
    const TUnits& mass = Cat("Mass");
    EXPECT_EQ(mass.Unit(mass.GetUnitPos("kilogram")).factor, 1.0L);
}

TEST_F(FirstHalf, Abbreviations) {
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
    };
    for (const auto& e : expected) {
        const TUnits& u = Cat(e[0]);
        ASSERT_GT(u.GetUnitPos(e[1]), 0) << e[1];
        EXPECT_EQ(u.Unit(u.GetUnitPos(e[1])).abbrev, e[2]) << e[1];
    }
    int withAbbrev = 0;
    for (int32_t c = 1; c <= 21; ++c)
        for (int32_t k = 1; k <= Categories->Category(c).count; ++k)
            if (!Categories->Category(c).Unit(k).abbrev.empty()) ++withAbbrev;
    EXPECT_EQ(withAbbrev, static_cast<int>(expected.size()));
}

TEST_F(FirstHalf, CustomUnitsOnlyInLinearCategories) {
    TUnits& length = Categories->Category(1);
    EXPECT_EQ(length.Add("test span", "", 2), 38);
    TUnits& temperature = Categories->Category(14);
    EXPECT_THROW(temperature.Add("test degree", "", 6), ECatalogError);
    EXPECT_EQ(temperature.count, 5);
}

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
};

TEST_F(FirstHalf, Conversions) {
    for (const ConversionCase& c : kConversions) {
        SCOPED_TRACE(std::string(c.cat) + ": " + c.value + " " + c.from + " -> " + c.to);
        ASSERT_GT(Cat(c.cat).GetUnitPos(c.from), 0);
        ASSERT_GT(Cat(c.cat).GetUnitPos(c.to), 0);
        EXPECT_EQ(Convert(c.cat, c.value, c.from, c.to), c.result);
    }
}

} // namespace

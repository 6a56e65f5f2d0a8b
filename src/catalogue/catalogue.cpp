/*
 * Builds the catalogue of unit categories from the constexpr table Builtin. Each row gives a
 * category name, a builder, and optionally a conversion function, a global that receives the
 * category's index, and a linear flag. BuildCatalogue runs Build on every row in table order.
 * Build adds the category to Categories, sets up its conversion, records its index, and runs the
 * builder through a TCategoryWriter bound to its units. BuiltinSpellings runs the same builders
 * again, this time with a writer bound to a list of spellings, to collect unit symbols and
 * aliases. BuildBuiltinCategory rebuilds a single named category into a fresh TCategories.
 */
#include "catalogue.h"

#include <array>
#include <iterator>
#include <string>

#include "builders.h"
#include "currency.h"
#include "formulas.h"
#include "symbols.h"

// Square is what the builders use for squared length prefixes, such as Square(P_2).
Extended Square(Extended x) { return x * x; }

Extended Cube(Extended x) { return (x * x) * x; }

namespace {

// One registry row. The defaulted fields let a plain linear category be written as just a name and
// a builder.
struct TBuiltinCategory {
    std::string_view name;
    void (*build)(TCategoryWriter&);
    // A special category converts with its own function and cannot be customized.
    TConvertFunc convert = nullptr;
    // Where the program keeps the category's position, for the categories it treats apart.
    int32_t* position = nullptr;
    // A category with its own conversion that is linear all the same: its units can be
    // customized and it is no special category.
    bool linear = false;
};

// The registry, in built-in order: a category is one line here and one builder.
constexpr TBuiltinCategory Builtin[] = {
    {"Length", BuildLength},
    {"Area", BuildArea},
    {"Volume", BuildVolume},
    {"Volume - Dry", BuildVolumeDry},
    {"Time", BuildTime},
    {"Speed", BuildSpeed},
    {"Mass", BuildMass},
    {"Density", BuildDensity},
    {"Force", BuildForce},
    {"Energy", BuildEnergy},
    {"Power", BuildPower},
    {"Pressure", BuildPressure, nullptr, &PressureCat},
    {"Flow", BuildFlow},
    {"Temperature", BuildTemperatureScales, TemperatureConvert},
    {"Temperature Interval", BuildTemperatureScales, TemperatureIntervalConvert},
    {"Thermal Expansion", BuildThermalExpansion, ThermalExpansionConvert},
    {"Acceleration", BuildAcceleration},
    {"Angle", BuildAngle, AngleConvert},
    {"Angular Velocity", BuildAngularVelocity},
    {"Luminance", BuildLuminance},
    {"Illumination", BuildIllumination},
    {"Numbers", BuildNumbers, NumberBaseConvert, &NumbersCat},
    {"Fractions", BuildFractions, FractionConvert, &FractionsCat},
    {"Data Storage", BuildDataStorage},
    {"Data Transfer", BuildDataTransfer},
    {"Dynamic Viscosity", BuildDynamicViscosity},
    {"Kinematic Viscosity", BuildKinematicViscosity},
    {"Conductance", BuildConductance},
    {"Capacitance", BuildCapacitance},
    {"Charge", BuildCharge},
    {"Thermal Conductivity", BuildThermalConductivity},
    {"Radiation - Activity", BuildRadiationActivity},
    {"Radiation - Exposure", BuildRadiationExposure},
    {"Radiation - Absorbed Dose", BuildRadiationAbsorbedDose},
    {"Fuel Efficiency", BuildFuelEfficiency, FuelEfficiencyConvert},
    {"Specific Heat", BuildSpecificHeat},
    {"Latent Heat", BuildLatentHeat},
    {"HVAC Efficiency", BuildHvacEfficiency, HvacEfficiencyConvert},
    {"Hydrometer", BuildHydrometer, HydrometerConvert},
    {"Magnetomotive Force", BuildMagnetomotiveForce},
    {"Magnetic Field Strength", BuildMagneticFieldStrength},
    {"Magnetic Flux", BuildMagneticFlux},
    {"Magnetic Flux Density", BuildMagneticFluxDensity},
    {"Frequency", BuildFrequency},
    {"Electric Current", BuildElectricCurrent},
    {"Electric Potential", BuildElectricPotential},
    {"Electrical Resistance", BuildElectricalResistance},
    {"Inductance", BuildInductance},
    {"Typography", BuildTypography},
    {"Currency", BuildCurrency, CurrencyConvert, &CurrencyCat, true},
};

// Copies the names at compile time, so BuiltinCategoryNames can return a span over a static array
// without running any builder.
constexpr auto MakeNames() {
    std::array<std::string_view, std::size(Builtin)> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = Builtin[i].name;
    return names;
}

constexpr auto Names = MakeNames();

// Adds the category, then installs the conversion. special is set only for a conversion without
// the linear flag.
void Build(const TBuiltinCategory& c) {
    TUnits& u = Categories->Category(Categories->Add(c.name));
    if (c.convert) {
        u.convfunc = c.convert;
        u.special = !c.linear;
    }
    // The index is stored before the builder runs, and readonly is set only after it. Currency has
    // a conversion but sets linear, so it is neither special nor read-only.
    if (c.position) *c.position = u.index;
    TCategoryWriter writer(u);
    c.build(writer);
    if (c.convert && !c.linear) u.readonly = true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The items of a list written "a, b, c".
std::vector<std::string> Items(const char* list) {
    // Splits on a comma followed by a space and trims each piece: "m, metre" gives "m" and
    // "metre", while "m,metre" stays one item. A null or blank list gives no items.
    std::vector<std::string> items;
    std::string_view field = Trim(list ? list : "");
    while (!field.empty()) {
        // An empty piece between separators is kept: "a, , b" yields "a", "" and "b".
        const std::size_t comma = field.find(", ");
        items.emplace_back(Trim(field.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        field.remove_prefix(comma + 2);
    }
    return items;
}

} // namespace

// Unit is Abbreviated with an empty abbreviation.
void TCategoryWriter::Unit(std::string_view name, Extended factor, const char* symbols, const char* aliases) {
    Abbreviated(name, {}, factor, symbols, aliases);
}

void TCategoryWriter::Abbreviated(std::string_view name, std::string_view abbrev, Extended factor,
                                  const char* symbols, const char* aliases) {
    // A writer bound to a units list adds the unit and ignores symbols and aliases. One bound to a
    // spellings list adds no unit, and records a row only when the unit has symbols or aliases.
    if (units_) {
        units_->AddBuiltin(name, abbrev, factor);
        return;
    }
    if (!symbols && !aliases) return;
    TUnitSpelling row;
    row.category = category_;
    row.unit = name;
    row.symbols = Items(symbols);
    row.aliases = Items(aliases);
    spellings_->push_back(std::move(row));
}

std::span<const std::string_view> BuiltinCategoryNames() { return Names; }

// The category list is created only when none exists; otherwise the rows are added to the existing
// one. CurrencyCat is cleared and rates are reset before building, and Build sets the positions
// again.
void BuildCatalogue() {
    if (!Categories) Categories = new TCategories();
    CurrencyCat = 0;
    ResetRates();
    for (const TBuiltinCategory& c : Builtin) Build(c);
}

// Matches the name with SameName and builds only that category, into a new TCategories, after
// clearing all four positions. When no row matches, it returns false and changes nothing.
bool BuildBuiltinCategory(std::string_view n) {
    for (const TBuiltinCategory& c : Builtin) {
        if (!SameName(c.name, n)) continue;
        PressureCat = NumbersCat = FractionsCat = CurrencyCat = 0;
        ResetRates();
        Categories = new TCategories();
        Build(c);
        return true;
    }
    return false;
}

// Runs every builder a second time in spelling mode, once, on the first call; C++ runs a local
// static's initializer once even with concurrent callers.
const std::vector<TUnitSpelling>& BuiltinSpellings() {
    static const std::vector<TUnitSpelling> rows = [] {
        std::vector<TUnitSpelling> spellings;
        for (const TBuiltinCategory& c : Builtin) {
            TCategoryWriter writer(c.name, spellings);
            c.build(writer);
        }
        return spellings;
    }();
    return rows;
}

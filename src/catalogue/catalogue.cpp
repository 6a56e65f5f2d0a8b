#include "catalogue.h"

#include <array>
#include <iterator>

#include "builders.h"

Extended Square(Extended x) { return x * x; }

Extended Cube(Extended x) { return (x * x) * x; }

TUnits& AddCategory(const char* name) {
    const int32_t p = Categories->Add(name);
    return Categories->Category(p);
}

TUnits& AddSpecialCategory(const char* name, TConvertFunc func) {
    TUnits& u = AddCategory(name);
    u.convfunc = func;
    u.special = true;
    return u;
}

namespace {

struct TBuiltinCategory {
    std::string_view name;
    void (*build)();
};

// In built-in order. Each builder names its own category; the catalogue tests check that
// these names are the ones the builders give.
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
    {"Pressure", BuildPressure},
    {"Flow", BuildFlow},
    {"Temperature", BuildTemperature},
    {"Temperature Interval", BuildTemperatureInterval},
    {"Thermal Expansion", BuildThermalExpansion},
    {"Acceleration", BuildAcceleration},
    {"Angle", BuildAngle},
    {"Angular Velocity", BuildAngularVelocity},
    {"Luminance", BuildLuminance},
    {"Illumination", BuildIllumination},
    {"Numbers", BuildNumbers},
    {"Fractions", BuildFractions},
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
    {"Fuel Efficiency", BuildFuelEfficiency},
    {"Specific Heat", BuildSpecificHeat},
    {"Latent Heat", BuildLatentHeat},
    {"HVAC Efficiency", BuildHvacEfficiency},
    {"Hydrometer", BuildHydrometer},
    {"Magnetomotive Force", BuildMagnetomotiveForce},
    {"Magnetic Field Strength", BuildMagneticFieldStrength},
    {"Magnetic Flux", BuildMagneticFlux},
    {"Magnetic Flux Density", BuildMagneticFluxDensity},
};

constexpr auto MakeNames() {
    std::array<std::string_view, std::size(Builtin)> names{};
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = Builtin[i].name;
    return names;
}

constexpr auto Names = MakeNames();

} // namespace

std::span<const std::string_view> BuiltinCategoryNames() { return Names; }

void BuildCatalogue() {
    if (!Categories) Categories = new TCategories();
    for (const TBuiltinCategory& c : Builtin) c.build();
}

bool BuildBuiltinCategory(std::string_view n) {
    for (const TBuiltinCategory& c : Builtin) {
        if (!SameName(c.name, n)) continue;
        PressureCat = NumbersCat = FractionsCat = 0;
        Categories = new TCategories();
        c.build();
        return true;
    }
    return false;
}

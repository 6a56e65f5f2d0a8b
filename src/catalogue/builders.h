#pragma once
// The category builders and what they share. A builder writes one category's units in
// built-in order, each unit once: its name, its factor and its other spellings. The registry
// in catalogue.cpp names the categories and calls their builders.
//
// Every factor is written the way it is derived, evaluated left to right in long double, so
// that each step rounds to 80 bits exactly as the catalogue has always computed it; changing
// the order or the grouping of an expression changes the last bits of a factor. Decimal
// literals carry the L suffix so that they are never rounded to double first.
#include <string_view>
#include <vector>

#include "catalog.h"
#include "extended.h"
#include "phrase.h"

// The decimal prefix constants, each the nearest 80-bit value (so P_1 is not exactly 0.1).
namespace prefix {
inline constexpr Extended P18 = 1e18L;
inline constexpr Extended P15 = 1e15L;
inline constexpr Extended P12 = 1e12L;
inline constexpr Extended P9 = 1e9L;
inline constexpr Extended P6 = 1e6L;
inline constexpr Extended P3 = 1e3L;
inline constexpr Extended P2 = 1e2L;
inline constexpr Extended P1 = 1e1L;
inline constexpr Extended P_1 = 1e-1L;
inline constexpr Extended P_2 = 1e-2L;
inline constexpr Extended P_3 = 1e-3L;
inline constexpr Extended P_6 = 1e-6L;
inline constexpr Extended P_9 = 1e-9L;
inline constexpr Extended P_12 = 1e-12L;
inline constexpr Extended P_15 = 1e-15L;
inline constexpr Extended P_18 = 1e-18L;
} // namespace prefix

// pi as the nearest 80-bit value; constants written "pi / 180 (one 80-bit constant)" are this
// value divided in 80-bit arithmetic.
inline constexpr Extended Pi = 3.141592653589793238462643383279502884L;

// x * x and (x * x) * x, each product rounded to 80 bits.
Extended Square(Extended x);
Extended Cube(Extended x);

// What a builder writes its units to. Building the catalogue, each unit becomes a record of
// the category; reading the spellings, each unit that has other spellings becomes a row of
// the spelling table and nothing is built.
//
// symbols and aliases list items separated by ", ". Symbols are matched exactly, so "MW" and
// "mW" stay apart; aliases are matched like names, with the ASCII letters folded. Plurals of
// plain names are made by the resolver and are listed only where they are irregular. Squares,
// cubes and quotients ("km²", "ft^3", "kg/m³", "mi/h") are put together from the parts, so
// they are listed only where the catalogue's name does not follow from its parts ("kph",
// "Btu/h", "mpg").
class TCategoryWriter {
public:
    explicit TCategoryWriter(TUnits& units) : units_(&units) {}
    TCategoryWriter(std::string_view category, std::vector<TUnitSpelling>& spellings)
        : category_(category), spellings_(&spellings) {}

    void Unit(std::string_view name, Extended factor, const char* symbols = nullptr,
              const char* aliases = nullptr);
    // A unit whose record also keeps a short form.
    void Abbreviated(std::string_view name, std::string_view abbrev, Extended factor,
                     const char* symbols = nullptr, const char* aliases = nullptr);

private:
    TUnits* units_ = nullptr;
    std::string_view category_;
    std::vector<TUnitSpelling>* spellings_ = nullptr;
};

// length_area_volume.cpp
void BuildLength(TCategoryWriter& u);
void BuildArea(TCategoryWriter& u);
void BuildVolume(TCategoryWriter& u);
void BuildVolumeDry(TCategoryWriter& u);

// time_motion.cpp
void BuildTime(TCategoryWriter& u);
void BuildSpeed(TCategoryWriter& u);
void BuildAcceleration(TCategoryWriter& u);
void BuildAngle(TCategoryWriter& u);
void BuildAngularVelocity(TCategoryWriter& u);

// mechanics.cpp
void BuildMass(TCategoryWriter& u);
void BuildDensity(TCategoryWriter& u);
void BuildForce(TCategoryWriter& u);
void BuildEnergy(TCategoryWriter& u);
void BuildPower(TCategoryWriter& u);
void BuildPressure(TCategoryWriter& u);
void BuildFlow(TCategoryWriter& u);
void BuildDynamicViscosity(TCategoryWriter& u);
void BuildKinematicViscosity(TCategoryWriter& u);
void BuildFuelEfficiency(TCategoryWriter& u);
void BuildHydrometer(TCategoryWriter& u);

// heat.cpp ("Temperature" and "Temperature Interval" share their scales)
void BuildTemperatureScales(TCategoryWriter& u);
void BuildThermalExpansion(TCategoryWriter& u);
void BuildThermalConductivity(TCategoryWriter& u);
void BuildSpecificHeat(TCategoryWriter& u);
void BuildLatentHeat(TCategoryWriter& u);
void BuildHvacEfficiency(TCategoryWriter& u);

// light_radiation.cpp
void BuildLuminance(TCategoryWriter& u);
void BuildIllumination(TCategoryWriter& u);
void BuildRadiationActivity(TCategoryWriter& u);
void BuildRadiationExposure(TCategoryWriter& u);
void BuildRadiationAbsorbedDose(TCategoryWriter& u);

// electricity_magnetism.cpp
void BuildConductance(TCategoryWriter& u);
void BuildCapacitance(TCategoryWriter& u);
void BuildCharge(TCategoryWriter& u);
void BuildMagnetomotiveForce(TCategoryWriter& u);
void BuildMagneticFieldStrength(TCategoryWriter& u);
void BuildMagneticFlux(TCategoryWriter& u);
void BuildMagneticFluxDensity(TCategoryWriter& u);

// data.cpp
void BuildDataStorage(TCategoryWriter& u);
void BuildDataTransfer(TCategoryWriter& u);

// frequency.cpp
void BuildFrequency(TCategoryWriter& u);

// circuits.cpp
void BuildElectricCurrent(TCategoryWriter& u);
void BuildElectricPotential(TCategoryWriter& u);
void BuildElectricalResistance(TCategoryWriter& u);
void BuildInductance(TCategoryWriter& u);

// typography.cpp
void BuildTypography(TCategoryWriter& u);

// money.cpp
void BuildCurrency(TCategoryWriter& u);

// numbers_fractions.cpp
void BuildNumbers(TCategoryWriter& u);
void BuildFractions(TCategoryWriter& u);

#pragma once
// The category builders and what they share. Each builder adds one category with its units,
// in built-in order, computing every factor as its derivation is written: left to right,
// each step rounded to 80 bits.
#include "catalog.h"
#include "extended.h"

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

// Adds a category and returns its table; special categories get their function and flag.
TUnits& AddCategory(const char* name);
TUnits& AddSpecialCategory(const char* name, TConvertFunc func);

// Categories 1 to 21.
void BuildLength();
void BuildArea();
void BuildVolume();
void BuildVolumeDry();
void BuildTime();
void BuildSpeed();
void BuildMass();
void BuildDensity();
void BuildForce();
void BuildEnergy();
void BuildPower();
void BuildPressure();
void BuildFlow();
void BuildTemperature();
void BuildTemperatureInterval();
void BuildThermalExpansion();
void BuildAcceleration();
void BuildAngle();
void BuildAngularVelocity();
void BuildLuminance();
void BuildIllumination();

// Categories 22 to 43.
void BuildNumbers();
void BuildFractions();
void BuildDataStorage();
void BuildDataTransfer();
void BuildDynamicViscosity();
void BuildKinematicViscosity();
void BuildConductance();
void BuildCapacitance();
void BuildCharge();
void BuildThermalConductivity();
void BuildRadiationActivity();
void BuildRadiationExposure();
void BuildRadiationAbsorbedDose();
void BuildFuelEfficiency();
void BuildSpecificHeat();
void BuildLatentHeat();
void BuildHvacEfficiency();
void BuildHydrometer();
void BuildMagnetomotiveForce();
void BuildMagneticFieldStrength();
void BuildMagneticFlux();
void BuildMagneticFluxDensity();

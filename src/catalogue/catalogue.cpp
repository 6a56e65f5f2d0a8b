#include "catalogue.h"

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

void BuildCatalogue() {
    if (!Categories) Categories = new TCategories();
    BuildLength();
    BuildArea();
    BuildVolume();
    BuildVolumeDry();
    BuildTime();
    BuildSpeed();
    BuildMass();
    BuildDensity();
    BuildForce();
    BuildEnergy();
    BuildPower();
    BuildPressure();
    BuildFlow();
    BuildTemperature();
    BuildTemperatureInterval();
    BuildThermalExpansion();
    BuildAcceleration();
    BuildAngle();
    BuildAngularVelocity();
    BuildLuminance();
    BuildIllumination();
    BuildNumbers();
    BuildFractions();
    BuildDataStorage();
    BuildDataTransfer();
    BuildDynamicViscosity();
    BuildKinematicViscosity();
    BuildConductance();
    BuildCapacitance();
    BuildCharge();
    BuildThermalConductivity();
    BuildRadiationActivity();
    BuildRadiationExposure();
    BuildRadiationAbsorbedDose();
    BuildFuelEfficiency();
    BuildSpecificHeat();
    BuildLatentHeat();
    BuildHvacEfficiency();
    BuildHydrometer();
    BuildMagnetomotiveForce();
    BuildMagneticFieldStrength();
    BuildMagneticFlux();
    BuildMagneticFluxDensity();
}

// Heat: "Temperature", "Temperature Interval", "Thermal Expansion", "Thermal Conductivity",
// "Specific Heat", "Latent Heat", "HVAC Efficiency".
#include "builders.h"

using namespace prefix;

namespace {

// Constants that the catalogue has always held as one 80-bit value each.
constexpr Extended FiveNinths = 5.0L / 9.0L;

} // namespace

// The five temperature scales, coded 1 to 5 for the formula functions.
void BuildTemperatureScales(TCategoryWriter& u) {
    // These integers are scale codes, not multipliers, because converting between temperature
    // scales needs an offset as well as a ratio.
    u.Unit("Celsius", 1, "°C, ℃, C, degC, deg C", "centigrade, degree Celsius, degrees Celsius, celcius");
    u.Unit("Fahrenheit", 2, "°F, ℉, F, degF, deg F", "degree Fahrenheit, degrees Fahrenheit, farenheit, fahrenheight");
    u.Unit("Kelvin", 3, "K", "kelvins");
    u.Unit("Rankine", 4, "°R, R, degR, deg R", "degree Rankine, degrees Rankine");
    u.Unit("Réaumur", 5, "°Ré, °Re", "Reaumur, degree Réaumur, degrees Réaumur");
}

void BuildThermalExpansion(TCategoryWriter& u) {
    // The integer after the abbreviation matches the code that BuildTemperatureScales gives the
    // same scale, 1 for Celsius through 5 for Réaumur, so each expansion unit pairs with the scale
    // of that code.
    u.Abbreviated("length/length/Celsius", "1/C", 1, "1/°C, /°C");
    u.Abbreviated("length/length/Fahrenheit", "1/F", 2, "1/°F, /°F");
    u.Abbreviated("length/length/Kelvin", "1/K", 3, "1/K, /K");
    u.Abbreviated("length/length/Rankine", "1/R", 4, "1/°R, /°R");
    u.Abbreviated("length/length/Réaumur", "1/r", 5);
}

void BuildThermalConductivity(TCategoryWriter& u) {
    // K is calories per second-centimeter-°C in one BTU-inch per hour-foot²-°F. Times 4.184 J per
    // thermochemical calorie it gives W/(cm·°C), and dividing by P_2, the centimeter prefix used
    // in BuildLength, moves from per centimeter to per meter.
    const Extended K = 0.000344482394363L;
    u.Unit("BTU-inch/hour-foot²-°F", 1.0L);
    u.Unit("BTU/hour-foot-°F", 1.0L / 12.0L, "Btu/(h·ft·°F), Btu/h·ft·°F");
    u.Unit("calorie/second-centimeter-°C", K, "cal/(s·cm·°C)");
    u.Unit("kilowatt/meter-K", ((K * 4.184L) / P_2) / P3, "kW/(m·K), kW/m·K");
    u.Unit("watt/meter-K", (K * 4.184L) / P_2, "W/(m·K), W/m·K, W/mK");
    u.Unit("watt/centimeter-°C", K * 4.184L, "W/(cm·°C)");
}

void BuildSpecificHeat(TCategoryWriter& u) {
    u.Unit("BTU/pound °F", 1.0L, "Btu/(lb·°F), Btu/lb·°F, Btu/lb°F");
    u.Unit("calorie/gram °C", 1.0L, "cal/(g·°C), cal/g·°C, cal/g°C");
    u.Unit("kilojoule/kilogram °K", 4.1868L, "kJ/(kg·K), kJ/kg·K, kJ/kgK");
}

void BuildLatentHeat(TCategoryWriter& u) {
    u.Unit("BTU/pound", 1.0L, "Btu/lb, BTU/lb");
    // BTU/pound is the base; one BTU per pound is 5/9 calorie per gram and 2.326 kJ/kg.
    u.Unit("calorie/gram", FiveNinths, "cal/g");
    u.Unit("kilojoule/kilogram", 2.326L, "kJ/kg");
}

void BuildHvacEfficiency(TCategoryWriter& u) {
    // Coded like the temperature scales: kilowatt/ton is inversely proportional to EER, so no
    // single multiplier converts it.
    u.Unit("energy efficiency ratio", 1, "EER");
    u.Unit("coefficient of performance", 2, "COP");
    u.Unit("kilowatt/ton", 3, "kW/ton, kW/TR");
}

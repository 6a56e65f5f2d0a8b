// Electric circuits: "Electric Current", "Electric Potential", "Electrical Resistance",
// "Inductance". The abunits are the CGS electromagnetic ones and the statunits the CGS
// electrostatic ones, each exact with the speed of light c = 299 792 458 m/s: abampere 10 A,
// statampere 1/(10 c) A (NIST SP 811 rounds it to 3.335 641 E-10 A), abvolt 1E-8 V,
// statvolt c/10^6 V, abohm and abhenry 1E-9 ohm and henry, statohm and stathenry c²/10^5 ohm
// and henry. c² = 89 875 517 873 681 764 has 57 bits, so each of these factors is the exact
// quotient rounded once.
#include "builders.h"

using namespace prefix;

namespace {

constexpr Extended TenC = 2997924580.0L;           // statamperes in one ampere
constexpr Extended CSquared = 89875517873681764.0L; // (m/s)²

} // namespace

void BuildElectricCurrent(TCategoryWriter& u) {
    u.Unit("ampere", 1.0L, "A", "amp, amps, amperes");
    u.Unit("kiloampere", 1.0L / P3, "kA", "kiloamp, kiloamps");
    u.Unit("milliampere", 1.0L / P_3, "mA", "milliamp, milliamps");
    u.Unit("microampere", 1.0L / P_6, "µA, μA, uA", "microamp, microamps");
    u.Unit("nanoampere", 1.0L / P_9, "nA", "nanoamp, nanoamps");
    u.Unit("coulomb/second", 1.0L, "C/s");
    u.Unit("abampere", 0.1L, "abA", "abamp, abamps, biot, biots");
    u.Unit("statampere", TenC, "statA", "statamp, statamps");
}

void BuildElectricPotential(TCategoryWriter& u) {
    u.Unit("volt", 1.0L, "V", "volts");
    u.Unit("megavolt", 1.0L / P6, "MV");
    u.Unit("kilovolt", 1.0L / P3, "kV");
    u.Unit("millivolt", 1.0L / P_3, "mV");
    u.Unit("microvolt", 1.0L / P_6, "µV, μV, uV");
    u.Unit("watt/ampere", 1.0L, "W/A");
    u.Unit("abvolt", 100000000.0L, "abV");
    u.Unit("statvolt", 1000000.0L / 299792458.0L, "statV");
}

void BuildElectricalResistance(TCategoryWriter& u) {
    u.Unit("ohm", 1.0L, "Ω, Ω", "ohms");
    u.Unit("gigaohm", 1.0L / P9, "GΩ, GΩ", "gigohm, gigohms");
    u.Unit("megaohm", 1.0L / P6, "MΩ, MΩ", "megohm, megohms, mega-ohm, mega-ohms, mega ohm, mega ohms");
    u.Unit("kiloohm", 1.0L / P3, "kΩ, kΩ", "kilohm, kilohms, kilo-ohm, kilo-ohms, kilo ohm, kilo ohms");
    u.Unit("milliohm", 1.0L / P_3, "mΩ, mΩ");
    u.Unit("microohm", 1.0L / P_6, "µΩ, μΩ, µΩ, μΩ, uΩ, uΩ", "microhm, microhms");
    u.Unit("volt/ampere", 1.0L, "V/A");
    u.Unit("abohm", 1000000000.0L, "abΩ, abΩ");
    u.Unit("statohm", 100000.0L / CSquared, "statΩ, statΩ");
}

void BuildInductance(TCategoryWriter& u) {
    u.Unit("henry", 1.0L, "H", "henrys, henries");
    u.Unit("millihenry", 1.0L / P_3, "mH", "millihenrys, millihenries");
    u.Unit("microhenry", 1.0L / P_6, "µH, μH, uH", "microhenrys, microhenries");
    u.Unit("nanohenry", 1.0L / P_9, "nH", "nanohenrys, nanohenries");
    u.Unit("weber/ampere", 1.0L, "Wb/A");
    u.Unit("abhenry", 1000000000.0L, "abH");
    u.Unit("stathenry", 100000.0L / CSquared, "statH");
}

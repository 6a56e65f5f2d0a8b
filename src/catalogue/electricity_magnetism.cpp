// Electricity and magnetism: "Conductance", "Capacitance", "Charge", "Magnetomotive Force",
// "Magnetic Field Strength", "Magnetic Flux", "Magnetic Flux Density".
#include "builders.h"

using namespace prefix;

namespace {

// Constants that the catalogue has always held as one 80-bit value each.
constexpr Extended FourPiBy10 = (4.0L * Pi) / 10.0L;
// Oersteds in one ampere per meter: 4π/1000, about 0.012566.
constexpr Extended FourPiBy1000 = (4.0L * Pi) / 1000.0L;
constexpr Extended UnitPole = 100000000.0L / (4.0L * Pi);

} // namespace

// Each factor is how many of that unit equal one siemens, the base unit with factor 1.0. For
// example, the statmho factor 899000000000 means one siemens converts to 8.99×10¹¹ statmhos, and
// mho shares the base value.
void BuildConductance(TCategoryWriter& u) {
    u.Unit("abmho", 1.0L / P9);
    u.Unit("mho", 1.0L, "℧", "mhos");
    u.Unit("gemmho", 1.0L / P_6);
    u.Unit("micromho", 1.0L / P_6);
    u.Unit("megasiemens", 1.0L / P6, "MS");
    u.Unit("kilosiemens", 1.0L / P3, "kS");
    u.Unit("siemens", 1.0L, "S");
    u.Unit("millisiemens", 1.0L / P_3, "mS");
    u.Unit("microsiemens", 1.0L / P_6, "µS, μS, uS");
    u.Unit("statmho", 899000000000.0L);
}

void BuildCapacitance(TCategoryWriter& u) {
    u.Unit("abfarad", 1.0L / P9, "abF");
    u.Unit("farad", 1.0L, "F", "farads");
    // One statfarad is 1.11265e-12 farad, so its count per farad is the reciprocal, about
    // 8.99×10¹¹.
    u.Unit("statfarad", 1.0L / 1.11265e-12L, "statF");
}

void BuildCharge(TCategoryWriter& u) {
    u.Unit("abcoulomb", 1.0L / P1, "abC");
    u.Unit("coulomb", 1.0L, "C", "coulombs");
    u.Unit("statcoulomb", 1.0L / 3.33564e-10L, "statC");
    u.Unit("franklin", 1.0L / 3.33564e-10L, "Fr");
    // One ampere-hour is 3600 coulombs, so a coulomb is (1/60)/60 ≈ 0.000278 ampere-hour; the
    // minute entry divides by 60 only once.
    u.Unit("ampere-hour", (1.0L / 60.0L) / 60.0L, "Ah, A·h",
           "amp hour, amp hours, ampere hour, ampere hours");
    u.Unit("ampere-minute", 1.0L / 60.0L, "A·min");
    u.Unit("ampere-second", 1.0L, "A·s");
    u.Unit("faraday", 1.0L / 96487.0L, "Fd");
}

void BuildMagnetomotiveForce(TCategoryWriter& u) {
    u.Unit("ampere turn", 1.0L, "At, A·t", "ampere turns");
    u.Unit("kiloampere turn", 1.0L / P3, "kAt");
    u.Unit("milliampere turn", 1.0L / P_3, "mAt");
    u.Unit("abampere turn", 0.1L, "abAt");
    // One ampere turn is 4π/10 ≈ 1.2566 gilberts.
    u.Unit("gilbert", FourPiBy10, "Gi");
}

void BuildMagneticFieldStrength(TCategoryWriter& u) {
    u.Unit("ampere/meter", 1.0L, "A/m");
    u.Unit("ampere turn/meter", 1.0L, "At/m");
    u.Unit("kiloampere/meter", 1.0L / P3, "kA/m");
    u.Unit("oersted", FourPiBy1000, "Oe");
}

void BuildMagneticFlux(TCategoryWriter& u) {
    u.Unit("weber", 1.0L, "Wb");
    u.Unit("milliweber", 1.0L / P_3, "mWb");
    u.Unit("microweber", 1.0L / P_6, "µWb, μWb");
    u.Unit("volt second", 1.0L, "V·s, Vs");
    // UnitPole is 10⁸/(4π) ≈ 7.96×10⁶ unit poles per weber, so it differs from maxwell and line,
    // which both count 10⁸ per weber.
    u.Unit("unit pole", UnitPole);
    u.Unit("line", 100000000.0L);
    u.Unit("kiloline", 100000000.0L / P3);
    u.Unit("megaline", 100000000.0L / P6);
    u.Unit("maxwell", 100000000.0L, "Mx");
    u.Unit("tesla meter²", 1.0L, "T·m²");
    u.Unit("tesla centimeter²", 1.0L / Square(P_2), "T·cm²");
    u.Unit("gauss centimeter²", 100000000.0L, "G·cm²");
    // Flux quanta per weber: one quantum is about 2.0678×10⁻¹⁵ Wb, whose reciprocal is this
    // 4.836×10¹⁴.
    u.Unit("magnetic flux quantum", 483597890897893.7L, "Φ0, Φ₀");
}

void BuildMagneticFluxDensity(TCategoryWriter& u) {
    u.Unit("tesla", 1.0L, "T", "teslas");
    u.Unit("weber/meter²", 1.0L, "Wb/m²");
    u.Unit("weber/centimeter²", Square(P_2) * 1.0L, "Wb/cm²");
    u.Unit("weber/inch²", Square(0.0254L) * 1.0L, "Wb/in²");
    u.Unit("maxwell/meter²", 1.0L * 100000000.0L, "Mx/m²");
    u.Unit("maxwell/centimeter²", 1.0L / Square(P_2), "Mx/cm²");
    // One tesla over one square inch is 0.0254² = 0.00064516 Wb, and times 10⁸ maxwells per weber
    // that gives 64516 Mx/in²; line/inch² repeats this value.
    u.Unit("maxwell/inch²", Square(0.0254L) * 100000000.0L, "Mx/in²");
    u.Unit("gauss", 1.0L / Square(P_2), "G, Gs");
    u.Unit("line/centimeter²", 1.0L / Square(P_2));
    u.Unit("line/inch²", Square(0.0254L) * 100000000.0L);
    // Gammas per tesla, 10⁹, the same count as nanoteslas.
    u.Unit("gamma", 1000000000.0L, "γ");
}

// Light and radiation: "Luminance", "Illumination", "Radiation - Activity",
// "Radiation - Exposure", "Radiation - Absorbed Dose".
#include "builders.h"

using namespace prefix;

void BuildLuminance(TCategoryWriter& u) {
    // Stilb, one candela per cm², is the base. C is cd/m² per stilb, and A is lamberts per stilb
    // (π, since a lambert is 1/π stilb). FootSquared is ft² per m², so cd/ft² per stilb is C
    // divided by it, ≈929.
    const Extended C = 1 / Square(P_2);
    const Extended A = 1 * Pi;
    const Extended FootSquared = 10.7639104167L;
    u.Unit("stilb", 1, "sb");
    u.Unit("candela/meter²", C, "cd/m²");
    u.Unit("candela/centimeter²", 1, "cd/cm²");
    u.Unit("candela/foot²", C / FootSquared, "cd/ft²");
    u.Unit("lumen/meter²/steradian", C);
    u.Unit("lumen/centimeter²/steradian", 1);
    u.Unit("lumen/foot²/steradian", C / FootSquared);
    // Dividing by 6830000 folds in 683 lumens per watt at 555 nm along with the per-area scaling,
    // giving 1/683 W/cm²/sr per stilb.
    u.Unit("watt/centimeter²/steradian (at 555 nm)", C / 6830000);
    u.Unit("nit", C, "nt");
    u.Unit("millinit", C / P_3);
    u.Unit("foot-lambert", (A / Square(P_2)) / FootSquared, "fL, ftL");
    u.Unit("lambert", A);
    u.Unit("millilambert", A / P_3);
    u.Unit("apostilb", A / Square(P_2), "asb");
    u.Unit("blondel", A / Square(P_2));
    // A bril is 10⁻⁷ apostilb, so brils per stilb are apostilbs per stilb times 10000000.
    u.Unit("bril", (A / Square(P_2)) * 10000000);
    u.Unit("skot", (A / Square(P_2)) / P_3);
}

void BuildIllumination(TCategoryWriter& u) {
    // Foot-candle is the base. X is square feet per square meter, ≈10.764, which is also lux per
    // foot-candle since both are one lumen spread over that area.
    const Extended X = 1 / Square(0.3048L);
    u.Unit("foot-candle", 1, "fc, ftc");
    u.Unit("meter-candle", X);
    u.Unit("centimeter-candle", Square(P_2) * X);
    // Four foot-candles make a flame, so one foot-candle is 0.25 flame.
    u.Unit("flame", 0.25L);
    u.Unit("lux", X, "lx");
    u.Unit("nox", X / P_3, "nx");
    u.Unit("phot", Square(P_2) * X, "ph");
    u.Unit("lumen/meter²", X, "lm/m²");
    u.Unit("lumen/centimeter²", Square(P_2) * X, "lm/cm²");
    u.Unit("lumen/foot²", 1, "lm/ft²");
    u.Unit("watt/centimeter² (at 555 nm)", X / 6830000);
}

void BuildRadiationActivity(TCategoryWriter& u) {
    // C is curies per becquerel: one curie is 3.7×10¹⁰ Bq, whose reciprocal is 2.7027×10⁻¹¹.
    const Extended C = 1.0L * 2.7027027027027027e-11L;
    u.Abbreviated("terabecquerel", "TBq", 1.0L / P12, "TBq");
    u.Abbreviated("gigabecquerel", "GBq", 1.0L / P9, "GBq");
    u.Abbreviated("megabecquerel", "MBq", 1.0L / P6, "MBq");
    u.Abbreviated("kilobecquerel", "kBq", 1.0L / P3, "kBq");
    u.Abbreviated("becquerel", "Bq", 1.0L, "Bq");
    u.Abbreviated("millibecquerel", "mBq", 1.0L / P_3, "mBq");
    u.Abbreviated("kilocurie", "kCi", C / P3, "kCi");
    u.Abbreviated("curie", "Ci", C, "Ci");
    u.Abbreviated("millicurie", "mCi", C / P_3, "mCi");
    u.Abbreviated("microcurie", "µCi", C / P_6, "µCi, μCi, uCi");
    u.Unit("nanocurie", C / P_9, "nCi");
    u.Unit("picocurie", C / P_12, "pCi");
    u.Unit("rutherford", 1.0L / P6, "Rd");
    u.Unit("disintegrations/second", 1.0L, "dps");
    u.Unit("disintegrations/minute", 1.0L * 60.0L, "dpm");
}

void BuildRadiationExposure(TCategoryWriter& u) {
    // Q is coulombs per kilogram per sievert: 8.38 roentgens per sievert in this table times
    // 2.58×10⁻⁴ C/kg per roentgen, about 0.00216.
    const Extended Q = (1.0L * 8.38L) * 0.000258L;
    u.Unit("sievert", 1.0L, "Sv");
    u.Unit("millicurie of intensity hour", 1.0L);
    u.Unit("roentgen", 1.0L * 8.38L, "R");
    u.Unit("tissue roentgen", 1.0L * 8.38L);
    u.Unit("parker", 1.0L * 8.38L);
    u.Unit("rep", 1.0L * 8.38L);
    u.Unit("rem", 1.0L / 0.01L, "", "rems");
    u.Unit("millirem", (1.0L / 0.01L) / P_3, "mrem");
    u.Unit("coulomb/kilogram", Q);
    u.Unit("millicoulomb/kilogram", Q / P_3, "mC/kg");
    u.Unit("microcoulomb/kilogram", Q / P_6, "µC/kg, μC/kg");
}

void BuildRadiationAbsorbedDose(TCategoryWriter& u) {
    // Gray is the base; one gray is 100 rad.
    u.Unit("rad", 1.0L / 0.01L);
    u.Unit("millirad", (1.0L / 0.01L) / P_3, "mrad");
    u.Unit("kilogray", 1.0L / P3, "kGy");
    u.Unit("gray", 1.0L, "Gy");
    u.Unit("milligray", 1.0L / P_3, "mGy");
    u.Unit("microgray", 1.0L / P_6, "µGy, μGy, uGy");
}

// Mechanics and fluids: "Mass", "Density", "Force", "Energy", "Power", "Pressure", "Flow",
// "Dynamic Viscosity", "Kinematic Viscosity", "Fuel Efficiency", "Hydrometer".
#include "builders.h"

using namespace prefix;

namespace {

// Constants that the catalogue has always held as one 80-bit value each.
constexpr Extended CalorieIT = 1 / 4.1868L;
// Thermochemical calories per joule, 1/4.184; CalorieIT above uses 4.1868 J for the international
// table calorie, and BuildEnergy reads both.
constexpr Extended CalorieTh = 1 / 4.184L;
// One slinch is 12 slugs, so slinches per kilogram are slugs per kilogram divided by 12.
constexpr Extended SlinchPerKg = 0.0685217658568L / 12;
// Pound-feet per second per watt: the per-minute count 44.2537289567 over 60.
constexpr Extended PoundFootPerSecond = 44.2537289567L / 60;

} // namespace

// Kilogram is the base here. Gram is grams per kilogram, and P is pounds per kilogram (≈2.2046)
// from 453.59237 g per pound. Grain holds grains per kilogram, so pennyweight and scruple divide
// it by 24 and 20.
void BuildMass(TCategoryWriter& u) {
    const Extended Gram = 1000;
    const Extended P = 1000 / 453.59237L;
    const Extended Grain = 15432.3583529L;
    u.Unit("quintal", (Gram / P3) / 100, "q");
    u.Unit("kilogram", Gram / P3, "kg", "kilo, kilos, kilogramme");
    u.Unit("hectogram", Gram / P2, "hg");
    u.Unit("dekagram", Gram / P1, "dag");
    u.Unit("gram", Gram, "g", "gramme, grammes");
    u.Unit("decigram", Gram / P_1, "dg");
    u.Unit("centigram", Gram / P_2, "cg");
    u.Unit("milligram", Gram / P_3, "mg");
    u.Unit("microgram", Gram / P_6, "µg, μg, ug, mcg");
    u.Unit("dyne", 980665);
    u.Unit("dalton", 6.02217364335e26L, "Da, u");
    // One kip is 1000 pounds.
    u.Unit("kip", P / P3);
    u.Unit("pound", P, "lb, lbs, lbm", "avoirdupois pound");
    u.Unit("ounce", P * 16, "oz", "avoirdupois ounce");
    u.Unit("dram", (P * 16) * 16, "dr");
    u.Unit("poundal", 70.9888484236L);
    u.Unit("slug", 0.0685217658568L);
    u.Unit("slinch", SlinchPerKg);
    // A short ton is 2000 pounds and a long ton 2240, so each divides pounds per kilogram.
    u.Unit("ton", P / 2000, "tn", "short ton, short tons");
    u.Unit("ton (long)", P / 2240, "LT", "long ton, long tons");
    u.Unit("ton (metric)", Gram / P6, "", "metric ton, metric tons");
    u.Unit("hundredweight", P / 100, "cwt", "short hundredweight");
    u.Unit("hundredweight (UK)", P / 112, "long cwt", "long hundredweight");
    u.Unit("quarter", P / 25, "qr");
    u.Unit("quarter (UK)", P / 28);
    u.Unit("stone", P / 12.5L);
    u.Unit("stone (UK)", P / 14, "st");
    u.Unit("tonne", Gram / P6, "t, Mg", "tonnes, metric tonne");
    u.Unit("troy pound", 2.67922903577L, "lb t", "troy lb, lb troy");
    // Twelve troy ounces make a troy pound, so the per-kilogram count is 12 times larger.
    u.Unit("troy ounce", 2.67922903577L * 12, "oz t, ozt", "troy oz, oz troy");
    // A carat is 0.2 g, so there are 5000 per kilogram: grams per kilogram times 5.
    u.Unit("carat", Gram * 5, "ct");
    u.Unit("grain", Grain, "gr");
    u.Unit("pennyweight", Grain / 24, "dwt");
    u.Unit("scruple", Grain / 20);
}

void BuildDensity(TCategoryWriter& u) {
    // Gram per cubic meter is the base. D is pounds per cubic inch for one g/m³, and
    // GallonPerInch3 is 1/231 US gallons per cubic inch, so dividing D by it turns per-inch³ into
    // per-gallon.
    const Extended D = 3.61272920001e-8L;
    const Extended GallonPerInch3 = 0.004329004329L;
    u.Unit("gram/millimeter³", Cube(P_3) * 1);
    u.Unit("milligram/millimeter³", Cube(P_3) * (1 / P_3));
    u.Unit("kilogram/centimeter³", Cube(P_2) * (1 / P3));
    u.Unit("gram/centimeter³", Cube(P_2) * 1);
    u.Unit("milligram/centimeter³", Cube(P_2) * (1 / P_3));
    u.Unit("kilogram/meter³", 1 / P3);
    u.Unit("gram/meter³", 1);
    u.Unit("milligram/meter³", 1 / P_3);
    u.Unit("gram/liter", 1.0L / 1000);
    u.Unit("milligram/liter", (1 / P_3) / 1000);
    u.Unit("microgram/liter", (1 / P_6) / 1000);
    // A one-inch column of fluid at one lb/in³ presses one psi, and 1000 feet are 12000 inches, so
    // psi per 1000 ft equals D times 12000.
    u.Unit("psi/1000 feet", D * 12000, "psi/kft");
    u.Unit("pound/inch³", D);
    u.Unit("ounce/inch³", D * 16);
    u.Unit("pound/foot³", Cube(12) * D);
    u.Unit("ounce/foot³", Cube(12) * (D * 16));
    // A cubic yard holds 36³ = 46656 in³, and a ton is 2000 lb.
    u.Unit("ton/yard³", Cube(36) * (D / 2000));
    u.Unit("pound/gallon", D / GallonPerInch3, "ppg");
    u.Unit("ounce/gallon", (D * 16) / GallonPerInch3);
}

void BuildForce(TCategoryWriter& u) {
    // Newton is the base and B is pounds force per newton. Multiplying by 453.59237 g per pound
    // gives gram force per newton (≈101.97), and a thousandth of that is kilogram force.
    const Extended B = 0.2248089431L;
    u.Unit("kilonewton", 1 / P3, "kN");
    u.Unit("newton", 1, "N");
    u.Unit("millinewton", 1 / P_3, "mN");
    u.Unit("dyne", 100000, "dyn");
    u.Unit("joule/meter", 1);
    // One newton is one hundredth of a joule per centimeter.
    u.Unit("joule/centimeter", 1 / P2);
    u.Unit("kilogram force", (B * 453.59237L) / 1000, "kgf, kp", "kilopond");
    u.Unit("gram force", B * 453.59237L, "gf");
    u.Unit("ton (long) force", B / 2240);
    u.Unit("ton force", B / 2000, "tnf");
    u.Unit("kip force", B / 1000, "kipf, klbf");
    u.Unit("pound force", B, "lbf", "pounds force");
    u.Unit("ounce force", B * 16, "ozf");
    u.Unit("poundal", 7.23301385121L, "pdl");
}

void BuildEnergy(TCategoryWriter& u) {
    // Joule is the base. W is watt-hours per joule, K and H are international and thermochemical
    // calories, and E is international BTU. X is tons of explosive at 4.184×10⁹ J per ton, T is
    // foot-pounds, and J is electron volts per joule.
    const Extended W = 1.0L / 3600;
    const Extended K = CalorieIT;
    const Extended H = CalorieTh;
    const Extended E = 0.000947817120313317L;
    const Extended X = H / 1000000000.0L;
    const Extended T = 0.7375621493L;
    // V is gram force-centimeters per joule: foot-pounds times 453.59237 g per pound times 30.48
    // cm per foot, about 10197.
    const Extended V = ((T * 453.59237L) * 2.54L) * 12;
    const Extended J = 6.241807627e18L;
    u.Unit("gigajoule", 1 / P9, "GJ");
    u.Unit("megajoule", 1 / P6, "MJ");
    u.Unit("kilojoule", 1 / P3, "kJ");
    u.Unit("joule", 1, "J");
    u.Unit("millijoule", 1 / P_3, "mJ");
    u.Unit("microjoule", 1 / P_6, "µJ, μJ, uJ");
    u.Unit("nanojoule", 1 / P_9, "nJ");
    u.Unit("attojoule", 1 / P_18, "aJ");
    u.Unit("erg", 10000000);
    u.Unit("gigawatt-hour", W / P9, "GWh, GW·h");
    u.Unit("megawatt-hour", W / P6, "MWh, MW·h");
    u.Unit("kilowatt-hour", W / P3, "kWh, kW·h, kW h", "kilowatt hour, kilowatt hours");
    u.Unit("watt-hour", W, "Wh, W·h");
    u.Unit("watt-second", 1, "Ws, W·s");
    u.Unit("horsepower-hour", 3.725061361111e-7L, "hph, hp·h");
    u.Unit("kilocalorie (international table)", K / P3, "kcal", "kilocalorie, kilocalories");
    u.Unit("kilocalorie (thermochemical)", H / P3, "kcal (th)");
    u.Unit("calorie (international table)", K, "cal", "calorie, calories");
    u.Unit("calorie (thermochemical)", H, "cal (th)");
    // A nutritional calorie is one international kilocalorie, so it shares that factor.
    u.Unit("calorie (nutritional)", K / P3, "Cal", "food calorie");
    u.Unit("BTU (international table)", E, "Btu, BTU", "British thermal unit, British thermal units");
    u.Unit("BTU (thermochemical)", 0.0009484516527L, "Btu (th)");
    u.Unit("MBTU", E / P6, "MMBtu");
    // A refrigeration ton-hour is 12000 BTU.
    u.Unit("ton-hour (refrigeration)", E / 12000);
    u.Unit("gigaton", X / P9, "Gt");
    u.Unit("megaton", X / P6, "Mt");
    u.Unit("kiloton", X / P3, "kt");
    u.Unit("ton (explosives)", X);
    u.Unit("newton-meter", 1, "N·m, N m, Nm");
    u.Unit("dyne-centimeter", 10000000);
    u.Unit("gram force-centimeter", V);
    u.Unit("kilogram force-centimeter", V / P3);
    u.Unit("gram force-meter", V * P_2);
    u.Unit("kilogram force-meter", (V / P3) * P_2);
    u.Abbreviated("meter-kilopond", "mkp", (V / P3) * P_2);
    u.Unit("pound force-foot", T, "lbf·ft, lbf-ft");
    u.Unit("pound force-inch", T * 12);
    u.Unit("ounce force-inch", (T * 12) * 16);
    u.Unit("foot-pound", T, "ft·lbf, ft-lbf, ft·lb, ft-lb, ft lb");
    u.Unit("inch-pound", T * 12, "in·lbf, in-lbf, in-lb");
    u.Unit("inch-ounce", (T * 12) * 16);
    u.Unit("poundal-foot", 23.7303604571L);
    // One therm is 105505600 J (100000 BTU), so its count per joule is the reciprocal.
    u.Unit("therm", 1 / 105505600.0L, "thm");
    u.Unit("megaelectron volt", J / P6, "MeV");
    u.Unit("kiloelectron volt", J / P3, "keV");
    u.Unit("electron volt", J, "eV", "electronvolt, electronvolts");
}

void BuildPower(TCategoryWriter& u) {
    // The lambdas turn a per-joule energy count s into a rate count: one watt is s units per
    // second, so it is s×60 units per minute and s×3600 per hour. For example, 0.000947817 BTU per
    // joule gives about 3.412 BTU/h per watt.
    auto perMinute = [](Extended s) { return s * 60; };
    auto perHour = [](Extended s) { return (s * 60) * 60; };
    const Extended BtuIT = 0.000947817120313317L;
    const Extended BtuTh = 0.0009484516527L;
    const Extended CalIT = 1 / 4.1868L;
    const Extended KcalIT = (1 / 4.1868L) / P3;
    const Extended CalTh = 1 / 4.184L;
    const Extended KcalTh = (1 / 4.184L) / P3;
    u.Unit("megawatt", 1 / P6, "MW");
    u.Unit("kilowatt", 1 / P3, "kW");
    u.Unit("watt", 1, "W");
    u.Unit("milliwatt", 1 / P_3, "mW");
    u.Unit("horsepower", 0.0013410220896L, "hp, bhp", "horsepowers");
    u.Unit("horsepower (boiler)", 0.000102009588901L, "hp (boiler)", "boiler horsepower");
    u.Unit("pferdestärke (ps)", 0.0013596216173039043L, "PS", "metric horsepower, pferdestarke");
    u.Unit("BTU/hour (international table)", perHour(BtuIT), "Btu/h, BTU/h, Btu/hr, BTU/hr");
    u.Unit("BTU/minute (international table)", perMinute(BtuIT), "Btu/min, BTU/min");
    u.Unit("BTU/second (international table)", BtuIT, "Btu/s, BTU/s");
    u.Unit("BTU/hour (thermochemical)", perHour(BtuTh));
    u.Unit("BTU/minute (thermochemical)", perMinute(BtuTh));
    u.Unit("BTU/second (thermochemical)", BtuTh);
    u.Unit("MBTU/hour", perHour(BtuIT) / P6);
    u.Unit("MBH", perHour(BtuIT) / P6);
    // One refrigeration ton is 12000 BTU/h, so BTU/h per watt divided by 12000 is ≈0.000284 TR per
    // watt.
    u.Unit("ton (refrigeration)", perHour(BtuIT) / 12000, "TR, RT", "refrigeration ton");
    u.Unit("kilocalorie/hour (international table)", perHour(KcalIT), "kcal/h");
    u.Unit("kilocalorie/minute (international table)", perMinute(KcalIT));
    u.Unit("kilocalorie/second (international table)", KcalIT);
    u.Unit("calorie/hour (international table)", perHour(CalIT));
    u.Unit("calorie/minute (international table)", perMinute(CalIT));
    u.Unit("calorie/second (international table)", CalIT, "cal/s");
    u.Unit("kilocalorie/hour (thermochemical)", perHour(KcalTh));
    u.Unit("kilocalorie/minute (thermochemical)", perMinute(KcalTh));
    u.Unit("kilocalorie/second (thermochemical)", KcalTh);
    u.Unit("calorie/hour (thermochemical)", perHour(CalTh));
    u.Unit("calorie/minute (thermochemical)", perMinute(CalTh));
    u.Unit("calorie/second (thermochemical)", CalTh);
    // Pound-foot units per watt: 44.2537289567 per minute; times 60 gives this hourly count, and
    // divided by 60 gives PoundFootPerSecond.
    u.Unit("pound-foot/hour", 2655.223737402L);
    u.Unit("pound-foot/minute", 44.2537289567L);
    u.Unit("pound-foot/second", PoundFootPerSecond);
}

void BuildPressure(TCategoryWriter& u) {
    // Pascal is the base. S is psi per pascal, K is kilograms force per square meter per pascal
    // (also millimeters of water), and T is torr per pascal (also millimeters of mercury).
    const Extended S = 0.00014503773773L;
    const Extended K = 0.101971621298L;
    const Extended T = 0.00750061682704L;
    u.Unit("megapascal", 1 / P6, "MPa");
    u.Unit("kilopascal", 1 / P3, "kPa");
    u.Unit("hectopascal", 1 / P2, "hPa");
    u.Unit("pascal", 1, "Pa");
    u.Unit("kilonewton/meter²", 1 / P3);
    u.Unit("newton/meter²", 1);
    u.Unit("newton/centimeter²", Square(P_2) * 1);
    u.Unit("newton/millimeter²", Square(P_3) * 1);
    u.Unit("bar", 0.00001L, "", "bars");
    u.Unit("millibar", 0.01L, "mbar, mb");
    u.Unit("microbar", 10, "µbar, μbar, ubar");
    u.Unit("atmosphere", 0.00000986923266716L, "atm");
    u.Unit("psi", S, "lbf/in²");
    u.Unit("dyne/centimeter²", 10);
    u.Unit("kilogram/meter²", K);
    u.Unit("kilogram/centimeter²", Square(P_2) * K, "kgf/cm², at");
    u.Unit("kilogram/millimeter²", Square(P_3) * K);
    // A square foot is 144 in², so per-square-foot counts are 144 times the per-square-inch ones,
    // and a ton is 2000 lb.
    u.Unit("ton/foot²", Square(12) * (S / 2000));
    u.Unit("ton/inch²", S / 2000);
    u.Unit("pound/foot²", Square(12) * S, "psf");
    u.Unit("pound/inch²", S);
    u.Unit("kip/inch²", S / 1000, "ksi");
    u.Unit("torr", T, "Torr");
    // Ten millimeters make a centimeter, so a pascal is a tenth as many cmHg as mmHg; the same
    // holds for cmH2O from K.
    u.Unit("centimeter mercury (0°C)", T / 10, "cmHg");
    u.Unit("millimeter mercury (0°C)", T, "mmHg, mm Hg", "millimeter of mercury, millimeters of mercury");
    u.Unit("micron mercury (0°C)", T * 1000, "µmHg, μmHg");
    u.Unit("centimeter water (4°C)", K / 10, "cmH2O, cmH₂O");
    u.Unit("millimeter water (4°C)", K, "mmH2O, mmH₂O");
    u.Unit("inch mercury (32°F)", 0.00029529987508L, "inHg, in Hg", "inch of mercury, inches of mercury");
    u.Unit("inch water (60°F)", 0.00401864651985L, "inH2O, inH₂O");
    // Twelve inches of water make a foot of water.
    u.Unit("foot water (60°F)", 0.00401864651985L / 12, "ftH2O, ftH₂O");
}

void BuildFlow(TCategoryWriter& u) {
    // Volume units per US gallon; the base unit is one gallon per minute.
    const Extended PerDay = (1.0L * 60) * 24;
    const Extended PerHour = 1.0L * 60;
    const Extended PerMinute = 1;
    const Extended PerSecond = 1.0L / 60;
    // Volume counts in one US gallon: 0.832674133 imperial gallons, 1/42 oil barrel, 128 ounces,
    // 3.785411784 liters, 0.003785411784 m³ and 0.004951131687 yd³ (231/46656). Foot3 is 27 times
    // and Inch3 1728 times the yd³ count.
    const Extended GallonUK = 0.832674133L;
    const Extended Barrel = 1.0L / 42;
    const Extended Ounce = 1.0L * 128;
    const Extended OunceUK = 0.832674133L * 160;
    const Extended Liter = 0.003785411784L * 1000;
    const Extended Milliliter = (0.003785411784L / P_3) * 1000;
    const Extended Meter3 = 0.003785411784L;
    const Extended Centimeter3 = 0.003785411784L / Cube(P_2);
    const Extended Yard3 = 0.004951131687L;
    const Extended Foot3 = Cube(3) * 0.004951131687L;
    const Extended Inch3 = Cube(12) * (Cube(3) * 0.004951131687L);
    u.Unit("gallon/day", 1 * PerDay, "gpd");
    u.Unit("gallon/hour", 1 * PerHour, "gph");
    u.Unit("gallon/minute", 1 * PerMinute, "gpm, GPM");
    u.Unit("gallon/second", 1 * PerSecond);
    u.Unit("gallon (UK)/day", GallonUK * PerDay);
    u.Unit("gallon (UK)/hour", GallonUK * PerHour);
    u.Unit("gallon (UK)/minute", GallonUK * PerMinute);
    u.Unit("gallon (UK)/second", GallonUK * PerSecond);
    u.Unit("barrel (oil)/day", Barrel * PerDay, "bbl/d, bpd");
    u.Unit("barrel (oil)/hour", Barrel * PerHour);
    u.Unit("barrel (oil)/minute", Barrel * PerMinute);
    u.Unit("barrel (oil)/second", Barrel * PerSecond);
    // The acre-foot and hundred-foot³ rates are fixed literals instead of products of the period
    // constants. For example, 1.924999999992 hundred-foot³ per day is 1440 × 0.1337 ft³ / 100.
    u.Unit("acre-foot/year", 1.61299859848476L);
    u.Unit("acre-foot/day", 0.004419174242424L);
    u.Unit("acre-foot/hour", 0.000184132260101L);
    u.Unit("hundred-foot³/day", 1.924999999992L);
    u.Unit("hundred-foot³/hour", 0.080208333333L);
    u.Unit("hundred-foot³/minute", 0.00133680555555L);
    u.Unit("ounce/hour", Ounce * PerHour);
    u.Unit("ounce/minute", Ounce * PerMinute);
    u.Unit("ounce/second", Ounce * PerSecond);
    u.Unit("ounce (UK)/hour", OunceUK * PerHour);
    u.Unit("ounce (UK)/minute", OunceUK * PerMinute);
    u.Unit("ounce (UK)/second", OunceUK * PerSecond);
    u.Unit("liter/day", Liter * PerDay);
    u.Unit("liter/hour", Liter * PerHour);
    u.Unit("liter/minute", Liter * PerMinute, "lpm, L/min");
    u.Unit("liter/second", Liter * PerSecond, "lps, L/s");
    u.Unit("milliliter/day", Milliliter * PerDay);
    u.Unit("milliliter/hour", Milliliter * PerHour);
    u.Unit("milliliter/minute", Milliliter * PerMinute);
    u.Unit("milliliter/second", Milliliter * PerSecond);
    u.Unit("meter³/day", Meter3 * PerDay);
    u.Unit("meter³/hour", Meter3 * PerHour);
    u.Unit("meter³/minute", Meter3 * PerMinute);
    u.Unit("meter³/second", Meter3 * PerSecond);
    u.Unit("centimeter³/day", Centimeter3 * PerDay);
    u.Unit("centimeter³/hour", Centimeter3 * PerHour);
    u.Unit("centimeter³/minute", Centimeter3 * PerMinute);
    u.Unit("centimeter³/second", Centimeter3 * PerSecond);
    u.Unit("yard³/hour", Yard3 * PerHour);
    u.Unit("yard³/minute", Yard3 * PerMinute);
    u.Unit("yard³/second", Yard3 * PerSecond);
    u.Unit("foot³/hour", Foot3 * PerHour);
    u.Unit("foot³/minute", Foot3 * PerMinute, "cfm, CFM");
    u.Unit("foot³/second", Foot3 * PerSecond, "cfs");
    u.Unit("inch³/hour", Inch3 * PerHour);
    u.Unit("inch³/minute", Inch3 * PerMinute);
    u.Unit("inch³/second", Inch3 * PerSecond);
}

void BuildDynamicViscosity(TCategoryWriter& u) {
    // Newton-second per square meter is the base at 1. Poise and dyne-second/centimeter² are 10
    // per base unit, and gram/centimeter-second is the same unit.
    u.Unit("newton-second/meter²", 1.0L, "N·s/m², N s/m²");
    u.Unit("millinewton-second/meter²", 1.0L / P_3, "mN·s/m²");
    u.Unit("dyne-second/centimeter²", 10.0L);
    u.Unit("poise", 10.0L, "P");
    u.Unit("centipoise", 10.0L / P_2, "cP, cp");
    // Comes out next to 1 but not exactly 1, so it never becomes the base unit.
    u.Unit("pascal-second", (10.0L / P_2) * P_3, "Pa·s, Pa s, Pas");
    // Pound force-second/foot² and slug/foot-second are the same unit, as are poundal-second/foot²
    // and pound/foot-second, so each pair repeats one literal.
    u.Unit("pound force-second/foot²", 0.0208854342332L);
    u.Unit("poundal-second/foot²", 0.67196897514L);
    u.Unit("gram/centimeter-second", 10.0L);
    u.Unit("slug/foot-second", 0.0208854342332L);
    u.Unit("pound/foot-second", 0.67196897514L);
}

void BuildKinematicViscosity(TCategoryWriter& u) {
    u.Unit("stoke", 1.0L, "St", "stokes");
    u.Unit("centistoke", 1.0L / P_2, "cSt", "centistokes");
    // Stoke, one cm²/s, is the base, so a stoke is 0.0001 m²/s.
    u.Unit("meter²/second", 0.0001L);
    // Not exactly 1: "stoke" stays the base unit even when the units are sorted.
    u.Unit("centimeter²/second", 0.0001L / Square(P_2));
    u.Unit("millimeter²/second", 0.0001L / Square(P_3));
    // 0.0001 m²/s over 0.3048² m² per ft² gives ≈0.001076 ft²/s per stoke.
    u.Unit("foot²/second", 0.0001L / Square(0.3048L));
}

void BuildFuelEfficiency(TCategoryWriter& u) {
    // Integer codes rather than factors, like the temperature scales: liters per distance are
    // inversely proportional to distance per volume, so no single multiplier converts between the
    // two kinds.
    u.Unit("miles/gallon", 1, "mpg, MPG, mi/gal");
    u.Unit("miles/gallon (UK)", 2, "mpg (UK), mpg UK, mpg imp");
    u.Unit("liters/kilometer", 3, "L/km, l/km");
    u.Unit("liters/10 kilometers", 4, "L/10 km, L/10km");
    u.Unit("liters/100 kilometers", 5, "L/100 km, L/100km, l/100 km, l/100km",
           "liters per 100 km, litres per 100 km, liters per 100 kilometers, litres per 100 kilometres");
    u.Unit("miles/liter", 6, "mi/L");
    u.Unit("kilometers/liter", 7, "km/L, km/l, kpl");
}

void BuildHydrometer(TCategoryWriter& u) {
    // Coded as well: °API is 141.5/SG − 131.5, not a multiple of specific gravity.
    u.Unit("specific gravity (60°F/60°F)", 1, "SG", "specific gravity");
    u.Unit("°API", 2, "API");
}

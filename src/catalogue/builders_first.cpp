// Categories 1 to 21, "Length" to "Illumination".
//
// Every factor is written the way it is derived, evaluated left to right in long double, so
// that each step rounds to 80 bits exactly as the catalogue has always computed it; changing
// the order or the grouping of an expression changes the last bits of a factor. Decimal
// literals carry the L suffix so that they are never rounded to double first.
#include "builders.h"
#include "formulas.h"

using namespace prefix;

namespace {

// Constants that the catalogue has always held as one 80-bit value each.
constexpr Extended DegToRad = Pi / 180;
// Every factor in the builders below counts how many of a unit make one unit of its category's
// base, the unit written with factor 1. DegToGrad is grads per degree: 400 grads to 360 degrees
// reduces to 10 / 9, divided once in 80 bits.
constexpr Extended DegToGrad = 10.0L / 9.0L;
constexpr Extended QuarterPi = Pi / 4;
// This is the area in square inches of a circle one thousandth of an inch across, so dividing
// square inches by it counts circular mils. The product is rounded once here, not again at each
// use.
constexpr Extended QuarterPiMicro = (Pi / 4) * 0.000001L;
// These are calories per joule. The energy and power builders read them as the per-joule count of
// one calorie.
constexpr Extended CalorieIT = 1 / 4.1868L;
constexpr Extended CalorieTh = 1 / 4.184L;
// A slinch is twelve slugs, so slinches per kilogram is the slug count per kilogram divided by 12.
// The literal is the one "slug" uses in the mass category.
constexpr Extended SlinchPerKg = 0.0685217658568L / 12;
// This is the per-minute literal of "pound-foot/minute" divided by 60, giving the count per
// second.
constexpr Extended PoundFootPerSecond = 44.2537289567L / 60;

} // namespace

void BuildLength() {
    TUnits& u = AddCategory("Length");
    const Extended M = 1 / 1609.344L;
    const Extended F = M * 5280;
    const Extended I = F * 12;
    const Extended L = 1 / 9460528404880000.0L;
    u.Add("kilometer", "", 1 / P3);
    u.Add("hectometer", "", 1 / P2);
    u.Add("dekameter", "", 1 / P1);
    u.Add("meter", "", 1);
    u.Add("decimeter", "", 1 / P_1);
    u.Add("centimeter", "", 1 / P_2);
    u.Add("millimeter", "", 1 / P_3);
    u.Add("micrometer", "", 1 / P_6);
    u.Add("nanometer", "", 1 / P_9);
    // This is written as a literal count per meter because the prefix set has no 1e-10.
    u.Add("angstrom", "", 10000000000.0L);
    u.Add("fermi", "", 1 / P_15);
    u.Add("planck", "", 1 / 1.6e-35L);
    u.Add("mile", "", M);
    u.Add("furlong", "", M * 8);
    // Sixty-six feet make a Gunter's chain and one hundred an engineer's chain, so the factor
    // divides feet per meter by those lengths.
    u.Add("chain (Gunter's)", "", F / 66);
    u.Add("chain (engineer's)", "", F / 100);
    // Rod, perch and pole are one length, 320 to the mile. Each gets its own record with the same
    // expression, so their factors match bit for bit.
    u.Add("rod", "", M * 320);
    u.Add("perch", "", M * 320);
    u.Add("pole", "", M * 320);
    u.Add("fathom", "", M * 880);
    u.Add("yard", "", F / 3);
    u.Add("foot", "", F);
    u.Add("link", "", M * 8000);
    u.Add("inch", "", I);
    u.Add("hand", "", I / 4);
    u.Add("mil", "", I * 1000);
    // A parsec is taken as 3.261688071 light years. Dividing by that first and then by P6 or P3
    // keeps the order of rounding the parsec itself uses.
    u.Add("megaparsec", "", (L / 3.261688071L) / P6);
    u.Add("kiloparsec", "", (L / 3.261688071L) / P3);
    u.Add("parsec", "", L / 3.261688071L);
    u.Add("light year", "", L);
    u.Add("astronomical unit", "", 1 / 149600000000.0L);
    u.Add("league", "", M / 3);
    u.Add("nautical mile", "", 1 / 1852.0L);
    u.Add("arpent", "", F / 192);
    u.Add("pica", "", I * 6);
    u.Add("point", "", I * 72);
    // A twip is one twentieth of a point. Grouping it as (I * 72) * 20 repeats the point's own
    // product before the last multiply.
    u.Add("twip", "", (I * 72) * 20);
}

// The base is the square meter. S is square miles per square meter; Q is square feet, 5280² per
// square mile. R is square rods: Q / 9 gives square yards, and 30.25 square yards make a square
// rod. Acre follows from 16 square rods to a square chain, 2.5 square chains to a rood and 4 roods
// to an acre.
void BuildArea() {
    TUnits& u = AddCategory("Area");
    const Extended S = 1 / Square(1609.344L);
    const Extended Q = Square(5280) * S;
    const Extended R = (Q / Square(3)) / 30.25L;
    const Extended Acre = ((R / 16) / 2.5L) / 4;
    // Each prefix is squared in 80 bits before the inverse is taken. Kilometer² is therefore 1 /
    // Square(1e3), not a literal 1e-6.
    u.Add("kilometer²", "", 1 / Square(P3));
    u.Add("hectometer²", "", 1 / Square(P2));
    u.Add("dekameter²", "", 1 / Square(P1));
    u.Add("meter²", "", 1);
    u.Add("decimeter²", "", 1 / Square(P_1));
    u.Add("centimeter²", "", 1 / Square(P_2));
    u.Add("millimeter²", "", 1 / Square(P_3));
    u.Add("micrometer²", "", 1 / Square(P_6));
    u.Add("nanometer²", "", 1 / Square(P_9));
    // Hectare, are and barn are plain decimal literals rather than prefix products.
    u.Add("hectare", "", 0.0001L);
    u.Add("are", "", 0.01L);
    u.Add("barn", "", 1e28L);
    u.Add("mile²", "", S);
    u.Add("yard²", "", Q / Square(3));
    u.Add("foot²", "", Q);
    u.Add("inch²", "", Square(12) * Q);
    // A section is 640 acres and a township 36 sections. The township divides the section's
    // quotient again instead of dividing by 23040 at once.
    u.Add("township", "", (Acre / 640) / 36);
    u.Add("section", "", Acre / 640);
    u.Add("acre", "", Acre);
    u.Add("rood", "", (R / 16) / 2.5L);
    u.Add("chain²", "", R / 16);
    u.Add("rod²", "", R);
    u.Add("perch²", "", R);
    u.Add("pole²", "", R);
    u.Add("arpent", "", R / 135.4L);
    // Dividing by 0.25 gives four homesteads per square mile.
    u.Add("homestead", "", S / 0.25L);
    // The sabin shares the factor of foot², so a value in sabins reads the same as square feet.
    u.Add("sabin", "", Q);
    // Square inches per square meter divided by pi / 4 gives circular inches per square meter. The
    // circular mil divides by that count times 1e-6 instead.
    u.Add("circular inch", "", (Square(12) * Q) / QuarterPi);
    u.Add("circular mil", "", (Square(12) * Q) / QuarterPiMicro);
}

void BuildVolume() {
    TUnits& u = AddCategory("Volume");
    const Extended L = 1 / Cube(P_1);
    const Extended C = Cube(5280) * (1 / Cube(1609.344L));
    const Extended I = Cube(12) * C;
    const Extended G = I / 231;
    const Extended U = I / 277.41945L;
    u.Add("meter³", "", 1);
    u.Add("decimeter³", "", 1 / Cube(P_1));
    u.Add("centimeter³", "", 1 / Cube(P_2));
    u.Add("millimeter³", "", 1 / Cube(P_3));
    u.Add("micrometer³", "", 1 / Cube(P_6));
    u.Add("hectoliter", "", L / P2);
    u.Add("dekaliter", "", L / P1);
    u.Add("liter", "", L);
    u.Add("deciliter", "", L / P_1);
    u.Add("centiliter", "", L / P_2);
    u.Add("milliliter", "", L / P_3);
    u.Add("microliter", "", L / P_6);
    // The cc repeats the milliliter's expression.
    u.Add("cc", "", L / P_3);
    // Twenty drops make a milliliter.
    u.Add("drop", "", (L / P_3) * 20);
    // Barrels hold 31.5 US gallons and oil barrels 42. The hogshead further down is two barrels,
    // divided from this same quotient.
    u.Add("barrel", "", G / 31.5L);
    u.Add("barrel (oil)", "", G / 42);
    u.Add("gallon", "", G);
    u.Add("gallon (UK)", "", U);
    u.Add("quart", "", G * 4);
    u.Add("quart (UK)", "", U * 4);
    u.Add("pint", "", G * 8);
    u.Add("pint (UK)", "", U * 8);
    u.Add("cup", "", G * 16);
    u.Add("cup (UK)", "", U * 16);
    u.Add("ounce", "", G * 128);
    // The UK fluid ounce is 1/160 of a UK gallon, against 1/128 for the US ounce.
    u.Add("ounce (UK)", "", U * 160);
    u.Add("tablespoon", "", G * 256);
    u.Add("tablespoon (UK)", "", U * 256);
    // A dessertspoon is two teaspoons. Writing 768 / 2 rather than 384 keeps the teaspoon product
    // as its first step.
    u.Add("dessertspoon", "", (G * 768) / 2);
    u.Add("dessertspoon (UK)", "", (U * 768) / 2);
    u.Add("teaspoon", "", G * 768);
    u.Add("teaspoon (UK)", "", U * 768);
    u.Add("gill", "", (G * 8) * 4);
    u.Add("gill (UK)", "", (U * 8) * 4);
    u.Add("hogshead", "", (G / 31.5L) / 2);
    // The cubic mile is the plain inverse of 1609.344³, not C divided by 5280³.
    u.Add("mile³", "", 1 / Cube(1609.344L));
    u.Add("yard³", "", C / Cube(3));
    u.Add("foot³", "", C);
    u.Add("inch³", "", I);
    // "ccf" and "hundred-foot³" are two records for one hundred cubic feet.
    u.Add("ccf", "", C / 100);
    u.Add("hundred-foot³", "", C / 100);
    // An acre-foot is 43560 cubic feet. The acre-inch multiplies that quotient by 12.
    u.Add("acre-foot", "", C / 43560);
    u.Add("acre-inch", "", (C / 43560) * 12);
    u.Add("dekastere", "", 0.1L);
    u.Add("stere", "", 1);
    u.Add("decistere", "", 10);
    u.Add("cord", "", C / 128);
    // Twelve board feet make a cubic foot.
    u.Add("board foot", "", C * 12);
    u.Add("tun", "", 1.04830179507L);
}

// The base is the dry pint. Barrel and liter are literals; quart, peck and bushel are 2, 16 and 64
// pints.
void BuildVolumeDry() {
    TUnits& u = AddCategory("Volume - Dry");
    u.Add("barrel", "", 0.00476194905L);
    u.Add("liter", "", 0.5506104714L);
    u.Add("pint", "", 1);
    u.Add("quart", "", 1.0L / 2);
    u.Add("peck", "", 1.0L / 16);
    u.Add("bushel", "", 1.0L / 64);
}

// The base is the day. Y is years of 365 days per day, and T is seconds per day. T is built by
// multiplying 24, 60 and 60 in that order, giving 86400.
void BuildTime() {
    TUnits& u = AddCategory("Time");
    const Extended Y = 1.0L / 365;
    const Extended T = ((1.0L * 24) * 60) * 60;
    u.Add("millennium", "", Y / 1000);
    u.Add("century", "", Y / 100);
    u.Add("decade", "", Y / 10);
    u.Add("leap year", "", 1.0L / 366);
    u.Add("year", "", Y);
    u.Add("sidereal year", "", 1 / 365.25636L);
    u.Add("tropical year", "", 1 / 365.2422L);
    // A month is counted as thirty days.
    u.Add("month", "", 1.0L / 30);
    u.Add("fortnight", "", (1.0L / 7) / 2);
    u.Add("week", "", 1.0L / 7);
    u.Add("day", "", 1);
    u.Add("hour", "", 1.0L * 24);
    u.Add("minute", "", (1.0L * 24) * 60);
    u.Add("second", "", T);
    // Dividing by the 80-bit value of 1e-3 rather than multiplying by 1000 sets the rounding of
    // every sub-second unit.
    u.Add("millisecond", "", T / P_3);
    u.Add("microsecond", "", T / P_6);
    u.Add("nanosecond", "", T / P_9);
    u.Add("picosecond", "", T / P_12);
    u.Add("femtosecond", "", T / P_15);
    u.Add("attosecond", "", T / P_18);
}

// The base is the meter per second. A speed of one meter per second covers 60 meters in a minute
// and 3600 in an hour, so per-minute and per-hour factors multiply by those counts. Mile, Yard and
// Foot start from 3.28083989501 feet per meter.
void BuildSpeed() {
    TUnits& u = AddCategory("Speed");
    const Extended PerHour = (1.0L * 60) * 60;
    const Extended PerMinute = 1.0L * 60;
    const Extended PerSecond = 1;
    const Extended Km = 1 / P3;
    const Extended Cm = 1 / P_2;
    const Extended Mile = 3.28083989501L / 5280;
    const Extended Yard = 3.28083989501L / 3;
    const Extended Foot = 3.28083989501L;
    u.Add("kilometer/hour", "", Km * PerHour);
    u.Add("kilometer/minute", "", Km * PerMinute);
    u.Add("kilometer/second", "", Km * PerSecond);
    u.Add("meter/hour", "", 1 * PerHour);
    u.Add("meter/minute", "", 1 * PerMinute);
    u.Add("meter/second", "", 1 * PerSecond);
    u.Add("centimeter/hour", "", Cm * PerHour);
    u.Add("centimeter/minute", "", Cm * PerMinute);
    u.Add("centimeter/second", "", Cm * PerSecond);
    u.Add("mile/hour", "", Mile * PerHour);
    u.Add("mile/minute", "", Mile * PerMinute);
    u.Add("mile/second", "", Mile * PerSecond);
    u.Add("yard/hour", "", Yard * PerHour);
    u.Add("yard/minute", "", Yard * PerMinute);
    u.Add("yard/second", "", Yard * PerSecond);
    u.Add("foot/hour", "", Foot * PerHour);
    u.Add("foot/minute", "", Foot * PerMinute);
    u.Add("foot/second", "", Foot * PerSecond);
    // A knot is 1852 meters per hour, so meters per hour divided by 1852 gives knots per meter per
    // second.
    u.Add("knot", "", (1 * PerHour) / 1852);
    // Mach here is 660 miles per hour. With about 2.23694 mph per meter per second, the factor is
    // near 0.00339.
    u.Add("mach (SI standard)", "", (Mile * PerHour) / 660);
    u.Add("mach (at sea level)", "", 1 / 331.46L);
    // The only symbol in this category is "c", the speed of light taken as 299792458 m/s.
    u.Add("light", "c", 1 / 299792458.0L);
}

// The base is the kilogram: Gram is grams per kilogram, so "kilogram" works out to 1000 / 1000. P
// is pounds per kilogram, and Grain is grains per kilogram.
void BuildMass() {
    TUnits& u = AddCategory("Mass");
    const Extended Gram = 1000;
    const Extended P = 1000 / 453.59237L;
    const Extended Grain = 15432.3583529L;
    // One quintal is one hundred kilograms.
    u.Add("quintal", "", (Gram / P3) / 100);
    u.Add("kilogram", "", Gram / P3);
    u.Add("hectogram", "", Gram / P2);
    u.Add("dekagram", "", Gram / P1);
    u.Add("gram", "", Gram);
    u.Add("decigram", "", Gram / P_1);
    u.Add("centigram", "", Gram / P_2);
    u.Add("milligram", "", Gram / P_3);
    u.Add("microgram", "", Gram / P_6);
    u.Add("dyne", "", 980665);
    u.Add("dalton", "", 6.02217364335e26L);
    u.Add("kip", "", P / P3);
    u.Add("pound", "", P);
    u.Add("ounce", "", P * 16);
    u.Add("dram", "", (P * 16) * 16);
    u.Add("poundal", "", 70.9888484236L);
    u.Add("slug", "", 0.0685217658568L);
    u.Add("slinch", "", SlinchPerKg);
    // Short and long tons are 2000 and 2240 pounds. The plain and UK hundredweights and quarters
    // below follow the same 100/112 and 25/28 split.
    u.Add("ton", "", P / 2000);
    u.Add("ton (long)", "", P / 2240);
    u.Add("ton (metric)", "", Gram / P6);
    u.Add("hundredweight", "", P / 100);
    u.Add("hundredweight (UK)", "", P / 112);
    u.Add("quarter", "", P / 25);
    u.Add("quarter (UK)", "", P / 28);
    u.Add("stone", "", P / 12.5L);
    u.Add("stone (UK)", "", P / 14);
    u.Add("tonne", "", Gram / P6);
    u.Add("troy pound", "", 2.67922903577L);
    // Twelve troy ounces make a troy pound.
    u.Add("troy ounce", "", 2.67922903577L * 12);
    // Five carats make a gram.
    u.Add("carat", "", Gram * 5);
    u.Add("grain", "", Grain);
    // A pennyweight is 24 grains and a scruple 20 grains.
    u.Add("pennyweight", "", Grain / 24);
    u.Add("scruple", "", Grain / 20);
}

// The base is the gram per cubic meter. D is pounds per cubic inch per gram per cubic meter.
// GallonPerInch3 is 1/231, so dividing by it multiplies by 231 cubic inches per gallon.
void BuildDensity() {
    TUnits& u = AddCategory("Density");
    const Extended D = 3.61272920001e-8L;
    const Extended GallonPerInch3 = 0.004329004329L;
    // Cube(P_3) is 1e-9: a cubic meter holds 1e9 cubic millimeters, so one gram per cubic meter is
    // 1e-9 grams per cubic millimeter.
    u.Add("gram/millimeter³", "", Cube(P_3) * 1);
    u.Add("milligram/millimeter³", "", Cube(P_3) * (1 / P_3));
    u.Add("kilogram/centimeter³", "", Cube(P_2) * (1 / P3));
    u.Add("gram/centimeter³", "", Cube(P_2) * 1);
    u.Add("milligram/centimeter³", "", Cube(P_2) * (1 / P_3));
    u.Add("kilogram/meter³", "", 1 / P3);
    u.Add("gram/meter³", "", 1);
    u.Add("milligram/meter³", "", 1 / P_3);
    u.Add("gram/liter", "", 1.0L / 1000);
    // One milligram per liter equals one gram per cubic meter: 1000 milligrams per gram divided by
    // 1000 liters per cubic meter.
    u.Add("milligram/liter", "", (1 / P_3) / 1000);
    u.Add("microgram/liter", "", (1 / P_6) / 1000);
    // A pressure gradient in psi per 1000 feet is pounds per square inch over 12000 inches, which
    // is D times 12000.
    u.Add("psi/1000 feet", "", D * 12000);
    u.Add("pound/inch³", "", D);
    u.Add("ounce/inch³", "", D * 16);
    u.Add("pound/foot³", "", Cube(12) * D);
    u.Add("ounce/foot³", "", Cube(12) * (D * 16));
    // A cubic yard holds 36³ cubic inches and a ton is 2000 pounds.
    u.Add("ton/yard³", "", Cube(36) * (D / 2000));
    u.Add("pound/gallon", "", D / GallonPerInch3);
    u.Add("ounce/gallon", "", (D * 16) / GallonPerInch3);
}

// The base is the newton, and B is pounds force per newton.
void BuildForce() {
    TUnits& u = AddCategory("Force");
    const Extended B = 0.2248089431L;
    u.Add("kilonewton", "", 1 / P3);
    u.Add("newton", "", 1);
    u.Add("millinewton", "", 1 / P_3);
    u.Add("dyne", "", 100000);
    u.Add("joule/meter", "", 1);
    // One newton is one hundredth of a joule per centimeter.
    u.Add("joule/centimeter", "", 1 / P2);
    // B times 453.59237 grams per pound gives grams force per newton; the extra division by 1000
    // gives kilograms force.
    u.Add("kilogram force", "", (B * 453.59237L) / 1000);
    u.Add("gram force", "", B * 453.59237L);
    u.Add("ton (long) force", "", B / 2240);
    u.Add("ton force", "", B / 2000);
    u.Add("kip force", "", B / 1000);
    u.Add("pound force", "", B);
    u.Add("ounce force", "", B * 16);
    u.Add("poundal", "", 7.23301385121L);
}

// The base is the joule. W is watt-hours per joule, and X is tons of explosive, one ton taken as
// 1e9 thermochemical calories. T is foot-pounds per joule. V is gram-force centimeters: T times
// 453.59237 grams per pound, 2.54 centimeters per inch and 12 inches per foot. J is electronvolts
// per joule.
void BuildEnergy() {
    TUnits& u = AddCategory("Energy");
    const Extended W = 1.0L / 3600;
    const Extended K = CalorieIT;
    const Extended H = CalorieTh;
    const Extended E = 0.000947817120313317L;
    const Extended X = H / 1000000000.0L;
    const Extended T = 0.7375621493L;
    const Extended V = ((T * 453.59237L) * 2.54L) * 12;
    const Extended J = 6.241807627e18L;
    u.Add("gigajoule", "", 1 / P9);
    u.Add("megajoule", "", 1 / P6);
    u.Add("kilojoule", "", 1 / P3);
    u.Add("joule", "", 1);
    u.Add("millijoule", "", 1 / P_3);
    u.Add("microjoule", "", 1 / P_6);
    u.Add("nanojoule", "", 1 / P_9);
    u.Add("attojoule", "", 1 / P_18);
    u.Add("erg", "", 10000000);
    u.Add("gigawatt-hour", "", W / P9);
    u.Add("megawatt-hour", "", W / P6);
    u.Add("kilowatt-hour", "", W / P3);
    u.Add("watt-hour", "", W);
    u.Add("watt-second", "", 1);
    u.Add("horsepower-hour", "", 3.725061361111e-7L);
    u.Add("kilocalorie (international table)", "", K / P3);
    u.Add("kilocalorie (thermochemical)", "", H / P3);
    u.Add("calorie (international table)", "", K);
    u.Add("calorie (thermochemical)", "", H);
    // The nutritional calorie shares the international-table kilocalorie's factor.
    u.Add("calorie (nutritional)", "", K / P3);
    u.Add("BTU (international table)", "", E);
    u.Add("BTU (thermochemical)", "", 0.0009484516527L);
    u.Add("MBTU", "", E / P6);
    // A ton-hour of refrigeration is 12000 BTU.
    u.Add("ton-hour (refrigeration)", "", E / 12000);
    u.Add("gigaton", "", X / P9);
    u.Add("megaton", "", X / P6);
    u.Add("kiloton", "", X / P3);
    u.Add("ton (explosives)", "", X);
    u.Add("newton-meter", "", 1);
    u.Add("dyne-centimeter", "", 10000000);
    u.Add("gram force-centimeter", "", V);
    u.Add("kilogram force-centimeter", "", V / P3);
    // These multiply by P_2 rather than divide by 100, so they round through the 80-bit value of
    // 0.01.
    u.Add("gram force-meter", "", V * P_2);
    u.Add("kilogram force-meter", "", (V / P3) * P_2);
    // This is the only energy unit with a symbol, "mkp", and it repeats the kilogram force-meter
    // expression.
    u.Add("meter-kilopond", "mkp", (V / P3) * P_2);
    u.Add("pound force-foot", "", T);
    u.Add("pound force-inch", "", T * 12);
    u.Add("ounce force-inch", "", (T * 12) * 16);
    // Foot-pound, inch-pound and inch-ounce repeat the pound-force expressions above as separate
    // records.
    u.Add("foot-pound", "", T);
    u.Add("inch-pound", "", T * 12);
    u.Add("inch-ounce", "", (T * 12) * 16);
    u.Add("poundal-foot", "", 23.7303604571L);
    u.Add("therm", "", 1 / 105505600.0L);
    u.Add("megaelectron volt", "", J / P6);
    u.Add("kiloelectron volt", "", J / P3);
    u.Add("electron volt", "", J);
}

// The base is the watt. A rate per second times 60 is the rate per minute, and times 60 twice is
// the rate per hour. The lambdas keep the grouping (s * 60) * 60.
void BuildPower() {
    TUnits& u = AddCategory("Power");
    auto perMinute = [](Extended s) { return s * 60; };
    auto perHour = [](Extended s) { return (s * 60) * 60; };
    // These repeat the energy category's BTU literals and calorie quotients.
    const Extended BtuIT = 0.000947817120313317L;
    const Extended BtuTh = 0.0009484516527L;
    const Extended CalIT = 1 / 4.1868L;
    const Extended KcalIT = (1 / 4.1868L) / P3;
    const Extended CalTh = 1 / 4.184L;
    const Extended KcalTh = (1 / 4.184L) / P3;
    u.Add("megawatt", "", 1 / P6);
    u.Add("kilowatt", "", 1 / P3);
    u.Add("watt", "", 1);
    u.Add("milliwatt", "", 1 / P_3);
    u.Add("horsepower", "", 0.0013410220896L);
    u.Add("horsepower (boiler)", "", 0.000102009588901L);
    u.Add("pferdestärke (ps)", "", 0.0013596216173039043L);
    u.Add("BTU/hour (international table)", "", perHour(BtuIT));
    u.Add("BTU/minute (international table)", "", perMinute(BtuIT));
    u.Add("BTU/second (international table)", "", BtuIT);
    u.Add("BTU/hour (thermochemical)", "", perHour(BtuTh));
    u.Add("BTU/minute (thermochemical)", "", perMinute(BtuTh));
    u.Add("BTU/second (thermochemical)", "", BtuTh);
    // MBTU/hour and MBH are one expression under two names.
    u.Add("MBTU/hour", "", perHour(BtuIT) / P6);
    u.Add("MBH", "", perHour(BtuIT) / P6);
    // A ton of refrigeration is 12000 BTU per hour.
    u.Add("ton (refrigeration)", "", perHour(BtuIT) / 12000);
    u.Add("kilocalorie/hour (international table)", "", perHour(KcalIT));
    u.Add("kilocalorie/minute (international table)", "", perMinute(KcalIT));
    u.Add("kilocalorie/second (international table)", "", KcalIT);
    u.Add("calorie/hour (international table)", "", perHour(CalIT));
    u.Add("calorie/minute (international table)", "", perMinute(CalIT));
    u.Add("calorie/second (international table)", "", CalIT);
    u.Add("kilocalorie/hour (thermochemical)", "", perHour(KcalTh));
    u.Add("kilocalorie/minute (thermochemical)", "", perMinute(KcalTh));
    u.Add("kilocalorie/second (thermochemical)", "", KcalTh);
    u.Add("calorie/hour (thermochemical)", "", perHour(CalTh));
    u.Add("calorie/minute (thermochemical)", "", perMinute(CalTh));
    u.Add("calorie/second (thermochemical)", "", CalTh);
    // This is a literal, not 60 times the per-minute literal.
    u.Add("pound-foot/hour", "", 2655.223737402L);
    u.Add("pound-foot/minute", "", 44.2537289567L);
    u.Add("pound-foot/second", "", PoundFootPerSecond);
}

// The base is the pascal. PressureCat receives this category's index before any unit is added. S
// is psi per pascal; K is kilograms force per square meter, also used for millimeters of water; T
// is torr per pascal.
void BuildPressure() {
    TUnits& u = AddCategory("Pressure");
    PressureCat = u.index;
    const Extended S = 0.00014503773773L;
    const Extended K = 0.101971621298L;
    const Extended T = 0.00750061682704L;
    u.Add("megapascal", "", 1 / P6);
    u.Add("kilopascal", "", 1 / P3);
    u.Add("hectopascal", "", 1 / P2);
    u.Add("pascal", "", 1);
    u.Add("kilonewton/meter²", "", 1 / P3);
    u.Add("newton/meter²", "", 1);
    // A square centimeter is 1e-4 square meters, so one pascal is Square(P_2) newtons per square
    // centimeter.
    u.Add("newton/centimeter²", "", Square(P_2) * 1);
    u.Add("newton/millimeter²", "", Square(P_3) * 1);
    u.Add("bar", "", 0.00001L);
    u.Add("millibar", "", 0.01L);
    u.Add("microbar", "", 10);
    u.Add("atmosphere", "", 0.00000986923266716L);
    u.Add("psi", "", S);
    u.Add("dyne/centimeter²", "", 10);
    u.Add("kilogram/meter²", "", K);
    u.Add("kilogram/centimeter²", "", Square(P_2) * K);
    u.Add("kilogram/millimeter²", "", Square(P_3) * K);
    // A square foot is 144 square inches, and a ton is 2000 pounds of S.
    u.Add("ton/foot²", "", Square(12) * (S / 2000));
    u.Add("ton/inch²", "", S / 2000);
    u.Add("pound/foot²", "", Square(12) * S);
    u.Add("pound/inch²", "", S);
    u.Add("kip/inch²", "", S / 1000);
    u.Add("torr", "", T);
    // Torr and millimeters of mercury share T. The centimeter divides it by 10, and the micron
    // multiplies it by 1000.
    u.Add("centimeter mercury (0°C)", "", T / 10);
    u.Add("millimeter mercury (0°C)", "", T);
    u.Add("micron mercury (0°C)", "", T * 1000);
    u.Add("centimeter water (4°C)", "", K / 10);
    u.Add("millimeter water (4°C)", "", K);
    u.Add("inch mercury (32°F)", "", 0.00029529987508L);
    u.Add("inch water (60°F)", "", 0.00401864651985L);
    // A foot of water is the inch-of-water literal divided by 12.
    u.Add("foot water (60°F)", "", 0.00401864651985L / 12);
}

void BuildFlow() {
    TUnits& u = AddCategory("Flow");
    // Volume units per US gallon; the base unit is one gallon per minute.
    const Extended PerDay = (1.0L * 60) * 24;
    // In one minute a flow of one gallon per minute delivers 1440 gallons per day, 60 per hour and
    // 1/60 per second. The rate factors multiply a volume count by these.
    const Extended PerHour = 1.0L * 60;
    const Extended PerMinute = 1;
    const Extended PerSecond = 1.0L / 60;
    // These are UK gallons per US gallon.
    const Extended GallonUK = 0.832674133L;
    const Extended Barrel = 1.0L / 42;
    const Extended Ounce = 1.0L * 128;
    const Extended OunceUK = 0.832674133L * 160;
    // Meter3 is cubic meters per US gallon, and times 1000 gives liters. Milliliters divide by P_3
    // before the same times 1000.
    const Extended Liter = 0.003785411784L * 1000;
    const Extended Milliliter = (0.003785411784L / P_3) * 1000;
    const Extended Meter3 = 0.003785411784L;
    const Extended Centimeter3 = 0.003785411784L / Cube(P_2);
    // Yard3 is cubic yards per US gallon. Foot3 multiplies it by 27, and Inch3 multiplies that by
    // 1728.
    const Extended Yard3 = 0.004951131687L;
    const Extended Foot3 = Cube(3) * 0.004951131687L;
    const Extended Inch3 = Cube(12) * (Cube(3) * 0.004951131687L);
    u.Add("gallon/day", "", 1 * PerDay);
    u.Add("gallon/hour", "", 1 * PerHour);
    u.Add("gallon/minute", "", 1 * PerMinute);
    u.Add("gallon/second", "", 1 * PerSecond);
    u.Add("gallon (UK)/day", "", GallonUK * PerDay);
    u.Add("gallon (UK)/hour", "", GallonUK * PerHour);
    u.Add("gallon (UK)/minute", "", GallonUK * PerMinute);
    u.Add("gallon (UK)/second", "", GallonUK * PerSecond);
    u.Add("barrel (oil)/day", "", Barrel * PerDay);
    u.Add("barrel (oil)/hour", "", Barrel * PerHour);
    u.Add("barrel (oil)/minute", "", Barrel * PerMinute);
    u.Add("barrel (oil)/second", "", Barrel * PerSecond);
    // The acre-foot and hundred-foot³ rates are literals, not built from the volume and rate
    // constants.
    u.Add("acre-foot/year", "", 1.61299859848476L);
    u.Add("acre-foot/day", "", 0.004419174242424L);
    u.Add("acre-foot/hour", "", 0.000184132260101L);
    u.Add("hundred-foot³/day", "", 1.924999999992L);
    u.Add("hundred-foot³/hour", "", 0.080208333333L);
    u.Add("hundred-foot³/minute", "", 0.00133680555555L);
    u.Add("ounce/hour", "", Ounce * PerHour);
    u.Add("ounce/minute", "", Ounce * PerMinute);
    u.Add("ounce/second", "", Ounce * PerSecond);
    u.Add("ounce (UK)/hour", "", OunceUK * PerHour);
    u.Add("ounce (UK)/minute", "", OunceUK * PerMinute);
    u.Add("ounce (UK)/second", "", OunceUK * PerSecond);
    u.Add("liter/day", "", Liter * PerDay);
    u.Add("liter/hour", "", Liter * PerHour);
    u.Add("liter/minute", "", Liter * PerMinute);
    u.Add("liter/second", "", Liter * PerSecond);
    u.Add("milliliter/day", "", Milliliter * PerDay);
    u.Add("milliliter/hour", "", Milliliter * PerHour);
    u.Add("milliliter/minute", "", Milliliter * PerMinute);
    u.Add("milliliter/second", "", Milliliter * PerSecond);
    u.Add("meter³/day", "", Meter3 * PerDay);
    u.Add("meter³/hour", "", Meter3 * PerHour);
    u.Add("meter³/minute", "", Meter3 * PerMinute);
    u.Add("meter³/second", "", Meter3 * PerSecond);
    u.Add("centimeter³/day", "", Centimeter3 * PerDay);
    u.Add("centimeter³/hour", "", Centimeter3 * PerHour);
    u.Add("centimeter³/minute", "", Centimeter3 * PerMinute);
    u.Add("centimeter³/second", "", Centimeter3 * PerSecond);
    u.Add("yard³/hour", "", Yard3 * PerHour);
    u.Add("yard³/minute", "", Yard3 * PerMinute);
    u.Add("yard³/second", "", Yard3 * PerSecond);
    u.Add("foot³/hour", "", Foot3 * PerHour);
    u.Add("foot³/minute", "", Foot3 * PerMinute);
    u.Add("foot³/second", "", Foot3 * PerSecond);
    u.Add("inch³/hour", "", Inch3 * PerHour);
    u.Add("inch³/minute", "", Inch3 * PerMinute);
    u.Add("inch³/second", "", Inch3 * PerSecond);
}

namespace {

// The five temperature scales, coded 1 to 5 for the formula functions.
void AddTemperatureScales(TUnits& u) {
    // Both temperature categories add these through this one function, so their codes agree.
    u.Add("Celsius", "", 1);
    u.Add("Fahrenheit", "", 2);
    u.Add("Kelvin", "", 3);
    u.Add("Rankine", "", 4);
    u.Add("Réaumur", "", 5);
}

} // namespace

// The category converts through TemperatureConvert using the codes. readonly is set only after the
// scales are in.
void BuildTemperature() {
    TUnits& u = AddSpecialCategory("Temperature", TemperatureConvert);
    AddTemperatureScales(u);
    u.readonly = true;
}

void BuildTemperatureInterval() {
    TUnits& u = AddSpecialCategory("Temperature Interval", TemperatureIntervalConvert);
    AddTemperatureScales(u);
    u.readonly = true;
}

// The codes follow the order of the temperature scales, 1 Celsius to 5 Réaumur, and each unit
// carries a per-degree symbol.
void BuildThermalExpansion() {
    TUnits& u = AddSpecialCategory("Thermal Expansion", ThermalExpansionConvert);
    u.Add("length/length/Celsius", "1/C", 1);
    u.Add("length/length/Fahrenheit", "1/F", 2);
    u.Add("length/length/Kelvin", "1/K", 3);
    u.Add("length/length/Rankine", "1/R", 4);
    u.Add("length/length/Réaumur", "1/r", 5);
    u.readonly = true;
}

// The base is the meter per second squared, and N is inches per meter. Foot, yard and mile divide
// N by 12, then by 3 or 5280.
void BuildAcceleration() {
    TUnits& u = AddCategory("Acceleration");
    const Extended N = 1 / 0.0254L;
    u.Add("meter/second²", "m/s²", 1);
    u.Add("centimeter/second²", "cm/s²", 1 / P_2);
    u.Add("gravitational", "g", 1 / 9.80665L);
    u.Add("freefall", "g", 1 / 9.80665L);
    // The galileo repeats the centimeter-per-second-squared expression.
    u.Add("galileo", "gal", 1 / P_2);
    u.Add("mile/second²", "mile/sec²", (N / 12) / 5280);
    u.Add("yard/second²", "yard/sec²", (N / 12) / 3);
    u.Add("foot/second²", "ft/sec²", N / 12);
    u.Add("inch/second²", "in/sec²", N);
}

void BuildAngle() {
    TUnits& u = AddSpecialCategory("Angle", AngleConvert);
    // Linear units per degree; the trigonometric readings are negative codes.
    const Extended V = 1 / (1.0L * 360);
    u.Add("degree", "", 1);
    u.Add("sign", "", 1.0L / 30);
    u.Add("radian", "", DegToRad);
    u.Add("grad", "", DegToGrad);
    u.Add("minute", "", 60);
    // A degree is 60 minutes or 3600 seconds.
    u.Add("second", "", 60.0L * 60);
    // A revolution is 6400 mils.
    u.Add("mil", "", V * 6400);
    u.Add("revolution", "", V);
    u.Add("circle", "", V);
    u.Add("turn", "", V);
    u.Add("quadrant", "", V * 4);
    u.Add("right angle", "", V * 4);
    u.Add("sextant", "", V * 6);
    u.Add("octant", "", V * 8);
    u.Add("point", "", V * 32);
    // Negative factors are not counts per degree; AngleConvert receives them as codes -1 to -4.
    u.Add("percent grade", "", -1);
    u.Add("sine", "", -2);
    u.Add("cosine", "", -3);
    u.Add("tangent", "", -4);
    u.readonly = true;
}

// The base is the degree per second. perDay multiplies by 60, 60 and 24 in that order, so one
// degree per second is 86400 degrees per day.
void BuildAngularVelocity() {
    TUnits& u = AddCategory("Angular Velocity");
    auto perMinute = [](Extended s) { return s * 60; };
    auto perHour = [](Extended s) { return (s * 60) * 60; };
    auto perDay = [](Extended s) { return ((s * 60) * 60) * 24; };
    const Extended Degree = 1;
    const Extended Radian = DegToRad;
    const Extended Revolution = 1.0L / 360;
    u.Add("degree/day", "", perDay(Degree));
    u.Add("degree/hour", "", perHour(Degree));
    u.Add("degree/minute", "", perMinute(Degree));
    u.Add("degree/second", "", Degree);
    u.Add("radian/day", "", perDay(Radian));
    u.Add("radian/hour", "", perHour(Radian));
    u.Add("radian/minute", "", perMinute(Radian));
    u.Add("radian/second", "", Radian);
    u.Add("revolution/day", "", perDay(Revolution));
    u.Add("revolution/hour", "", perHour(Revolution));
    u.Add("revolution/minute", "", perMinute(Revolution));
    u.Add("revolution/second", "", Revolution);
}

// The base is the stilb, a candela per square centimeter. C is 10000 candela per square meter per
// stilb, and A is pi lamberts per stilb. FootSquared is square feet per square meter, so
// candela/foot² is about 929.
void BuildLuminance() {
    TUnits& u = AddCategory("Luminance");
    const Extended C = 1 / Square(P_2);
    const Extended A = 1 * Pi;
    const Extended FootSquared = 10.7639104167L;
    u.Add("stilb", "", 1);
    u.Add("candela/meter²", "", C);
    u.Add("candela/centimeter²", "", 1);
    u.Add("candela/foot²", "", C / FootSquared);
    u.Add("lumen/meter²/steradian", "", C);
    u.Add("lumen/centimeter²/steradian", "", 1);
    u.Add("lumen/foot²/steradian", "", C / FootSquared);
    // 6830000 is 683 lumens per watt times the 10000 in C, so the factor comes to 1/683 watts per
    // square centimeter per steradian.
    u.Add("watt/centimeter²/steradian (at 555 nm)", "", C / 6830000);
    u.Add("nit", "", C);
    u.Add("millinit", "", C / P_3);
    // Apostilb and blondel share one quotient. Foot-lambert divides that quotient by FootSquared,
    // bril multiplies it by 1e7, and skot divides it by P_3.
    u.Add("foot-lambert", "", (A / Square(P_2)) / FootSquared);
    u.Add("lambert", "", A);
    u.Add("millilambert", "", A / P_3);
    u.Add("apostilb", "", A / Square(P_2));
    u.Add("blondel", "", A / Square(P_2));
    u.Add("bril", "", (A / Square(P_2)) * 10000000);
    u.Add("skot", "", (A / Square(P_2)) / P_3);
}

// The base is the foot-candle, and X is lux per foot-candle: 1 / 0.3048², about 10.764.
void BuildIllumination() {
    TUnits& u = AddCategory("Illumination");
    const Extended X = 1 / Square(0.3048L);
    u.Add("foot-candle", "", 1);
    u.Add("meter-candle", "", X);
    u.Add("centimeter-candle", "", Square(P_2) * X);
    // A factor of 0.25 makes one flame four foot-candles.
    u.Add("flame", "", 0.25L);
    u.Add("lux", "", X);
    u.Add("nox", "", X / P_3);
    u.Add("phot", "", Square(P_2) * X);
    u.Add("lumen/meter²", "", X);
    u.Add("lumen/centimeter²", "", Square(P_2) * X);
    u.Add("lumen/foot²", "", 1);
    // X lux over 683 lumens per watt gives watts per square meter, and over another 10000 gives
    // watts per square centimeter: hence X / 6830000.
    u.Add("watt/centimeter² (at 555 nm)", "", X / 6830000);
}

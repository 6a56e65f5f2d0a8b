// Length, area and volume: "Length", "Area", "Volume", "Volume - Dry".
#include "builders.h"

using namespace prefix;

namespace {

// Constants that the catalogue has always held as one 80-bit value each.
constexpr Extended QuarterPi = Pi / 4;
constexpr Extended QuarterPiMicro = (Pi / 4) * 0.000001L;

} // namespace

void BuildLength(TCategoryWriter& u) {
    // M is miles per meter, 1/1609.344 ≈ 0.000621. F (feet per meter, ≈3.2808) and I (inches per
    // meter, ≈39.37) build on it, and the imperial lengths below are multiples or fractions of
    // these, so the meter stays the base at 1.
    const Extended M = 1 / 1609.344L;
    const Extended F = M * 5280;
    const Extended I = F * 12;
    // L is light years per meter; parsec divides it by 3.261688071 because one parsec spans that
    // many light years.
    const Extended L = 1 / 9460528404880000.0L;
    u.Unit("kilometer", 1 / P3, "km", "kilometre, kilometres");
    u.Unit("hectometer", 1 / P2, "hm");
    u.Unit("dekameter", 1 / P1, "dam", "decameter");
    u.Unit("meter", 1, "m", "metre, metres, mtr");
    u.Unit("decimeter", 1 / P_1, "dm", "decimetre");
    u.Unit("centimeter", 1 / P_2, "cm", "centimetre, centimetres");
    u.Unit("millimeter", 1 / P_3, "mm", "millimetre, millimetres");
    u.Unit("micrometer", 1 / P_6, "µm, μm, um", "micron, microns, micrometre");
    u.Unit("nanometer", 1 / P_9, "nm", "nanometre");
    u.Unit("angstrom", 10000000000.0L, "Å", "ångström, angstroms");
    u.Unit("fermi", 1 / P_15, "fm", "femtometer");
    u.Unit("planck", 1 / 1.6e-35L);
    u.Unit("mile", M, "mi", "statute mile, statute miles");
    u.Unit("furlong", M * 8, "fur");
    // Gunter's chain is 66 feet, so feet per meter over 66 gives chains per meter, about 0.0497.
    u.Unit("chain (Gunter's)", F / 66, "ch", "chain, chains");
    u.Unit("chain (engineer's)", F / 100);
    u.Unit("rod", M * 320, "rd");
    u.Unit("perch", M * 320);
    u.Unit("pole", M * 320);
    u.Unit("fathom", M * 880, "ftm");
    u.Unit("yard", F / 3, "yd", "yds");
    u.Unit("foot", F, "ft, ′", "feet");
    // A mile holds 8000 links (80 chains of 100 links), so links per meter is miles per meter
    // times 8000 ≈ 4.97.
    u.Unit("link", M * 8000, "li");
    u.Unit("inch", I, "in, ″", "inches");
    u.Unit("hand", I / 4, "hh");
    u.Unit("mil", I * 1000, "", "thou");
    u.Unit("megaparsec", (L / 3.261688071L) / P6, "Mpc");
    u.Unit("kiloparsec", (L / 3.261688071L) / P3, "kpc");
    u.Unit("parsec", L / 3.261688071L, "pc");
    u.Unit("light year", L, "ly", "light-year, light-years, lightyear");
    u.Unit("astronomical unit", 1 / 149600000000.0L, "au, AU");
    u.Unit("league", M / 3, "lea");
    u.Unit("nautical mile", 1 / 1852.0L, "nmi, NM", "nautical miles");
    u.Unit("arpent", F / 192);
    u.Unit("pica", I * 6);
    u.Unit("point", I * 72, "pt");
    u.Unit("twip", (I * 72) * 20);
}

void BuildArea(TCategoryWriter& u) {
    // S is square miles per square meter and Q square feet per square meter (≈10.764). R is square
    // rods, using 9 ft² per yd² and 30.25 yd² per rod², and Acre is R/160 because an acre is 160
    // square rods.
    const Extended S = 1 / Square(1609.344L);
    const Extended Q = Square(5280) * S;
    const Extended R = (Q / Square(3)) / 30.25L;
    const Extended Acre = ((R / 16) / 2.5L) / 4;
    u.Unit("kilometer²", 1 / Square(P3));
    u.Unit("hectometer²", 1 / Square(P2));
    u.Unit("dekameter²", 1 / Square(P1));
    u.Unit("meter²", 1);
    u.Unit("decimeter²", 1 / Square(P_1));
    u.Unit("centimeter²", 1 / Square(P_2));
    u.Unit("millimeter²", 1 / Square(P_3));
    u.Unit("micrometer²", 1 / Square(P_6));
    u.Unit("nanometer²", 1 / Square(P_9));
    u.Unit("hectare", 0.0001L, "ha", "hectares");
    u.Unit("are", 0.01L, "a", "ares");
    u.Unit("barn", 1e28L, "b", "barns");
    u.Unit("mile²", S);
    u.Unit("yard²", Q / Square(3));
    u.Unit("foot²", Q);
    u.Unit("inch²", Square(12) * Q);
    u.Unit("township", (Acre / 640) / 36, "twp");
    // A section is 640 acres, one square mile, and a township is 36 sections.
    u.Unit("section", Acre / 640);
    u.Unit("acre", Acre, "ac", "acres");
    u.Unit("rood", (R / 16) / 2.5L);
    u.Unit("chain²", R / 16);
    u.Unit("rod²", R);
    u.Unit("perch²", R);
    u.Unit("pole²", R);
    u.Unit("arpent", R / 135.4L);
    // Dividing by 0.25 gives four homesteads per square mile, each 160 acres.
    u.Unit("homestead", S / 0.25L);
    u.Unit("sabin", Q);
    // A circular inch is the area of a one-inch-diameter circle, π/4 in², so square inches per m²
    // are divided by π/4; circular mil uses (π/4)·10⁻⁶ because a mil is 0.001 inch.
    u.Unit("circular inch", (Square(12) * Q) / QuarterPi);
    u.Unit("circular mil", (Square(12) * Q) / QuarterPiMicro, "cmil", "circular mils");
}

void BuildVolume(TCategoryWriter& u) {
    const Extended L = 1 / Cube(P_1);
    const Extended C = Cube(5280) * (1 / Cube(1609.344L));
    const Extended I = Cube(12) * C;
    const Extended G = I / 231;
    const Extended U = I / 277.41945L;
    u.Unit("meter³", 1);
    u.Unit("decimeter³", 1 / Cube(P_1));
    u.Unit("centimeter³", 1 / Cube(P_2));
    u.Unit("millimeter³", 1 / Cube(P_3));
    u.Unit("micrometer³", 1 / Cube(P_6));
    u.Unit("hectoliter", L / P2, "hL, hl", "hectolitre");
    u.Unit("dekaliter", L / P1, "daL, dal", "decaliter, dekalitre");
    u.Unit("liter", L, "L, l, ℓ", "litre, litres, ltr");
    u.Unit("deciliter", L / P_1, "dL, dl", "decilitre");
    u.Unit("centiliter", L / P_2, "cL, cl", "centilitre");
    u.Unit("milliliter", L / P_3, "mL, ml", "millilitre, millilitres");
    u.Unit("microliter", L / P_6, "µL, μL, uL, µl", "microlitre");
    u.Unit("cc", L / P_3, "", "ccs");
    u.Unit("drop", (L / P_3) * 20, "gtt");
    u.Unit("barrel", G / 31.5L, "bbl");
    u.Unit("barrel (oil)", G / 42, "bbl (oil)", "oil barrel, oil barrels");
    u.Unit("gallon", G, "gal", "US gallon, US gallons");
    u.Unit("gallon (UK)", U, "imp gal", "imperial gallon, imperial gallons");
    u.Unit("quart", G * 4, "qt", "US quart");
    u.Unit("quart (UK)", U * 4, "imp qt", "imperial quart");
    u.Unit("pint", G * 8, "pt", "US pint, US pints");
    u.Unit("pint (UK)", U * 8, "imp pt", "imperial pint, imperial pints");
    u.Unit("cup", G * 16);
    u.Unit("cup (UK)", U * 16);
    u.Unit("ounce", G * 128, "fl oz, oz", "fluid ounce, fluid ounces");
    u.Unit("ounce (UK)", U * 160, "imp fl oz", "imperial fluid ounce");
    u.Unit("tablespoon", G * 256, "tbsp, Tbsp", "tbs, tblsp");
    u.Unit("tablespoon (UK)", U * 256, "imp tbsp");
    // 768 teaspoons per gallon, halved, gives 384 dessertspoons of two teaspoons each.
    u.Unit("dessertspoon", (G * 768) / 2, "dsp");
    u.Unit("dessertspoon (UK)", (U * 768) / 2);
    u.Unit("teaspoon", G * 768, "tsp");
    u.Unit("teaspoon (UK)", U * 768);
    u.Unit("gill", (G * 8) * 4, "gi");
    u.Unit("gill (UK)", (U * 8) * 4);
    // A hogshead is two 31.5-gallon barrels, so G/31.5/2 = G/63.
    u.Unit("hogshead", (G / 31.5L) / 2, "hhd");
    u.Unit("mile³", 1 / Cube(1609.344L));
    u.Unit("yard³", C / Cube(3));
    u.Unit("foot³", C);
    u.Unit("inch³", I);
    u.Unit("ccf", C / 100);
    u.Unit("hundred-foot³", C / 100);
    // An acre-foot holds 43560 ft³, so dividing cubic feet per m³ by it gives ≈0.000811 acre-feet
    // per m³.
    u.Unit("acre-foot", C / 43560, "ac-ft, ac ft", "acre-feet, acre foot, acre feet");
    u.Unit("acre-inch", (C / 43560) * 12, "ac-in", "acre inch");
    u.Unit("dekastere", 0.1L);
    u.Unit("stere", 1, "st", "steres");
    u.Unit("decistere", 10);
    u.Unit("cord", C / 128);
    u.Unit("board foot", C * 12, "FBM, bd ft", "board feet");
    u.Unit("tun", 1.04830179507L);
}

void BuildVolumeDry(TCategoryWriter& u) {
    // This category's base is the dry pint at 1, so each factor is units per dry pint. A quart
    // holds two pints, a peck 16 and a bushel 64, hence 1/2, 1/16 and 1/64.
    u.Unit("barrel", 0.00476194905L, "bbl");
    u.Unit("liter", 0.5506104714L, "L, l, ℓ", "litre, litres, ltr");
    u.Unit("pint", 1, "pt");
    u.Unit("quart", 1.0L / 2, "qt");
    u.Unit("peck", 1.0L / 16, "pk");
    u.Unit("bushel", 1.0L / 64, "bu");
}

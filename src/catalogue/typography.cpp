// Typography: "Typography", in points of 1/72 inch (the DTP or PostScript point, as "Length"
// has it). The pica is 12 points, the twip 1/20 point, the pixel 1/96 inch as CSS defines it,
// the TeX point 1/72.27 inch. The Didot point is taken as 0.376 065 mm, the value given for it
// today (TeX's dd, 1238/1157 TeX points, to six decimals); the older 0.3759 mm of the French
// royal inch and the 0.376 mm of the metric Didot point are not it. The cicero is 12 Didot
// points, Q (the Japanese kyu) a quarter millimeter.
#include "builders.h"

namespace {

// Didot points in one point: (25.4/72 mm) / 0.376065 mm, as one quotient of integers.
constexpr Extended DidotPoints = 254000000.0L / 270766800.0L;
constexpr Extended Ciceros = 254000000.0L / 3249201600.0L;

} // namespace

void BuildTypography(TCategoryWriter& u) {
    u.Unit("point", 1.0L, "pt", "points, DTP point, DTP points, PostScript point, PostScript points");
    u.Unit("pica", 1.0L / 12.0L, "pc", "picas");
    u.Unit("twip", 20.0L, "", "twips");
    u.Unit("pixel", 96.0L / 72.0L, "px", "pixels, CSS pixel, CSS pixels");
    u.Unit("Didot point", DidotPoints, "dd", "Didot points");
    u.Unit("cicero", Ciceros, "", "ciceros");
    u.Unit("TeX point", 7227.0L / 7200.0L, "", "TeX points");
    u.Unit("inch", 1.0L / 72.0L, "in, ″", "inches");
    u.Unit("millimeter", 254.0L / 720.0L, "mm", "millimetre, millimetres");
    u.Unit("centimeter", 254.0L / 7200.0L, "cm", "centimetre, centimetres");
    u.Unit("Q", 1016.0L / 720.0L, "", "quarter millimeter, quarter millimeters, quarter millimetre, quarter millimetres, kyu");
}

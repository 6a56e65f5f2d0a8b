// Numbers and fractions: "Numbers", "Fractions", whose units are codes for their conversions.
#include <string>

#include "builders.h"

namespace {

// "base- 2" .. "base-36": the base right-aligned in two characters.
std::string BaseName(int b) {
    return std::string("base-") + (b < 10 ? " " : "") + std::to_string(b);
}

} // namespace

void BuildNumbers(TCategoryWriter& u) {
    u.Unit("binary", 1, "bin", "base 2, base2");
    u.Unit("octal", 2, "oct", "base 8, base8");
    u.Unit("decimal", 3, "dec", "base 10");
    u.Unit("hexadecimal", 4, "hex", "base 16, base16");
    u.Unit("Roman numeral", 5, "", "roman, roman numerals");
    for (int b = 2; b <= 36; ++b) u.Unit(BaseName(b), b + 4);
}

void BuildFractions(TCategoryWriter& u) {
    u.Unit("fraction", 1);
    u.Unit("mixed number", 2, "", "mixed, mixed numbers");
    u.Unit("decimal number", 3, "", "decimal, decimal numbers");
}

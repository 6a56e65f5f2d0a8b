// The scientific form with 18 digits shows the correctly rounded significant digits; the
// formatter has a fast path for them, which must agree with glibc's exact conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "numbers.h"

namespace {

// "%.17Le" rewritten in the scientific result form: d.ddd...E+NNN.
std::string Reference(Extended v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", v);
    std::string s(buf);
    const auto e = s.find('e');
    const int exp = std::atoi(s.c_str() + e + 1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%03d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
    return s.substr(0, e) + tail;
}

TEST(SignificantDigits, AgreeWithExactConversionOverTheWholeRange) {
    std::mt19937_64 rng(12345);
    std::uniform_real_distribution<double> exponent(-40, 60);
    std::uniform_real_distribution<double> mantissa(1, 10);
    const TNumberSeparators seps{".", ","};
    for (int i = 0; i < 200000; ++i) {
        Extended v = static_cast<Extended>(mantissa(rng)) * std::pow(10.0L, std::floor(exponent(rng)));
        // Random low bits, so that the values are not all doubles.
        v *= 1 + static_cast<Extended>(rng() % 1000) * 1e-19L;
        if (i % 2) v = -v;
        ASSERT_EQ(FormatValue(v, 2, 18, seps), Reference(v)) << static_cast<double>(v);
    }
}

TEST(SignificantDigits, NearTiesAndPowersOfTen) {
    const TNumberSeparators seps{".", ","};
    const Extended cases[] = {
        0.125L, 1.5L, 2.5L, 1e17L, 1e18L, 1e18L - 1, 999999999999999999.5L, 0.1L, 1.0L / 3, 2.0L / 3,
        123456789012345678.5L, 1e-10L, 1e44L, 1e45L, 1e-11L, 4503599627370496.5L, 1609.344L,
        std::nextafter(1e18L, 0.0L), std::nextafter(1e17L, 0.0L), std::nextafter(1e17L, 1e18L),
    };
    for (Extended v : cases) EXPECT_EQ(FormatValue(v, 2, 18, seps), Reference(v)) << static_cast<double>(v);
}

} // namespace

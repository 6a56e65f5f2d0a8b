#include <gtest/gtest.h>

#include <cmath>

#include "numbers.h"

namespace {

TEST(FractionTextTest, WritesFractionsAndMixedNumbers) {
    const struct {
        Extended value;
        const char* fraction;
        const char* mixed;
    } cases[] = {
        {0.333333L, "1/3", "1/3"},       {0.1L, "1/10", "1/10"},         {1.75L, "7/4", "1+3/4"},
        {2.5L, "5/2", "2+1/2"},          {-2.5L, "-5/2", "-2+1/2"},      {0.75L, "3/4", "3/4"},
        {-0.75L, "-3/4", "-3/4"},        {3.125L, "25/8", "3+1/8"},      {1.0L / 7, "1/7", "1/7"},
        {static_cast<Extended>(0.1), "1/10", "1/10"},                    {9999.5L, "19999/2", "9999+1/2"},
        {1.0L / 46341, "1/46341", "1/46341"},
        // the expansion stops on a remainder below 1E-4, leaving a whole mixed number
        {2.00001L, "2/1", "2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FractionText(false, c.value), c.fraction) << static_cast<double>(c.value);
        EXPECT_EQ(FractionText(true, c.value), c.mixed) << static_cast<double>(c.value);
    }
}

// Consecutive Fibonacci numbers need the most steps for their size.
TEST(FractionTextTest, GivesUpAfterThirtySteps) {
    EXPECT_EQ(FractionText(false, 832040.0L / 1346269), "832040/1346269");
    EXPECT_THROW(FractionText(false, 1346269.0L / 2178309), EDecimalTooPrecise);
    EXPECT_THROW(FractionText(true, (1 + std::sqrt(5.0L)) / 2), EDecimalTooPrecise);
}

// Each of these would otherwise wrap a 32-bit term or divide by a zero denominator.
TEST(FractionTextTest, RefusesFractionsBeyond32Bits) {
    const Extended cases[] = {
        1 / (9999 + 1 / (9999 + 1 / 9999.0L)),  // denominator near 10^12 in three steps
        1e-12L,                                 // first quotient beyond 32 bits
        -3e-10L,
        20000.5L,                               // too large for any fraction: 1/x below 1E-4
        1e30L + 0.5L,
        3.14159265358979323846L,
    };
    for (Extended v : cases) {
        EXPECT_THROW(FractionText(false, v), EDecimalTooPrecise) << static_cast<double>(v);
        EXPECT_THROW(FractionText(true, v), EDecimalTooPrecise) << static_cast<double>(v);
    }
}

TEST(FractionTextTest, NonFiniteValuesAreRefused) {
    EXPECT_THROW(FractionText(false, NAN), EDecimalTooPrecise);
    EXPECT_THROW(FractionText(false, INFINITY), EDecimalTooPrecise);
}

} // namespace

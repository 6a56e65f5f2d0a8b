/*
 * Checks the number formatting and parsing routines: FormatValue for each view type and decimal
 * count, FormatResult reading the global settings and separators, FormatGeneral, FactorToText,
 * TextToFactor and the text helpers. FormatTest runs its cases once per separator pair, and
 * Localised turns expected texts written with full stop and comma into that pair. The rounding
 * tests expect values to be rounded to 18 significant digits first, with halves then going away
 * from zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "config.h"
#include "numbers.h"

namespace {

// Expected texts are written for "." and ","; the other setting swaps the two.
std::string Localised(const std::string& text, const TNumberSeparators& seps) {
    // Each character is mapped on its own, so the two separators swap without one replacement
    // feeding the other, and a multi-byte separator replaces a single character.
    std::string out;
    for (char c : text) {
        if (c == '.') out += seps.decimal;
        else if (c == ',') out += seps.thousands;
        else out.push_back(c);
    }
    return out;
}

TNumberSeparators Seps(const char* decimal, const char* thousands) {
    return TNumberSeparators{decimal, thousands};
}

class FormatTest : public ::testing::TestWithParam<TNumberSeparators> {};

// The third pair uses multi-byte separators, which checks that whole strings are inserted, not
// single bytes.
INSTANTIATE_TEST_SUITE_P(Separators, FormatTest,
                         ::testing::Values(Seps(".", ","), Seps(",", "."),
                                           Seps("\xD9\xAB", "\xC2\xA0")),
                         [](const auto& info) {
                             // The names follow the position in the Values list, so that order
                             // must stay.
                             return info.index == 0 ? "FullStop" : info.index == 1 ? "Comma" : "MultiByte";
                         });

struct FormatCase {
    Extended value;
    int viewType;
    int decimals;
    const char* expected;
};

TEST_P(FormatTest, FormatsByViewTypeAndDecimals) {
    // View types: 1 general, 2 scientific, 3 fixed, 4 fixed with thousands separators. General
    // turns scientific below 1E-4 and from 11 integer digits, so 9999999999.5, rounded to 10
    // digits, becomes 1E010. Scientific keeps 2 to 18 significant digits; 9.9996 at 4 digits
    // carries into the exponent as 1.000E+001. Fixed switches to the general form from 1E18. A
    // value that rounds to zero loses its sign: -0.004 at 2 decimals gives 0.00.
    const FormatCase cases[] = {
        // general: 10 significant digits, fixed from 1E-4 to 10 integer digits
        {1609.344L, 1, 4, "1609.344"}, {0.0001L, 1, 4, "0.0001"}, {0.00001L, 1, 4, "1E-005"},
        {9999999999.0L, 1, 4, "9999999999"}, {1e10L, 1, 4, "1E010"}, {1e11L, 1, 4, "1E011"},
        {12345678901.0L, 1, 4, "1.23456789E010"}, {0, 1, 4, "0"}, {1.0L / 3, 1, 4, "0.3333333333"},
        {2.0L / 3, 1, 4, "0.6666666667"}, {-0.00002L, 1, 4, "-2E-005"}, {-1609.344L, 1, 9, "-1609.344"},
        {9999999999.5L, 1, 0, "1E010"}, {0.000099999999999L, 1, 0, "0.0001"}, {1.5e-300L, 1, 0, "1.5E-300"},
        {1e4000L, 1, 0, "1E4000"}, {123456.7L, 1, 0, "123456.7"}, {-0.0L, 1, 0, "0"},
        // scientific: Decimals significant digits, at least 2, at most 18
        {1609.344L, 2, 4, "1.609E+003"}, {1609.344L, 2, 0, "1.6E+003"}, {1609.344L, 2, 1, "1.6E+003"},
        {1609.344L, 2, 2, "1.6E+003"}, {1609.344L, 2, 9, "1.60934400E+003"}, {-0.00002L, 2, 3, "-2.00E-005"},
        {0, 2, 4, "0.000E+000"}, {9.9996L, 2, 4, "1.000E+001"}, {1e-10L, 2, 2, "1.0E-010"},
        {1609.344L, 2, 30, "1.60934400000000000E+003"}, {1e4000L, 2, 3, "1.00E+4000"},
        // fixed
        {1609.344L, 3, 4, "1609.3440"}, {1609.344L, 3, 2, "1609.34"}, {1609.344L, 3, 0, "1609"},
        {0, 3, 2, "0.00"}, {0.004L, 3, 2, "0.00"}, {-0.004L, 3, 2, "0.00"}, {0.005L, 3, 2, "0.01"},
        {-0.4L, 3, 0, "0"}, {-0.5L, 3, 0, "-1"}, {999.9996L, 3, 3, "1000.000"},
        {1e17L, 3, 1, "100000000000000000.0"}, {1e18L, 3, 2, "1E018"}, {-2.5e20L, 3, 2, "-2.5E020"},
        {123456789012345678.9L, 3, 0, "123456789012345679"}, {1e-20L, 3, 9, "0.000000000"},
        // fixed with thousands separators
        {1609.344L, 4, 2, "1,609.34"}, {1609.344L, 4, 0, "1,609"}, {999.5L, 4, 0, "1,000"},
        {-1234567.891L, 4, 1, "-1,234,567.9"}, {123.456L, 4, 2, "123.46"}, {0.5L, 4, 3, "0.500"},
        {100000.0L, 4, 0, "100,000"}, {1e18L, 4, 2, "1E018"}, {-999999.999L, 4, 2, "-1,000,000.00"},
    };
    const TNumberSeparators& seps = GetParam();
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatValue(c.value, c.viewType, c.decimals, seps), Localised(c.expected, seps))
            << "value " << static_cast<double>(c.value) << " view " << c.viewType << " decimals "
            << c.decimals;
    }
}

// Any view type outside 1 to 4 gives the general form, whatever the decimals.
TEST_P(FormatTest, ViewTypeOutsideTheTableFormatsAsGeneral) {
    for (int viewType : {0, -1, 5, 1000}) {
        EXPECT_EQ(FormatValue(1609.344L, viewType, 2, GetParam()), Localised("1609.344", GetParam()));
    }
}

// Negative decimals act as 0 and more than 18 act as 18: 2.5 rounds to 3, and 0.5 shows 18 decimal
// places.
TEST_P(FormatTest, DecimalsOutsideTheirRangeStaySane) {
    EXPECT_EQ(FormatValue(2.5L, 3, -3, GetParam()), "3");
    EXPECT_EQ(FormatValue(0.5L, 3, 40, GetParam()), Localised("0.500000000000000000", GetParam()));
}

TEST(FormatRoundingTest, HalvesGoAwayFromZeroAfterRoundingTo18Digits) {
    const TNumberSeparators seps = Seps(".", ",");
    // The Extended just below 0.125; at 18 significant digits it is 0.125 again, so it still
    // rounds up to 0.13.
    const Extended belowEighth = std::nextafter(0.125L, 0.0L);
    // Halves at the last kept digit go away from zero for both signs: -2.5 gives -3, and 1234.5
    // with thousands separators gives 1,235.
    const FormatCase cases[] = {
        {2.5L, 3, 0, "3"}, {-2.5L, 3, 0, "-3"}, {3.5L, 3, 0, "4"}, {0.125L, 3, 2, "0.13"},
        {-0.125L, 3, 2, "-0.13"}, {1.0000000005L, 1, 0, "1.000000001"},
        // the nearest Extended to a decimal tie lies just above or below it; 18 digits
        // bring both back to the tie
        {belowEighth, 3, 2, "0.13"}, {2.675L, 3, 2, "2.68"}, {1.005L, 3, 2, "1.01"},
        {static_cast<Extended>(0.125), 2, 2, "1.3E-001"},
        // a double read into Extended keeps its binary error, which 18 digits still see
        {static_cast<Extended>(2.675), 3, 2, "2.67"}, {static_cast<Extended>(1.005), 3, 2, "1.00"},
        {0.12499999999999L, 3, 2, "0.12"}, {0.1249999999999999999L, 3, 2, "0.13"},
        {1234.5L, 4, 0, "1,235"}, {0.5L, 3, 0, "1"}, {0.49999999999999999999L, 3, 0, "1"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(FormatValue(c.value, c.viewType, c.decimals, seps), c.expected)
            << static_cast<double>(c.value) << " view " << c.viewType << " decimals " << c.decimals;
    }
}

TEST(FormatErrorsTest, NonFiniteValuesRaise) {
    const Extended bad[] = {std::numeric_limits<Extended>::infinity(),
                            -std::numeric_limits<Extended>::infinity(),
                            std::numeric_limits<Extended>::quiet_NaN()};
    // Infinity and NaN raise ENumberError in every view type and in the general and factor
    // routines, instead of producing a text.
    for (Extended v : bad) {
        for (int viewType = 1; viewType <= 4; ++viewType)
            EXPECT_THROW(FormatValue(v, viewType, 4, TNumberSeparators{}), ENumberError);
        EXPECT_THROW(FormatGeneral(v, "."), ENumberError);
        EXPECT_THROW(FactorToText(v, "."), ENumberError);
    }
}

TEST(FormatResultTest, FollowsTheSettingsRecordAndTheProgramSeparators) {
    // This test changes the globals itself without a fixture, so it saves them here and restores
    // them at the end.
    TConfig* const savedConfig = Config;
    const TNumberSeparators savedSeps = NumberSeparators;

    // Even with no settings record FormatResult gives a text, here in the general form.
    Config = nullptr;
    EXPECT_EQ(FormatResult(1609.344L), "1609.344");

    TConfig config;
    config.Init();
    Config = &config;
    NumberSeparators = Seps(",", ".");
    EXPECT_EQ(FormatResult(1609.344L), "1609,344");
    config.ViewType = 4;
    config.Decimals = 2;
    EXPECT_EQ(FormatResult(1609.344L), "1.609,34");
    config.ViewType = 2;
    config.Decimals = 0;
    EXPECT_EQ(FormatResult(1609.344L), "1,6E+003");
    // An unknown view type in the settings falls back to the general form, as in FormatValue.
    config.ViewType = 9;
    EXPECT_EQ(FormatResult(1609.344L), "1609,344");

    Config = savedConfig;
    NumberSeparators = savedSeps;
}

TEST(FormatGeneralTest, UsesTheGivenSeparator) {
    EXPECT_EQ(FormatGeneral(0.75L, ","), "0,75");
    EXPECT_EQ(FormatGeneral(12345678901.0L, ","), "1,23456789E010");
    EXPECT_EQ(FormatGeneral(-3, "."), "-3");
}

// FactorToText keeps 15 significant digits and turns scientific from 1E15 and below 1E-4.
// 9999999999999999 rounds to 1E16 and so prints as 1E016.
TEST(FactorTextTest, WritesFifteenSignificantDigits) {
    const struct {
        Extended value;
        const char* expected;
    } cases[] = {
        {2.5e-5L, "2.5E-005"}, {1e20L, "1E020"}, {1.0L / 3, "0.333333333333333"}, {0.0005L, "0.0005"},
        {0, "0"}, {1, "1"}, {-1609.344L, "-1609.344"}, {1e15L, "1E015"}, {999999999999999.0L, "999999999999999"},
        {9999999999999999.0L, "1E016"}, {0.0001L, "0.0001"}, {0.00009999999999999999L, "0.0001"},
        {2.0L / 3, "0.666666666666667"}, {0.3048L, "0.3048"}, {1.7e-310L, "1.7E-310"},
        {123456789.123456789L, "123456789.123457"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FactorToText(c.value, "."), c.expected) << static_cast<double>(c.value);
        EXPECT_EQ(FactorToText(c.value, ","), Localised(c.expected, Seps(",", "."))) << static_cast<double>(c.value);
    }
}

TEST(FactorTextTest, ReadsBackWhatItWrites) {
    for (Extended v : {0.3048L, 1.0L / 3, 2.54e-5L, 6.02214076e23L, 1609.344L}) {
        for (const char* sep : {".", ","}) {
            // The round trip is compared to 1e-14 relative, since 15 written digits cannot carry
            // all 80 bits.
            const Extended back = TextToFactor(FactorToText(v, sep), sep);
            EXPECT_NEAR(static_cast<double>(back / v), 1.0, 1e-14);
        }
    }
}

// Surrounding spaces and tabs are allowed, a separator at either end of the digits is accepted,
// and an underflow reads as 0 while 1.2E4000 stays within range.
TEST(TextToFactorTest, ReadsNumbers) {
    const struct {
        const char* text;
        const char* decimal;
        Extended expected;
    } cases[] = {
        {"1.5", ".", 1.5L}, {"1,5", ",", 1.5L}, {"-2.5e3", ".", -2500}, {"+3", ".", 3},
        {" 42 ", ".", 42}, {"\t7\t", ".", 7}, {"1.", ".", 1}, {".25", ".", 0.25L}, {"1E-3", ".", 0.001L},
        {"1e+3", ".", 1000}, {"0,3048", ",", 0.3048L}, {"0.1", ".", 0.1L}, {"1e-5000", ".", 0},
        {"2\xD9\xAB" "5", "\xD9\xAB", 2.5L}, {"1.2E4000", ".", 1.2e4000L},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToFactor(c.text, c.decimal), c.expected) << c.text;
    // Correct rounding into 80 bits, not through a double.
    EXPECT_EQ(TextToFactor("0.1", "."), 0.1L);
    EXPECT_NE(TextToFactor("0.1", "."), static_cast<Extended>(0.1));
}

// Only the given decimal separator is accepted; thousands separators, hexadecimal, inf, nan,
// non-ASCII characters and an exponent overflow all raise.
TEST(TextToFactorTest, RejectsWhatIsNotANumber) {
    const struct {
        const char* text;
        const char* decimal;
    } cases[] = {
        {"", "."}, {"  ", "."}, {".", "."}, {"-", "."}, {"1,5", "."}, {"1.5", ","}, {"1.5.5", "."},
        {"1 5", "."}, {"1e", "."}, {"1e+", "."}, {"e5", "."}, {"abc", "."}, {"1.5x", "."},
        {"--1", "."}, {"1e5e5", "."}, {"0x10", "."}, {"inf", "."}, {"nan", "."}, {"1,000.5", "."},
        {"1e5000", "."}, {"-1e5000", "."}, {"１", "."}, {"1\xC2\xA0", "."},
    };
    for (const auto& c : cases)
        EXPECT_THROW(TextToFactor(c.text, c.decimal), ENumberError) << c.text;
}

// An empty search text leaves the string as it is; StripThousands removes every occurrence of a
// separator of any length.
TEST(TextRoutinesTest, ReplaceCharAndStripThousands) {
    EXPECT_EQ(ReplaceChar("1.5", ".", ","), "1,5");
    EXPECT_EQ(ReplaceChar("1,234,567", ",", ""), "1234567");
    EXPECT_EQ(ReplaceChar("1.5", "", ","), "1.5");
    EXPECT_EQ(ReplaceChar("2\xD9\xAB" "5", "\xD9\xAB", "."), "2.5");
    EXPECT_EQ(StripThousands("1\xC2\xA0" "234\xC2\xA0" "567,5", "\xC2\xA0"), "1234567,5");
    EXPECT_EQ(StripThousands("1.234.567,5", "."), "1234567,5");
    EXPECT_EQ(StripThousands("", ","), "");
}

} // namespace

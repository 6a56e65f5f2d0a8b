/*
 * Calls the special conversion functions directly through TConvertFunc with unit codes and
 * factors, and checks their result texts and success flags. Each test fills a Case table and hands
 * it to RunCases, which passes category 1, list indexes 0 and each case's codes and factors, and
 * starts the result from a marker so that an untouched text would show. The families come in turn:
 * temperature, reciprocal efficiency scales, angle with its trigonometric units, fractions, and
 * number bases including Roman numerals.
 */
#include <string>
#include <tuple>

#include "core_fixture.h"
#include "formulas.h"

namespace {

using FormulasTest = CoreTest;

constexpr Extended kRadian = 0.017453292519943295769L; // radians in one degree

struct Case {
    const char* what;
    TConvertFunc func;
    const char* text;
    int32_t in, out;           // unit codes
    Extended inConv, outConv;  // factors (only "Angle" reads them)
    const char* expected;
    bool ok;
};

// Walks a plain array range, so each test passes std::begin and std::end of its own table;
// SCOPED_TRACE labels a failure with the case name.
void RunCases(const Case* begin, const Case* end) {
    for (const Case* k = begin; k != end; ++k) {
        SCOPED_TRACE(k->what);
        std::string r = "unchanged";
        // Both list indexes are 0, so a test that needs a hidden list, index -1, calls the
        // function itself.
        EXPECT_EQ(k->func(1, k->text, 0, 0, k->inConv, k->outConv, k->in, k->out, r), k->ok);
        EXPECT_EQ(r, k->expected);
    }
}

// Codes, as the cases show: 1 C, 2 F, 3 K, 4 R, 5 Re. 20 Re times 5/4 gives 25 C, and K to R
// scales by 9/5 directly, 300 to 540. An output code with no rule gives 0 and success, and values
// below absolute zero are still converted. The interval and expansion functions only scale;
// expansion runs the other way, so 9 per C is 5 per F.
TEST_F(FormulasTest, TemperatureFamily) {
    const Case cases[] = {
        {"100 C to F", TemperatureConvert, "100", 1, 2, 1, 2, "212", true},
        {"0 K to C", TemperatureConvert, "0", 3, 1, 3, 1, "-273.15", true},
        {"300 K to R (shortcut)", TemperatureConvert, "300", 3, 4, 3, 4, "540", true},
        {"540 R to K (shortcut)", TemperatureConvert, "540", 4, 3, 4, 3, "300", true},
        {"20 Re to C", TemperatureConvert, "20", 5, 1, 5, 1, "25", true},
        {"32 F to K", TemperatureConvert, "32", 2, 3, 2, 3, "273.15", true},
        // a typed number keeps all its digits, so the melting point comes out as 0, not 1E-14
        {"273.15 K to C", TemperatureConvert, "273.15", 3, 1, 3, 1, "0", true},
        {"491.67 R to C", TemperatureConvert, "491.67", 4, 1, 4, 1, "0", true},
        {"-273.15 C to K", TemperatureConvert, "-273.15", 1, 3, 1, 3, "0", true},
        {"below absolute zero", TemperatureConvert, "-500", 1, 3, 1, 3, "-226.85", true},
        {"output code without rule", TemperatureConvert, "5", 1, 9, 1, 9, "0", true},
        {"bad expression", TemperatureConvert, "5**", 1, 2, 1, 2, "invalid or incomplete expression", false},
        {"interval 9 F to C", TemperatureIntervalConvert, "9", 2, 1, 2, 1, "5", true},
        {"interval 9 F to K", TemperatureIntervalConvert, "9", 2, 3, 2, 3, "5", true},
        {"interval 4 Re to F", TemperatureIntervalConvert, "4", 5, 2, 5, 2, "9", true},
        {"expansion per C to per F", ThermalExpansionConvert, "9", 1, 2, 1, 2, "5", true},
        {"expansion per F to per Re", ThermalExpansionConvert, "5", 2, 5, 2, 5, "11.25", true},
    };
    RunCases(std::begin(cases), std::end(cases));
}

// Fuel codes, as the cases show: 1 mpg, 2 mpg (UK), 5 l/100km, 7 km/l. These scales map 0 to 0
// instead of dividing by it. 1 km/l equals 100 l/100km, so it gives a tenth of the 23.52145833 mpg
// that 10 l/100km gives. kW/ton to EER is 12 over the value. The hydrometer pair uses API =
// 141.5/SG − 131.5, so -131.5 API needs a division by zero and fails as too large, even when
// converted to API.
TEST_F(FormulasTest, ReciprocalFamilies) {
    const Case cases[] = {
        {"10 l/100km to mpg", FuelEfficiencyConvert, "10", 5, 1, 5, 1, "23.52145833", true},
        {"0 l/100km stays 0", FuelEfficiencyConvert, "0", 5, 1, 5, 1, "0", true},
        {"0 mpg to l/100km", FuelEfficiencyConvert, "0", 1, 5, 1, 5, "0", true},
        {"mpg (UK) to mpg", FuelEfficiencyConvert, "1", 2, 1, 2, 1, "0.832674133", true},
        {"km/l to mpg", FuelEfficiencyConvert, "1", 7, 1, 7, 1, "2.352145833", true},
        {"mpg to km/l", FuelEfficiencyConvert, "2.352145833", 1, 7, 1, 7, "0.9999999999", true},
        {"1 kW/ton to EER", HvacEfficiencyConvert, "1", 3, 1, 3, 1, "12", true},
        {"0 kW/ton to EER", HvacEfficiencyConvert, "0", 3, 1, 3, 1, "0", true},
        {"EER to COP", HvacEfficiencyConvert, "10", 1, 2, 1, 2, "2.928", true},
        {"10 API to SG", HydrometerConvert, "10", 2, 1, 2, 1, "1", true},
        {"SG 1 to API", HydrometerConvert, "1", 1, 2, 1, 2, "10", true},
        {"SG 0 to API", HydrometerConvert, "0", 1, 2, 1, 2, "0", true},
        {"-131.5 API to SG", HydrometerConvert, "-131.5", 2, 1, 2, 1, "result too large", false},
        {"-131.5 API to API", HydrometerConvert, "-131.5", 2, 2, 2, 2, "result too large", false},
    };
    RunCases(std::begin(cases), std::end(cases));
}

// Negative codes pick a function: -1 percent grade, -2 sine, -3 cosine, -4 tangent. Other units go
// through their factor; radian arrives as code 0 with kRadian, and a zero factor fails as too
// large. Percent grade accepts 0 to 100 as input and needs 0 to under 90 degrees as output; 100
// percent is 45 degrees. A sine or cosine above 1 fails as too large.
TEST_F(FormulasTest, Angle) {
    const Case cases[] = {
        {"100 percent grade to degree", AngleConvert, "100", -1, 1, -1, 1, "45", true},
        {"101 percent grade", AngleConvert, "101", -1, 1, -1, 1, "source value must be >= 0 and <= 100 percent", false},
        {"negative percent grade", AngleConvert, "-1", -1, 1, -1, 1, "source value must be >= 0 and <= 100 percent",
         false},
        {"90 degree to percent grade", AngleConvert, "90", 1, -1, 1, -1, "source value must be >= 0 and < 90 degrees",
         false},
        {"negative degree to percent grade", AngleConvert, "-1", 1, -1, 1, -1,
         "source value must be >= 0 and < 90 degrees", false},
        {"45 degree to percent grade", AngleConvert, "45", 1, -1, 1, -1, "100", true},
        {"2 sine", AngleConvert, "2", -2, 1, -2, 1, "result too large", false},
        {"2 cosine to sine", AngleConvert, "2", -3, -2, -3, -2, "result too large", false},
        {"0.5 sine to degree", AngleConvert, "0.5", -2, 1, -2, 1, "30", true},
        {"0.5 cosine to degree", AngleConvert, "0.5", -3, 1, -3, 1, "60", true},
        {"1 tangent to sine", AngleConvert, "1", -4, -2, -4, -2, "0.7071067812", true},
        {"60 degree to cosine", AngleConvert, "60", 1, -3, 1, -3, "0.5", true},
        // Whole turns are exact: no rounding noise from a huge radian argument.
        {"2500 turns to sine", AngleConvert, "900000", 1, -2, 1, -2, "0", true},
        {"390 degree to sine", AngleConvert, "390", 1, -2, 1, -2, "0.5", true},
        {"-330 degree to sine", AngleConvert, "-330", 1, -2, 1, -2, "0.5", true},
        {"1E6 degree to cosine", AngleConvert, "1E6", 1, -3, 1, -3, "0.1736481777", true},
        {"1 radian to degree", AngleConvert, "1", 0, 1, kRadian, 1, "57.29577951", true},
        {"180 degree to radian", AngleConvert, "180", 1, 0, 1, kRadian, "3.141592654", true},
        {"zero factor", AngleConvert, "1", 0, 1, 0, 1, "result too large", false},
        {"bad expression", AngleConvert, "1/", -1, 1, -1, 1, "invalid or incomplete expression", false},
    };
    RunCases(std::begin(cases), std::end(cases));
}

// At whole multiples of 90 degrees the trigonometric units are exact: no artefacts of an
// inexact pi, no -0, and no tangent where it is infinite. Just outside the tolerance
// (1e-15 of the angle, at least of 1 degree) the functions take over again.
TEST_F(FormulasTest, AngleAtWholeRightAngles) {
    // Worked tolerances: around 90 degrees it is 90 × 1e-15 = 9E-14, so 5E-14 is inside and 2E-13
    // outside; around 9000 it is 9E-12, so 5E-12 is inside and 2E-11 outside. At odd multiples of
    // 90 the tangent fails as too large.
    const Case cases[] = {
        {"90 degree to sine", AngleConvert, "90", 1, -2, 1, -2, "1", true},
        {"90 degree to cosine", AngleConvert, "90", 1, -3, 1, -3, "0", true},
        {"90 degree to tangent", AngleConvert, "90", 1, -4, 1, -4, "result too large", false},
        {"180 degree to sine", AngleConvert, "180", 1, -2, 1, -2, "0", true},
        {"180 degree to cosine", AngleConvert, "180", 1, -3, 1, -3, "-1", true},
        {"180 degree to tangent", AngleConvert, "180", 1, -4, 1, -4, "0", true},
        {"270 degree to sine", AngleConvert, "270", 1, -2, 1, -2, "-1", true},
        {"270 degree to tangent", AngleConvert, "270", 1, -4, 1, -4, "result too large", false},
        {"-90 degree to sine", AngleConvert, "-90", 1, -2, 1, -2, "-1", true},
        {"-90 degree to cosine", AngleConvert, "-90", 1, -3, 1, -3, "0", true},
        {"-180 degree to sine", AngleConvert, "-180", 1, -2, 1, -2, "0", true},
        {"-180 degree to tangent", AngleConvert, "-180", 1, -4, 1, -4, "0", true},
        {"-0 degree to sine", AngleConvert, "-0", 1, -2, 1, -2, "0", true},
        {"720 degree to cosine", AngleConvert, "720", 1, -3, 1, -3, "1", true},
        {"36000090 degree to cosine", AngleConvert, "36000090", 1, -3, 1, -3, "0", true},
        {"PI/2 radian to cosine", AngleConvert, "PI/2", 0, -3, kRadian, -3, "0", true},
        {"PI/2 radian to tangent", AngleConvert, "PI/2", 0, -4, kRadian, -4, "result too large", false},
        {"PI radian to sine", AngleConvert, "PI", 0, -2, kRadian, -2, "0", true},
        {"PI/2 radian to percent grade", AngleConvert, "PI/2", 0, -1, kRadian, -1,
         "source value must be >= 0 and < 90 degrees", false},
        {"sine 1 to cosine", AngleConvert, "1", -2, -3, -2, -3, "0", true},
        {"cosine -1 to sine", AngleConvert, "-1", -3, -2, -3, -2, "0", true},
        {"tangent 0 to cosine", AngleConvert, "0", -4, -3, -4, -3, "1", true},
        {"9000 + 5E-12 degree to sine (inside)", AngleConvert, "9000+5E-12", 1, -2, 1, -2, "0", true},
        {"90 + 5E-14 degree to cosine (inside)", AngleConvert, "90+5E-14", 1, -3, 1, -3, "0", true},
        // -sin(1E-6 degree) = -1.7453292519943E-8: a typed angle keeps the digits a double would lose
        {"90.000001 degree to cosine", AngleConvert, "90.000001", 1, -3, 1, -3, "-1.745329252E-008", true},
        {"180.000001 degree to tangent", AngleConvert, "180.000001", 1, -4, 1, -4, "1.745329252E-008", true},
    };
    RunCases(std::begin(cases), std::end(cases));

    // Just outside the tolerance the functions' own values show, artefacts and all.
    const struct {
        const char* degrees;
        int32_t out;
    } outside[] = {{"90+2E-13", -3}, {"90-2E-13", -4}, {"180+4E-13", -2}, {"9000+2E-11", -2}};
    for (const auto& o : outside) {
        std::string r;
        // Only that the result is neither the exact value nor an error is asserted; the function's
        // own value there is left open.
        EXPECT_TRUE(AngleConvert(1, o.degrees, 0, 0, 1, o.out, 1, o.out, r)) << o.degrees;
        EXPECT_NE(r, "0") << o.degrees;
        EXPECT_NE(r, "result too large") << o.degrees;
    }
}

// Codes: 1 fraction, 2 mixed number, 3 decimal. Values beyond 64-bit integers fail as too large. A
// value with too many digits for a fraction fails but still returns its general form, 1.414213562.
TEST_F(FormulasTest, Fractions) {
    const Case cases[] = {
        {"0.75 fraction", FractionConvert, "0.75", 0, 1, 0, 1, "3/4", true},
        {"0.75 mixed", FractionConvert, "0.75", 0, 2, 0, 2, "3/4", true},
        {"2.5 fraction", FractionConvert, "2.5", 0, 1, 0, 1, "5/2", true},
        {"2.5 mixed", FractionConvert, "2.5", 0, 2, 0, 2, "2+1/2", true},
        {"-2.5 mixed", FractionConvert, "-2.5", 0, 2, 0, 2, "-2+1/2", true},
        {"4 fraction", FractionConvert, "4", 0, 1, 0, 1, "4", true},
        {"4 mixed", FractionConvert, "4", 0, 2, 0, 2, "4", true},
        {"4 decimal", FractionConvert, "4", 0, 3, 0, 3, "4", true},
        {"3/4 decimal", FractionConvert, "3/4", 0, 3, 0, 3, "0.75", true},
        {"1+3/4 mixed", FractionConvert, "1+3/4", 0, 2, 0, 2, "1+3/4", true},
        {"largest whole number", FractionConvert, "9000000000000000000", 0, 1, 0, 1, "9000000000000000000", true},
        {"beyond 64 bits", FractionConvert, "1e19", 0, 1, 0, 1, "result too large", false},
        {"beyond 64 bits negative", FractionConvert, "-1e19", 0, 3, 0, 3, "result too large", false},
        {"too precise", FractionConvert, "1.4142135623730951", 0, 1, 0, 1, "1.414213562", false},
        {"bad expression", FractionConvert, "3/", 0, 1, 0, 1, "invalid or incomplete expression", false},
    };
    RunCases(std::begin(cases), std::end(cases));
}

TEST_F(FormulasTest, FractionsFallBackWithTheRegionalSeparator) {
    SetDecimal(",");
    std::string r;
    // That fallback text takes the current decimal separator.
    EXPECT_FALSE(FractionConvert(1, "1,4142135623730951", 0, 0, 0, 1, 0, 1, r));
    EXPECT_EQ(r, "1,414213562");
}

TEST_F(FormulasTest, FractionsIgnoreTheHiddenInputList) {
    std::string r = "unchanged";
    // A hidden input list still converts; a hidden output list or an empty text gives an empty
    // result, still with success.
    EXPECT_TRUE(FractionConvert(1, "0.5", -1, 0, 0, 1, 0, 1, r));
    EXPECT_EQ(r, "1/2");
    EXPECT_TRUE(FractionConvert(1, "0.5", 0, -1, 1, 0, 1, 0, r));
    EXPECT_EQ(r, "");
    EXPECT_TRUE(FractionConvert(1, "", 0, 0, 1, 1, 1, 1, r));
    EXPECT_EQ(r, "");
}

TEST_F(FormulasTest, NothingToConvertGivesAnEmptyText) {
    for (TConvertFunc f : {TemperatureConvert, TemperatureIntervalConvert, ThermalExpansionConvert, AngleConvert,
                           NumberBaseConvert, FuelEfficiencyConvert, HvacEfficiencyConvert, HydrometerConvert}) {
        // The three ways to have nothing to convert: empty text, hidden input list and hidden
        // output list; each gives success and an empty text.
        for (const auto& [text, in, out] : {std::tuple{"", 0, 0}, std::tuple{"1", -1, 0}, std::tuple{"1", 0, -1}}) {
            std::string r = "unchanged";
            EXPECT_TRUE(f(1, text, in, out, 1, 1, 1, 1, r));
            EXPECT_EQ(r, "");
        }
    }
}

// Codes: 1 binary, 2 octal, 3 decimal, 4 hexadecimal, 5 Roman, and from 6 on base (code − 4), so
// 16 is base-12 and 40 is base-36. The base-N codes give their own error text even for 2, 8, 10
// and 16. Results must fit a signed 64-bit value: 7FFFFFFFFFFFFFFF converts and 2^63 fails. Roman
// output repeats M for thousands, so 999999 is 999 Ms and CMXCIX, and zero gives an empty text.
TEST_F(FormulasTest, NumberBases) {
    const std::string romanMax = std::string(999, 'M') + "CMXCIX";
    const Case cases[] = {
        {"FF hex to binary", NumberBaseConvert, "FF", 4, 1, 4, 1, "11111111", true},
        {"FF hex to Roman", NumberBaseConvert, "FF", 4, 5, 4, 5, "CCLV", true},
        {"lower-case hex", NumberBaseConvert, "ff", 4, 3, 4, 3, "255", true},
        {"12 binary", NumberBaseConvert, "12", 1, 3, 1, 3, "invalid binary number", false},
        {"8 octal", NumberBaseConvert, "8", 2, 3, 2, 3, "invalid octal number", false},
        {"minus sign", NumberBaseConvert, "-1", 3, 1, 3, 1, "invalid decimal number", false},
        {"decimal separator", NumberBaseConvert, "1.5", 3, 1, 3, 1, "invalid decimal number", false},
        {"G hex", NumberBaseConvert, "G", 4, 3, 4, 3, "invalid hexadecimal number", false},
        {"19 base-9", NumberBaseConvert, "19", 13, 3, 13, 3, "invalid base-9 number", false},
        {"1C base-12", NumberBaseConvert, "1C", 16, 3, 16, 3, "invalid base-12 number", false},
        {"2 base- 2 is not binary", NumberBaseConvert, "2", 6, 3, 6, 3, "invalid base-2 number", false},
        {"8 base- 8 is not octal", NumberBaseConvert, "8", 12, 3, 12, 3, "invalid base-8 number", false},
        {"A base-10 is not decimal", NumberBaseConvert, "A", 14, 3, 14, 3, "invalid base-10 number", false},
        {"G base-16 is not hexadecimal", NumberBaseConvert, "G", 20, 3, 20, 3, "invalid base-16 number", false},
        {"1B base-12", NumberBaseConvert, "1b", 16, 3, 16, 3, "23", true},
        {"Z base-36", NumberBaseConvert, "z", 40, 3, 40, 3, "35", true},
        {"35 to base-36", NumberBaseConvert, "35", 3, 40, 3, 40, "Z", true},
        {"8 to base- 2", NumberBaseConvert, "8", 3, 6, 3, 6, "1000", true},
        {"0 to binary", NumberBaseConvert, "0", 3, 1, 3, 1, "0", true},
        {"leading zeros", NumberBaseConvert, "0000000000000000000000000000000000000000000000000000000000000000000001", 1, 3,
         1, 3, "1", true},
        {"largest 64-bit", NumberBaseConvert, "7FFFFFFFFFFFFFFF", 4, 3, 4, 3, "9223372036854775807", true},
        {"2^63", NumberBaseConvert, "8000000000000000", 4, 3, 4, 3, "result too large", false},
        {"2^64 in decimal", NumberBaseConvert, "18446744073709551616", 3, 4, 3, 4, "result too large", false},
        {"XIV", NumberBaseConvert, "XIV", 5, 3, 5, 3, "14", true},
        {"MCMXCIV", NumberBaseConvert, "mcmxciv", 5, 3, 5, 3, "1994", true},
        {"IIX", NumberBaseConvert, "IIX", 5, 3, 5, 3, "10", true},
        {"invalid Roman", NumberBaseConvert, "XIZ", 5, 3, 5, 3, "invalid Roman numeral", false},
        {"999999 to Roman", NumberBaseConvert, "999999", 3, 5, 3, 5, romanMax.c_str(), true},
        {"1000000 to Roman", NumberBaseConvert, "1000000", 3, 5, 3, 5, "result too large", true},
        {"5000 to Roman", NumberBaseConvert, "5000", 3, 5, 3, 5, "MMMMM", true},
        {"0 to Roman", NumberBaseConvert, "0", 3, 5, 3, 5, "", true},
    };
    RunCases(std::begin(cases), std::end(cases));
}

// ConvertBase takes the bases directly, with RomanBase for Roman numerals; 1024 Ms read as
// 1024000.
TEST_F(FormulasTest, ConvertBaseAcceptsRomanNumeralsOfAnyLength) {
    std::string r;
    EXPECT_TRUE(ConvertBase(std::string(1024, 'M'), RomanBase, 10, r));
    EXPECT_EQ(r, "1024000");
    EXPECT_TRUE(ConvertBase("FF", 16, 2, r));
    EXPECT_EQ(r, "11111111");
}

} // namespace

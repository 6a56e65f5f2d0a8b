/*
 * Tests the conversion engine through ConvertOne and TCategories::DoConversion, using the Length
 * and Pressure tables built in EngineTest::SetUp. Linear conversions are checked by result text
 * and success flag. RecordingConvert, set as a category's conversion function, copies into
 * lastCall the arguments the engine passes, including the completed input and the integer unit
 * codes. The pressure tests drive the absolute/gauge shift from the view's kind indexes or from
 * explicit TPressureKinds.
 */
#include <string>
#include <vector>

#include "core_fixture.h"

namespace {

// What the engine handed to a conversion function.
struct TCall {
    int32_t activeCat = 0;
    std::string text;
    int32_t inL = 0, outL = 0;
    Extended inConv = 0, outConv = 0;
    int32_t inIdx = 0, outIdx = 0;
};
TCall lastCall;

// Copies every argument into lastCall and always succeeds with a fixed text, so a test inspects
// lastCall after Convert.
bool RecordingConvert(int32_t ActiveCat, const std::string& InTxt, int32_t InLIdx, int32_t OutLIdx, Extended InConv,
                      Extended OutConv, int32_t InIdx, int32_t OutIdx, std::string& ResultText) {
    lastCall = {ActiveCat, InTxt, InLIdx, OutLIdx, InConv, OutConv, InIdx, OutIdx};
    ResultText = "recorded";
    return true;
}

class EngineTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Unit positions 0 to 4: meter, kilometer, mile, a zero factor, and a factor near the
        // bottom of the 80-bit range for the overflow case.
        length = AddCategory("Length", {{"meter", 1}, {"kilometer", 0.001L}, {"mile", 1 / 1609.344L}, {"nothing", 0},
                                        {"tiny", 1e-4900L}});
        pressure = AddCategory("Pressure", {{"pascal", 1}, {"atmosphere", 1 / 101325.0L},
                                            {"psi", 1 / 6894.757293168361L}});
        // Makes this the pressure category, the only one that takes the absolute/gauge shift.
        PressureCat = pressure;
    }

    std::string Convert(int32_t c, const std::string& text, int in, int out) {
        std::string r = "unchanged";
        ConvertOne(c, text, in, out, r);
        return r;
    }

    int32_t length = 0, pressure = 0;
};

TEST_F(EngineTest, LinearConversion) {
    struct Case {
        const char* text;
        int in, out;
        const char* expected;
        bool ok;
    } cases[] = {
        {"1", 2, 0, "1609.344", true},
        {"1609.344", 0, 2, "1", true},
        {"2500", 0, 1, "2.5", true},
        {"", 0, 1, "", true},
        {"1", -1, 1, "", true},
        {"1", 0, -1, "", true},
        {"1+", 0, 0, "1", true},
        {"(1", 0, 0, "invalid or incomplete expression", false},
        {"1x", 0, 0, "invalid or incomplete expression", false},
        {"1", 3, 0, "result too large", false}, // zero factor as input unit
        {"0", 3, 0, "result too large", false},
        {"1", 0, 3, "0", true},
        {"1e300", 4, 0, "result too large", false}, // overflow of the 80-bit range
    };
    // Worked: 1 mile to meter divides by the input factor 1/1609.344 and multiplies by the output
    // factor 1, giving 1609.344. A zero input factor fails as too large whatever the amount, while
    // a zero output factor gives 0. An empty text or a negative index gives an empty result and
    // success. 1e300 divided by tiny's 1e-4900 is 1e5200, beyond the range.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        std::string r;
        EXPECT_EQ(ConvertOne(length, k.text, k.in, k.out, r), k.ok);
        EXPECT_EQ(r, k.expected);
    }
}

// A trailing operator is completed before evaluation, so half-typed input still shows a value: 2^
// is completed to 2^0 and gives 1. A trailing separator is accepted only when it matches the
// current decimal setting, and an open bracket still fails.
TEST_F(EngineTest, TrailingOperatorIsCompleted) {
    struct Case {
        const char* text;
        const char* decimal;
        const char* expected;
    } cases[] = {
        {"5*", ".", "5"},   {"5/", ".", "5"},   {"5-", ".", "5"},   {"5+", ".", "5"},
        {"1e", ".", "1"},   {"1E", ".", "1"},   {"2^", ".", "1"},   {"2.", ".", "2"},
        {"2,", ",", "2"},   {"2,5", ",", "2,5"}, {"7", ".", "7"},   {"(2", ".", "invalid or incomplete expression"},
        {"2,", ".", "invalid or incomplete expression"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.text).append(" with ").append(k.decimal));
        SetDecimal(k.decimal);
        EXPECT_EQ(Convert(length, k.text, 0, 0), k.expected);
    }
}

TEST_F(EngineTest, ArgumentsOfTheConversionFunction) {
    const int32_t numbers = AddCategory("Numbers", {{"binary", 1}, {"hexadecimal", 4}});
    const int32_t special = AddCategory("Special", {{"a", 2.9L}, {"b", -3.7L}, {"c", 1e12L}});
    const int32_t plain = AddCategory("Plain", {{"a", 2.9L}, {"b", -3.7L}});
    for (int32_t c : {numbers, special, plain}) cats->Category(c).convfunc = RecordingConvert;
    cats->Category(special).special = true;
    cats->Category(numbers).special = true;
    NumbersCat = numbers;

    // In the category set as NumbersCat, a trailing E stays a hexadecimal digit and is not
    // completed as an exponent.
    Convert(numbers, "1E", 1, 0);
    EXPECT_EQ(lastCall.text, "1E"); // a hexadecimal digit, not an exponent
    EXPECT_EQ(lastCall.activeCat, numbers);
    // The codes are the unit factors cut to integers: hexadecimal's factor 4 arrives as 4, and
    // binary's factor 1 as 1.
    EXPECT_EQ(lastCall.inIdx, 4);
    EXPECT_EQ(lastCall.outIdx, 1);

    Convert(special, "3*", 0, 1);
    EXPECT_EQ(lastCall.text, "3*1");
    EXPECT_EQ(lastCall.inL, 0);
    EXPECT_EQ(lastCall.outL, 1);
    EXPECT_EQ(lastCall.inConv, 2.9L);
    EXPECT_EQ(lastCall.outConv, -3.7L);
    // The cut goes toward zero: 2.9 gives 2 and -3.7 gives -3.
    EXPECT_EQ(lastCall.inIdx, 2);
    EXPECT_EQ(lastCall.outIdx, -3);

    // A factor that does not fit a 32-bit code leaves both codes 0.
    Convert(special, "3", 0, 2);
    EXPECT_EQ(lastCall.inIdx, 0);
    EXPECT_EQ(lastCall.outIdx, 0);

    // A hidden input list, index -1, comes with a zero factor.
    Convert(special, "3", -1, 1);
    EXPECT_EQ(lastCall.inConv, 0);
    EXPECT_EQ(lastCall.inL, -1);

    // Plain is not special, so its codes stay 0 even though its factors would cut to nonzero
    // integers.
    Convert(plain, "3", 0, 1);
    EXPECT_EQ(lastCall.inIdx, 0);
    EXPECT_EQ(lastCall.outIdx, 0);

    // The evaluator may accept "2." as it is, so the completion is checked on what the
    // function receives.
    struct Case {
        const char* text;
        const char* decimal;
        const char* passed;
    } cases[] = {{"2.", ".", "2.0"}, {"2,", ",", "2,0"}, {"2,", ".", "2,"}, {"2.", ",", "2."}, {"2^", ".", "2^0"},
                 {"2/", ",", "2/1"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.text).append(" with ").append(k.decimal));
        SetDecimal(k.decimal);
        Convert(plain, k.text, 0, 1);
        EXPECT_EQ(lastCall.text, k.passed);
    }
}

// Worked: 0 psi absolute to gauge subtracts one atmosphere, 101325 Pa or 14.69594878 psi, and
// gauge to absolute adds it back. Index 0 is absolute and index 1 is gauge. There is no shift when
// the kinds are equal or the category is not the pressure one.
TEST_F(EngineTest, PressureShiftBetweenAbsoluteAndGauge) {
    UseView();
    struct Case {
        const char* what;
        int32_t cat;
        const char* text;
        int in, out, kindIn, kindOut;
        const char* expected;
    } cases[] = {
        {"psi absolute to gauge", pressure, "0", 2, 2, 0, 1, "-14.69594878"},
        {"pascal gauge to absolute", pressure, "0", 0, 0, 1, 0, "101325"},
        {"atmosphere absolute to gauge", pressure, "1", 1, 1, 0, 1, "0"},
        {"equal kinds", pressure, "0", 2, 2, 1, 1, "0"},
        {"other category", length, "0", 0, 0, 0, 1, "0"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        view.SetPressureIndexes(k.kindIn, k.kindOut);
        EXPECT_EQ(Convert(k.cat, k.text, k.in, k.out), k.expected);
    }

    MainView = nullptr; // no window: both kinds count as absolute
    EXPECT_EQ(Convert(pressure, "0", 0, 0), "0");
}

// A conversion typed in words brings its own kinds: the window's stay as they are and count
// for nothing; a category other than the pressure takes no shift from them.
TEST_F(EngineTest, PressureKindsGivenOverrideTheWindows) {
    UseView();
    view.SetPressureIndexes(1, 1);
    const struct {
        int32_t cat;
        int in, out;
        TPressureKinds kinds;
        const char* expected;
    } cases[] = {
        {pressure, 0, 0, {1, 0}, "101325"},
        {pressure, 2, 2, {0, 1}, "-14.69594878"},
        {pressure, 2, 2, {0, 0}, "0"},
        {length, 0, 0, {0, 1}, "0"},
    };
    for (const auto& k : cases) {
        std::string r;
        // This overload takes the kinds directly; the view's indexes, both gauge, have no effect
        // here.
        EXPECT_TRUE(ConvertOne(k.cat, "0", k.in, k.out, k.kinds, r));
        EXPECT_EQ(r, k.expected);
    }
    EXPECT_EQ(view.PressureInIndex(), 1);
    EXPECT_EQ(view.PressureOutIndex(), 1);
    EXPECT_EQ(Convert(pressure, "0", 0, 0), "0");
}

// Pressure2 has no atmosphere unit. With equal kinds the conversion still works, but a shift needs
// that unit's factor and fails.
TEST_F(EngineTest, MissingAtmosphereMattersOnlyWhenKindsDiffer) {
    UseView();
    const int32_t p = AddCategory("Pressure2", {{"pascal", 1}, {"bar", 1e-5L}});
    PressureCat = p;
    view.SetPressureIndexes(0, 0);
    EXPECT_EQ(Convert(p, "1", 1, 0), "100000");
    view.SetPressureIndexes(1, 0);
    std::string r;
    EXPECT_FALSE(ConvertOne(p, "1", 1, 0, r));
    EXPECT_EQ(r, "error finding atmospheric value");
    // A zero input factor fails before the shift is looked at.
    cats->Category(p).Add("zero", "", 0);
    EXPECT_EQ(Convert(p, "1", 2, 0), "result too large");
}

TEST_F(EngineTest, SingleResultGoesToTheOutputField) {
    UseView();
    // DoConversion reads the text and units from the view and returns the number of results it
    // wrote, 0 when the single conversion fails.
    cats->activecat = length;
    view.input = "1";
    view.inIndex = 2;
    view.outIndex = 0;
    view.values.assign(5, "old");
    EXPECT_EQ(cats->DoConversion(), 1);
    EXPECT_EQ(view.output, "1609.344");
    EXPECT_EQ(view.values, std::vector<std::string>(5, "old"));
    view.input = "1x";
    EXPECT_EQ(cats->DoConversion(), 0);
    EXPECT_EQ(view.output, "invalid or incomplete expression");
}

// With AllResults on, every unit's value fills the column and the output field repeats the value
// for the output unit; empty input clears all of them. The zero factor gives 0, and 1 kilometer in
// tiny is 1000 × 1e-4900 = 1E-4897.
TEST_F(EngineTest, AllResultsFillTheValueColumn) {
    UseView();
    config.AllResults = true;
    cats->activecat = length;
    view.input = "1";
    view.inIndex = 1;
    view.outIndex = 2;
    EXPECT_EQ(cats->DoConversion(), 5);
    EXPECT_EQ(view.values,
              (std::vector<std::string>{"1000", "1", "0.6213711922", "0", "1E-4897"}));
    EXPECT_EQ(view.output, "0.6213711922");

    view.input.clear();
    cats->DoConversion();
    EXPECT_EQ(view.values, std::vector<std::string>(5, ""));
    EXPECT_EQ(view.output, "");
}

TEST_F(EngineTest, RefreshConvertsWhatTheCategoryRemembers) {
    UseView();
    // The remembered entries are the input text, the input unit name and the output unit name;
    // Refresh puts the text back in the view and converts 2 mile to meter, 3218.688.
    cats->Category(length).recent = {"2", "mile", "meter"};
    cats->Category(length).Refresh();
    EXPECT_EQ(view.input, "2");
    EXPECT_EQ(view.output, "3218.688");
    EXPECT_EQ(cats->Category(length).recent.lst1, "mile");
}

} // namespace

/*
 * Runs TParser over one table of expressions under both decimal separators: the fixture builds a
 * parser from the test parameter, and ForSeparator rewrites each full-stop case into the comma
 * form before evaluating. The tests check results, exact reading of plain numbers, and refusals. A
 * failed Evaluate must leave the output value untouched. They also cover limits on nesting and
 * input length, random and non-ASCII bytes, multi-byte separators, and EvaluateExpression
 * following the global NumberSeparators.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "numbers.h"
#include "parser.h"

namespace {

// The cases are written for the full stop; for the comma setting every "." becomes ","
// and the argument separator "," becomes ";".
std::string ForSeparator(const std::string& text, const std::string& decimal) {
    // The loop swaps a whole string for each '.', so a multi-byte separator works too; for example
    // "MAX(1.5,2)" with "," becomes "MAX(1,5;2)".
    if (decimal == ".") return text;
    std::string out;
    for (char c : text) {
        if (c == '.') out += decimal;
        else if (c == ',') out += ';';
        else out.push_back(c);
    }
    return out;
}

class ParserTest : public ::testing::TestWithParam<std::string> {
protected:
    // Built once per test from the parameter; Eval is const, so Evaluate has to be callable on a
    // const parser.
    TParser parser{GetParam()};

    bool Eval(const std::string& text, Extended& v) const {
        return parser.Evaluate(ForSeparator(text, GetParam()), v);
    }
};

// The name generator turns the separator into a readable suffix, because "." and "," cannot appear
// in test names.
INSTANTIATE_TEST_SUITE_P(Separators, ParserTest, ::testing::Values(".", ","),
                         [](const auto& info) { return info.param == "." ? "FullStop" : "Comma"; });

struct Case {
    const char* text;
    double expected;
};

// "1e-400" underflows to 0 and "sqrt(2)^2" is expected at the double rounding 2.0000000000000004.
// Single letters such as E, X and T read as 0, not as constants. "AMOD2" and "PIDIV1" show that a
// name ends where an operator word begins.
TEST_P(ParserTest, EvaluatesTheLanguage) {
    const Case cases[] = {
        // numbers
        {"1609.344", 1609.344}, {"1.5E-3", 1.5e-3}, {"1.5e+3", 1500}, {"2E3", 2000},
        {".5", 0.5}, {"5.", 5}, {"007", 7}, {"1e-400", 0},
        // precedence and grouping
        {"1+2*3", 7}, {"(1+2)*3", 9}, {"2*3^2", 18}, {"1+8/2^2", 3}, {"10-4DIV3", 9},
        {"8-2-1", 5}, {"8/2/2", 2}, {"2^3^2", 512}, {"-2^2", -4}, {"(-2)^2", 4},
        {"2^-1", 0.5}, {"2*-3", -6}, {"2--3", 5}, {"-(3)", -3}, {"+4", 4}, {"--4", 4},
        {"((((1))))", 1}, {"12/4*3", 9}, {"2^2^-1", std::sqrt(2.0)},
        // DIV truncates toward zero, MOD keeps the sign of the dividend
        {"7DIV2", 3}, {"-7DIV2", -3}, {"7DIV-2", -3}, {"7.5MOD2", 1.5}, {"-7MOD3", -1},
        {"7MOD-3", 1}, {"2*7MOD4", 2}, {"7div2", 3}, {"7Mod2", 1},
        // names, in any case
        {"PI", M_PI}, {"pi", M_PI}, {"2*Pi", 2 * M_PI}, {"SQRT(16)", 4}, {"sqrt(2)^2", 2.0000000000000004},
        {"ABS(-3)", 3}, {"EXP(0)", 1}, {"LN(EXP(2))", 2}, {"SIN(0)", 0}, {"COS(0)", 1},
        {"TAN(0)", 0}, {"ARCTAN(1)*4", M_PI}, {"SINH(0)", 0}, {"COSH(0)", 1},
        {"HEAV(-2)", 0}, {"HEAV(0)", 1}, {"HEAV(3)", 1}, {"SIGN(-2)", -1}, {"SIGN(0)", 0},
        {"SIGN(5)", 1}, {"ZERO(0)", 1}, {"ZERO(2)", 0}, {"PH(2.25)", 0.25}, {"PH(-1.25)", 0.75},
        {"MAX(1,2)", 2}, {"MIN(1,2)", 1}, {"max(-1.5,-2.5)", -1.5}, {"MIN(1+1,MAX(3,4))", 2},
        {"A+B+C+D+E+X+Y+T", 0}, {"E", 0}, {"e+1", 1}, {"EXP(1)", std::exp(1.0)},
        {"X*2+1", 1}, {"AMOD2", 0}, {"PIDIV1", 3},
        // blanks only around the expression
        {"  12 ", 12}, {"\t3.5\t", 3.5},
    };
    for (const Case& c : cases) {
        // The sentinel exposes a success that never wrote the result.
        Extended v = -12345;
        ASSERT_TRUE(Eval(c.text, v)) << c.text;
        // EXPECT_DOUBLE_EQ allows a few ulps, so results kept as Extended still match double
        // constants such as M_PI.
        EXPECT_DOUBLE_EQ(static_cast<double>(v), c.expected) << c.text;
    }
}

// Compared with EXPECT_EQ, so a lone number must keep full Extended precision, while any
// expression rounds through double.
TEST_P(ParserTest, ReadsATypedNumberToEveryBit) {
    const struct {
        const char* text;
        Extended expected;
    } cases[] = {
        {"273.15", 273.15L}, {"-491.67", -491.67L}, {"+0.1", 0.1L}, {" 1.5e-3 ", 1.5e-3L},
        {".7", 0.7L}, {"9.", 9.0L}, {"1.7976931348623157e308", 1.7976931348623157e308L},
        // an expression still computes in double
        {"273.15+0", static_cast<Extended>(273.15)}, {"(0.1)", static_cast<Extended>(0.1)},
    };
    for (const auto& c : cases) {
        Extended v = -12345;
        ASSERT_TRUE(Eval(c.text, v)) << c.text;
        EXPECT_EQ(v, c.expected) << c.text;
    }
    // beyond a double's range a plain number fails like any other input, and below it is 0
    Extended v = 0;
    // 1e309 lies above the largest double (about 1.797e308), so it is refused rather than read as
    // infinity.
    EXPECT_FALSE(Eval("1e309", v));
    ASSERT_TRUE(Eval("1e-400", v));
    EXPECT_EQ(v, 0);
}

TEST_P(ParserTest, RejectsWhatItCannotEvaluate) {
    const char* cases[] = {
        "", "   ", "1 2", "1 +2", "( 1)", "1+", "*2", "(1", "1)", "((1)", "()", "1..5", ".",
        "1E", "1E+", "2E", "1e5e5", "2PI", "2(3)", "(2)3", "PI(1)", "SQRT", "SQRT(", "SQRT()",
        "SQRT(4", "SQRT 4", "MAX(1)", "MAX(1,2,3)", "MIN(1;2", "FOO", "Q", "1$", "1=1",
        "1/0", "1DIV0", "1MOD0", "0^-1", "LN(0)", "LN(-1)", "SQRT(-1)", "(-8)^(1/3)",
        "9^9^9^9", "10^400", "EXP(1000)", "COSH(1000)", "1e400", "1e400-1e400", "XMODY",
        "1,5.5", "1.5,5",
    };
    for (const char* text : cases) {
        Extended v = 42;
        // Every case must fail, and the next check requires v to still hold 42, so no partial
        // result may be written.
        EXPECT_FALSE(Eval(text, v)) << text;
        EXPECT_EQ(v, 42) << "value changed by a failed evaluation of " << text;
    }
}

TEST_P(ParserTest, RndStaysWithinItsRange) {
    for (int i = 0; i < 200; ++i) {
        Extended v = -1;
        // 200 draws, each required to lie in [0, 10).
        ASSERT_TRUE(Eval("RND(10)", v));
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 10);
    }
}

TEST_P(ParserTest, DeepNestingEvaluatesUpToALimitAndFailsCleanlyBeyond) {
    const auto nested = [](int depth, const std::string& inner) {
        return std::string(depth, '(') + inner + std::string(depth, ')');
    };
    Extended v = 0;
    // 1024 nested parentheses still evaluate, while 2000 fail; the same depth guard must also stop
    // chains of function calls and of powers.
    ASSERT_TRUE(Eval(nested(1024, "1.5"), v));
    EXPECT_EQ(v, 1.5);
    EXPECT_FALSE(Eval(nested(2000, "1"), v));
    EXPECT_FALSE(Eval(nested(5000, "1"), v));
    EXPECT_FALSE(Eval(std::string(100000, '('), v));

    std::string functions;
    for (int i = 0; i < 5000; ++i) functions += "ABS(";
    functions += "1" + std::string(5000, ')');
    EXPECT_FALSE(Eval(functions, v));

    std::string powers = "1";
    for (int i = 0; i < 20000; ++i) powers += "^1";
    EXPECT_FALSE(Eval(powers, v));

    // 30000 unary minus signs are an even count, so the value is 2; the depth limit does not apply
    // to runs of signs.
    ASSERT_TRUE(Eval(std::string(30000, '-') + "2", v));
    EXPECT_EQ(v, 2);
}

TEST_P(ParserTest, LongInput) {
    std::string sum = "1";
    while (sum.size() < 1024) sum += "+1";
    Extended v = 0;
    ASSERT_TRUE(Eval(sum, v));
    // The loop stops at length 1025 ("1" plus 512 "+1"), so the sum is (1025+1)/2 = 513.
    EXPECT_EQ(v, (sum.size() + 1) / 2);

    ASSERT_TRUE(Eval("1." + std::string(1022, '0'), v));
    EXPECT_EQ(v, 1);
    // A 1024-character number equal to 1 is accepted but 1024 nines are refused, so the refusal
    // comes from the value and not the length alone.
    EXPECT_FALSE(Eval(std::string(1024, '9'), v));

    std::string longer = "1";
    while (longer.size() < 60000) longer += "+1";
    // Lengths reach 60001 and then 70001, so the input length limit lies between them.
    ASSERT_TRUE(Eval(longer, v));
    while (longer.size() < 70000) longer += "+1";
    EXPECT_FALSE(Eval(longer, v));
}

TEST_P(ParserTest, GarbageAndUnicodeFailCleanly) {
    // A fixed seed makes the 300 random kilobyte inputs the same on every run; an input that
    // happens to parse is allowed, and only failures are checked.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 300; ++round) {
        std::string garbage(1024, '\0');
        for (char& c : garbage) c = static_cast<char>(byte(random));
        Extended v = 7;
        if (!Eval(garbage, v)) {
            EXPECT_EQ(v, 7);
        }
    }
    const char* unicode[] = {"１２", "1\xC2\xA0+1", "\xE2\x88\x92" "5", "5\xC3", "\xFF\xFE", "π",
                             "2×3", "1\xE2\x80\x8B", "\xF0\x9F\x98\x80"};
    for (const char* text : unicode) {
        Extended v = 7;
        EXPECT_FALSE(Eval(text, v)) << text;
    }
    Extended v = 7;
    // Three bytes with an embedded NUL must fail, so Evaluate reads the whole view and does not
    // stop at the NUL.
    EXPECT_FALSE(parser.Evaluate(std::string_view("1\0" "2", 3), v));
}

TEST(ParserSeparatorTest, NumbersAreReadOnlyWithTheirOwnSeparator) {
    Extended v = 0;
    EXPECT_FALSE(TParser(".").Evaluate("1,5", v));
    EXPECT_FALSE(TParser(",").Evaluate("1.5", v));
    // With the comma setting "," is the decimal mark and ";" separates arguments: MAX(1.5, 2) is
    // 2.
    ASSERT_TRUE(TParser(",").Evaluate("MAX(1,5;2)", v));
    EXPECT_EQ(v, 2);
    EXPECT_FALSE(TParser(",").Evaluate("MAX(1,2)", v));
}

TEST(ParserSeparatorTest, MultiByteSeparator) {
    const TParser arabic("\xD9\xAB");  // U+066B ARABIC DECIMAL SEPARATOR
    Extended v = 0;
    ASSERT_TRUE(arabic.Evaluate("2\xD9\xAB" "5*2", v));
    EXPECT_EQ(v, 5);
    // A number may begin with the separator and still take an exponent: 0.5E1 is 5.
    ASSERT_TRUE(arabic.Evaluate("\xD9\xAB" "5E1", v));
    EXPECT_EQ(v, 5);
    // Only the first byte of the two-byte separator is present, so the number is refused.
    EXPECT_FALSE(arabic.Evaluate("2\xD9" "5", v));
    EXPECT_FALSE(arabic.Evaluate("2.5", v));
}

TEST(ParserSeparatorTest, ReadsNumbersCorrectlyRounded) {
    // in an expression to the nearest double, on their own to the nearest 80-bit value
    Extended v = 0;
    ASSERT_TRUE(TParser(",").Evaluate("0,1*1", v));
    EXPECT_EQ(v, static_cast<Extended>(0.1));
    ASSERT_TRUE(TParser(",").Evaluate("0,1", v));
    EXPECT_EQ(v, 0.1L);
    ASSERT_TRUE(TParser(".").Evaluate("2.2250738585072011e-308*1", v));
    EXPECT_EQ(v, static_cast<Extended>(2.2250738585072011e-308));
    // 9007199254740993 is 2^53+1, which no double holds; in an expression it rounds to 2^53, but
    // read alone it stays exact in 80 bits.
    ASSERT_TRUE(TParser(".").Evaluate("9007199254740993+0", v));
    EXPECT_EQ(v, 9007199254740992.0L);
    ASSERT_TRUE(TParser(".").Evaluate("9007199254740993", v));
    EXPECT_EQ(v, 9007199254740993.0L);
}

TEST(ParserSeparatorTest, EvaluateExpressionUsesTheProgramSeparator) {
    // The global is restored with EXPECT rather than ASSERT checks in between, so a failed check
    // cannot leave the comma setting behind for later tests.
    const TNumberSeparators saved = NumberSeparators;
    NumberSeparators.decimal = ",";
    Extended v = 0;
    EXPECT_TRUE(EvaluateExpression("1,25*4", v));
    EXPECT_EQ(v, 5);
    EXPECT_FALSE(EvaluateExpression("1.25*4", v));
    NumberSeparators = saved;
    EXPECT_TRUE(EvaluateExpression("1.25*4", v));
}

} // namespace

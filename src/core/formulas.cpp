#include "formulas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "numbers.h"
#include "parser.h"

namespace {

constexpr const char* kInvalidExpression = "invalid or incomplete expression";
constexpr const char* kTooLarge = "result too large";
constexpr const char* kGradeRange = "source value must be >= 0 and < 90 degrees";

constexpr Extended kDegPerRad = 57.295779513082320877L;
constexpr Extended kRadPerDeg = 0.017453292519943295769L;

enum class TInput { Empty, Invalid, Value };

// Steps shared by the evaluating functions: nothing to do, an invalid expression, or x.
TInput ReadInput(const std::string& InTxt, int32_t InLIdx, int32_t OutLIdx, Extended& x, std::string& ResultText) {
    ResultText.clear();
    if (InTxt.empty() || InLIdx < 0 || OutLIdx < 0) return TInput::Empty;
    if (!EvaluateExpression(InTxt, x)) {
        ResultText = kInvalidExpression;
        return TInput::Invalid;
    }
    return TInput::Value;
}

bool ShowResult(Extended r, std::string& ResultText) {
    if (!std::isfinite(r)) {
        ResultText = kTooLarge;
        return false;
    }
    try {
        ResultText = FormatResult(r);
    } catch (const std::exception&) {
        ResultText = kTooLarge;
        return false;
    }
    return true;
}

// The frame of the functions that go through a pivot unit. A pivot that is not finite
// (a division by zero in the input rule) is reported even when the output rule would
// turn it back into a finite number.
template <class ToPivot, class FromPivot>
bool PivotConvert(const std::string& InTxt, int32_t InLIdx, int32_t OutLIdx, std::string& ResultText,
                  ToPivot toPivot, FromPivot fromPivot) {
    Extended x = 0;
    switch (ReadInput(InTxt, InLIdx, OutLIdx, x, ResultText)) {
    case TInput::Empty: return true;
    case TInput::Invalid: return false;
    case TInput::Value: break;
    }
    const Extended p = toPivot(x);
    if (!std::isfinite(p)) {
        ResultText = kTooLarge;
        return false;
    }
    return ShowResult(fromPivot(p), ResultText);
}

// k when d degrees is a whole multiple 90k of a right angle, nothing elsewhere. Neither pi
// nor the degree factor is exact in 80 bits, so sine, cosine and tangent would leave
// artefacts such as 5E-020 for sin 180 degrees or 4E019 for tan 90 degrees. The tolerance
// takes in what a double input such as PI/2 radians brings along.
std::optional<Extended> RightAngles(Extended d) {
    const Extended k = std::nearbyint(d / 90);
    if (std::fabs(d - 90 * k) > 1e-15L * std::max<Extended>(std::fabs(d), 1)) return std::nullopt;
    return k;
}

// The trigonometric outputs at 90k degrees: exact, never -0, and no tangent at odd k.
bool RightAngleResult(int32_t OutIdx, Extended k, std::string& ResultText) {
    static constexpr int kSine[4] = {0, 1, 0, -1};
    static constexpr int kCosine[4] = {1, 0, -1, 0};
    const Extended m = std::fmod(k, 4.0L);
    const auto q = static_cast<std::size_t>(m < 0 ? m + 4 : m);
    switch (OutIdx) {
    case -2: return ShowResult(kSine[q], ResultText);
    case -3: return ShowResult(kCosine[q], ResultText);
    case -4:
        if (q % 2 == 1) {
            ResultText = kTooLarge;
            return false;
        }
        return ShowResult(0, ResultText);
    default: // percent grade: defined from 0 up to, not including, 90 degrees
        if (k != 0) {
            ResultText = kGradeRange;
            return false;
        }
        return ShowResult(0, ResultText);
    }
}

} // namespace

QUANTARA_CONVERT_FUNC(TemperatureConvert) {
    (void)ActiveCat;
    (void)InConv;
    (void)OutConv;
    Extended x = 0;
    switch (ReadInput(InTxt, InLIdx, OutLIdx, x, ResultText)) {
    case TInput::Empty: return true;
    case TInput::Invalid: return false;
    case TInput::Value: break;
    }
    Extended r = 0;
    if (InIdx == 3 && OutIdx == 4) {
        r = x * 1.8L;
    } else if (InIdx == 4 && OutIdx == 3) {
        r = x / 1.8L;
    } else {
        Extended c = 0;
        switch (InIdx) {
        case 1: c = x; break;
        case 2: c = (x - 32) * 5 / 9; break;
        case 3: c = x - 273.15L; break;
        case 4: c = (x - 491.67L) * 5 / 9; break;
        case 5: c = x * 1.25L; break;
        default: break;
        }
        switch (OutIdx) {
        case 1: r = c; break;
        case 2: r = c * 9 / 5 + 32; break;
        case 3: r = c + 273.15L; break;
        case 4: r = c * 9 / 5 + 491.67L; break;
        case 5: r = c / 1.25L; break;
        default: break;
        }
    }
    return ShowResult(r, ResultText);
}

QUANTARA_CONVERT_FUNC(TemperatureIntervalConvert) {
    (void)ActiveCat;
    (void)InConv;
    (void)OutConv;
    return PivotConvert(
        InTxt, InLIdx, OutLIdx, ResultText,
        [InIdx](Extended x) -> Extended {
            switch (InIdx) {
            case 1: case 3: return x;
            case 2: case 4: return x * 5 / 9;
            case 5: return x * 1.25L;
            default: return 0;
            }
        },
        [OutIdx](Extended p) -> Extended {
            switch (OutIdx) {
            case 1: case 3: return p;
            case 2: case 4: return p * 9 / 5;
            case 5: return p / 1.25L;
            default: return 0;
            }
        });
}

QUANTARA_CONVERT_FUNC(ThermalExpansionConvert) {
    (void)ActiveCat;
    (void)InConv;
    (void)OutConv;
    return PivotConvert(
        InTxt, InLIdx, OutLIdx, ResultText,
        [InIdx](Extended x) -> Extended {
            switch (InIdx) {
            case 1: case 3: return x;
            case 2: case 4: return x * 9 / 5;
            case 5: return x / 1.25L;
            default: return 0;
            }
        },
        [OutIdx](Extended p) -> Extended {
            switch (OutIdx) {
            case 1: case 3: return p;
            case 2: case 4: return p * 5 / 9;
            case 5: return p * 1.25L;
            default: return 0;
            }
        });
}

QUANTARA_CONVERT_FUNC(FuelEfficiencyConvert) {
    (void)ActiveCat;
    (void)InConv;
    (void)OutConv;
    // Consumption is the reciprocal of economy; zero stays zero rather than dividing by it.
    return PivotConvert(
        InTxt, InLIdx, OutLIdx, ResultText,
        [InIdx](Extended x) -> Extended {
            switch (InIdx) {
            case 1: return x;
            case 2: return x * 0.832674133L;
            case 3: return x != 0 ? 2.3521458333333L / x : 0;
            case 4: return x != 0 ? 23.521458333333L / x : 0;
            case 5: return x != 0 ? 235.21458333333L / x : 0;
            case 6: return x * 3.785411784L;
            case 7: return (x * 3.785411784L) / 1.609344L;
            default: return 0;
            }
        },
        [OutIdx](Extended p) -> Extended {
            switch (OutIdx) {
            case 1: return p;
            case 2: return p / 0.832674133L;
            case 3: return p != 0 ? 2.3521458333333L / p : 0;
            case 4: return p != 0 ? 23.521458333333L / p : 0;
            case 5: return p != 0 ? 235.21458333333L / p : 0;
            case 6: return p / 3.785411784L;
            case 7: return (p / 3.785411784L) * 1.609344L;
            default: return 0;
            }
        });
}

QUANTARA_CONVERT_FUNC(HvacEfficiencyConvert) {
    (void)ActiveCat;
    (void)InConv;
    (void)OutConv;
    return PivotConvert(
        InTxt, InLIdx, OutLIdx, ResultText,
        [InIdx](Extended x) -> Extended {
            switch (InIdx) {
            case 1: return x;
            case 2: return x / 0.2928L;
            case 3: return x != 0 ? 12 / x : 0;
            default: return 0;
            }
        },
        [OutIdx](Extended p) -> Extended {
            switch (OutIdx) {
            case 1: return p;
            case 2: return p * 0.2928L;
            case 3: return p != 0 ? 12 / p : 0;
            default: return 0;
            }
        });
}

QUANTARA_CONVERT_FUNC(HydrometerConvert) {
    (void)ActiveCat;
    (void)InConv;
    (void)OutConv;
    // -131.5 °API divides by zero; the frame reports it as "result too large".
    return PivotConvert(
        InTxt, InLIdx, OutLIdx, ResultText,
        [InIdx](Extended x) -> Extended {
            switch (InIdx) {
            case 1: return x;
            case 2: return 141.5L / (x + 131.5L);
            default: return 0;
            }
        },
        [OutIdx](Extended p) -> Extended {
            switch (OutIdx) {
            case 1: return p;
            case 2: return p != 0 ? 141.5L / p - 131.5L : 0;
            default: return 0;
            }
        });
}

QUANTARA_CONVERT_FUNC(AngleConvert) {
    (void)ActiveCat;
    Extended x = 0;
    switch (ReadInput(InTxt, InLIdx, OutLIdx, x, ResultText)) {
    case TInput::Empty: return true;
    case TInput::Invalid: return false;
    case TInput::Value: break;
    }

    Extended d = 0;
    switch (InIdx) {
    case -4: d = std::atan(x) * kDegPerRad; break;
    case -3: d = std::acos(x) * kDegPerRad; break;
    case -2: d = std::asin(x) * kDegPerRad; break;
    case -1:
        if (x < 0 || x > 100) {
            ResultText = "source value must be >= 0 and <= 100 percent";
            return false;
        }
        d = std::atan(x / 100) * kDegPerRad;
        break;
    default: d = x / InConv; break;
    }
    // An arcsine or arccosine outside -1..1, or a zero factor.
    if (!std::isfinite(d)) {
        ResultText = kTooLarge;
        return false;
    }

    // Whole turns come off exactly before the conversion to radians: the sine of a whole
    // number of turns is then exactly 0, and C libraries whose own argument reduction is less
    // exact (MinGW's x87 one) give the same results as glibc.
    const Extended e = std::fmod(d, 360.0L) * kRadPerDeg;
    Extended r = 0;
    if (OutIdx >= -4 && OutIdx <= -1)
        if (const std::optional<Extended> k = RightAngles(d)) return RightAngleResult(OutIdx, *k, ResultText);
    switch (OutIdx) {
    case -4: r = std::tan(e); break;
    case -3: r = std::cos(e); break;
    case -2: r = std::sin(e); break;
    case -1:
        if (d < 0 || d >= 90) {
            ResultText = kGradeRange;
            return false;
        }
        r = std::tan(e) * 100;
        break;
    default: r = d * OutConv; break;
    }
    return ShowResult(r, ResultText);
}

QUANTARA_CONVERT_FUNC(FractionConvert) {
    (void)ActiveCat;
    (void)InLIdx;
    (void)InConv;
    (void)OutConv;
    (void)InIdx;
    ResultText.clear();
    if (InTxt.empty() || OutLIdx < 0) return true;

    Extended x = 0;
    if (!EvaluateExpression(InTxt, x)) {
        ResultText = kInvalidExpression;
        return false;
    }

    // 2^63 itself does not fit; every value from there up (and below -2^63) is refused.
    constexpr Extended kTwo63 = 9223372036854775808.0L;
    if (!(x >= -kTwo63 && x < kTwo63)) {
        ResultText = kTooLarge;
        return false;
    }
    const auto whole = static_cast<int64_t>(x);
    if (static_cast<Extended>(whole) == x) {
        ResultText = std::to_string(whole);
        return true;
    }

    try {
        switch (OutIdx) {
        case 1: ResultText = FractionText(false, x); break;
        case 2: ResultText = FractionText(true, x); break;
        case 3: ResultText = FormatResult(x); break;
        default: break;
        }
    } catch (const std::exception&) {
        ResultText = FormatGeneral(x, NumberSeparators.decimal);
        return false;
    }
    return true;
}

namespace {

constexpr const char* kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

int DigitValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'A' && ch <= 'Z') return ch - 'A' + 10;
    return -1;
}

int RomanRank(char ch) {
    switch (ch) {
    case 'I': return 0;
    case 'V': return 1;
    case 'X': return 2;
    case 'L': return 3;
    case 'C': return 4;
    case 'D': return 5;
    case 'M': return 6;
    default: return -1;
    }
}

int64_t RomanValue(char ch) {
    static constexpr int64_t values[] = {1, 5, 10, 50, 100, 500, 1000};
    const int r = RomanRank(ch);
    return r < 0 ? 0 : values[r];
}

std::string InvalidBaseText(int base) {
    switch (base) {
    case 2: return "invalid binary number";
    case 8: return "invalid octal number";
    case 10: return "invalid decimal number";
    case 16: return "invalid hexadecimal number";
    case RomanBase: return "invalid Roman numeral";
    default: return "invalid base-" + std::to_string(base) + " number";
    }
}

bool ValidBase(int base) { return base == RomanBase || (base >= 2 && base <= 36); }

// The base of a unit code of "Numbers", or -1 for a code without one.
int BaseOfCode(int32_t code) {
    switch (code) {
    case 1: return 2;
    case 2: return 8;
    case 3: return 10;
    case 4: return 16;
    case 5: return RomanBase;
    default: return code >= 6 && code <= 40 ? code - 4 : -1;
    }
}

// The error text names the unit, not just its base: "base- 2" is not "binary".
std::string InvalidCodeText(int32_t code) {
    if (code >= 1 && code <= 5) return InvalidBaseText(BaseOfCode(code));
    return "invalid base-" + std::to_string(code - 4) + " number";
}

bool AllowedDigit(char ch, int base) {
    if (base == RomanBase) return RomanRank(ch) >= 0;
    const int v = DigitValue(ch);
    return v >= 0 && v < base;
}

} // namespace

bool ConvertBase(const std::string& s, int inBase, int outBase, std::string& ResultText) {
    ResultText.clear();
    if (!ValidBase(inBase) || !ValidBase(outBase)) return true;
    int64_t n = 0;

    if (inBase == RomanBase) {
        // Right to left; a numeral followed by a higher one is subtracted from it. The text
        // need not be a well-formed numeral.
        for (std::ptrdiff_t i = static_cast<std::ptrdiff_t>(s.size()) - 1; i >= 0;) {
            const char cur = s[static_cast<std::size_t>(i)];
            int64_t add = RomanValue(cur);
            std::ptrdiff_t step = 1;
            if (i >= 1) {
                const char prev = s[static_cast<std::size_t>(i - 1)];
                if (RomanRank(prev) < RomanRank(cur)) {
                    add -= RomanValue(prev);
                    step = 2;
                }
            }
            if (__builtin_add_overflow(n, add, &n)) {
                ResultText = kTooLarge;
                return false;
            }
            i -= step;
        }
    } else {
        // Horner's scheme: an intermediate value overflows exactly when the final one does,
        // and leading zeros never overflow.
        for (const char ch : s) {
            const int d = DigitValue(ch);
            if (d < 0 || d >= inBase) {
                ResultText = InvalidBaseText(inBase);
                return false;
            }
            if (__builtin_mul_overflow(n, static_cast<int64_t>(inBase), &n) || __builtin_add_overflow(n, d, &n)) {
                ResultText = kTooLarge;
                return false;
            }
        }
    }

    if (outBase == RomanBase) {
        if (n > 999999) {
            ResultText = kTooLarge;
            return true;
        }
        static constexpr struct { int64_t value; const char* text; } numerals[] = {
            {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
            {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
        for (const auto& numeral : numerals)
            while (n >= numeral.value) {
                ResultText += numeral.text;
                n -= numeral.value;
            }
        return true;
    }

    std::string digits;
    do {
        digits.insert(digits.begin(), kDigits[n % outBase]);
        n /= outBase;
    } while (n != 0);
    ResultText = std::move(digits);
    return true;
}

QUANTARA_CONVERT_FUNC(NumberBaseConvert) {
    (void)ActiveCat;
    (void)InConv;
    (void)OutConv;
    ResultText.clear();
    if (InTxt.empty() || InLIdx < 0 || OutLIdx < 0) return true;

    const int inBase = BaseOfCode(InIdx);
    const int outBase = BaseOfCode(OutIdx);
    if (inBase < 0 || outBase < 0) return true;

    const std::string s = AsciiUpper(InTxt);
    for (const char ch : s)
        if (!AllowedDigit(ch, inBase)) {
            ResultText = InvalidCodeText(InIdx);
            return false;
        }
    return ConvertBase(s, inBase, outBase, ResultText);
}

#include "numbers.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "config.h"

TNumberSeparators NumberSeparators;
std::optional<TResultFormat> ResultFormatOverride;

namespace {

// Every format starts from the value rounded to this many significant digits and rounds
// that digit string again, halves away from zero: this is how the platform whose output
// the formats reproduce writes numbers (2.5 with no decimals is 3, not 2).
constexpr int kSignificant = 18;

// A finite value as d[0].d[1]d[2]... x 10^exp, digits as characters.
struct Digits {
    char d[kSignificant + 1];
    int count = 0;
    int exp = 0;
    bool negative = false;
    bool zero = false;
};

void SetZero(Digits& x) {
    x.d[0] = '0';
    x.count = 1;
    x.exp = 0;
    x.zero = true;
}

// Powers of ten up to 10^27 are exact in 80 bits (5^27 < 2^63).
constexpr int kMaxExactPow10 = 27;
struct Pow10Table {
    Extended p[kMaxExactPow10 + 1];
    constexpr Pow10Table() : p() {
        Extended t = 1;
        for (int i = 0; i <= kMaxExactPow10; ++i, t *= 10) p[i] = t;
    }
};
constexpr Pow10Table kPow10;

// The 18 correctly rounded significant digits of a > 0 without printf, for the common
// range. Scaling by an exact power of ten rounds once, so the scaled value is off by at most
// 1/32 (it stays below 2^60); unless its fraction lies that close to a half, rounding it to
// the nearest integer gives the correctly rounded digits. Returns false when it cannot tell.
bool FastDigits(Extended a, Digits& x) {
    int e2 = 0;
    std::frexp(a, &e2);
    // An estimate of the decimal exponent: (e2 - 1) * log10(2), floored, in integers. When it
    // is off, the scaled value falls outside [10^17, 10^18) and the exact path takes over.
    // Integer arithmetic and lrint keep the x87 rounding mode untouched: switching it for
    // floor() or a truncating cast costs more than the rest of the formatting.
    int e10 = ((e2 - 1) * 78913) >> 18;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int k = kSignificant - 1 - e10;
        if (k > kMaxExactPow10 || k < -kMaxExactPow10) return false;
        const Extended y = k >= 0 ? a * kPow10.p[k] : a / kPow10.p[-k];
        if (y >= 1e18L) {
            ++e10;
            continue;
        }
        if (y < 1e17L) return false;
        const long long nearest = std::llrint(y);
        if (std::fabs(std::fabs(y - static_cast<Extended>(nearest)) - 0.5L) < 0.0625L) return false;
        auto n = static_cast<uint64_t>(nearest);
        if (n == 1000000000000000000ull) {
            n /= 10;
            ++e10;
        }
        for (int i = kSignificant - 1; i >= 0; --i) {
            x.d[i] = static_cast<char>('0' + n % 10);
            n /= 10;
        }
        x.count = kSignificant;
        x.exp = e10;
        return true;
    }
    return false;
}

Digits Decompose(Extended v) {
    Digits x;
    x.negative = std::signbit(v);
    if (v == 0) {
        SetZero(x);
        return x;
    }
    if (FastDigits(std::fabs(v), x)) return x;
    // glibc prints the exact binary value correctly rounded; only the ASCII digits and the
    // exponent are taken from it, so the locale's decimal point does not matter.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*Le", kSignificant - 1, v);
    const char* p = buf;
    while (*p && *p != 'e') {
        if (*p >= '0' && *p <= '9' && x.count < kSignificant) x.d[x.count++] = *p;
        ++p;
    }
    if (*p == 'e') x.exp = std::atoi(p + 1);
    return x;
}

// Keeps `keep` significant digits, rounding halves away from zero. keep may be 0 or less:
// the value then rounds to zero or to one unit of the digit just above its first one.
void RoundTo(Digits& x, int keep) {
    if (x.zero || keep >= x.count) return;
    if (keep < 0) {
        SetZero(x);
        return;
    }
    const bool up = x.d[keep] >= '5';
    if (keep == 0) {
        if (!up) {
            SetZero(x);
            return;
        }
        x.d[0] = '1';
        x.count = 1;
        x.exp += 1;
        return;
    }
    x.count = keep;
    if (!up) return;
    int i = keep - 1;
    while (i >= 0 && x.d[i] == '9') x.d[i--] = '0';
    if (i >= 0) {
        ++x.d[i];
    } else {
        x.d[0] = '1';
        for (int k = 1; k < keep; ++k) x.d[k] = '0';
        x.exp += 1;
    }
}

void DropTrailingZeros(Digits& x) {
    while (x.count > 1 && x.d[x.count - 1] == '0') --x.count;
}

bool AllZero(const Digits& x) {
    for (int i = 0; i < x.count; ++i)
        if (x.d[i] != '0') return false;
    return true;
}

char DigitAt(const Digits& x, int index) {
    return (index >= 0 && index < x.count) ? x.d[index] : '0';
}

void AppendSign(std::string& out, const Digits& x) {
    if (x.negative && !x.zero && !AllZero(x)) out.push_back('-');
}

void AppendExponent(std::string& out, int exp, bool plusSign) {
    if (exp < 0) out.push_back('-');
    else if (plusSign) out.push_back('+');
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", exp < 0 ? -exp : exp);
    out += buf;
}

// d[.ddd] with `decimals` digits after the separator.
void AppendFixed(std::string& out, const Digits& x, int decimals, const std::string& decimal,
                 const std::string* thousands) {
    AppendSign(out, x);
    if (x.zero || x.exp < 0) {
        out.push_back('0');
    } else {
        const int intDigits = x.exp + 1;
        for (int i = 0; i < intDigits; ++i) {
            if (thousands && i > 0 && (intDigits - i) % 3 == 0) out += *thousands;
            out.push_back(DigitAt(x, i));
        }
    }
    if (decimals <= 0) return;
    out += decimal;
    for (int i = 1; i <= decimals; ++i) out.push_back(x.zero ? '0' : DigitAt(x, x.exp + i));
}

void AppendScientific(std::string& out, const Digits& x, const std::string& decimal, bool plusSign) {
    AppendSign(out, x);
    out.push_back(x.d[0]);
    if (x.count > 1) {
        out += decimal;
        out.append(x.d + 1, x.d + x.count);
    }
    out.push_back('E');
    AppendExponent(out, x.exp, plusSign);
}

// The "%g" family: `precision` significant digits, fixed between 1E-4 and 10^precision.
std::string General(Extended v, int precision, const std::string& decimal) {
    Digits x = Decompose(v);
    if (x.zero) return "0";
    RoundTo(x, precision);
    DropTrailingZeros(x);
    std::string out;
    if (x.exp < -4 || x.exp >= precision) {
        AppendScientific(out, x, decimal, false);
    } else {
        const int decimals = x.count - 1 - x.exp;
        AppendFixed(out, x, decimals > 0 ? decimals : 0, decimal, nullptr);
    }
    return out;
}

std::string Scientific(Extended v, int decimals, const std::string& decimal) {
    const int precision = decimals < 2 ? 2 : (decimals > kSignificant ? kSignificant : decimals);
    Digits x = Decompose(v);
    if (x.zero) {
        x.count = precision;
        for (int i = 0; i < precision; ++i) x.d[i] = '0';
    } else {
        RoundTo(x, precision);
    }
    std::string out;
    AppendScientific(out, x, decimal, true);
    return out;
}

std::string Fixed(Extended v, int decimals, const TNumberSeparators& seps, bool grouped) {
    // The digits before the separator come from the 18-digit value, so beyond 10^18 the
    // fixed form would invent digits; the general form shows what is known instead.
    if (std::fabs(v) >= 1e18L) return General(v, kSignificant, seps.decimal);
    if (decimals < 0) decimals = 0;
    if (decimals > kSignificant) decimals = kSignificant;
    Digits x = Decompose(v);
    if (!x.zero) RoundTo(x, x.exp + 1 + decimals);
    std::string out;
    AppendFixed(out, x, decimals, seps.decimal, grouped ? &seps.thousands : nullptr);
    return out;
}

void RequireFinite(Extended v) {
    if (!std::isfinite(v)) throw ENumberError("result too large");
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::string FormatValue(Extended v, int viewType, int decimals, const TNumberSeparators& seps) {
    RequireFinite(v);
    switch (viewType) {
    case 2: return Scientific(v, decimals, seps.decimal);
    case 3: return Fixed(v, decimals, seps, false);
    case 4: return Fixed(v, decimals, seps, true);
    default: return General(v, 10, seps.decimal);
    }
}

std::string FormatResult(Extended v) {
    if (ResultFormatOverride)
        return FormatValue(v, ResultFormatOverride->ViewType, ResultFormatOverride->Decimals, NumberSeparators);
    // Without a settings record the defaults apply.
    const int viewType = Config ? Config->ViewType : 1;
    const int decimals = Config ? Config->Decimals : 4;
    return FormatValue(v, viewType, decimals, NumberSeparators);
}

std::string FormatGeneral(Extended v, const std::string& decimal) {
    RequireFinite(v);
    return General(v, 10, decimal);
}

std::string FactorToText(Extended v, const std::string& decimal) {
    RequireFinite(v);
    return General(v, 15, decimal);
}

Extended TextToFactor(std::string_view text, const std::string& decimal) {
    std::size_t first = 0, last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    const std::string_view s = text.substr(first, last - first);

    std::string normal;
    normal.reserve(s.size());
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) normal.push_back(s[i++]);
    int digits = 0;
    while (i < s.size() && IsDigit(s[i])) { normal.push_back(s[i++]); ++digits; }
    if (!decimal.empty() && s.substr(i, decimal.size()) == decimal) {
        normal.push_back('.');
        i += decimal.size();
        while (i < s.size() && IsDigit(s[i])) { normal.push_back(s[i++]); ++digits; }
    }
    if (digits == 0) throw ENumberError("'" + std::string(text) + "' is not a valid number");
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        normal.push_back('E');
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) normal.push_back(s[i++]);
        int expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) { normal.push_back(s[i++]); ++expDigits; }
        if (expDigits == 0) throw ENumberError("'" + std::string(text) + "' is not a valid number");
    }
    if (i != s.size()) throw ENumberError("'" + std::string(text) + "' is not a valid number");

    const Extended v = std::strtold(InCLibraryLocale(normal).c_str(), nullptr);
    if (!std::isfinite(v)) throw ENumberError("'" + std::string(text) + "' is out of range");
    return v;
}

std::string InCLibraryLocale(std::string_view text) {
    const char* point = std::localeconv()->decimal_point;
    if (point == nullptr || (point[0] == '.' && point[1] == '\0')) return std::string(text);
    return ReplaceChar(text, ".", point);
}

std::string ReplaceChar(std::string_view text, std::string_view c1, std::string_view c2) {
    if (c1.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (;;) {
        const std::size_t hit = text.find(c1, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        out.append(c2);
        pos = hit + c1.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::string StripThousands(std::string_view text, std::string_view thousands) {
    return ReplaceChar(text, thousands, {});
}

std::string FractionText(bool mixed, Extended v) {
    // The partial quotients of the continued fraction, first to last.
    int32_t quotients[30];
    int steps = 0;
    Extended y = v;
    for (;;) {
        if (steps + 1 > 30) throw EDecimalTooPrecise();
        const Extended r = 1 / y;
        // A quotient beyond 32 bits cannot be written as a fraction of 32-bit terms.
        if (!(r > -2147483649.0L && r < 2147483648.0L)) throw EDecimalTooPrecise();
        const int32_t n = static_cast<int32_t>(r);
        quotients[steps++] = n;
        const Extended f = r - n;
        if (f > -0.0001L && f < 0.0001L) break;
        y = f;
    }

    int64_t a = 1, b = 0;
    for (int i = steps - 1; i >= 0; --i) {
        b += a * quotients[i];
        // A term that no longer fits 32 bits would wrap into a wrong fraction.
        if (b < INT32_MIN || b > INT32_MAX) throw EDecimalTooPrecise();
        std::swap(a, b);
    }

    const bool negative = (a < 0) != (b < 0);
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    // A zero denominator is left when the value is too large for any fraction to differ
    // from a whole number (1/v below the stopping bound on the first step).
    if (a == 0) throw EDecimalTooPrecise();
    const int64_t q = b / a;
    const int64_t rest = b % a;
    std::string out;
    if (negative) out.push_back('-');
    if (mixed && q > 0) {
        out += std::to_string(q);
        if (rest == 0) return out;
        out.push_back('+');
        out += std::to_string(rest);
    } else {
        out += std::to_string(b);
    }
    out.push_back('/');
    out += std::to_string(a);
    return out;
}

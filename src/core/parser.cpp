#include "parser.h"

#include <charconv>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "numbers.h"

namespace {

// Longer input than this is refused outright: the input field holds 1024 characters, and a
// pasted or scripted expression beyond this is not worth the time.
constexpr std::size_t kMaxLength = 65536;
// Nesting of parentheses, function arguments and power chains; each level costs a few
// stack frames, so this keeps even a debug build far away from the end of the stack.
constexpr int kMaxDepth = 1500;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsLetter(char c) { return (Upper(c) >= 'A' && Upper(c) <= 'Z'); }

enum class Name {
    None, Pi, Tan, Sin, Cos, Sinh, Cosh, Arctan, Exp, Ln, Sqrt, Abs, Heav, Sign, Zero, Ph, Rnd,
    Max, Min, VarA, VarB, VarC, VarD, VarE, VarX, VarY, VarT
};

struct NameEntry {
    const char* text;
    Name name;
};

// Longer names first where one is the start of another (COSH before COS, EXP before E), so
// that the longest match wins: this lets a name run straight into DIV or MOD, as in XMODY.
constexpr NameEntry kNames[] = {
    {"ARCTAN", Name::Arctan}, {"COSH", Name::Cosh}, {"SINH", Name::Sinh}, {"SQRT", Name::Sqrt},
    {"HEAV", Name::Heav},     {"SIGN", Name::Sign}, {"ZERO", Name::Zero}, {"TAN", Name::Tan},
    {"SIN", Name::Sin},       {"COS", Name::Cos},   {"EXP", Name::Exp},   {"ABS", Name::Abs},
    {"RND", Name::Rnd},       {"MAX", Name::Max},   {"MIN", Name::Min},   {"LN", Name::Ln},
    {"PI", Name::Pi},         {"PH", Name::Ph},     {"A", Name::VarA},    {"B", Name::VarB},
    {"C", Name::VarC},        {"D", Name::VarD},    {"E", Name::VarE},    {"X", Name::VarX},
    {"Y", Name::VarY},        {"T", Name::VarT},
};

// A uniform number in [0, 1) for RND; a private generator keeps the evaluator free of
// shared state that another caller could disturb.
double NextRandom() {
    static thread_local uint64_t state =
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        0x9E3779B97F4A7C15ull;
    state += 0x9E3779B97F4A7C15ull;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    return static_cast<double>(z >> 11) * 0x1.0p-53;
}

class Evaluator {
public:
    Evaluator(std::string_view text, std::string_view decimal)
        : s_(text), decimal_(decimal), argSeparator_(decimal == "," ? ';' : ',') {}

    bool Run(double& result) {
        if (!Expr(result)) return false;
        return pos_ == s_.size();
    }

private:
    std::string_view s_;
    std::string_view decimal_;
    char argSeparator_;
    std::size_t pos_ = 0;
    int depth_ = 0;

    bool AtEnd() const { return pos_ >= s_.size(); }
    char Peek() const { return AtEnd() ? '\0' : s_[pos_]; }

    bool Keyword(const char* word) const {
        const std::size_t n = std::strlen(word);
        if (s_.size() - pos_ < n) return false;
        for (std::size_t i = 0; i < n; ++i)
            if (Upper(s_[pos_ + i]) != word[i]) return false;
        return true;
    }

    bool AtDecimal() const {
        return !decimal_.empty() && s_.substr(pos_, decimal_.size()) == decimal_;
    }

    static bool Finite(double v) { return std::isfinite(v); }

    bool Enter() { return ++depth_ <= kMaxDepth; }
    void Leave() { --depth_; }

    // sum := product { ("+" | "-") product }
    bool Expr(double& v) {
        if (!Enter()) return false;
        bool ok = Term(v);
        while (ok && (Peek() == '+' || Peek() == '-')) {
            const char op = s_[pos_++];
            double r;
            if (!Term(r)) { ok = false; break; }
            v = op == '+' ? v + r : v - r;
            ok = Finite(v);
        }
        Leave();
        return ok;
    }

    // product := signed { ("*" | "/" | "DIV" | "MOD") signed }
    bool Term(double& v) {
        if (!Signed(v)) return false;
        for (;;) {
            int op;
            if (Peek() == '*') { op = 0; pos_ += 1; }
            else if (Peek() == '/') { op = 1; pos_ += 1; }
            else if (Keyword("DIV")) { op = 2; pos_ += 3; }
            else if (Keyword("MOD")) { op = 3; pos_ += 3; }
            else return true;
            double r;
            if (!Signed(r)) return false;
            switch (op) {
            case 0: v = v * r; break;
            case 1:
                if (r == 0) return false;
                v = v / r;
                break;
            case 2:
                if (r == 0) return false;
                v = std::trunc(v / r);
                break;
            default:
                if (r == 0) return false;
                v = std::fmod(v, r);
                break;
            }
            if (!Finite(v)) return false;
        }
    }

    // signed := { "+" | "-" } power. The sign applies to the whole power, so -2^2 is -4.
    bool Signed(double& v) {
        bool negative = false;
        while (Peek() == '+' || Peek() == '-') {
            if (s_[pos_] == '-') negative = !negative;
            ++pos_;
        }
        if (!Power(v)) return false;
        if (negative) v = -v;
        return true;
    }

    // power := primary [ "^" signed ]; the recursion makes 2^3^2 mean 2^(3^2).
    bool Power(double& v) {
        if (!Primary(v)) return false;
        if (Peek() != '^') return true;
        ++pos_;
        if (!Enter()) return false;
        double exponent;
        const bool ok = Signed(exponent);
        Leave();
        if (!ok) return false;
        v = std::pow(v, exponent);
        return Finite(v);
    }

    bool Primary(double& v) {
        const char c = Peek();
        if (c == '(') {
            ++pos_;
            if (!Expr(v) || Peek() != ')') return false;
            ++pos_;
            return true;
        }
        if (IsDigit(c) || AtDecimal()) return Number(v);
        if (IsLetter(c)) return NamedValue(v);
        return false;
    }

    // digits [ sep digits ] [ ("E" | "e") [ "+" | "-" ] digits ], with ".5" and "5." allowed.
    bool Number(double& v) {
        const std::size_t start = pos_;
        std::size_t mantissaDigits = 0;
        while (IsDigit(Peek())) { ++pos_; ++mantissaDigits; }
        std::size_t sepAt = std::string_view::npos;
        if (AtDecimal()) {
            sepAt = pos_;
            pos_ += decimal_.size();
            while (IsDigit(Peek())) { ++pos_; ++mantissaDigits; }
        }
        if (mantissaDigits == 0) return false;
        if (Peek() == 'E' || Peek() == 'e') {
            std::size_t p = pos_ + 1;
            if (p < s_.size() && (s_[p] == '+' || s_[p] == '-')) ++p;
            if (p < s_.size() && IsDigit(s_[p])) {
                while (p < s_.size() && IsDigit(s_[p])) ++p;
                pos_ = p;
            }
            // Otherwise the E is not part of the number; what follows decides (2E is an error).
        }
        const std::string_view text = s_.substr(start, pos_ - start);
        if (sepAt == std::string_view::npos || decimal_ == ".")
            return Convert(text, v);
        std::string normal;
        normal.reserve(text.size());
        normal.append(text.substr(0, sepAt - start));
        normal.push_back('.');
        normal.append(text.substr(sepAt - start + decimal_.size()));
        return Convert(normal, v);
    }

    // Correctly rounded and independent of the process locale.
    static bool Convert(std::string_view text, double& v) {
        double d = 0;
        const auto r = std::from_chars(text.data(), text.data() + text.size(), d);
        if (r.ptr != text.data() + text.size()) return false;
        if (r.ec == std::errc()) {
            v = d;
            return Finite(v);
        }
        if (r.ec != std::errc::result_out_of_range) return false;
        // Out of range is either an overflow (a failure) or an underflow to zero.
        d = std::strtod(InCLibraryLocale(text).c_str(), nullptr);
        if (!Finite(d)) return false;
        v = d;
        return true;
    }

    Name MatchName() {
        for (const NameEntry& e : kNames) {
            if (Keyword(e.text)) {
                pos_ += std::strlen(e.text);
                return e.name;
            }
        }
        return Name::None;
    }

    bool NamedValue(double& v) {
        const Name name = MatchName();
        switch (name) {
        case Name::None: return false;
        case Name::Pi: v = 3.14159265358979323846; return true;
        case Name::VarA: case Name::VarB: case Name::VarC: case Name::VarD: case Name::VarE:
        case Name::VarX: case Name::VarY: case Name::VarT:
            v = 0;
            return true;
        default: break;
        }
        if (Peek() != '(') return false;
        ++pos_;
        double x;
        if (!Expr(x)) return false;
        if (name == Name::Max || name == Name::Min) {
            if (Peek() != argSeparator_) return false;
            ++pos_;
            double y;
            if (!Expr(y)) return false;
            if (Peek() != ')') return false;
            ++pos_;
            v = name == Name::Max ? (x > y ? x : y) : (x < y ? x : y);
            return true;
        }
        if (Peek() != ')') return false;
        ++pos_;
        switch (name) {
        case Name::Tan: v = std::tan(x); break;
        case Name::Sin: v = std::sin(x); break;
        case Name::Cos: v = std::cos(x); break;
        case Name::Sinh: v = std::sinh(x); break;
        case Name::Cosh: v = std::cosh(x); break;
        case Name::Arctan: v = std::atan(x); break;
        case Name::Exp: v = std::exp(x); break;
        case Name::Ln:
            if (!(x > 0)) return false;
            v = std::log(x);
            break;
        case Name::Sqrt:
            if (x < 0) return false;
            v = std::sqrt(x);
            break;
        case Name::Abs: v = std::fabs(x); break;
        case Name::Heav: v = x < 0 ? 0 : 1; break;
        case Name::Sign: v = x < 0 ? -1 : (x > 0 ? 1 : 0); break;
        case Name::Zero: v = x == 0 ? 1 : 0; break;
        // The phase of x in whole turns: its fractional part x - floor(x), always in [0, 1).
        case Name::Ph: v = x - std::floor(x); break;
        case Name::Rnd: v = NextRandom() * x; break;
        default: return false;
        }
        return Finite(v);
    }
};

// A number typed as it stands ("273.15", "-1,5E3") read straight into 80 bits, so that it
// keeps every digit a double would lose: 273.15 kelvin is then exactly 0 Celsius. Anything
// else, or a number a double cannot hold, goes to the evaluator.
bool PlainNumber(std::string_view text, std::string_view decimal, Extended& value) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
    std::string normal;
    std::size_t digits = 0;
    while (pos < text.size() && IsDigit(text[pos])) { normal.push_back(text[pos++]); ++digits; }
    if (!decimal.empty() && text.substr(pos, decimal.size()) == decimal) {
        pos += decimal.size();
        normal.push_back('.');
        while (pos < text.size() && IsDigit(text[pos])) { normal.push_back(text[pos++]); ++digits; }
    }
    if (digits == 0) return false;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        normal.push_back('E');
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) normal.push_back(text[pos++]);
        std::size_t exponentDigits = 0;
        while (pos < text.size() && IsDigit(text[pos])) { normal.push_back(text[pos++]); ++exponentDigits; }
        if (exponentDigits == 0) return false;
    }
    if (pos != text.size()) return false;
    const Extended v = std::strtold(InCLibraryLocale(normal).c_str(), nullptr);
    // The evaluator's range stays the range of the whole input: what a double cannot hold
    // fails there, as it always has.
    if (!std::isfinite(v) || std::fabs(v) > static_cast<Extended>(std::numeric_limits<double>::max()) ||
        (v != 0 && std::fabs(v) < static_cast<Extended>(std::numeric_limits<double>::denorm_min())))
        return false;
    value = negative ? -v : v;
    return true;
}

bool EvaluateWith(std::string_view text, std::string_view decimal, Extended& value) noexcept {
    if (text.size() > kMaxLength) return false;
    std::size_t first = 0, last = text.size();
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    if (first == last) return false;
    try {
        if (PlainNumber(text.substr(first, last - first), decimal, value)) return true;
        Evaluator ev(text.substr(first, last - first), decimal);
        double result = 0;
        if (!ev.Run(result) || !std::isfinite(result)) return false;
        value = static_cast<Extended>(result);
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

bool TParser::Evaluate(std::string_view text, Extended& value) const noexcept {
    return EvaluateWith(text, decimal_, value);
}

bool EvaluateExpression(std::string_view text, Extended& value) noexcept {
    return EvaluateWith(text, NumberSeparators.decimal, value);
}

// eval, format and fraction: the number services of the core on the command line.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli.h"
#include "names.h"
#include "numbers.h"
#include "parser.h"

namespace cli {
namespace {

struct Parsed {
    std::vector<std::string> values;
    std::optional<std::string> decimal;
    std::optional<std::string> thousands;
    bool mixed = false;
};

// Which options a command takes.
struct Accepts {
    bool decimal = false;
    bool thousands = false;
    bool mixed = false;
};

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// A negative number or an expression such as -5+2 is a value, not an option.
bool LooksLikeValue(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-' && (IsAsciiDigit(arg[1]) || arg[1] == '.');
}

// Length of the one well-formed UTF-8 character that makes up s, or 0; control characters
// do not count.
std::size_t SingleCharacter(std::string_view s) {
    char32_t cp = 0;
    const std::size_t len = Utf8Sequence(s, 0, cp);
    if (len == 0 || len != s.size()) return 0;
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0)) return 0;
    return len;
}

bool ValidThousands(const std::string& s) {
    return SingleCharacter(s) != 0 && !IsAsciiDigit(s[0]);
}

// The decimal separator is also read by the evaluator, so it must not look like any other
// part of an expression.
bool ValidDecimal(const std::string& s) {
    if (SingleCharacter(s) == 0) return false;
    if (s.size() > 1) return true;
    const char c = s[0];
    if (IsAsciiDigit(c) || c == ' ' || c == '\t') return false;
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return false;
    return std::string_view("+-*/^()").find(c) == std::string_view::npos;
}

bool ParseArgs(const std::vector<std::string>& args, Accepts accepts, Parsed& out) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (optionsEnded || a.empty() || a[0] != '-' || a == "-" || LooksLikeValue(a)) {
            out.values.push_back(a);
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "--decimal-separator" && accepts.decimal) {
            if (++i >= args.size() || out.decimal || !ValidDecimal(args[i])) return false;
            out.decimal = args[i];
        } else if (a == "--thousands-separator" && accepts.thousands) {
            if (++i >= args.size() || out.thousands || !ValidThousands(args[i])) return false;
            out.thousands = args[i];
        } else if (a == "--mixed" && accepts.mixed) {
            out.mixed = true;
        } else {
            return false;
        }
    }
    return true;
}

void PrintLine(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fputc('\n', stdout);
}

// A decimal literal written with a full stop, whatever separators the output uses.
bool ReadValue(const std::string& text, Extended& v) {
    try {
        v = TextToFactor(text, ".");
        return true;
    } catch (const ENumberError&) {
        return false;
    }
}

} // namespace

int Eval(const std::vector<std::string>& args) {
    Parsed p;
    if (!ParseArgs(args, {.decimal = true}, p) || p.values.size() != 1) return Usage();
    const TParser parser(p.decimal.value_or("."));
    Extended v = 0;
    if (!parser.Evaluate(p.values[0], v)) {
        PrintLine("invalid or incomplete expression");
        return 1;
    }
    // The value is written for programs to read: always with the full stop, whatever
    // separator the expression was written with.
    PrintLine(FormatGeneral(v, "."));
    return 0;
}

int Format(const std::vector<std::string>& args) {
    Parsed p;
    if (!ParseArgs(args, {.decimal = true, .thousands = true}, p) || p.values.size() != 3)
        return Usage();
    TNumberSeparators seps;
    if (p.decimal) seps.decimal = *p.decimal;
    if (p.thousands) seps.thousands = *p.thousands;
    // A comma as the decimal separator leaves the full stop to group thousands, as the
    // regional settings that use it do.
    else if (seps.decimal == ",") seps.thousands = std::string(1, '.');
    if (seps.decimal == seps.thousands) return Usage();

    const std::string& view = p.values[0];
    const std::string& decimals = p.values[1];
    if (view != "g" && view != "G" && !(view.size() == 1 && view[0] >= '1' && view[0] <= '4'))
        return Usage();
    if (decimals.size() != 1 || !IsAsciiDigit(decimals[0])) return Usage();
    Extended v;
    if (!ReadValue(p.values[2], v)) return Usage();

    if (view == "g" || view == "G")
        PrintLine(FactorToText(v, seps.decimal));
    else
        PrintLine(FormatValue(v, view[0] - '0', decimals[0] - '0', seps));
    return 0;
}

int Fraction(const std::vector<std::string>& args) {
    Parsed p;
    if (!ParseArgs(args, {.mixed = true}, p) || p.values.size() != 1) return Usage();
    Extended v;
    if (!ReadValue(p.values[0], v)) return Usage();

    if (v == std::trunc(v)) {
        if (!(v >= -9223372036854775808.0L && v < 9223372036854775808.0L)) {
            PrintLine("result too large");
            return 1;
        }
        PrintLine(std::to_string(static_cast<long long>(v)));
        return 0;
    }
    try {
        PrintLine(FractionText(p.mixed, v));
        return 0;
    } catch (const EDecimalTooPrecise&) {
        PrintLine("decimal too precise");
        return 1;
    }
}

} // namespace cli

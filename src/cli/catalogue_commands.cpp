// The catalogue commands: list, convert and dump. A conversion runs through the same path
// as the window: the category built by its own builder (alone, when the command names a
// built-in one), a view holding the input text and the selected list indexes, and
// TCategories::DoConversion writing the output text.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "catalog.h"
#include "catalogue.h"
#include "cli.h"
#include "config.h"
#include "dump.h"
#include "memoryview.h"
#include "names.h"
#include "numbers.h"
#include "session.h"

namespace cli {
namespace {

// The input field of the window holds no more than this.
constexpr std::size_t MaxInputChars = 1024;

void PrintLine(std::string_view s) {
    std::fwrite(s.data(), 1, s.size(), stdout);
    std::fputc('\n', stdout);
}

void Error(const std::string& message) { std::fprintf(stderr, "quantara-cli: %s\n", message.c_str()); }

// Messages show at most this many characters of what the user typed.
constexpr std::size_t MaxEchoChars = 60;

// What the user typed, fit to be shown in a message on a terminal: control characters
// (which could drive the terminal) and bytes that are not UTF-8 written as escapes, and a
// long text cut with "…".
std::string Echo(std::string_view typed) {
    const auto escape = [](const char* format, unsigned value) {
        char buf[8];
        std::snprintf(buf, sizeof buf, format, value);
        return std::string(buf);
    };
    std::string shown;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < typed.size();) {
        char32_t cp = 0;
        std::size_t len = Utf8Sequence(typed, i, cp);
        std::string piece;
        if (len == 0) {
            len = 1;
            piece = escape("\\x%02X", static_cast<unsigned char>(typed[i]));
        } else if (cp == '\\') {
            piece = "\\\\";
        } else if (cp == '\n') {
            piece = "\\n";
        } else if (cp == '\t') {
            piece = "\\t";
        } else if (cp < 0x20 || cp == 0x7F) {
            piece = escape("\\x%02X", static_cast<unsigned>(cp));
        } else if (cp >= 0x80 && cp < 0xA0) {
            piece = escape("\\u%04X", static_cast<unsigned>(cp));
        } else {
            piece.assign(typed.substr(i, len));
        }
        const std::size_t pieceChars = Utf8Length(piece);
        if (chars + pieceChars > MaxEchoChars) return shown + "…";
        shown += piece;
        chars += pieceChars;
        i += len;
    }
    return shown;
}

// A name or value the user typed, in quotation marks.
std::string QuotedEcho(std::string_view typed) { return Quoted(Echo(typed)); }

// A result that could not be written is no result: scripts must not take it for one.
int Finish(int rc) {
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        Error("cannot write to standard output");
        return 1;
    }
    return rc;
}

int UsageError(const std::string& message) {
    Error(message);
    return Usage();
}

std::size_t EditDistance(const std::u16string& a, const std::u16string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Up to three names close to what was typed: names that start with it first, then the
// names within a few edits of it, nearest first.
std::vector<std::string> CloseNames(std::string_view typed, const std::vector<std::string>& names) {
    const std::u16string key = ToUtf16(AsciiUpper(typed));
    const std::size_t tolerance = std::max<std::size_t>(2, key.size() / 3);
    struct Candidate {
        bool prefix;
        std::size_t distance;
        std::size_t position;
    };
    std::vector<Candidate> found;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::u16string name = ToUtf16(AsciiUpper(names[i]));
        const bool prefix = !key.empty() && name.compare(0, key.size(), key) == 0;
        const std::size_t distance = EditDistance(key, name);
        if (prefix || distance <= tolerance) found.push_back({prefix, distance, i});
    }
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        if (a.prefix != b.prefix) return a.prefix;
        return a.distance < b.distance;
    });
    std::vector<std::string> result;
    for (std::size_t i = 0; i < found.size() && i < 3; ++i) result.push_back(names[found[i].position]);
    return result;
}

std::string Suggestion(std::string_view typed, const std::vector<std::string>& names) {
    const std::vector<std::string> close = CloseNames(typed, names);
    if (close.empty()) return "";
    std::string s = "; did you mean ";
    for (std::size_t i = 0; i < close.size(); ++i) {
        if (i > 0) s += i + 1 == close.size() ? " or " : ", ";
        s += Quoted(close[i]);
    }
    return s + "?";
}

// The category's position, or -1 after telling the user what is wrong.
int32_t FindCategory(const std::string& name) {
    const int32_t pos = Categories->GetCatPos(name);
    if (pos < 0)
        Error("unknown category " + QuotedEcho(name) + Suggestion(name, Categories->allcats) +
              " (quantara-cli list shows them all)");
    return pos;
}

int32_t FindUnit(const TUnits& cat, const std::string& name) {
    const int32_t pos = cat.GetUnitPos(name);
    if (pos < 0)
        Error("unknown unit " + QuotedEcho(name) + " in category " + Quoted(cat.name) +
              Suggestion(name, cat.allunits) + " (quantara-cli list " + Quoted(cat.name) + " shows them all)");
    return pos;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A word that starts with "-" but is a value, not an option: -5, -.5 (or the decimal
// separator in use) and the lone "-" that stands for no unit.
bool LooksLikeValue(const std::string& arg, const std::string& decimal) {
    if (arg == "-") return true;
    if (arg.size() < 2 || arg[0] != '-') return false;
    return IsDigit(arg[1]) || arg[1] == '.' || (!decimal.empty() && arg.compare(1, decimal.size(), decimal) == 0);
}

struct TConvertOptions {
    bool all = false;
    int viewType = 1;
    int decimals = 4;
    TNumberSeparators separators;
    int pressureIn = 0;
    int pressureOut = 0;
    std::vector<std::string> positional;
};

std::optional<int> PressureKind(const std::string& s) {
    if (s == "absolute") return 0;
    if (s == "gauge") return 1;
    return std::nullopt;
}

std::optional<int> ViewTypeOf(const std::string& s) {
    static const char* const names[] = {"auto", "scientific", "fixed", "thousands"};
    for (int i = 0; i < 4; ++i)
        if (s == names[i] || s == std::to_string(i + 1)) return i + 1;
    return std::nullopt;
}

// Reads the options and the positional words. Returns the exit code of a usage error, or 0.
int ParseConvertOptions(const std::vector<std::string>& args, TConvertOptions& o) {
    bool optionsEnded = false;
    bool thousandsGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.empty() || arg[0] != '-' || LooksLikeValue(arg, o.separators.decimal)) {
            o.positional.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--all") {
            o.all = true;
            continue;
        }
        std::string name = arg, value;
        bool hasValue = false;
        if (const auto eq = arg.find('='); eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            hasValue = true;
        }
        static const char* const valued[] = {"--format", "--decimals", "--decimal-separator", "--thousands-separator",
                                             "--pressure-in", "--pressure-out"};
        if (std::find(std::begin(valued), std::end(valued), name) == std::end(valued))
            return UsageError("unknown option " + Echo(arg));
        if (!hasValue) {
            if (i + 1 >= args.size()) return UsageError("option " + name + " needs a value");
            value = args[++i];
        }
        if (name == "--format") {
            const auto v = ViewTypeOf(value);
            if (!v)
                return UsageError("--format takes auto, scientific, fixed or thousands, not " +
                                  QuotedEcho(value));
            o.viewType = *v;
        } else if (name == "--decimals") {
            if (value.size() != 1 || !IsDigit(value[0]))
                return UsageError("--decimals takes a number from 0 to 9, not " + QuotedEcho(value));
            o.decimals = value[0] - '0';
        } else if (name == "--decimal-separator" || name == "--thousands-separator") {
            if (Utf8Length(value) != 1 || IsDigit(value[0]))
                return UsageError(name + " takes one character that is not a digit, not " +
                                  QuotedEcho(value));
            // The evaluator would read such a separator as part of the expression.
            if (name == "--decimal-separator" &&
                (IsAsciiLetter(value[0]) || std::string_view("+-*/^() ").find(value[0]) != std::string_view::npos))
                return UsageError("--decimal-separator cannot be a letter, a blank or an operator: " +
                                  QuotedEcho(value));
            (name == "--decimal-separator" ? o.separators.decimal : o.separators.thousands) = value;
            if (name == "--thousands-separator") thousandsGiven = true;
        } else {
            const auto v = PressureKind(value);
            if (!v) return UsageError(name + " takes absolute or gauge, not " + QuotedEcho(value));
            (name == "--pressure-in" ? o.pressureIn : o.pressureOut) = *v;
        }
    }
    // A comma as the decimal separator leaves the full stop to group thousands, as the
    // locales that write a decimal comma do.
    if (!thousandsGiven && o.separators.decimal == ",") o.separators.thousands.assign(1, '.');
    if (o.separators.decimal == o.separators.thousands)
        return UsageError("the decimal and thousands separators must differ");
    return 0;
}

} // namespace

int List(const std::vector<std::string>& args) {
    std::vector<std::string> words;
    bool optionsEnded = false;
    for (const std::string& a : args) {
        if (!optionsEnded && a == "--") optionsEnded = true;
        else if (!optionsEnded && a.size() > 1 && a[0] == '-') return UsageError("unknown option " + Echo(a));
        else words.push_back(a);
    }
    if (words.size() > 1) return UsageError("list takes at most one category");
    if (words.empty()) {
        for (const std::string_view name : BuiltinCategoryNames()) PrintLine(name);
        return Finish(0);
    }
    TSession session(words[0]);
    const int32_t pos = FindCategory(words[0]);
    if (pos < 0) return 2;
    for (const std::string& name : Categories->Category(pos).allunits) PrintLine(name);
    return Finish(0);
}

int Convert(const std::vector<std::string>& args) {
    TConvertOptions o;
    if (const int rc = ParseConvertOptions(args, o)) return rc;
    const std::size_t wanted = o.all ? 3 : 4;
    if (o.positional.size() != wanted)
        return UsageError(o.all ? "convert --all takes CATEGORY VALUE FROM" : "convert takes CATEGORY VALUE FROM TO");
    const std::string& value = o.positional[1];
    if (Utf8Length(value) > MaxInputChars)
        return UsageError("VALUE is longer than the " + std::to_string(MaxInputChars) + " characters of the input field");

    TSession session(o.positional[0]);
    TConfig& config = session.config;
    config.ViewType = o.viewType;
    config.Decimals = o.decimals;
    config.AllResults = o.all;
    NumberSeparators = o.separators;

    const int32_t cat = FindCategory(o.positional[0]);
    if (cat < 0) return 2;
    const TUnits& units = Categories->Category(cat);

    // In "Fractions" the window hides the input list: nothing is selected there.
    int in = -1;
    const std::string& from = o.positional[2];
    if (cat == FractionsCat && from == "-") {
        in = -1;
    } else if (from == "-") {
        return UsageError("FROM must name a unit of " + Quoted(units.name) + "; only \"Fractions\" takes -");
    } else {
        const int32_t p = FindUnit(units, from);
        if (p < 0) return 2;
        in = cat == FractionsCat ? -1 : p - 1;
    }
    int out = 0;
    if (!o.all) {
        const int32_t p = FindUnit(units, o.positional[3]);
        if (p < 0) return 2;
        out = p - 1;
    }

    TMemoryView& view = session.view;
    view.input = value;
    view.inIndex = in;
    view.outIndex = out;
    view.pressureIn = o.pressureIn;
    view.pressureOut = o.pressureOut;
    Categories->activecat = cat;
    // The text printed and the exit status come from the same evaluation: an input such as
    // RND must not be evaluated a second time for the status.
    const int32_t succeeded = Categories->DoConversion();
    if (!o.all) {
        PrintLine(view.output);
        return Finish(succeeded == 1 ? 0 : 1);
    }
    for (int32_t i = 0; i < units.count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        PrintLine(units.allunits[at] + "\t" + (at < view.values.size() ? view.values[at] : std::string()));
    }
    return Finish(succeeded > 0 || units.count == 0 ? 0 : 1);
}

int Dump(const std::vector<std::string>& args) {
    bool factors = false;
    bool optionsEnded = false;
    std::vector<std::string> files;
    for (const std::string& a : args) {
        if (!optionsEnded && a == "--") optionsEnded = true;
        else if (!optionsEnded && a == "--factors") factors = true;
        else if (!optionsEnded && a.size() > 1 && a[0] == '-') return UsageError("unknown option " + Echo(a));
        else files.push_back(a);
    }
    if (files.size() != 1) return UsageError("dump takes one FILE (- for standard output)");

    TSession session;
    if (files[0] == "-") {
        // Through a string and stdio: std::cout would cost every other command the start-up
        // of the standard streams.
        std::ostringstream text;
        WriteDump(*Categories, factors, text);
        const std::string dump = std::move(text).str();
        if (std::fwrite(dump.data(), 1, dump.size(), stdout) != dump.size() || std::fflush(stdout) != 0) {
            Error("cannot write the dump to standard output");
            return 1;
        }
        return Finish(0);
    }
    try {
        WriteDumpFile(*Categories, factors, files[0]);
    } catch (const std::exception& e) {
        Error(std::string("cannot write the dump: ") + e.what());
        return 1;
    }
    return 0;
}

} // namespace cli

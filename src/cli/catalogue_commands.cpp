// The catalogue commands: list, convert, dump and conversions in words. A conversion runs through the same path
// as the window: the category built by its own builder (alone, when the command names a
// built-in one), a view holding the input text and the selected list indexes, and
// TCategories::DoConversion writing the output text.
#include <algorithm>
#include <chrono>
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
#include "currency.h"
#include "dump.h"
#include "memoryview.h"
#include "names.h"
#include "numbers.h"
#include "parser.h"
#include "phrase.h"
#include "plainwords.h"
#include "session.h"
#include "symbols.h"
#include "catalogue_names.h"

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
// (which could drive the terminal), format characters (which could turn the message around
// or hide part of it, as a right-to-left override does) and bytes that are not UTF-8 written
// as escapes, and a text longer than limit characters cut with "…".
std::string Echo(std::string_view typed, std::size_t limit = MaxEchoChars) {
    const auto escape = [](const char* format, unsigned value) {
        char buf[16];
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
        } else if ((cp >= 0x80 && cp < 0xA0) || IsFormatCharacter(cp)) {
            piece = escape(cp > 0xFFFF ? "\\U%08X" : "\\u%04X", static_cast<unsigned>(cp));
        } else {
            piece.assign(typed.substr(i, len));
        }
        const std::size_t pieceChars = Utf8Length(piece);
        if (chars + pieceChars > limit) return shown + "…";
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

// The category's position, or -1 after telling the user what is wrong.
int32_t FindCategory(const std::string& name) {
    const int32_t pos = Categories->GetCatPos(name);
    if (pos < 0)
        Error("unknown category " + QuotedEcho(name) + DidYouMean(CloseNames(name, Categories->allcats)) +
              " (quantara-cli list shows them all)");
    return pos;
}

int32_t FindUnit(const TUnits& cat, const std::string& name) {
    const int32_t pos = cat.GetUnitPos(WithPlainLetters(name));
    if (pos < 0)
        Error("unknown unit " + QuotedEcho(name) + " in category " + Quoted(cat.name) +
              DidYouMean(CloseNames(name, cat.allunits)) + " (quantara-cli list " + Quoted(cat.name) + " shows them all)");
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
    bool formatGiven = false; // --format or --decimals: also for "Currency", which keeps 2 decimals otherwise
    TNumberSeparators separators;
    bool separatorsGiven = false; // --decimal-separator or --thousands-separator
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
            o.formatGiven = true;
        } else if (name == "--decimals") {
            if (value.size() != 1 || !IsDigit(value[0]))
                return UsageError("--decimals takes a number from 0 to 9, not " + QuotedEcho(value));
            o.decimals = value[0] - '0';
            o.formatGiven = true;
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
            o.separatorsGiven = true;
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

void Configure(TSession& session, const TConvertOptions& o) {
    session.config.ViewType = o.viewType;
    session.config.Decimals = o.decimals;
    session.config.AllResults = o.all;
    NumberSeparators = o.separators;
}

// Converts as the window does and prints the result (followed by the target unit's name when
// named is set), or every unit, name TAB value, in all-results mode.
// named: the answer names the target unit, in language; the list of every unit names them in
// it too (a phrase), or in English (convert).
int RunConversion(TSession& session, const TConvertOptions& o, int32_t cat, const std::string& value, int in,
                  int out, bool named, TLanguage language = TLanguage::English) {
    TUnits& units = Categories->Category(cat);
    if (cat == CurrencyCat) {
        if (o.formatGiven) {
            units.ownFormat = true;
            units.format = TResultFormat{o.viewType, o.decimals};
        }
        // The rates are the window's last ones; their age goes beside the result.
        std::string why;
        if (EnsureRatesLoaded(&why))
            std::fprintf(stderr, "%s\n", RatesAgeNote(AppliedRates()->date, std::chrono::system_clock::now()).c_str());
        else
            std::fprintf(stderr, "%s; the window's \"Update Exchange Rates\" or quantara --update-rates fetches them\n",
                         why.c_str());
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
        const bool ok = succeeded == 1;
        PrintLine(named && ok ? view.output + " " + UnitDisplayName(language, units, out + 1) : view.output);
        return Finish(ok ? 0 : 1);
    }
    for (int32_t i = 0; i < units.count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        const std::string name = language == TLanguage::English
                                     ? units.allunits[at]
                                     : UnitDisplayName(language, units, std::string_view(units.allunits[at]));
        PrintLine(name + "\t" + (at < view.values.size() ? view.values[at] : std::string()));
    }
    return Finish(succeeded > 0 || units.count == 0 ? 0 : 1);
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
    Configure(session, o);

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

    return RunConversion(session, o, cat, value, in, out, false);
}

namespace {

const TPlainWordEntry* PlainWord(std::string_view word) {
    const TPlainWordEntry* end = kPlainWords + kPlainWordCount;
    const TPlainWordEntry* at =
        std::lower_bound(kPlainWords, end, word, [](const TPlainWordEntry& e, std::string_view w) { return e.word < w; });
    return at != end && at->word == word ? at : nullptr;
}

// "5 mi to km": a plain number and two words that read one way only, in one category. The
// reader would read it so; the conversion needs that category alone.
bool PlainPhrase(const std::string& text, const std::string& decimal, std::string& value, const TPlainWordEntry*& from,
                 const TPlainWordEntry*& to) {
    std::vector<std::string_view> words;
    for (std::size_t i = 0; i < text.size();) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) words.push_back(std::string_view(text).substr(start, i - start));
    }
    if (words.size() != 4) return false;
    static constexpr std::string_view kConnectors[] = {"to", "in", "as", "into", "=", "->", "=>", "\xE2\x86\x92"};
    if (std::none_of(std::begin(kConnectors), std::end(kConnectors), [&](std::string_view c) { return SameName(words[2], c); }))
        return false;
    std::string_view v = words[0];
    if (!v.empty() && v.front() == '-') v.remove_prefix(1);
    bool digits = false, separator = false;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (v[i] >= '0' && v[i] <= '9') digits = true;
        else if (!separator && v.substr(i, decimal.size()) == decimal) separator = true, i += decimal.size() - 1;
        else return false;
    }
    from = PlainWord(words[1]);
    to = PlainWord(words[3]);
    if (!digits || !from || !to || std::string_view(from->category) != to->category) return false;
    value = std::string(words[0]);
    return true;
}

} // namespace

int Phrase(const std::vector<std::string>& args) {
    TConvertOptions o;
    if (const int rc = ParseConvertOptions(args, o)) return rc;
    if (o.all) return UsageError("--all belongs to convert; a phrase with one unit lists every unit already");
    std::string text;
    for (const std::string& word : o.positional) text += (text.empty() ? "" : " ") + word;
    if (Utf8Length(text) > MaxInputChars)
        return UsageError("the phrase is longer than the " + std::to_string(MaxInputChars) + " characters of the input field");

    // The words of the language the environment asks for, besides the English ones. The table
    // of plain words knows the English ones only: another language's word may read otherwise
    // (German "Grad" is the degree).
    const TLanguage language = LanguageOfEnvironment();
    std::string value;
    const TPlainWordEntry *from = nullptr, *to = nullptr;
    if (language == TLanguage::English && PlainPhrase(text, o.separators.decimal, value, from, to)) {
        TSession session(from->category);
        const int32_t cat = Categories->GetCatPos(from->category);
        if (cat > 0) {
            const TUnits& units = Categories->Category(cat);
            const int32_t in = units.GetUnitPos(from->unit), out = units.GetUnitPos(to->unit);
            if (in > 0 && out > 0) {
                Configure(session, o);
                return RunConversion(session, o, cat, value, in - 1, out - 1, true);
            }
        }
    }

    TSession session;
    const TUnitWords words(*Categories, WordSpellings(language), PhraseLanguage(language));
    TPhraseResult r = words.Resolve(text, o.separators.decimal);
    // A value written with a decimal comma ("1,5 kg in g") reads with it where no separator
    // was asked for and the full stop makes no number of it; the answer keeps the comma.
    const auto number = [&r](const std::string& decimal) {
        Extended v = 0;
        return r.status == TPhraseResult::TStatus::Resolved && TParser(decimal).Evaluate(r.value, v);
    };
    if (!o.separatorsGiven && text.find(',') != std::string::npos && !number(o.separators.decimal)) {
        TPhraseResult comma = words.Resolve(text, ",");
        std::swap(r, comma);
        if (number(",")) o.separators = TNumberSeparators{",", "."};
        else std::swap(r, comma);
    }
    // The messages quote what was typed; it reaches the terminal escaped, as every echo does.
    const auto show = [](const std::string& message) { Error(Echo(message, std::string::npos)); };
    switch (r.status) {
    case TPhraseResult::TStatus::Empty: return Usage();
    case TPhraseResult::TStatus::Incomplete: show(r.message); return Usage();
    case TPhraseResult::TStatus::Unknown:
    case TPhraseResult::TStatus::Mismatch: show(r.message); return 2;
    case TPhraseResult::TStatus::Ambiguous:
        show(r.message);
        for (const TPhraseChoice& c : r.candidates) show("  " + DescribeChoiceIn(language, *Categories, c));
        return 2;
    case TPhraseResult::TStatus::Resolved: break;
    }
    if (!r.note.empty()) show(r.note);
    // Words name the pressure kinds; the options still decide what the words leave open.
    if (r.pressureIn != 0) o.pressureIn = r.pressureIn;
    if (r.pressureOut != 0) o.pressureOut = r.pressureOut;
    o.all = r.choice.to < 0;
    Configure(session, o);
    if (r.Composed()) {
        // A mixed answer, or a unit the catalogue lacks: the answer is put together in words.
        std::string answer;
        const bool ok = PhraseAnswer(*Categories, r, {o.pressureIn, o.pressureOut}, answer);
        PrintLine(answer);
        return Finish(ok ? 0 : 1);
    }
    return RunConversion(session, o, r.choice.cat, r.value, std::max(r.choice.from - 1, -1), std::max(r.choice.to - 1, 0),
                         true, language);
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

#include "phrase.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "catalog.h"
#include "names.h"
#include "numbers.h"
#include "parser.h"

namespace {

// The everyday reading first; the qualifier is what reaches the other one.
struct TPreference {
    const char* preferred;
    const char* other;
    const char* qualifier;
    // Only where both readings take each word as a unit of the same name.
    bool sameUnitsOnly = false;
    // The units, by name, that make the answer name the other reading ("" for all): a length
    // in inches or millimetres reads the same as a type size, and says nothing about it.
    std::string_view noteFor = {};
};
constexpr TPreference kPreferences[] = {
    {"Volume", "Volume - Dry", "dry"},
    {"Temperature", "Temperature Interval", "delta"},
    {"Time", "Angle", "angular"},
    {"Length", "Angle", "angular"},
    {"Angular Velocity", "Frequency", "frequency"},
    {"Length", "Typography", "typographic", true, "point, pica, twip"},
    {"Mass", "Currency", "sterling"},
};

struct TQualifier {
    const char* word;
    const char* category;
};
constexpr TQualifier kQualifiers[] = {
    {"dry", "Volume - Dry"}, {"delta", "Temperature Interval"}, {"angular", "Angle"}, {"arc", "Angle"},
    {"frequency", "Frequency"}, {"typographic", "Typography"}, {"sterling", "Currency"}};
constexpr std::string_view kDelta = "\xCE\x94"; // Δ, written straight onto the symbol: "Δ°F"

// Pressure units that carry their kind in the symbol.
struct TPressureSymbol {
    const char* symbol;
    const char* unit;
    int kind;
};
constexpr TPressureSymbol kPressureSymbols[] = {
    {"psig", "psi", 1}, {"psia", "psi", 0}, {"barg", "bar", 1}, {"bara", "bar", 0}};

constexpr const char* kConnectors[] = {"to", "in", "as", "into", "=", "->", "=>", "\xE2\x86\x92"};

// Words a side may carry before its unit: "US tablespoon", "imperial gallon", "UK pint".
// The British ones name the catalogue's "(UK)" unit, the American ones the plain one.
constexpr const char* kAmerican[] = {"US", "U.S.", "USA", "American"};
constexpr const char* kBritish[] = {"UK", "U.K.", "imperial", "imp", "imp.", "Brit", "Brit.", "British"};

// Words read as a reading everyday use settles on, ahead of the catalogue's own: a bare
// "stone" is the 14-pound one; the note names the other and the words that ask for it.
struct TDefault {
    const char* word;
    const char* category;
    const char* unit;
    const char* otherWord; // nullptr: no other reading to name
    const char* otherUnit;
};
constexpr TDefault kDefaults[] = {
    {"stone", "Mass", "stone (UK)", "stone (12.5 lb)", "stone"},
    {"stones", "Mass", "stone (UK)", "stone (12.5 lb)", "stone"},
    {"stone (12.5 lb)", "Mass", "stone", nullptr, nullptr},
    {"stones (12.5 lb)", "Mass", "stone", nullptr, nullptr},
    {"bbl", "Volume", "barrel (oil)", nullptr, nullptr},
    {"bbls", "Volume", "barrel (oil)", nullptr, nullptr},
};

// The words of a bare degree: an angle, unless the other side is a temperature.
constexpr const char* kDegreeWords[] = {"degree", "degrees", "deg", "degs", "\xC2\xB0"};

// Words that open a question or a command and carry no meaning here.
constexpr const char* kOpeners[] = {"what is", "what's", "whats", "what are", "how many", "how much is",
                                    "how much are", "how much", "convert", "please convert", "pls convert",
                                    "can you convert", "could you convert", "calculate"};
// Words between the unit asked for and the connector: "how many feet are there in a mile".
constexpr const char* kFillers[] = {"are", "is", "are there", "is there", "make", "makes", "equals", "equal"};

// The unit a last number without one is in, after a larger one: "6 foot 2", "11 st 4".
constexpr std::pair<const char*, const char*> kNextSmaller[] = {
    {"foot", "inch"}, {"yard", "foot"}, {"stone (UK)", "pound"}, {"pound", "ounce"},
    {"hour", "minute"}, {"minute", "second"}, {"meter", "centimeter"}};

// SI and IEC prefixes.
struct TPrefix {
    const char* symbol;
    const char* name;
    int power;        // of ten; of 1024 for binary ones
    bool binary;
};
constexpr TPrefix kPrefixes[] = {
    {"Y", "yotta", 24, false}, {"Z", "zetta", 21, false}, {"E", "exa", 18, false},   {"P", "peta", 15, false},
    {"T", "tera", 12, false},  {"G", "giga", 9, false},   {"M", "mega", 6, false},   {"k", "kilo", 3, false},
    {"h", "hecto", 2, false},  {"da", "deka", 1, false},  {"da", "deca", 1, false},  {"d", "deci", -1, false},
    {"c", "centi", -2, false}, {"m", "milli", -3, false}, {"\xC2\xB5", "micro", -6, false},
    {"\xCE\xBC", "micro", -6, false}, {"u", "micro", -6, false}, {"n", "nano", -9, false},
    {"p", "pico", -12, false}, {"f", "femto", -15, false}, {"a", "atto", -18, false}, {"z", "zepto", -21, false},
    {"y", "yocto", -24, false}, {"Ki", "kibi", 1, true}, {"Mi", "mebi", 2, true},     {"Gi", "gibi", 3, true},
    {"Ti", "tebi", 4, true},   {"Pi", "pebi", 5, true},   {"Ei", "exbi", 6, true},   {"Zi", "zebi", 7, true},
    {"Yi", "yobi", 8, true},
};

// The units of the catalogue that take prefixes, with the symbols that do. Units a catalogue
// lacks are passed over.
struct TPrefixableUnit {
    const char* category;
    const char* unit;
    const char* symbols; // separated by blanks
    int lowest, highest;
    bool binary;
};
constexpr TPrefixableUnit kPrefixable[] = {
    {"Length", "meter", "m", -24, 24, false},
    {"Mass", "gram", "g", -24, 24, false},
    {"Volume", "liter", "L l \xE2\x84\x93", -24, 3, false},
    {"Time", "second", "s", -24, 24, false},
    {"Pressure", "pascal", "Pa", -24, 24, false},
    {"Pressure", "bar", "bar", -6, 3, false},
    {"Energy", "joule", "J", -24, 24, false},
    {"Energy", "electron volt", "eV", -24, 24, false},
    {"Energy", "watt-hour", "Wh", -24, 24, false},
    {"Power", "watt", "W", -24, 24, false},
    {"Force", "newton", "N", -24, 24, false},
    {"Charge", "coulomb", "C", -24, 24, false},
    {"Charge", "ampere-hour", "Ah", -24, 24, false},
    {"Capacitance", "farad", "F", -24, 24, false},
    {"Conductance", "siemens", "S", -24, 24, false},
    {"Radiation - Activity", "becquerel", "Bq", -24, 24, false},
    {"Radiation - Absorbed Dose", "gray", "Gy", -24, 24, false},
    {"Radiation - Exposure", "sievert", "Sv", -24, 24, false},
    {"Magnetic Flux", "weber", "Wb", -24, 24, false},
    {"Magnetic Flux Density", "tesla", "T", -24, 24, false},
    {"Illumination", "lux", "lx", -24, 24, false},
    {"Frequency", "hertz", "Hz", -24, 24, false},
    {"Electric Current", "ampere", "A", -24, 24, false},
    {"Electric Potential", "volt", "V", -24, 24, false},
    {"Electrical Resistance", "ohm", "\xCE\xA9 \xE2\x84\xA6 ohm Ohm", -24, 24, false},
    {"Inductance", "henry", "H", -24, 24, false},
    {"Data Storage", "bit", "b bit", 3, 24, true},
    {"Data Storage", "byte", "B", 3, 24, true},
};

constexpr std::string_view kSquared = "\xC2\xB2";
constexpr std::string_view kCubed = "\xC2\xB3";

// Derived spellings nest (a quotient of a square of a plural); deeper is never needed.
constexpr int kMaxDepth = 4;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::vector<std::string_view> SplitBlanks(std::string_view s) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && IsBlank(s[i])) ++i;
        const std::size_t start = i;
        while (i < s.size() && !IsBlank(s[i])) ++i;
        if (i > start) words.push_back(s.substr(start, i - start));
    }
    return words;
}

std::string Join(const std::vector<std::string_view>& words, std::size_t from, std::size_t to) {
    std::string s;
    for (std::size_t i = from; i < to; ++i) {
        if (i > from) s += ' ';
        s += words[i];
    }
    return s;
}

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

bool StartsWithWord(std::string_view s, std::string_view word) {
    return s.size() > word.size() + 1 && SameName(s.substr(0, word.size()), word) && s[word.size()] == ' ';
}

bool EndsWithWord(std::string_view s, std::string_view word) {
    return s.size() > word.size() + 1 && SameName(s.substr(s.size() - word.size()), word) &&
           s[s.size() - word.size() - 1] == ' ';
}

std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
    std::size_t at = s.find(from);
    if (at == std::string::npos) return s;
    std::string out;
    out.reserve(s.size() + to.size());
    std::size_t done = 0;
    for (; at != std::string::npos; at = s.find(from, done)) {
        out.append(s, done, at - done);
        out.append(to);
        done = at + from.size();
    }
    out.append(s, done, std::string::npos);
    return out;
}

// s with the ASCII letters upper-cased, in place.
std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

// The plural of a plain lower-case name, made on its last word; empty when there is none to
// make (names already ending in "s", names with symbols or capitals in them).
std::string Plural(const std::string& name) {
    if (name.empty() || name.front() < 'a' || name.front() > 'z') return {};
    for (const char c : name)
        if (!(c >= 'a' && c <= 'z') && c != ' ' && c != '-') return {};
    if (EndsWith(name, "foot")) return name.substr(0, name.size() - 4) + "feet";
    const char last = name.back();
    if (last == 's') return {};
    if (last == 'x' || last == 'z' || EndsWith(name, "ch") || EndsWith(name, "sh")) return name + "es";
    if (last == 'y' && name.size() > 1 && std::string_view("aeiou").find(name[name.size() - 2]) == std::string::npos)
        return name.substr(0, name.size() - 1) + "ies";
    return name + "s";
}

// The ASCII ways of writing powers and quotients, in the catalogue's form: "ft2", "ft^2",
// "sq ft" and "square feet" become "ft²", "cu in" "in³", "miles per hour" "miles/hour".
std::string Normalized(std::string_view word, const std::vector<std::string>& per) {
    std::string s(word);
    s = ReplaceAll(std::move(s), "^2", kSquared);
    s = ReplaceAll(std::move(s), "^3", kCubed);
    s = ReplaceAll(std::move(s), " per ", "/");
    s = ReplaceAll(std::move(s), " PER ", "/");
    // "miles an hour", "feet a second".
    for (const char* time : {" an hour", " a second", " a minute", " a day", " a year"})
        if (EndsWith(s, time)) s.replace(s.size() - std::strlen(time), std::string_view(time).find(' ', 1) + 1, "/");
    // The language's word for "per", in any case: "Kilometer pro Stunde", "km PAR h".
    for (const std::string& p : per)
        for (std::size_t at = 0; at + p.size() + 2 <= s.size(); ++at)
            if (s[at] == ' ' && s[at + p.size() + 1] == ' ' && SameName(std::string_view(s).substr(at + 1, p.size()), p))
                s.replace(at, p.size() + 2, "/");
    for (std::size_t i = 1; i < s.size(); ++i) {
        const bool end = i + 1 == s.size() || s[i + 1] == '/' || s[i + 1] == ' ';
        if ((s[i] == '2' || s[i] == '3') && end && IsAsciiLetter(s[i - 1]))
            s.replace(i, 1, s[i] == '2' ? kSquared : kCubed);
    }
    // A star between two units multiplies them, as the dot does: "Pa*s", "N*m".
    for (std::size_t i = 1; i + 1 < s.size(); ++i)
        if (s[i] == '*' && IsAsciiLetter(s[i - 1]) && IsAsciiLetter(s[i + 1])) s.replace(i, 1, "\xC2\xB7");
    // The dots of abbreviations: "sq. ft.", "fl. oz.", "U.S.".
    for (std::size_t i = 1; i < s.size(); ++i)
        if (s[i] == '.' && IsAsciiLetter(s[i - 1]) && (i + 1 == s.size() || s[i + 1] == ' ' || IsAsciiLetter(s[i + 1])))
            s.erase(i--, 1);
    static constexpr struct {
        const char* word;
        std::string_view power;
    } kPowers[] = {{"sq", kSquared}, {"square", kSquared}, {"cu", kCubed}, {"cubic", kCubed}};
    for (const auto& p : kPowers)
        if (StartsWithWord(s, p.word)) return s.substr(std::string_view(p.word).size() + 1) + std::string(p.power);
    return s;
}

TUnitWords::TKind Weaker(TUnitWords::TKind a, TUnitWords::TKind b) { return a < b ? a : b; }

bool AnyExact(const std::vector<TUnitWords::TClaim>& claims) {
    return std::any_of(claims.begin(), claims.end(), [](const TUnitWords::TClaim& c) { return c.exact; });
}

Extended PrefixFactor(const TPrefix& p) {
    Extended f = 1;
    if (p.binary) {
        for (int i = 0; i < p.power; ++i) f *= 1024;
    } else {
        for (int i = 0; i < p.power; ++i) f *= 10;
        for (int i = 0; i > p.power; --i) f /= 10;
    }
    return f;
}

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool HasCapitals(std::string_view s) { return std::any_of(s.begin(), s.end(), IsUpper); }

// True when typed, the same word as spelling with the ASCII letters folded, keeps every
// capital of spelling: "ATM" is not typed as "atm", "Celsius" not as "celsius".
bool KeepsCapitals(std::string_view typed, std::string_view spelling) {
    if (typed.size() != spelling.size()) return false;
    for (std::size_t i = 0; i < typed.size(); ++i)
        if (IsUpper(spelling[i]) && typed[i] != spelling[i]) return false;
    return true;
}

// Upper-cased, without blanks, hyphens, underscores and dots: "fl oz", "ounce-force",
// "sq_m" and "floz" meet.
std::string Squashed(std::string_view s) {
    std::string out;
    for (const char c : s)
        if (c != ' ' && c != '-' && c != '_' && c != '.') out += c;
    return AsciiUpper(out);
}

// The Latin letters with diacritics people leave out, and the ASCII letter they type.
std::string WithoutDiacritics(std::string_view s) {
    static constexpr struct {
        std::string_view from;
        char to;
    } kLetters[] = {{"\xC3\xA5", 'a'}, {"\xC3\x85", 'A'}, {"\xC3\xA4", 'a'}, {"\xC3\xA1", 'a'}, {"\xC3\xA0", 'a'},
                    {"\xC3\xA2", 'a'}, {"\xC3\xA9", 'e'}, {"\xC3\xA8", 'e'}, {"\xC3\xAA", 'e'}, {"\xC3\xAB", 'e'},
                    {"\xC3\x89", 'E'}, {"\xC3\xAD", 'i'}, {"\xC3\xAF", 'i'}, {"\xC3\xB3", 'o'}, {"\xC3\xB6", 'o'},
                    {"\xC3\xB4", 'o'}, {"\xC3\xBA", 'u'}, {"\xC3\xBC", 'u'}, {"\xC3\xBB", 'u'}, {"\xC3\xA7", 'c'},
                    {"\xC3\xB1", 'n'}};
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        bool done = false;
        for (const auto& l : kLetters)
            if (s.substr(i, l.from.size()) == l.from) {
                out += l.to;
                i += l.from.size();
                done = true;
                break;
            }
        if (!done) out += s[i++];
    }
    return out;
}

// The American spelling of British words: "metre" "meter", "litre" "liter", "gramme" "gram".
std::string American(std::string_view s) {
    std::string out(s);
    static constexpr struct {
        const char* from;
        const char* to;
    } kWords[] = {{"METRE", "METER"}, {"LITRE", "LITER"}, {"GRAMME", "GRAM"}, {"TONNE", "TONNE"}};
    const std::string upper = AsciiUpper(s);
    for (const auto& w : kWords) {
        const std::string_view from = w.from;
        for (std::size_t at = upper.find(from); at != std::string::npos; at = upper.find(from, at + 1)) {
            std::string to = w.to;
            for (std::size_t i = 0; i < to.size() && i < from.size(); ++i)
                if (out[at + i] >= 'a' && out[at + i] <= 'z') to[i] = static_cast<char>(to[i] - 'A' + 'a');
            out.replace(at, from.size(), to);
            return out.size() == s.size() ? out : std::string(s);
        }
    }
    return out;
}

// The singular a plural may come from: "pascals" "pascal", "inches" "inch", "centuries"
// "century"; the first that is a word is used.
std::vector<std::string> Singulars(std::string_view w) {
    std::vector<std::string> out;
    if (w.size() < 3) return out;
    const std::string upper = AsciiUpper(w);
    if (upper.ends_with("IES")) out.push_back(std::string(w.substr(0, w.size() - 3)) + (IsUpper(w.back()) ? "Y" : "y"));
    if (upper.ends_with("ES")) out.emplace_back(w.substr(0, w.size() - 2));
    if (upper.ends_with("S")) out.emplace_back(w.substr(0, w.size() - 1));
    if (const std::size_t at = upper.rfind("FEET"); at != std::string::npos && at + 4 == upper.size())
        out.push_back(std::string(w.substr(0, at)) + (IsUpper(w[at]) ? "FOOT" : "foot"));
    return out;
}

// A number as the input field takes it: 15 significant digits, the decimal separator given.
std::string ValueText(Extended v, const std::string& decimal) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15Lg", v);
    std::string s = buf;
    if (s.find_first_of("eE") != std::string::npos) {
        // The input field reads "1.5E+20"; no exponent form of the C library needs changing
        // but for the separator.
        for (char& c : s)
            if (c == 'e') c = 'E';
    }
    return ReplaceAll(std::move(s), ".", decimal);
}

// The other rings people type for a degree ("º", "˚"), and the degree after its letter
// ("25 C°"), as the degree sign before it.
std::string DegreesAsSigns(std::string text) {
    text = ReplaceAll(std::move(text), "\xC2\xBA", "\xC2\xB0");
    text = ReplaceAll(std::move(text), "\xCB\x9A", "\xC2\xB0");
    for (std::size_t at = text.find("\xC2\xB0"); at != std::string::npos; at = text.find("\xC2\xB0", at + 2)) {
        if (at == 0 || std::string_view("CFKRcfkr").find(text[at - 1]) == std::string_view::npos) continue;
        if (at >= 2 && IsAsciiLetter(text[at - 2])) continue;
        if (at + 2 < text.size() && IsAsciiLetter(text[at + 2])) continue;
        const char letter = text[at - 1];
        text.replace(at - 1, 3, std::string("\xC2\xB0") + letter);
        ++at;
    }
    return text;
}

// Values as people write them: "1 1/2" and "1½" for one and a half, "½", "5,000" with
// thousands separators where the decimal separator is not the comma.
std::string ValuesAsExpressions(std::string text, const std::string& decimal) {
    if (text.find_first_of(",/") == std::string::npos && text.find("\xC2\xBD") == std::string::npos &&
        text.find("\xC2\xBC") == std::string::npos && text.find("\xC2\xBE") == std::string::npos &&
        text.find("\xE2\x85") == std::string::npos)
        return text;
    static constexpr struct {
        std::string_view glyph, fraction;
    } kFractions[] = {{"\xC2\xBD", "1/2"}, {"\xC2\xBC", "1/4"}, {"\xC2\xBE", "3/4"},
                      {"\xE2\x85\x93", "1/3"}, {"\xE2\x85\x94", "2/3"}, {"\xE2\x85\x9B", "1/8"}};
    for (const auto& f : kFractions)
        for (std::size_t at = text.find(f.glyph); at != std::string::npos; at = text.find(f.glyph, at + 1)) {
            const bool whole = at > 0 && IsDigit(text[at - 1]);
            text.replace(at, f.glyph.size(), std::string(whole ? "+" : "") + std::string(f.fraction));
        }
    const auto digits = [](std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit); };
    // "5,000", "12,345,678": groups of three after one to three digits, never after a 0
    // ("0,375" is a decimal comma, not 375).
    const auto grouped = [&digits](std::string_view n) {
        const std::size_t first = n.find(',');
        if (first == 0 || first > 3 || first == std::string_view::npos || !digits(n.substr(0, first)) || n[0] == '0')
            return false;
        std::size_t i = first;
        for (; i < n.size(); i += 4)
            if (n[i] != ',' || i + 4 > n.size() || !digits(n.substr(i + 1, 3))) return false;
        return i == n.size();
    };
    const std::vector<std::string_view> words = SplitBlanks(text);
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string w(words[i]);
        // "1 1/2": a whole number and a fraction.
        if (i + 1 < words.size() && digits(w)) {
            const std::string_view next = words[i + 1];
            const std::size_t slash = next.find('/');
            if (slash != std::string_view::npos && digits(next.substr(0, slash)) && digits(next.substr(slash + 1))) {
                w += "+" + std::string(next);
                ++i;
            }
        }
        if (decimal != "," && w.find(',') != std::string::npos) {
            const std::size_t start = w[0] == '-' ? 1 : 0;
            std::size_t end = w.find_first_not_of("0123456789,", start);
            if (end == std::string::npos) end = w.size();
            if (grouped(std::string_view(w).substr(start, end - start)))
                w.erase(std::remove(w.begin() + static_cast<std::ptrdiff_t>(start), w.begin() + static_cast<std::ptrdiff_t>(end), ','),
                        w.begin() + static_cast<std::ptrdiff_t>(end));
        }
        out += (out.empty() ? "" : " ") + w;
    }
    return out;
}

// The marks of feet and inches (and of arc minutes and seconds next to a degree sign) put
// as words: 6'2" "6 ft 2 in", 6′2″, 6’2”, 6'2, 9", 3'. A mark counts only touching a number.
std::string MarksAsWords(std::string_view text) {
    static constexpr std::string_view kFoot[] = {"'", "\xE2\x80\xB2", "\xE2\x80\x99"};
    static constexpr std::string_view kInch[] = {"''", "\"", "\xE2\x80\xB3", "\xE2\x80\x9D"};
    if (text.find_first_of("'\"\xE2") == std::string_view::npos) return std::string(text);
    const std::size_t degree = text.find("\xC2\xB0");
    const bool angle = degree != std::string_view::npos && !(degree + 2 < text.size() && IsAsciiLetter(text[degree + 2]));
    const std::string foot = angle ? " arcmin " : " ft ";
    const std::string inch = angle ? " arcsec " : " in ";
    auto numberEnd = [&](std::size_t i) {
        while (i < text.size() && (IsDigit(text[i]) || text[i] == '.' || text[i] == ',')) ++i;
        return i;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const bool afterDigit = !out.empty() && IsDigit(out.back());
        std::size_t mark = 0;
        bool isFoot = false;
        if (afterDigit) {
            for (const std::string_view m : kInch)
                if (!mark && text.substr(i, m.size()) == m) mark = m.size();
            if (!mark)
                for (const std::string_view m : kFoot)
                    if (!mark && text.substr(i, m.size()) == m) mark = m.size(), isFoot = true;
        }
        if (!mark) {
            out += text[i++];
            continue;
        }
        out += isFoot ? foot : inch;
        i += mark;
        if (!isFoot) continue;
        // "6'2" and "6'2 to cm": a number after the feet with no mark of its own is inches.
        std::size_t j = i;
        while (j < text.size() && IsBlank(text[j])) ++j;
        const std::size_t end = numberEnd(j);
        if (end == j || !IsDigit(text[j])) continue;
        std::size_t k = end;
        while (k < text.size() && IsBlank(text[k])) ++k;
        bool inches = k == text.size();
        if (!inches && k > end) {
            std::size_t e = k;
            while (e < text.size() && !IsBlank(text[e])) ++e;
            const std::string_view next = text.substr(k, e - k);
            while (e < text.size() && IsBlank(text[e])) ++e;
            inches = e < text.size() &&
                     std::any_of(std::begin(kConnectors), std::end(kConnectors), [next](const char* c) { return SameName(next, c); });
        }
        if (!inches) continue;
        out += text.substr(i, end - i);
        out += inch;
        i = end;
    }
    return out;
}

// A size or rate of data typed all in small letters, as people type "mb", "gb", "kib" and
// "mbps", written with the case of its symbol: the prefix as SI and IEC write it and "b" a
// byte ("MB", "kB", "KiB"), but in "bit" and "bps". Empty when the word is no such one.
std::string DataCased(std::string_view word) {
    if (word.size() < 2 || word.size() > 9 || !std::all_of(word.begin(), word.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || c == '/';
        }))
        return {};
    const char prefix = word[0];
    if (std::string_view("kmgtpezy").find(prefix) == std::string_view::npos) return {};
    const bool binary = word[1] == 'i';
    std::string_view rest = word.substr(binary ? 2 : 1);
    std::string unit;
    for (const std::string_view bits : {"bit/s", "bits/s", "bps", "bit"})
        if (rest == bits) unit = bits;
    for (const std::string_view bytes : {"b", "b/s"})
        if (rest == bytes) unit = "B" + std::string(rest.substr(1));
    if (unit.empty()) return {};
    std::string cased(1, prefix == 'k' && !binary ? 'k' : static_cast<char>(prefix - 'a' + 'A'));
    if (binary) cased += 'i';
    return cased + unit;
}

bool SameAny(std::string_view w, const auto& list) {
    return std::any_of(std::begin(list), std::end(list), [w](const auto& c) { return SameName(w, c); });
}

// The signs that pasted text and phone keyboards bring, as the reader takes them: blanks that
// do not break, quotes around the whole phrase, "¿", the minus sign, "×" and "÷" between
// numbers, "π" for pi.
std::string PlainSigns(std::string text) {
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80 && c != '"'; }))
        return text;
    static constexpr struct {
        std::string_view sign, plain;
    } kBlanks[] = {{"\xC2\xA0", " "},     {"\xE2\x80\xAF", " "}, {"\xE2\x80\x89", " "}, {"\xE2\x80\x87", " "},
                   {"\xE3\x80\x80", " "}, {"\xE2\x80\x8B", ""},  {"\xC2\xAD", ""},        {"\xE2\x88\x92", "-"},
                   {"\xC2\xBF", ""},       {"\xC2\xA1", ""}};
    // "1 000 ft", as French and others group thousands: a blank that does not break between
    // a digit and three more groups them.
    for (const std::string_view group : {"\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89"})
        for (std::size_t at = text.find(group); at != std::string::npos; at = text.find(group, at + 1)) {
            const std::size_t next = at + group.size();
            const bool three = next + 3 <= text.size() && IsDigit(text[next]) && IsDigit(text[next + 1]) &&
                               IsDigit(text[next + 2]) && (next + 3 == text.size() || !IsDigit(text[next + 3]));
            if (at > 0 && IsDigit(text[at - 1]) && three) text.erase(at, group.size());
        }
    for (const auto& [sign, plain] : kBlanks) text = ReplaceAll(std::move(text), sign, plain);
    // "2×3", "10÷4": operators where both neighbours are numbers; "π" where no letter touches it.
    static constexpr struct {
        std::string_view sign, plain;
        bool digits;
    } kOperators[] = {{"\xC3\x97", "*", true}, {"\xC3\xB7", "/", true}, {"\xCF\x80", "pi", false}};
    for (const auto& [sign, plain, digits] : kOperators)
        for (std::size_t at = text.find(sign); at != std::string::npos; at = text.find(sign, at + 1)) {
            const char before = at > 0 ? text[at - 1] : ' ', after = at + sign.size() < text.size() ? text[at + sign.size()] : ' ';
            const bool ok = digits ? (IsDigit(before) || before == ')') && (IsDigit(after) || after == '(')
                                   : !IsAsciiLetter(before) && !IsAsciiLetter(after);
            if (ok) text.replace(at, sign.size(), plain);
        }
    // Quotes around the whole phrase, straight or curly; a closing one after a number is an
    // inch mark and stays.
    static constexpr std::string_view kOpening[] = {"\"", "\xE2\x80\x9C", "\xE2\x80\x9E", "\xC2\xAB"};
    static constexpr std::string_view kClosing[] = {"\"", "\xE2\x80\x9D", "\xE2\x80\x9C", "\xC2\xBB"};
    std::size_t start = 0;
    while (start < text.size() && IsBlank(text[start])) ++start;
    for (const std::string_view q : kOpening)
        if (text.compare(start, q.size(), q) == 0) {
            text.erase(0, start + q.size());
            while (!text.empty() && IsBlank(text.back())) text.pop_back();
            for (const std::string_view c : kClosing)
                if (EndsWith(text, c) && !(text.size() > c.size() && IsDigit(text[text.size() - c.size() - 1]))) {
                    text.resize(text.size() - c.size());
                    break;
                }
            break;
        }
    return text;
}

} // namespace

std::string DescribeChoice(const TCategories& cats, const TPhraseChoice& c) {
    if (c.cat < 1 || c.cat > cats.count) return {};
    const TUnits& u = cats.Category(c.cat);
    std::string s;
    if (c.from >= 1 && c.from <= u.count) s = u.Unit(c.from).name;
    if (c.to >= 1 && c.to <= u.count) s += (s.empty() ? "" : " \xE2\x86\x92 ") + u.Unit(c.to).name;
    return s + " (" + u.name + ")";
}

TUnitWords::TUnitWords(const TCategories& cats, const std::vector<TUnitSpelling>& spellings,
                       const std::vector<std::string>& connectors)
    : TUnitWords(cats, spellings, [&connectors] {
          TPhraseLanguage language;
          language.connectors = connectors;
          return language;
      }()) {}

TUnitWords::TUnitWords(const TCategories& cats, const std::vector<TUnitSpelling>& spellings, TPhraseLanguage language)
    : live_(cats), language_(std::move(language)) {
    connectors_.assign(std::begin(kConnectors), std::end(kConnectors));
    connectors_.insert(connectors_.end(), language_.connectors.begin(), language_.connectors.end());
    cats_.reserve(static_cast<std::size_t>(cats.count));
    for (int32_t c = 1; c <= cats.count; ++c) {
        const TUnits& u = cats.Category(c);
        TCat cat{u.name, {}};
        cat.units.reserve(static_cast<std::size_t>(u.count));
        for (int32_t i = 1; i <= u.count; ++i) cat.units.push_back(u.Unit(i).name);
        cats_.push_back(std::move(cat));
    }
    // Room for every word at once: a name and its plural, each spelling and its plural.
    std::size_t names = 0, symbols = 0;
    for (const TCat& cat : cats_) names += 2 * cat.units.size();
    for (const TUnitSpelling& s : spellings) {
        names += 2 * s.aliases.size() + s.names.size();
        symbols += s.symbols.size();
    }
    words_.reserve(names);
    symbols_.reserve(symbols);
    // In another language a user's own unit is named as the language's names are: one that
    // carries a built-in unit's name there reads as either of the two, never as that one only.
    const bool foreign = !language_.connectors.empty();
    for (std::size_t c = 0; c < cats_.size(); ++c) {
        const bool builtin = !cats.Category(static_cast<int32_t>(c + 1)).custom;
        for (std::size_t i = 0; i < cats_[c].units.size(); ++i) {
            const std::string& name = cats_[c].units[i];
            const bool custom =
                !builtin || cats.Category(static_cast<int32_t>(c + 1)).Unit(static_cast<int32_t>(i + 1)).custom;
            const TClaim claim{static_cast<int32_t>(c), static_cast<int32_t>(i),
                               custom && foreign ? TKind::Native : TKind::Name};
            AddSpelled(words_, name, claim);
            if (custom) continue;
            if (std::string plural = Plural(name); !plural.empty())
                AddClaim(words_, Upper(std::move(plural)), {claim.cat, claim.unit, TKind::Alias});
        }
    }
    for (const TUnitSpelling& s : spellings) {
        const int32_t c = CatIndex(s.category);
        const int32_t u = c >= 0 ? UnitIndex(c, s.unit) : -1;
        if (u < 0) {
            orphans_.push_back(s.category + ": " + s.unit);
            continue;
        }
        for (const std::string& sym : s.symbols) AddClaim(symbols_, sym, {c, u, TKind::Symbol});
        for (const std::string& alias : s.aliases) {
            AddSpelled(words_, alias, {c, u, TKind::Alias});
            if (std::string plural = Plural(alias); !plural.empty() && alias.find(' ') == std::string::npos)
                AddClaim(words_, Upper(std::move(plural)), {c, u, TKind::Alias});
        }
        // The language's names read in any case: "meilen" is "Meilen".
        for (const std::string& name : s.names) AddClaim(words_, AsciiUpper(name), {c, u, TKind::Native});
        if (!s.names.empty()) native_.push_back({s.names.front(), {c, u, TKind::Native}});
    }
    pressure_ = CatIndex("Pressure");
    fractions_ = CatIndex("Fractions");
    numbers_ = CatIndex("Numbers");
    time_ = CatIndex("Time");
    minute_ = time_ >= 0 ? UnitIndex(time_, "minute") : -1;
    temperature_ = CatIndex("Temperature");
    for (const TPrefixableUnit& p : kPrefixable) {
        const int32_t c = CatIndex(p.category);
        const int32_t u = c >= 0 ? UnitIndex(c, p.unit) : -1;
        if (u < 0) continue;
        const std::string& name = cats_[static_cast<std::size_t>(c)].units[static_cast<std::size_t>(u)];
        TPrefixable entry{c, u, {}, AsciiUpper(name), AsciiUpper(Plural(name)), p.lowest, p.highest, p.binary};
        for (const std::string_view sym : SplitBlanks(p.symbols)) entry.symbols.emplace_back(sym);
        prefixable_.push_back(std::move(entry));
    }
    // A quotient's name joins its two sides' names with a slash, so a reading cuts a word at
    // no more slashes than a name holds, and each piece is a word with as many at most.
    std::size_t most = 0;
    for (const TMap* map : {&symbols_, &words_})
        for (const auto& entry : *map)
            most = std::max<std::size_t>(most, std::count(entry.first.begin(), entry.first.end(), '/'));
    maxSlashes_ = most + (most + 1) * most;
}

TUnitWords::~TUnitWords() = default;

const std::vector<std::string>& TUnitWords::Names() const {
    if (names_) return *names_;
    std::vector<std::string>& names = names_.emplace();
    for (const TCat& cat : cats_) names.insert(names.end(), cat.units.begin(), cat.units.end());
    names.insert(names.end(), language_.names.begin(), language_.names.end());
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

const TUnitWords::TMap& TUnitWords::Folded() const {
    if (folded_) return *folded_;
    TMap& folded = folded_.emplace();
    for (const auto& [symbol, claims] : symbols_)
        for (TClaim c : claims) {
            c.exact = false;
            AddClaim(folded, AsciiUpper(symbol), c);
        }
    return folded;
}

const TUnitWords::TMap& TUnitWords::SquashedWords() const {
    if (squashed_) return *squashed_;
    TMap& squashed = squashed_.emplace();
    for (const auto& [symbol, claims] : symbols_)
        if (symbol.find_first_of(" -") != std::string::npos)
            for (TClaim c : claims) {
                c.exact = false;
                AddClaim(squashed, Squashed(symbol), c);
            }
    for (const auto& [word, claims] : words_)
        if (word.find_first_of(" -") != std::string::npos)
            for (const TClaim& c : claims) AddClaim(squashed, Squashed(word), c);
    return squashed;
}

const std::vector<TUnitWords::TQuotient>& TUnitWords::QuotientsOfUnits() const {
    if (quotients_) return *quotients_;
    std::vector<TQuotient>& list = quotients_.emplace();
    // The quotients of two units of the catalogue that carry no prefix, one per pair of
    // categories: the exact measure of every other quotient of the same kinds.
    auto unprefixed = [](std::string_view name) {
        for (const TPrefix& p : kPrefixes)
            if (name.size() > std::string_view(p.name).size() && SameName(name.substr(0, std::string_view(p.name).size()), p.name))
                return false;
        return true;
    };
    for (std::size_t c = 0; c < cats_.size(); ++c)
        for (std::size_t i = 0; i < cats_[c].units.size(); ++i) {
            const std::string& name = cats_[c].units[i];
            const std::size_t slash = name.find('/');
            if (slash == std::string::npos || name.find('/', slash + 1) != std::string::npos) continue;
            const std::string_view left = std::string_view(name).substr(0, slash), right = std::string_view(name).substr(slash + 1);
            if (!unprefixed(left) || !unprefixed(right)) continue;
            const auto l = words_.find(AsciiUpper(left)), r = words_.find(AsciiUpper(right));
            if (l == words_.end() || r == words_.end()) continue;
            for (const TClaim& a : l->second)
                for (const TClaim& b : r->second) {
                    if (a.kind != TKind::Name || b.kind != TKind::Name) continue;
                    const bool known = std::any_of(list.begin(), list.end(), [&](const TQuotient& q) {
                        return q.leftCat == a.cat && q.rightCat == b.cat;
                    });
                    if (!known)
                        list.push_back({static_cast<int32_t>(c), static_cast<int32_t>(i), a.cat, a.unit, b.cat, b.unit});
                }
        }
    return list;
}

void TUnitWords::AddClaim(TMap& map, std::string key, TClaim claim) {
    std::vector<TClaim>& claims = map[std::move(key)];
    for (TClaim& c : claims)
        if (c.cat == claim.cat && c.unit == claim.unit) {
            // A spelling without capitals reads in any case: it stands for the unit.
            if (c.spelling >= 0 && claim.spelling < 0) c = claim;
            return;
        }
    claims.push_back(claim);
}

void TUnitWords::AddSpelled(TMap& map, const std::string& spelling, TClaim claim) {
    if (HasCapitals(spelling)) {
        claim.spelling = static_cast<int32_t>(spellings_.size());
        spellings_.push_back(spelling);
    }
    AddClaim(map, AsciiUpper(spelling), claim);
}

int32_t TUnitWords::CatIndex(std::string_view name) const {
    for (std::size_t c = 0; c < cats_.size(); ++c)
        if (cats_[c].name.size() == name.size() && SameName(cats_[c].name, name)) return static_cast<int32_t>(c);
    return -1;
}

int32_t TUnitWords::UnitIndex(int32_t cat, std::string_view name) const {
    const auto& units = cats_[static_cast<std::size_t>(cat)].units;
    const auto at = std::find_if(units.begin(), units.end(),
                                 [&](const std::string& n) { return n.size() == name.size() && SameName(n, name); });
    return at == units.end() ? -1 : static_cast<int32_t>(at - units.begin());
}

Extended TUnitWords::Factor(int32_t cat, int32_t unit) const {
    const TUnits& u = live_.Category(cat + 1);
    return unit + 1 <= u.count ? u.Unit(unit + 1).factor : 0;
}

bool TUnitWords::IsConnector(std::string_view w) const {
    return std::any_of(connectors_.begin(), connectors_.end(), [w](const std::string& c) { return SameName(w, c); });
}

std::vector<std::string> TUnitWords::Clashes() const {
    std::vector<std::string> found;
    auto check = [&](const std::string& word, std::vector<TClaim> claims) {
        for (std::size_t i = 0; i < claims.size(); ++i)
            for (std::size_t j = i + 1; j < claims.size(); ++j)
                if (claims[i].cat == claims[j].cat && claims[i].unit != claims[j].unit &&
                    (claims[i].kind == TKind::Native) == (claims[j].kind == TKind::Native)) {
                    const TCat& cat = cats_[static_cast<std::size_t>(claims[i].cat)];
                    found.push_back(cat.name + ": " + Quoted(word) + " names " +
                                    Quoted(cat.units[static_cast<std::size_t>(claims[i].unit)]) + " and " +
                                    Quoted(cat.units[static_cast<std::size_t>(claims[j].unit)]));
                }
    };
    for (const auto& [word, claims] : words_) check(word, claims);
    for (const auto& [word, claims] : symbols_) {
        std::vector<TClaim> all = claims;
        if (const auto it = words_.find(AsciiUpper(word)); it != words_.end())
            for (const TClaim& c : it->second)
                if (c.kind == TKind::Name) all.push_back(c);
        check(word, std::move(all));
    }
    return found;
}

std::vector<TUnitWords::TCompletion> TUnitWords::Completions() const {
    std::vector<TCompletion> list;
    auto add = [&](const std::string& word, const TClaim& c) {
        const TCat& cat = cats_[static_cast<std::size_t>(c.cat)];
        list.push_back({word, cat.units[static_cast<std::size_t>(c.unit)], cat.name});
    };
    for (const auto& [word, claims] : symbols_)
        for (const TClaim& c : claims) add(word, c);
    for (const TCat& cat : cats_)
        for (const std::string& unit : cat.units) list.push_back({unit, unit, cat.name});
    for (const auto& [word, c] : native_) add(word, c);
    std::stable_sort(list.begin(), list.end(), [](const TCompletion& a, const TCompletion& b) {
        if (a.word != b.word) return a.word < b.word;
        return a.category < b.category;
    });
    return list;
}

std::vector<TUnitWords::TClaim> TUnitWords::Direct(std::string_view word) const {
    std::vector<TClaim> found;
    auto add = [&found](TClaim c) {
        for (TClaim& f : found)
            if (f.cat == c.cat && f.unit == c.unit) {
                if (c.exact && !f.exact) f = c;
                return;
            }
        found.push_back(c);
    };
    if (const auto it = symbols_.find(word); it != symbols_.end()) found = it->second;
    const std::string upper = AsciiUpper(word);
    if (const auto it = words_.find(upper); it != words_.end())
        for (TClaim c : it->second) {
            c.exact = c.spelling < 0 || KeepsCapitals(word, spellings_[static_cast<std::size_t>(c.spelling)]);
            add(c);
        }
    // Accented letters are folded by taking the accents off: "MÈTRES" reads as "metres".
    if (found.empty() && std::any_of(word.begin(), word.end(), [](char c) { return (c & 0x80) != 0; }))
        if (const auto it = words_.find(AsciiUpper(Unaccented(word))); it != words_.end())
            for (const TClaim& c : it->second) add(c);
    // Ignoring case never turns a prefix into another: "ML" is no millilitre, "PS" no picosecond.
    const bool prefixed = word.size() > 1 && std::string_view("MmPp").find(word[0]) != std::string_view::npos &&
                          symbols_.contains(word.substr(1));
    // Where the readings with their case share no category, even this gives way: "16 PX TO PT".
    if (!ignoreCase_ && (AnyExact(found) || prefixed)) return found;
    const TMap& folded = Folded();
    if (const auto it = folded.find(upper); it != folded.end())
        for (const TClaim& c : it->second) add(c);
    return found;
}

namespace {
void Merge(std::vector<TUnitWords::TClaim>& into, const std::vector<TUnitWords::TClaim>& more) {
    for (const TUnitWords::TClaim& c : more)
        if (std::none_of(into.begin(), into.end(), [&](const TUnitWords::TClaim& f) {
                return f.cat == c.cat && f.unit == c.unit && f.scale == c.scale;
            }))
            into.push_back(c);
}
} // namespace

std::vector<TUnitWords::TClaim> TUnitWords::Lookup(std::string_view word, int depth) const {
    std::vector<TClaim> found = Direct(word);
    // A reading put together from parts counts where none has the case as typed: "Mb" is
    // megabits, not the megabytes or millibars of "MB" and "mb".
    if (!AnyExact(found) && depth < kMaxDepth) Merge(found, Derived(word, depth + 1));
    return found;
}

std::vector<TUnitWords::TClaim> TUnitWords::NamesOf(const std::vector<TClaim>& parts, std::string_view prefix,
                                                   std::string_view suffix, bool before) const {
    std::vector<TClaim> found;
    for (const TClaim& p : parts) {
        const std::string& unit = cats_[static_cast<std::size_t>(p.cat)].units[static_cast<std::size_t>(p.unit)];
        const std::string name = before ? std::string(prefix) + unit : unit + std::string(suffix);
        if (const auto it = words_.find(AsciiUpper(name)); it != words_.end())
            for (const TClaim& c : it->second)
                if (c.kind == TKind::Name) {
                    TClaim n{c.cat, c.unit, Weaker(c.kind, p.kind), p.exact};
                    n.scale = p.scale;
                    if (suffix == kSquared) n.scale = p.scale * p.scale;
                    if (suffix == kCubed) n.scale = p.scale * p.scale * p.scale;
                    found.push_back(n);
                }
    }
    return found;
}

// A unit the catalogue lacks, as the multiple it is of one it has; the unit of the same
// size where the category has one ("Gbit/s" is the "gigabit/second").
TUnitWords::TClaim TUnitWords::Settled(TClaim c) const {
    if (c.scale == 1) return c;
    const Extended f = Factor(c.cat, c.unit);
    const TUnits& u = live_.Category(c.cat + 1);
    if (f > 0)
        for (int32_t i = 1; i <= u.count; ++i) {
            const Extended g = u.Unit(i).factor;
            if (g > 0 && std::fabs(g * c.scale / f - 1) < 1e-12L && !u.Unit(i).custom) {
                c.unit = i - 1;
                c.scale = 1;
                return c;
            }
        }
    return c;
}

std::vector<TUnitWords::TClaim> TUnitWords::Prefixed(std::string_view word) const {
    std::vector<TClaim> found;
    if (word.size() < 2) return found;
    std::string upper;
    const char first = word[0], lower = static_cast<char>(IsUpper(word[0]) ? word[0] - 'A' + 'a' : word[0]);
    for (const TPrefix& p : kPrefixes) {
        if (p.symbol[0] != first && p.name[0] != lower) continue;
        const std::string_view sym = p.symbol, name = p.name;
        const bool bySymbol = word.size() > sym.size() && word.substr(0, sym.size()) == sym;
        // Names: "gigapascal", "kilohm" as well as "kiloohm".
        const bool byName = word.size() > name.size() - 1 && SameName(word.substr(0, name.size() - 1), name.substr(0, name.size() - 1));
        if (!bySymbol && !byName) continue;
        if (byName && upper.empty()) upper = AsciiUpper(word);
        for (const TPrefixable& u : prefixable_) {
            if (p.binary ? !u.binary : (p.power < u.lowest || p.power > u.highest)) continue;
            TClaim c{u.cat, u.unit, TKind::Symbol};
            c.scale = PrefixFactor(p);
            if (bySymbol && std::find(u.symbols.begin(), u.symbols.end(), word.substr(sym.size())) != u.symbols.end())
                found.push_back(Settled(c));
            if (!byName) continue;
            for (std::size_t cut : {name.size(), name.size() - 1}) {
                if (cut < name.size() && !(u.name.front() == 'O' || u.name.front() == 'A')) continue;
                if (cut == name.size() && !SameName(word.substr(0, cut), name)) continue;
                const std::string_view rest = std::string_view(upper).substr(cut);
                if (rest == u.name || rest == u.plural) {
                    c.kind = TKind::Name;
                    found.push_back(Settled(c));
                }
            }
        }
    }
    return found;
}

std::vector<TUnitWords::TClaim> TUnitWords::Quotients(const std::vector<TClaim>& left,
                                                     const std::vector<TClaim>& right) const {
    std::vector<TClaim> found;
    for (const TClaim& l : left)
        for (const TClaim& r : right) {
            // The names joined, where both sides are units of the catalogue.
            std::vector<TClaim> named;
            if (l.scale == 1 && r.scale == 1) {
                const std::string& ln = cats_[static_cast<std::size_t>(l.cat)].units[static_cast<std::size_t>(l.unit)];
                named = NamesOf({r}, ln + "/", "", true);
                for (TClaim& c : named) c.kind = Weaker(c.kind, l.kind), c.exact = c.exact && l.exact;
            }
            // The exact measure, from the quotient of unprefixed units of the same kinds.
            const std::vector<TQuotient>& quotients = QuotientsOfUnits();
            const auto q = std::find_if(quotients.begin(), quotients.end(),
                                        [&](const TQuotient& x) { return x.leftCat == l.cat && x.rightCat == r.cat; });
            if (q == quotients.end()) {
                Merge(found, named);
                continue;
            }
            // size(l) / size(q.left) over size(r) / size(q.right), sizes being 1/factor.
            const Extended fl = Factor(l.cat, l.unit), fr = Factor(r.cat, r.unit);
            const Extended fql = Factor(q->leftCat, q->left), fqr = Factor(q->rightCat, q->right);
            if (fl <= 0 || fr <= 0 || fql <= 0 || fqr <= 0) {
                Merge(found, named);
                continue;
            }
            TClaim exact{q->cat, q->unit, Weaker(l.kind, r.kind), l.exact && r.exact};
            exact.scale = (l.scale * fql / fl) / (r.scale * fqr / fr);
            exact = Settled(exact);
            // The catalogue's name stands where it means the same ("miles/hour"); where it does
            // not ("megabyte/second" of 10^6 bytes against the 2^20 of "MiB"), the measure wins.
            bool agrees = false;
            for (const TClaim& n : named)
                if (n.cat == exact.cat) {
                    const Extended fn = Factor(n.cat, n.unit), fe = Factor(exact.cat, exact.unit);
                    if (fn > 0 && fe > 0 && std::fabs((exact.scale / fe) / (1 / fn) - 1) < 1e-9L) {
                        Merge(found, {n});
                        agrees = true;
                    }
                }
            if (!agrees) Merge(found, {exact});
        }
    return found;
}

std::vector<TUnitWords::TClaim> TUnitWords::Derived(std::string_view word, int depth) const {
    if (const std::string n = Normalized(word, language_.per); n != word) return Lookup(n, depth);
    std::vector<TClaim> found;
    for (const std::string_view power : {kSquared, kCubed})
        if (word.size() > power.size() && EndsWith(word, power))
            found = NamesOf(Lookup(word.substr(0, word.size() - power.size()), depth), "", power, false);
    // A quotient: each side read on its own, the two names joined as the catalogue writes them.
    // Past the slashes a reading can hold, every cut would be tried at every depth for nothing.
    if (static_cast<std::size_t>(std::count(word.begin(), word.end(), '/')) > maxSlashes_) return found;
    // A plural before the slash is the catalogue's name in the singular: "megabits/second" is
    // the "megabit/second" of rates, not a megabit of storage per second.
    if (const std::size_t slash = word.find('/'); slash != std::string_view::npos && slash > 2)
        for (const std::string& one : Singulars(word.substr(0, slash)))
            if (const auto it = words_.find(AsciiUpper(one + std::string(word.substr(slash)))); it != words_.end()) {
                for (const TClaim& c : it->second)
                    if (c.kind == TKind::Name) Merge(found, {c});
                if (!found.empty()) return found;
            }
    for (std::size_t slash = word.find('/'); slash != std::string_view::npos; slash = word.find('/', slash + 1)) {
        if (slash == 0 || slash + 1 == word.size()) continue;
        const std::vector<TClaim> right = Lookup(word.substr(slash + 1), depth);
        if (right.empty()) continue;
        Merge(found, Quotients(Lookup(word.substr(0, slash), depth), right));
    }
    if (AnyExact(found)) return found;
    Merge(found, Prefixed(word));
    // Respellings are tried at the first levels only: each of them is read again in full.
    if (AnyExact(found) || depth > 2) return found;
    Merge(found, Respelled(word, depth));
    return found;
}

// Other ways of writing a word: British spellings, letters without their diacritics,
// plurals, hyphens and underscores for blanks, words run together.
std::vector<TUnitWords::TClaim> TUnitWords::Respelled(std::string_view word, int depth) const {
    std::vector<TClaim> found;
    if (const std::string a = American(word); a != word) Merge(found, Lookup(a, depth));
    if (std::any_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
        if (const std::string a = WithoutDiacritics(word); a != word) Merge(found, Lookup(a, depth));
    if (!found.empty()) return found;
    if (word.find_first_of("-_") != std::string_view::npos) {
        std::string blank(word);
        std::replace(blank.begin(), blank.end(), '-', ' ');
        std::replace(blank.begin(), blank.end(), '_', ' ');
        Merge(found, Lookup(blank, depth));
        if (!found.empty()) return found;
    }
    // Run together or spaced out: a unit of two or three words, none of them a connector.
    const std::vector<std::string_view> pieces = SplitBlanks(word);
    if (pieces.size() > 3 || std::any_of(pieces.begin(), pieces.end(), [this](std::string_view p) { return IsConnector(p); }))
        return found;
    const TMap& squashed = SquashedWords();
    if (const auto it = squashed.find(Squashed(word)); it != squashed.end())
        for (TClaim c : it->second) {
            c.exact = c.exact && (c.spelling < 0 ||
                                  KeepsCapitals(Squashed(word), Squashed(spellings_[static_cast<std::size_t>(c.spelling)])));
            Merge(found, {c});
        }
    if (!found.empty()) return found;
    // A name of one word written as two: "dessert spoon", "horse power"; never symbols put
    // together ("min s").
    if (pieces.size() > 1 && std::all_of(pieces.begin(), pieces.end(), [](std::string_view p) { return p.size() > 2; }))
        if (const auto it = words_.find(Squashed(word)); it != words_.end())
            for (const TClaim& c : it->second)
                if (c.spelling < 0 && c.kind == TKind::Name) Merge(found, {c});
    if (!found.empty()) return found;
    // "barrel of oil", "ton of refrigeration": the catalogue's "barrel (oil)", "ton (refrigeration)".
    if (const std::size_t of = AsciiUpper(word).find(" OF "); of != std::string_view::npos && depth < kMaxDepth) {
        const std::string named = std::string(word.substr(0, of)) + " (" + std::string(word.substr(of + 4)) + ")";
        Merge(found, Lookup(named, depth + 1));
        if (!found.empty()) return found;
    }
    // A power run together with its unit: "sqft", "sqm", "cuft", "cuin".
    for (const auto& [run, power] : {std::pair{std::string_view("SQ"), kSquared}, std::pair{std::string_view("CU"), kCubed}})
        if (word.size() > 2 && word.find(' ') == std::string_view::npos && AsciiUpper(word.substr(0, 2)) == run) {
            for (const TClaim& c : NamesOf(Lookup(word.substr(2), depth), "", power, false)) Merge(found, {c});
            if (!found.empty()) return found;
        }
    // Plurals of names the catalogue makes none for, prefixed ones included ("gigapascals").
    if (IsAsciiLetter(word.back()))
        for (const std::string& one : Singulars(word)) {
            for (const TClaim& c : Lookup(one, depth))
                if (c.kind != TKind::Symbol) Merge(found, {c});
            if (!found.empty()) break;
        }
    // Symbols of two letters or more made plural in small letters, as people write "kgs",
    // "kms", "hrs" and "ft-lbs"; never "Ms" or "ps", which are symbols of their own.
    if (found.empty() && word.size() > 2 && word.back() == 's' && !HasCapitals(word))
        if (const auto it = symbols_.find(word.substr(0, word.size() - 1)); it != symbols_.end() && it->first.size() > 1)
            Merge(found, it->second);
    return found;
}

struct TUnitWords::TSide {
    std::vector<TClaim> claims;
    int pressure = -1; // the kind the words gave, or -1
    bool degree = false; // a bare degree: an angle unless the other side is a temperature
    const TDefault* settled = nullptr; // read by a default that has another reading to name
};

const TUnitWords::TSide& TUnitWords::ReadSide(std::string_view text) const {
    for (const auto& [read, side] : sides_)
        if (read == text) return *side;
    sides_.emplace_back(std::string(text), std::make_unique<TSide>(ReadSideAfresh(text)));
    return *sides_.back().second;
}

TUnitWords::TSide TUnitWords::ReadSideAfresh(std::string_view text) const {
    TSide side;
    std::string word(text);
    for (const auto& [kindWord, kind] : {std::pair{"gauge", 1}, std::pair{"absolute", 0}}) {
        const std::string_view k = kindWord;
        if (word.size() > k.size() + 1 && SameName(std::string_view(word).substr(word.size() - k.size()), k) &&
            word[word.size() - k.size() - 1] == ' ') {
            side.pressure = kind;
            word.resize(word.size() - k.size() - 1);
        } else if (StartsWithWord(word, k)) {
            side.pressure = kind;
            word.erase(0, k.size() + 1);
        }
    }

    for (const TDefault& d : kDefaults)
        if (SameName(word, d.word)) {
            const int32_t c = CatIndex(d.category);
            const int32_t u = c >= 0 ? UnitIndex(c, d.unit) : -1;
            if (u < 0) continue;
            side.claims.push_back({c, u, TKind::Name});
            if (d.otherWord && UnitIndex(c, d.otherUnit) >= 0) side.settled = &d;
            return side;
        }
    side.degree = SameAny(word, kDegreeWords) || SameAny(word, language_.degrees);

    side.claims = Lookup(word, 0);
    // "mb", "gb", "kib": bytes, unless the word reads as typed and the phrase needs no case ignored.
    if (const std::string cased = DataCased(word); !cased.empty() && cased != word && (ignoreCase_ || !AnyExact(side.claims)))
        if (std::vector<TClaim> data = Lookup(cased, 0); AnyExact(data)) side.claims = std::move(data);
    if (side.claims.empty())
        for (const TPressureSymbol& p : kPressureSymbols)
            if (word == p.symbol) {
                side.claims = Lookup(p.unit, 0);
                side.pressure = p.kind;
            }
    if (side.claims.empty()) {
        int32_t only = -1;
        std::string rest;
        for (const TQualifier& q : kQualifiers)
            if (StartsWithWord(word, q.word)) {
                only = CatIndex(q.category);
                rest = word.substr(std::string_view(q.word).size() + 1);
            }
        for (const TPhraseLanguage::TQualifier& q : language_.qualifiers)
            if (q.after ? EndsWithWord(word, q.word) : StartsWithWord(word, q.word)) {
                only = CatIndex(q.category);
                rest = q.after ? word.substr(0, word.size() - q.word.size() - 1) : word.substr(q.word.size() + 1);
            }
        if (word.size() > kDelta.size() && word.compare(0, kDelta.size(), kDelta) == 0) {
            only = CatIndex("Temperature Interval");
            rest = word.substr(kDelta.size());
            if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
        }
        if (only >= 0)
            for (const TClaim& c : Lookup(rest, 0))
                if (c.cat == only) side.claims.push_back(c);
    }
    if (side.claims.empty()) {
        // "US tablespoon", "imperial gallon", "UK pint", "U.S. gallons".
        auto qualified = [&](const char* const* begin, const char* const* end, bool british) {
            for (const char* const* q = begin; q != end; ++q) {
                // Before the unit or after it: "US gallon", "gal US", "fl oz UK".
                const std::size_t n = std::string_view(*q).size();
                const bool after = word.size() > n + 1 && word[word.size() - n - 1] == ' ' &&
                                   SameName(std::string_view(word).substr(word.size() - n), *q);
                if (StartsWithWord(word, *q) || after) {
                    const std::string rest = after ? word.substr(0, word.size() - n - 1) : word.substr(n + 1);
                    for (TClaim c : Lookup(rest, 0)) {
                        const std::string& unit = cats_[static_cast<std::size_t>(c.cat)].units[static_cast<std::size_t>(c.unit)];
                        if (british && !EndsWith(unit, " (UK)")) {
                            const int32_t uk = UnitIndex(c.cat, unit + " (UK)");
                            if (uk < 0) continue;
                            c.unit = uk;
                        }
                        if (!british && EndsWith(unit, " (UK)")) continue;
                        Merge(side.claims, {c});
                    }
                    return;
                }
            }
        };
        qualified(std::begin(kAmerican), std::end(kAmerican), false);
        if (side.claims.empty()) qualified(std::begin(kBritish), std::end(kBritish), true);
    }
    if (side.claims.empty()) {
        // "degrees F", "deg c", "degree Celsius", "degrees centigrade": a temperature.
        auto degrees = [&](std::string_view d) {
            if (!StartsWithWord(word, d)) return false;
            for (const TClaim& c : Lookup(word.substr(d.size() + 1), 0))
                if (cats_[static_cast<std::size_t>(c.cat)].name.starts_with("Temperature")) Merge(side.claims, {c});
            return true;
        };
        if (!std::any_of(std::begin(kDegreeWords), std::end(kDegreeWords), degrees))
            std::any_of(language_.degrees.begin(), language_.degrees.end(), degrees);
    }
    if (side.pressure >= 0)
        std::erase_if(side.claims, [this](const TClaim& c) { return c.cat != pressure_; });

    // One reading per unit, and in a category the strongest spelling: a custom unit's name
    // beats another unit's symbol, a spelling with the case as typed one without.
    auto rank = [](const TClaim& c) { return (c.exact ? 10 : 0) + static_cast<int>(c.kind) + (c.scale == 1 ? 0 : -5); };
    std::vector<TClaim> kept;
    for (const TClaim& c : side.claims) {
        bool add = true;
        for (TClaim& k : kept)
            if (k.cat == c.cat && (k.unit == c.unit || rank(k) != rank(c))) {
                if (rank(c) > rank(k)) k = c;
                add = false;
            }
        if (add) kept.push_back(c);
    }
    side.claims = std::move(kept);
    return side;
}

TPhraseChoice TUnitWords::Live(int32_t cat, int32_t from, int32_t to) const {
    TPhraseChoice choice;
    const TCat& c = cats_[static_cast<std::size_t>(cat)];
    choice.cat = live_.GetCatPos(c.name);
    if (choice.cat < 0) return choice;
    const TUnits& u = live_.Category(choice.cat);
    if (from >= 0 && cat != fractions_) choice.from = u.GetUnitPos(c.units[static_cast<std::size_t>(from)]);
    if (to >= 0) choice.to = u.GetUnitPos(c.units[static_cast<std::size_t>(to)]);
    return choice;
}

// Names the word not read; the closest names are looked for once the phrase has been read
// every way (Explain), the other side's categories kept in candidates meanwhile.
TPhraseResult TUnitWords::UnknownWord(std::string_view word, const TSide* other) const {
    TPhraseResult r;
    r.status = TPhraseResult::TStatus::Unknown;
    r.unknown = std::string(word);
    if (other)
        for (const TClaim& c : other->claims)
            if (std::none_of(r.candidates.begin(), r.candidates.end(), [&](const TPhraseChoice& x) { return x.cat == c.cat; }))
                r.candidates.push_back({c.cat, -1, -1});
    return r;
}

void TUnitWords::Explain(TPhraseResult& r) const {
    if (r.status != TPhraseResult::TStatus::Unknown || !r.message.empty()) return;
    const std::vector<TPhraseChoice> near = std::move(r.candidates);
    r.candidates.clear();
    if (!near.empty()) {
        // Their names and symbols, each standing for its unit's name: "radd" beside an angle
        // is the "radian" of "rad", never the dose.
        std::vector<std::string> words, owner;
        auto inOther = [&near](int32_t cat) {
            return std::any_of(near.begin(), near.end(), [cat](const TPhraseChoice& c) { return c.cat == cat; });
        };
        for (const TPhraseChoice& c : near)
            for (const std::string& n : cats_[static_cast<std::size_t>(c.cat)].units) words.push_back(n), owner.push_back(n);
        for (const auto& [symbol, claims] : symbols_)
            for (const TClaim& c : claims)
                if (inOther(c.cat))
                    words.push_back(symbol), owner.push_back(cats_[static_cast<std::size_t>(c.cat)].units[static_cast<std::size_t>(c.unit)]);
        for (const std::string& hit : CloseNames(r.unknown, words))
            for (std::size_t i = 0; i < words.size(); ++i)
                if (words[i] == hit && std::find(r.suggestions.begin(), r.suggestions.end(), owner[i]) == r.suggestions.end())
                    r.suggestions.push_back(owner[i]);
    }
    if (r.suggestions.empty()) r.suggestions = CloseNames(r.unknown, Names());
    r.message = "unknown unit " + Quoted(r.unknown) + DidYouMean(r.suggestions);
}

TPhraseResult TUnitWords::Pair(const TSide& fromSide, const TSide* toSide, std::string_view fromText,
                               std::string_view connector, std::string_view toText) const {
    // A bare degree beside a temperature reads as an oven dial: Fahrenheit beside Celsius or
    // kelvin, Celsius beside Fahrenheit.
    TSide from = fromSide, toCopy;
    const TSide* to = toSide;
    if (toSide && temperature_ >= 0) {
        toCopy = *toSide;
        to = &toCopy;
        auto settle = [this](TSide& bare, const TSide& other) {
            if (!bare.degree || other.degree) return;
            for (const TClaim& c : other.claims)
                if (c.cat == temperature_) {
                    const bool f = SameName(cats_[static_cast<std::size_t>(c.cat)].units[static_cast<std::size_t>(c.unit)],
                                            "Fahrenheit");
                    const int32_t u = UnitIndex(temperature_, f ? "Celsius" : "Fahrenheit");
                    if (u >= 0) bare.claims = {{temperature_, u, TKind::Name}};
                    return;
                }
        };
        settle(from, toCopy);
        settle(toCopy, fromSide);
    }
    // "KB" is the 1024-byte kilobyte, but beside a decimal multiple ("1 MB in KB") it follows
    // that one: a megabyte of 10^6 bytes in kilobytes of 1024 is nobody's question.
    if (toSide && (fromText == "KB" || toText == "KB")) {
        if (to == toSide) {
            toCopy = *toSide;
            to = &toCopy;
        }
        auto decimalBytes = [this](const TSide& side) {
            return std::any_of(side.claims.begin(), side.claims.end(), [this](const TClaim& c) {
                const std::string& unit = cats_[static_cast<std::size_t>(c.cat)].units[static_cast<std::size_t>(c.unit)];
                return unit.ends_with(" bytes)") && unit.find("(10^") != std::string::npos;
            });
        };
        // Only one side can be "KB" beside a decimal multiple: the other is then no "KB".
        TSide& kb = fromText == "KB" ? from : toCopy;
        if (decimalBytes(fromText == "KB" ? toCopy : from))
            for (TClaim& c : kb.claims)
                if (SameName(cats_[static_cast<std::size_t>(c.cat)].units[static_cast<std::size_t>(c.unit)], "kilobyte"))
                    if (const int32_t u = UnitIndex(c.cat, "kilobyte (10^3 bytes)"); u >= 0) c.unit = u;
    }

    struct TCandidate {
        int32_t cat, from, to;
        int score;
        bool exact;
        Extended inScale, outScale;
    };
    std::vector<TCandidate> found;
    auto add = [&](const TCandidate& c) {
        for (const TCandidate& f : found)
            if (f.cat == c.cat && f.from == c.from && f.to == c.to && f.inScale == c.inScale && f.outScale == c.outScale)
                return;
        found.push_back(c);
    };
    if (!to) {
        for (const TClaim& f : from.claims) add({f.cat, f.unit, -1, static_cast<int>(f.kind), f.exact, f.scale, 1});
    } else if (from.claims.empty()) {
        for (const TClaim& t : to->claims)
            if (t.cat == fractions_) add({t.cat, -1, t.unit, static_cast<int>(t.kind), t.exact, 1, 1});
    } else {
        for (const TClaim& f : from.claims)
            for (const TClaim& t : to->claims)
                if (f.cat == t.cat)
                    add({f.cat, f.unit, t.unit, static_cast<int>(f.kind) + static_cast<int>(t.kind), f.exact && t.exact,
                         f.scale, t.scale});
    }

    TPhraseResult r;
    r.pressureIn = std::max(from.pressure, 0);
    r.pressureOut = to ? std::max(to->pressure, 0) : 0;
    if (found.empty()) {
        auto categories = [this](const TSide& s) {
            std::string list;
            for (const TClaim& c : s.claims) {
                const std::string& n = cats_[static_cast<std::size_t>(c.cat)].name;
                if (list.find(Quoted(n)) == std::string::npos) list += (list.empty() ? "" : ", ") + Quoted(n);
            }
            return list;
        };
        r.status = TPhraseResult::TStatus::Mismatch;
        r.message = from.claims.empty()
                        ? "a value converts without a unit only into \"Fractions\" or \"Numbers\": " + Quoted(toText) +
                              " is in " + categories(*to)
                        : Quoted(fromText) + " (" + categories(from) + ") and " + Quoted(toText) + " (" +
                              categories(*to) + ") share no category";
        return r;
    }

    // Readings with the case as typed first; those ignoring it only where none is left.
    if (std::any_of(found.begin(), found.end(), [](const TCandidate& c) { return c.exact; }))
        std::erase_if(found, [](const TCandidate& c) { return !c.exact; });
    // The name wins over a symbol that only looks like it.
    int best = 0;
    for (const TCandidate& c : found) best = std::max(best, c.score);
    std::erase_if(found, [best](const TCandidate& c) { return c.score < best; });

    // A preference settles between two readings of the same units ("3 picas to points"). Where a
    // symbol names another unit in the preferred category, the other reading is the one meant:
    // "12 pt to pc" is points to picas, not points to parsecs.
    auto unitName = [this](int32_t cat, int32_t unit) -> const std::string& {
        static const std::string none;
        return unit < 0 ? none : cats_[static_cast<std::size_t>(cat)].units[static_cast<std::size_t>(unit)];
    };
    auto sameUnits = [&](const TCandidate& a, const TCandidate& b) {
        return SameName(unitName(a.cat, a.from), unitName(b.cat, b.from)) &&
               SameName(unitName(a.cat, a.to), unitName(b.cat, b.to));
    };
    std::vector<bool> beatenBy(found.size(), false);
    const TPreference* used = nullptr;
    for (std::size_t i = 0; i < found.size(); ++i)
        for (std::size_t j = 0; j < found.size(); ++j) {
            const std::string& ci = cats_[static_cast<std::size_t>(found[i].cat)].name;
            const std::string& cj = cats_[static_cast<std::size_t>(found[j].cat)].name;
            for (const TPreference& p : kPreferences) {
                if (!SameName(ci, p.other) || !SameName(cj, p.preferred)) continue;
                if (!p.sameUnitsOnly || sameUnits(found[i], found[j])) {
                    beatenBy[i] = true;
                    used = &p;
                } else {
                    beatenBy[j] = true;
                }
            }
        }
    std::vector<TCandidate> kept;
    for (std::size_t i = 0; i < found.size(); ++i)
        if (!beatenBy[i]) kept.push_back(found[i]);
    if (used && std::none_of(kept.begin(), kept.end(), [&](const TCandidate& c) {
            return SameName(cats_[static_cast<std::size_t>(c.cat)].name, used->preferred);
        }))
        used = nullptr;
    if (used && !used->noteFor.empty() && kept.size() == 1) {
        bool named = false;
        for (const int32_t unit : {kept.front().from, kept.front().to})
            for (std::string_view list = used->noteFor; !list.empty() && unit >= 0;) {
                const std::size_t comma = list.find(',');
                std::string_view item = list.substr(0, comma);
                while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
                if (SameName(unitName(kept.front().cat, unit), item)) named = true;
                list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
            }
        if (!named) used = nullptr;
    }

    if (kept.size() > 1) {
        r.status = TPhraseResult::TStatus::Ambiguous;
        for (const TCandidate& c : kept) r.candidates.push_back(Live(c.cat, c.from, c.to));
        std::string words = Quoted(fromText);
        if (to) words = Quoted(std::string(fromText) + " " + std::string(connector) + " " + std::string(toText));
        r.message = words + " is ambiguous; it can be:";
        return r;
    }
    const TCandidate& c = kept.front();
    r.status = TPhraseResult::TStatus::Resolved;
    r.choice = Live(c.cat, c.from, c.to);
    if (r.choice.cat < 0) return UnknownWord(fromText);
    r.inScale = c.inScale;
    if (c.outScale != 1) {
        r.outScale = c.outScale;
        r.outWord = std::string(toText);
    }
    const TDefault* settled = from.settled ? from.settled : to ? to->settled : nullptr;
    if (settled) {
        r.alternative = from.settled ? std::string(from.settled->otherWord) : std::string(fromText);
        if (to) r.alternative += " " + std::string(connector) + " " + (to->settled ? to->settled->otherWord : std::string(toText));
        r.note = "read " + Quoted(settled->word) + " as " + Quoted(settled->unit) + "; for " + Quoted(settled->otherUnit) +
                 " write ";
        r.noteParts = {settled->word, settled->unit, settled->otherUnit, {}, {}, {}};
    } else if (used) {
        r.alternative = std::string(used->qualifier) + " " + std::string(fromText);
        if (to) r.alternative += " " + std::string(connector) + " " + std::string(toText);
        r.note = "read as " + Quoted(used->preferred) + "; for " + Quoted(used->other) + " write ";
        r.noteParts = {{}, used->preferred, used->other, used->qualifier, std::string(fromText),
                       to ? std::string(connector) + " " + std::string(toText) : std::string()};
    }
    return r;
}

TPhraseResult TUnitWords::ResolveUnits(std::string_view units) const {
    const std::vector<std::string_view> words = SplitBlanks(units);
    const std::size_t n = words.size();
    for (std::size_t k = 0; k + 1 < n; ++k) {
        if (!IsConnector(words[k])) continue;
        const std::string toText = Join(words, k + 1, n);
        const TSide& to = ReadSide(toText);
        if (to.claims.empty()) continue;
        const std::string fromText = Join(words, 0, k);
        if (k == 0) {
            // A value alone converts into "Fractions", or into "Numbers" as a decimal number.
            if (std::any_of(to.claims.begin(), to.claims.end(), [this](const TClaim& c) { return c.cat == fractions_; }))
                return Pair(TSide{}, &to, fromText, words[k], toText);
            if (numbers_ >= 0 && std::any_of(to.claims.begin(), to.claims.end(), [this](const TClaim& c) { return c.cat == numbers_; })) {
                TSide decimal;
                decimal.claims.push_back({numbers_, UnitIndex(numbers_, "decimal"), TKind::Name});
                if (decimal.claims.front().unit >= 0) return Pair(decimal, &to, "decimal", words[k], toText);
            }
            continue;
        }
        const TSide& from = ReadSide(fromText);
        if (!from.claims.empty()) return Pair(from, &to, fromText, words[k], toText);
    }
    const std::string whole = Join(words, 0, n);
    if (const TSide& side = ReadSide(whole); !side.claims.empty()) return Pair(side, nullptr, whole, {}, {});
    // "0.5 to percent": a value alone and a word not known; the word is named, not the connector.
    if (n > 1 && IsConnector(words[0]) && ReadSide(Join(words, 1, n)).claims.empty()) return UnknownWord(Join(words, 1, n));
    for (std::size_t k = 1; k + 1 < n; ++k)
        if (IsConnector(words[k])) {
            const std::string fromText = Join(words, 0, k), toText = Join(words, k + 1, n);
            const TSide& from = ReadSide(fromText);
            const TSide& to = ReadSide(toText);
            if (from.claims.empty()) return UnknownWord(fromText, &to);
            return UnknownWord(toText, &from);
        }
    return UnknownWord(whole);
}

TPhraseResult TUnitWords::ResolveWords(const std::vector<std::string_view>& wordsIn, const std::string& decimal) const {
    std::vector<std::string_view> words = wordsIn;
    const TParser parser(decimal);
    auto evaluates = [&parser](std::string_view s) {
        Extended v = 0;
        return parser.Evaluate(s, v);
    };
    // "0xFF to decimal", "0b1010 in hex": the base is written on the value.
    std::string based;
    if (words.size() >= 2 && words[0].size() > 2 && words[0][0] == '0' && IsConnector(words[1])) {
        const char b = static_cast<char>(words[0][1] | 0x20);
        const char* unit = b == 'x' ? "hexadecimal" : b == 'b' ? "binary" : b == 'o' ? "octal" : nullptr;
        if (unit && numbers_ >= 0) {
            based = unit;
            words[0] = words[0].substr(2);
            words.insert(words.begin() + 1, based);
        }
    }
    // "MCMXCIV to decimal": Roman numerals say their base themselves.
    if (based.empty() && numbers_ >= 0 && words.size() >= 3 && IsConnector(words[1]) && !evaluates(words[0]) &&
        std::all_of(words[0].begin(), words[0].end(), [](char c) { return std::string_view("IVXLCDMivxlcdm").find(c) != std::string_view::npos; })) {
        const TSide& to = ReadSide(Join(words, 2, words.size()));
        if (std::any_of(to.claims.begin(), to.claims.end(), [this](const TClaim& c) { return c.cat == numbers_; })) {
            based = "roman";
            words.insert(words.begin() + 1, based);
        }
    }
    auto withValue = [&](TPhraseResult r, std::string_view value) {
        r.value = std::string(value);
        if (r.inScale != 1) {
            Extended v = 0;
            if (parser.Evaluate(value, v)) r.value = ValueText(v * r.inScale, decimal);
            r.inScale = 1;
        }
        if (!r.alternative.empty()) {
            r.alternative = r.value + " " + r.alternative;
            r.note += Quoted(r.alternative);
        }
        return r;
    };

    const std::string_view first = words.front();
    const std::string rest = Join(words, 1, words.size());
    TPhraseResult asWord;
    if (!rest.empty()) {
        asWord = withValue(ResolveUnits(rest), first);
        const bool numbers = asWord.status == TPhraseResult::TStatus::Resolved && numbers_ >= 0 &&
                             asWord.choice.cat == live_.GetCatPos(cats_[static_cast<std::size_t>(numbers_)].name);
        if (asWord.status != TPhraseResult::TStatus::Unknown && (numbers || evaluates(first))) return asWord;
    }
    // No blank after the value ("5mi", "100°F"): the longest start that is an expression.
    TPhraseResult joined;
    for (std::size_t len = first.size() - 1; len >= 1; --len) {
        if ((static_cast<unsigned char>(first[len]) & 0xC0) == 0x80 || IsDigit(first[len])) continue;
        // A letter touching letters is part of a word ("convert"), not a variable of the expression.
        if (IsAsciiLetter(first[len - 1]) && (IsAsciiLetter(first[len]) || (first[len] & 0x80))) continue;
        if (!evaluates(first.substr(0, len))) continue;
        std::string units(first.substr(len));
        if (!rest.empty()) units += " " + rest;
        TPhraseResult r = withValue(ResolveUnits(units), first.substr(0, len));
        if (r.status != TPhraseResult::TStatus::Unknown) return r;
        // A word touching the value, not the rest of an expression ("1/0").
        const bool word = std::string_view("+-*/^()0123456789.,%").find(first[len]) == std::string_view::npos;
        if (joined.status == TPhraseResult::TStatus::Empty && word) joined = std::move(r);
    }
    // An unknown word touching the value is named as typed ("5mx to km" names "mx").
    if (!rest.empty() && (joined.status == TPhraseResult::TStatus::Empty || evaluates(first))) return asWord;
    if (joined.status != TPhraseResult::TStatus::Empty) return joined;
    TPhraseResult r;
    r.status = TPhraseResult::TStatus::Incomplete;
    r.value = std::string(first);
    r.message = "a unit is missing: type a value and a unit, as in \"5 mi to km\"";
    return r;
}

namespace {
bool IsFiller(std::string_view w) { return w == "+" || w == "," || w == "&" || SameName(w, "and"); }

// A value typed as digits, the decimal separator and a sign: the tokens of a mixed quantity.
bool IsNumber(std::string_view w, const std::string& decimal) {
    if (!w.empty() && (w.front() == '-' || w.front() == '+')) w.remove_prefix(1);
    bool digit = false;
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (IsDigit(w[i])) digit = true;
        else if (w.substr(i, decimal.size()) == decimal) i += decimal.size() - 1;
        else return false;
    }
    return digit;
}
} // namespace

// Several quantities of one kind ("6 ft 2 in", "1h20m15s", "3 hours + 15 minutes"), several
// target units ("to ft in"), or both.
TPhraseResult TUnitWords::Mixed(const std::vector<std::string_view>& words, const std::string& decimal) const {
    TPhraseResult none;
    std::vector<std::string> tokens;
    for (std::string_view w : words) {
        if (w.size() > 1 && w.back() == ',') w.remove_suffix(1);
        const bool number = !w.empty() && (IsDigit(w[0]) || (w.size() > 1 && (w[0] == '-' || w[0] == '+') && IsDigit(w[1])));
        if (!number) {
            tokens.emplace_back(w);
            continue;
        }
        // "1h20m15s": the runs of digits and of the rest apart.
        std::size_t i = 0;
        while (i < w.size()) {
            std::size_t j = i == 0 && (w[0] == '-' || w[0] == '+') ? 1 : i;
            const bool digits = IsDigit(w[j]) || w.substr(j, decimal.size()) == decimal;
            while (j < w.size()) {
                const bool d = IsDigit(w[j]) || w.substr(j, decimal.size()) == decimal;
                if (d != digits) break;
                j += d && !IsDigit(w[j]) ? decimal.size() : 1;
            }
            tokens.emplace_back(w.substr(i, j - i));
            i = j;
        }
    }
    const TParser parser(decimal);
    struct TPart {
        Extended value;
        std::string text, unit;
        std::vector<TClaim> claims;
    };
    auto linear = [this](int32_t cat) {
        const TUnits& u = live_.Category(cat + 1);
        return !u.special && (u.convfunc == nullptr || u.convfunc == LinearConvert) && cat != numbers_ && cat != fractions_;
    };
    auto pick = [](const std::vector<TClaim>& claims, int32_t cat) {
        const TClaim* best = nullptr;
        for (const TClaim& c : claims)
            if (c.cat == cat && (!best || (c.exact && !best->exact) || (c.exact == best->exact && c.kind > best->kind)))
                best = &c;
        return best;
    };

    // Every unit written first; then a last number may go without its unit.
    for (int pass = 0; pass < 2; ++pass)
    for (std::size_t k = 0; k <= tokens.size(); ++k) {
        if (k < tokens.size() && !IsConnector(tokens[k])) continue;
        // The quantities.
        std::vector<TPart> parts;
        bool ok = k > 0;
        for (std::size_t i = 0; ok && i < k;) {
            if (IsFiller(tokens[i])) {
                ++i;
                continue;
            }
            TPart p;
            if (!IsNumber(tokens[i], decimal) || !parser.Evaluate(tokens[i], p.value)) {
                ok = false;
                break;
            }
            p.text = tokens[i++];
            std::vector<std::string_view> unit;
            while (i < k && !IsNumber(tokens[i], decimal) && !IsFiller(tokens[i])) unit.push_back(tokens[i++]);
            p.unit = Join(unit, 0, unit.size());
            p.claims = unit.empty() ? std::vector<TClaim>{} : ReadSide(p.unit).claims;
            // "6 foot 2", "11 st 4", "1 h 30": a last number without its unit is in the next
            // smaller unit.
            if (pass == 1 && unit.empty() && !parts.empty() && (i == k || IsFiller(tokens[i])))
                for (const TClaim& c : parts.back().claims)
                    for (const auto& [larger, smaller] : kNextSmaller)
                        if (SameName(cats_[static_cast<std::size_t>(c.cat)].units[static_cast<std::size_t>(c.unit)], larger))
                            if (const int32_t u = UnitIndex(c.cat, smaller); u >= 0) p.claims.push_back({c.cat, u, TKind::Symbol});
            // In a run of time units "m" is minutes: "1h20m15s".
            if (p.unit == "m" && minute_ >= 0) p.claims.push_back({time_, minute_, TKind::Symbol});
            ok = !p.claims.empty();
            parts.push_back(std::move(p));
        }
        if (!ok || parts.empty()) continue;
        // The target units, each the longest run of words that reads as one.
        std::vector<std::pair<std::string, std::vector<TClaim>>> targets;
        for (std::size_t i = k + 1; ok && i < tokens.size();) {
            if (IsFiller(tokens[i])) {
                ++i;
                continue;
            }
            std::size_t j = tokens.size();
            for (; j > i; --j) {
                std::vector<std::string_view> run(tokens.begin() + static_cast<std::ptrdiff_t>(i),
                                                  tokens.begin() + static_cast<std::ptrdiff_t>(j));
                const std::string text = Join(run, 0, run.size());
                if (const TSide& s = ReadSide(text); !s.claims.empty()) {
                    targets.emplace_back(text, s.claims);
                    break;
                }
            }
            if (j == i) ok = false;
            i = j;
        }
        if (!ok || (k < tokens.size() && targets.empty()) || (parts.size() < 2 && targets.size() < 2)) continue;

        // The one category all of them share.
        std::vector<int32_t> cats;
        for (const TClaim& c : parts.front().claims)
            if (std::find(cats.begin(), cats.end(), c.cat) == cats.end() && linear(c.cat)) cats.push_back(c.cat);
        std::erase_if(cats, [&](int32_t cat) {
            for (const TPart& p : parts)
                if (!pick(p.claims, cat)) return true;
            for (const auto& t : targets)
                if (!pick(t.second, cat)) return true;
            return false;
        });
        std::erase_if(cats, [&](int32_t cat) {
            for (const TPreference& p : kPreferences)
                if (SameName(cats_[static_cast<std::size_t>(cat)].name, p.other))
                    for (const int32_t d : cats)
                        if (SameName(cats_[static_cast<std::size_t>(d)].name, p.preferred)) return true;
            return false;
        });
        if (cats.empty()) continue;
        TPhraseResult r;
        if (cats.size() > 1) {
            r.status = TPhraseResult::TStatus::Ambiguous;
            for (const int32_t cat : cats) r.candidates.push_back(Live(cat, -1, -1));
            r.message = Quoted(Join(words, 0, words.size())) + " is ambiguous; it can be:";
            return r;
        }
        const int32_t cat = cats.front();
        // The sum, in the smallest unit typed; a negative first value makes the whole negative.
        Extended total = 0;
        const TClaim* from = nullptr;
        for (const TPart& p : parts) {
            const TClaim* c = pick(p.claims, cat);
            total += std::fabs(p.value) * c->scale / Factor(cat, c->unit);
            if (c->scale == 1 && (!from || Factor(cat, c->unit) > Factor(cat, from->unit))) from = c;
        }
        if (parts.front().value < 0) total = -total;
        const TClaim* only = pick(parts.front().claims, cat);
        if (parts.size() == 1) {
            from = only;
            r.value = only->scale == 1 ? parts.front().text : ValueText(parts.front().value * only->scale, decimal);
        } else {
            if (!from) from = only;
            r.value = ValueText(total * Factor(cat, from->unit) / from->scale, decimal);
        }
        r.status = TPhraseResult::TStatus::Resolved;
        int32_t to = -1;
        if (targets.size() == 1) {
            const TClaim* t = pick(targets.front().second, cat);
            to = t->unit;
            if (t->scale != 1) {
                r.outScale = t->scale;
                r.outWord = targets.front().first;
            }
        } else if (!targets.empty()) {
            std::vector<std::pair<Extended, TPhraseResult::TPart>> units;
            for (const auto& t : targets) {
                const TClaim* c = pick(t.second, cat);
                if (c->scale != 1) return none;
                units.push_back({Factor(cat, c->unit), {c->unit, t.first}});
            }
            std::stable_sort(units.begin(), units.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            to = units.front().second.unit;
            for (const auto& u : units) r.mixed.push_back(u.second);
        }
        r.choice = Live(cat, from->unit, to);
        for (TPhraseResult::TPart& p : r.mixed)
            p.unit = live_.Category(r.choice.cat).GetUnitPos(cats_[static_cast<std::size_t>(cat)].units[static_cast<std::size_t>(p.unit)]);
        return r;
    }
    return none;
}

TPhraseResult TUnitWords::Resolve(std::string_view phrase, const std::string& decimal) const {
    std::string text = MarksAsWords(ValuesAsExpressions(DegreesAsSigns(PlainSigns(WithPlainLetters(phrase))), decimal));
    text = ReplaceAll(std::move(text), "->", " -> ");
    text = ReplaceAll(std::move(text), "=>", " => ");
    text = ReplaceAll(std::move(text), kConnectors[7], std::string(" ") + kConnectors[7] + " ");
    for (std::size_t at = text.find('='); at != std::string::npos; at = text.find('=', at + 2))
        if (at + 1 >= text.size() || text[at + 1] != '>') {
            text.replace(at, 1, " = ");
            ++at;
        }
    // A question ends in a question mark; the words that open it carry nothing, nor does a
    // question mark in place of the answer ("1 mile = ? km"), nor "please".
    while (!text.empty() && (text.back() == '?' || text.back() == '!' || IsBlank(text.back()))) text.pop_back();
    std::vector<std::string_view> words = SplitBlanks(text);
    std::erase_if(words, [](std::string_view w) { return w == "?"; });
    // Nor the words that end a search: "km to miles conversion".
    while (words.size() > 1 &&
           SameAny(words.back(), std::initializer_list<const char*>{"please", "conversion", "converter", "calculator"}))
        words.pop_back();
    auto opens = [&words](std::string_view opener) {
        const std::vector<std::string_view> o = SplitBlanks(opener);
        if (words.size() <= o.size() ||
            !std::equal(o.begin(), o.end(), words.begin(), [](std::string_view a, std::string_view b) { return SameName(a, b); }))
            return false;
        words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(o.size()));
        return true;
    };
    if (!std::any_of(std::begin(kOpeners), std::end(kOpeners), opens)) {
        const bool reckon = !words.empty() && SameName(words.front(), "rechne");
        if (std::any_of(language_.openers.begin(), language_.openers.end(), opens) && reckon && words.size() > 1 &&
            SameName(words.back(), "um"))
            words.pop_back(); // "rechne 5 Meilen in km um": the verb's other half, no micrometre
    }
    // The language's words that end a search or a command: "5 Meilen in km umrechnen".
    auto ends = [&words](std::string_view ender) {
        const std::vector<std::string_view> e = SplitBlanks(ender);
        if (words.size() <= e.size() ||
            !std::equal(e.begin(), e.end(), words.end() - static_cast<std::ptrdiff_t>(e.size()),
                        [](std::string_view a, std::string_view b) { return SameName(a, b); }))
            return false;
        words.erase(words.end() - static_cast<std::ptrdiff_t>(e.size()), words.end());
        return true;
    };
    while (std::any_of(language_.enders.begin(), language_.enders.end(), ends)) {
    }
    // "5 kg is how many pounds", "5 kg equals how many lbs": the question stands for the connector.
    // The same in the language in use: "5 kg sind wie viele Pfund", "5 kg son cuántas libras".
    auto question = [&](std::size_t i) -> std::size_t {
        if (i + 2 < words.size() && SameName(words[i], "how") &&
            (SameName(words[i + 1], "many") || SameName(words[i + 1], "much")))
            return 2;
        for (const std::string& o : language_.openers) {
            const std::vector<std::string_view> q = SplitBlanks(o);
            // One word alone only after a filler: "son cuántas", not a "convertir" in the middle.
            if ((q.size() > 1 || SameAny(words[i - 1], language_.fillers)) && i + q.size() < words.size() &&
                std::equal(q.begin(), q.end(), words.begin() + static_cast<std::ptrdiff_t>(i),
                           [](std::string_view a, std::string_view b) { return SameName(a, b); }))
                return q.size();
        }
        return 0;
    };
    for (std::size_t i = 2; i + 1 < words.size(); ++i)
        if (const std::size_t n = question(i); n > 0) {
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(i), words.begin() + static_cast<std::ptrdiff_t>(i + n));
            if (SameAny(words[i - 1], kFillers) || SameAny(words[i - 1], language_.fillers)) words[i - 1] = "to";
            else if (!IsConnector(words[i - 1])) words.insert(words.begin() + static_cast<std::ptrdiff_t>(i), "to");
            break;
        }
    if (words.empty()) return {};
    // "1 000 m", "10 000 ft": thousands grouped by blanks where the value stands.
    std::string grouped;
    while (words.size() > 2 && words[1].size() == 3 && std::all_of(words[1].begin(), words[1].end(), IsDigit) &&
           !words[0].empty() && words[0].size() <= (grouped.empty() ? 3 : std::string_view::npos) &&
           std::all_of(words[0].begin(), words[0].end(), IsDigit) && (words[0].front() != '0' || words[0].size() == 1)) {
        grouped = std::string(words[0]) + std::string(words[1]);
        words.erase(words.begin() + 1);
        words[0] = grouped;
    }
    // "$100 to eur", "£50 in $": the sign before the amount, as money is written.
    std::string amount, sign;
    if (const std::size_t digit = words.front().find_first_of("0123456789"); digit > 0 && digit != std::string_view::npos)
        if (const auto it = symbols_.find(words.front().substr(0, digit)); it != symbols_.end()) {
            const int32_t currency = CatIndex("Currency");
            if (std::any_of(it->second.begin(), it->second.end(), [currency](const TClaim& c) { return c.cat == currency; })) {
                amount = words.front().substr(digit);
                sign = words.front().substr(0, digit);
                words.front() = amount;
                words.insert(words.begin() + 1, sign);
            }
        }
    // The value in words: "a mile", "two cups", "half a cup", "a dozen", "1 and a half cups"
    // ("a" would otherwise be a variable of the expression, worth nothing). Past the value
    // nothing is read as a number: "how many feet in a mile" turns round on its own.
    static constexpr std::pair<const char*, const char*> kNumbers[] = {
        {"a", "1"},     {"an", "1"},     {"one", "1"},   {"two", "2"},    {"three", "3"},    {"four", "4"},
        {"five", "5"},  {"six", "6"},    {"seven", "7"}, {"eight", "8"},  {"nine", "9"},     {"ten", "10"},
        {"eleven", "11"}, {"twelve", "12"}, {"dozen", "12"}, {"half", "1/2"}, {"quarter", "1/4"}};
    auto number = [this](std::string_view w) -> std::string_view {
        for (const auto& [word, digits] : kNumbers)
            if (SameName(w, word)) return digits;
        return SameAny(w, language_.ones) ? "1" : "";
    };
    auto article = [](std::string_view w) { return SameName(w, "a") || SameName(w, "an") || SameName(w, "of"); };
    std::string whole;
    if (words.size() > 2 && article(words[0]) && (SameName(words[1], "half") || SameName(words[1], "quarter") ||
                                                  SameName(words[1], "dozen")))
        words.erase(words.begin()); // "a half cup", "a dozen eggs"
    while (words.size() > 2 && (SameName(words[0], "half") || SameName(words[0], "quarter")) && article(words[1]))
        words.erase(words.begin() + 1); // "half a cup", "a quarter of a mile"
    if (words.size() > 1 && !number(words[0]).empty() && !IsConnector(words[1]))
        words[0] = number(words[0]);
    if (words.size() > 4 && IsNumber(words[0], decimal) && SameName(words[1], "and") && article(words[2]) &&
        (SameName(words[3], "half") || SameName(words[3], "quarter"))) {
        whole = std::string(words[0]) + "+" + std::string(number(words[3]));
        words.erase(words.begin() + 1, words.begin() + 4);
        words[0] = whole;
    }
    // "2:30 hours", "1:30:15 h": hours and minutes as a clock shows them, or minutes and seconds.
    std::string clock;
    if (words.size() > 1 && words[0].find(':') != std::string_view::npos) {
        std::vector<std::string_view> parts;
        for (std::string_view rest = words[0]; !rest.empty();) {
            const std::size_t colon = rest.find(':');
            parts.push_back(rest.substr(0, colon));
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
        }
        const auto digits = [](std::string_view p) { return !p.empty() && std::all_of(p.begin(), p.end(), IsDigit); };
        if (parts.size() <= 3 && words[0].back() != ':' && digits(parts[0]) &&
            std::all_of(parts.begin() + 1, parts.end(), [&](std::string_view p) { return p.size() == 2 && digits(p); })) {
            clock = std::string(parts[0]);
            for (std::size_t i = 1; i < parts.size(); ++i) clock += "+" + std::string(parts[i]) + (i == 1 ? "/60" : "/3600");
            words[0] = clock;
        }
    }
    // What people add after a size and that says nothing of its unit: "6 feet tall in cm"
    // ("1 long ton" keeps its word).
    for (std::size_t i = 1; i < words.size(); ++i)
        if (SameAny(words[i], std::initializer_list<const char*>{"tall", "long", "wide", "high", "deep", "heavy"}) &&
            (i + 1 == words.size() || IsConnector(words[i + 1])))
            words.erase(words.begin() + static_cast<std::ptrdiff_t>(i--));
    if (words.empty()) return {};
    sides_.clear();
    TPhraseResult r = Read(words, decimal);
    Explain(r);
    sides_.clear();
    return r;
}

TPhraseResult TUnitWords::Read(const std::vector<std::string_view>& words, const std::string& decimal) const {
    auto done = [](const TPhraseResult& r) {
        return r.status == TPhraseResult::TStatus::Resolved || r.status == TPhraseResult::TStatus::Ambiguous;
    };
    auto read = [&](const std::vector<std::string_view>& w) {
        // A mixed quantity or a mixed answer is read as one first where the phrase looks like
        // one: a number past the value, several words after the last connector.
        bool looks = false;
        for (std::size_t i = 1; i < w.size(); ++i)
            if (IsDigit(w[i].front()) || (i > 1 && IsConnector(w[i]) && w.size() - i > 2)) looks = true;
        if (looks)
            if (TPhraseResult m = Mixed(w, decimal); m.status != TPhraseResult::TStatus::Empty) return m;
        TPhraseResult r = ResolveWords(w, decimal);
        // The readings with their case share no category: read both sides ignoring it ("20 c to f").
        if (r.status == TPhraseResult::TStatus::Mismatch) {
            sides_.clear();
            ignoreCase_ = true;
            TPhraseResult folded = ResolveWords(w, decimal);
            ignoreCase_ = false;
            sides_.clear();
            if (done(folded)) return folded;
        }
        if (done(r) || looks) return r;
        if (TPhraseResult m = Mixed(w, decimal); m.status != TPhraseResult::TStatus::Empty) return m;
        return r;
    };
    // The unit asked for first: "cm in 5 inches", "how many feet are in a mile". Read turned
    // round first where the phrase starts with no value.
    const TParser parser(decimal);
    auto one = [this](std::string_view w) {
        return SameAny(w, std::initializer_list<const char*>{"a", "an", "one"}) || SameAny(w, language_.ones);
    };
    auto filler = [this](std::string_view w) { return SameAny(w, kFillers) || SameAny(w, language_.fillers); };
    auto value = [&](std::string_view w) {
        Extended v = 0;
        return one(w) || IsDigit(w.front()) || parser.Evaluate(w, v) || (w.size() > 1 && (w[0] == '-' || w[0] == '.') && IsDigit(w[1]));
    };
    std::vector<std::string_view> turned;
    for (std::size_t k = 1; k + 1 < words.size() && !value(words.front()); ++k) {
        if (!IsConnector(words[k]) && !filler(words[k])) continue;
        std::size_t j = k;
        while (j + 1 < words.size() && (IsConnector(words[j]) || filler(words[j]) || SameName(words[j], "there"))) ++j;
        if (!value(words[j])) continue;
        turned.assign(words.begin() + static_cast<std::ptrdiff_t>(j), words.end());
        if (one(turned.front())) turned.front() = "1";
        turned.push_back("to");
        turned.insert(turned.end(), words.begin(), words.begin() + static_cast<std::ptrdiff_t>(k));
        break;
    }
    if (!turned.empty())
        if (TPhraseResult t = read(turned); done(t)) return t;
    TPhraseResult r = read(words);
    // No connector at all: "10 km miles", a search for the last unit.
    if (!done(r) && words.size() >= 3 && std::none_of(words.begin(), words.end(), [this](std::string_view w) { return IsConnector(w); }))
        for (std::size_t k = words.size() - 1; k >= 2; --k) {
            if (std::any_of(words.begin() + 1, words.end(), [](std::string_view w) { return IsDigit(w.front()); })) break;
            std::vector<std::string_view> joined = words;
            joined.insert(joined.begin() + static_cast<std::ptrdiff_t>(k), "to");
            sides_.clear();
            if (TPhraseResult t = read(joined); t.status == TPhraseResult::TStatus::Resolved) return t;
        }
    // Units alone ask for one of the first: "kg to lbs", "speed of light in km/s".
    if (!done(r) && !value(words.front()) &&
        std::any_of(words.begin() + 1, words.end(), [this](std::string_view w) { return IsConnector(w); }) &&
        std::none_of(words.begin(), words.end(), [](std::string_view w) { return IsDigit(w.front()); })) {
        std::vector<std::string_view> once = words;
        once.insert(once.begin(), "1");
        sides_.clear();
        // Also where it fails: it names the first word ("marathon"), not the rest.
        if (TPhraseResult t = read(once); done(t) || (t.status == r.status && t.status == TPhraseResult::TStatus::Unknown))
            return t;
    }
    return r;
}

bool PhraseAnswer(const TCategories& cats, const TPhraseResult& r, TPressureKinds kinds, std::string& answer,
                  std::string_view toName) {
    answer.clear();
    const TPhraseChoice& c = r.choice;
    if (c.cat < 1 || c.cat > cats.count) return false;
    const TUnits& u = cats.Category(c.cat);
    if (c.to < 1 || c.to > u.count) return false;
    std::string result;
    if (!r.Composed()) {
        const bool ok = ConvertOne(c.cat, r.value, c.from > 0 ? c.from - 1 : -1, c.to - 1, kinds, result);
        answer = ok && !result.empty() ? result + " " + (toName.empty() ? u.Unit(c.to).name : std::string(toName)) : result;
        return ok && !result.empty();
    }
    Extended v = 0;
    if (c.from < 1 || c.from > u.count || !EvaluateExpression(r.value, v)) {
        answer = "invalid or incomplete expression";
        return false;
    }
    Extended base = v / u.Unit(c.from).factor;
    const int pin = kinds.in, pout = kinds.out;
    if (c.cat == PressureCat && pin != pout) {
        const int32_t atm = u.GetUnitPos("atmosphere");
        if (atm > 0) base += (pin == 0 ? -1 : 1) / u.Unit(atm).factor;
    }
    if (!std::isfinite(base)) {
        answer = "result too large";
        return false;
    }
    if (u.ownFormat) ResultFormatOverride = u.format;
    struct TReset {
        ~TReset() { ResultFormatOverride.reset(); }
    } reset;
    try {
        if (r.mixed.empty()) {
            answer = FormatResult(base * u.Unit(c.to).factor / r.outScale) + " " + r.outWord;
            return true;
        }
        // Whole numbers of every unit but the last, which carries the decimals of the format.
        const std::size_t n = r.mixed.size();
        std::vector<Extended> f;
        for (const TPhraseResult::TPart& p : r.mixed) {
            if (p.unit < 1 || p.unit > u.count) return false;
            f.push_back(u.Unit(p.unit).factor);
        }
        Extended rest = std::fabs(base);
        std::vector<Extended> whole(n - 1);
        for (std::size_t i = 0; i + 1 < n; ++i) {
            whole[i] = std::max<Extended>(0, std::floor(rest * f[i] * (1 + 1e-15L)));
            rest = std::max<Extended>(0, rest - whole[i] / f[i]);
        }
        std::string last = FormatResult(rest * f[n - 1]);
        // A last part that shows as a whole one of the unit before it carries: never "5 ft 12 in".
        if (n > 1) {
            Extended shown = 0;
            try {
                shown = TextToFactor(StripThousands(last, NumberSeparators.thousands), NumberSeparators.decimal);
            } catch (const std::exception&) {
                shown = rest * f[n - 1];
            }
            if (shown >= f[n - 1] / f[n - 2] * (1 - 1e-12L)) {
                whole[n - 2] += 1;
                last = FormatResult(0);
                for (std::size_t i = n - 2; i > 0; --i) {
                    const Extended ratio = std::round(f[i] / f[i - 1]);
                    if (ratio >= 1 && whole[i] >= ratio) {
                        whole[i] -= ratio;
                        whole[i - 1] += 1;
                    }
                }
            }
        }
        answer = base < 0 ? "-" : "";
        // Leading units of none are left out: "11.02311311 lb", not "0 st 11.02311311 lb".
        std::size_t first = 0;
        while (first + 1 < n && whole[first] == 0) ++first;
        for (std::size_t i = first; i + 1 < n; ++i) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "%.0Lf", whole[i]);
            answer += std::string(buf) + " " + r.mixed[i].word + " ";
        }
        answer += last + " " + r.mixed[n - 1].word;
        return true;
    } catch (const std::exception&) {
        answer = "result too large";
        return false;
    }
}

std::vector<TUnitWords::TPlainWord> TUnitWords::PlainWords() const {
    std::vector<TPlainWord> list;
    auto plain = [this](const std::string& word) {
        // Words the reader also reads another way: connectors, degree and pressure words,
        // defaults, marks, anything with a blank, a digit or a quote.
        if (word.empty() || IsConnector(word) || SameAny(word, kDegreeWords) || SameAny(word, kFillers) ||
            word.find_first_of(" '\"0123456789") != std::string::npos)
            return false;
        for (const TDefault& d : kDefaults)
            if (SameName(word, d.word)) return false;
        for (const TPressureSymbol& p : kPressureSymbols)
            if (word == p.symbol) return false;
        return true;
    };
    auto add = [&](const std::string& word) {
        if (!plain(word)) return;
        sides_.clear();
        const std::vector<TClaim> claims = ReadSideAfresh(word).claims;
        ignoreCase_ = true;
        const std::vector<TClaim> folded = ReadSideAfresh(word).claims;
        ignoreCase_ = false;
        if (claims.size() != 1 || folded.size() != 1 || !claims[0].exact || claims[0].scale != 1) return;
        const TCat& cat = cats_[static_cast<std::size_t>(claims[0].cat)];
        if (claims[0].cat == numbers_ || claims[0].cat == fractions_) return;
        list.push_back({word, cat.name, cat.units[static_cast<std::size_t>(claims[0].unit)]});
    };
    for (const auto& entry : symbols_) add(entry.first);
    for (const auto& entry : words_) {
        std::string lower = entry.first;
        for (char& c : lower)
            if (IsUpper(c)) c = static_cast<char>(c - 'A' + 'a');
        add(lower);
    }
    std::sort(list.begin(), list.end(), [](const TPlainWord& a, const TPlainWord& b) { return a.word < b.word; });
    list.erase(std::unique(list.begin(), list.end(), [](const TPlainWord& a, const TPlainWord& b) { return a.word == b.word; }),
               list.end());
    return list;
}

/*
 * Reads each non-English language's names table, a text parsed once on first use into a
 * TCatalogueNames that indexes categories and units by their upper-cased English names and gathers
 * that language's phrase words. The display-name functions pass a built-in category or unit
 * through that index and leave custom ones and untranslated ones with their own names. When a
 * custom item already carries the translated name, they add the English name in parentheses.
 * Per-language objects and spelling lists are function-local statics built on first request. The
 * shown language is an atomic global, and choosing it also installs or clears the UnitSortName
 * hook.
 */
#include "catalogue_names.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>

#include "catalog.h"
#include "names.h"
#include "symbols.h"

namespace {

// Strips only spaces and tabs at both ends; a string of blanks becomes empty.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Splits on a comma followed by a space, so "a, b,c" gives "a" and "b,c"; an empty or blank field
// gives no items.
std::vector<std::string> Items(std::string_view field) {
    std::vector<std::string> items;
    field = Trim(field);
    while (!field.empty()) {
        const std::size_t comma = field.find(", ");
        // With no separator left, comma is npos and substr takes the rest of the field as the last
        // item.
        items.emplace_back(Trim(field.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        // Skips both characters of the separator; the next item's leading blanks are trimmed by
        // the Trim above.
        field.remove_prefix(comma + 2);
    }
    return items;
}

// Upper-casing makes lookups ignore ASCII case, and the 0x1F separator keeps category "AB" with
// unit "C" apart from "A" with "BC".
std::string Key(std::string_view category, std::string_view unit) {
    return AsciiUpper(category) + '\x1F' + AsciiUpper(unit);
}

// German writes its umlauts as "ae", "oe", "ue" where they cannot be typed.
std::string UmlautsSpelledOut(std::string_view s) {
    // Each entry maps a UTF-8 byte sequence to two ASCII letters; a match is tested at every byte
    // position.
    static constexpr std::pair<std::string_view, std::string_view> kUmlauts[] = {
        {"\xC3\xA4", "ae"}, {"\xC3\xB6", "oe"}, {"\xC3\xBC", "ue"},
        {"\xC3\x84", "Ae"}, {"\xC3\x96", "Oe"}, {"\xC3\x9C", "Ue"}};
    std::string out;
    // i advances by the matched length or by one byte, so bytes outside the table, including other
    // multi-byte characters, are copied unchanged.
    for (std::size_t i = 0; i < s.size();) {
        bool replaced = false;
        for (const auto& [from, to] : kUmlauts)
            if (s.substr(i, from.size()) == from) {
                out += to;
                i += from.size();
                replaced = true;
                break;
            }
        if (!replaced) out += s[i++];
    }
    return out;
}

// The words of a phrase in a language, each list separated by "|": connectors, the word for
// "per", the words that open a question ("wie viele"), those between the unit asked for and
// the value ("sind"), the words for one and for a degree, and those that end a search or a
// command ("umrechnen"). Where one opener begins another, the longer comes first.
struct TLanguageWords {
    TLanguage language;
    std::string_view code;
    // Returns the language's whole names table as text; the constructor parses it line by line.
    std::string_view (*table)();
    std::string_view connectors;
    // A single word, unlike the lists around it, which Listed splits on '|'.
    const char* per;
    std::string_view openers, fillers, ones, degrees, enders;
};

// English has no entry, so WordsOf returns nullptr for it and every caller falls back to English
// behaviour.
constexpr TLanguageWords kLanguages[] = {
    {TLanguage::German, "de", GermanNamesTable, "in|nach|zu", "pro",
     "wie viel ist|wie viel sind|wieviel ist|wieviel sind|wie viele|wie viel|wieviele|wieviel|was sind|was ist|rechne|umrechnen",
     "sind|ist|hat|haben|ergeben|ergibt|gleich", "ein|eine|einem|einer|einen", "Grad",
     "umrechnen|umwandeln|konvertieren|Umrechnung|Umrechner|bitte"},
    {TLanguage::French, "fr", FrenchNamesTable, "en", "par",
     "combien de|combien|convertir|que font|que fait", "dans|font|fait|y|a-t-il|il|a|égale|égalent|vaut|valent",
     "un|une", "degré|degrés|degre|degres", "convertir|conversion|convertisseur|svp|s'il vous plaît|stp"},
    {TLanguage::Spanish, "es", SpanishNamesTable, "a|en", "por",
     "cuánto es|cuanto es|cuántos|cuantos|cuántas|cuantas|cuánto|cuanto|convertir|pasar", "hay|son|es|tiene|equivale|equivalen",
     "un|una|uno", "grado|grados", "convertir|conversión|conversion|convertidor|por favor"},
};

// The words of each language that reach the other reading of a unit, as "dry" and "arc" do in
// English, in the forms that agree with the unit, also typed without accents. German says "Bogenminute" in one word and has
// no word of its own for "arc" in front of a unit.
struct TLanguageQualifier {
    TLanguage language;
    const char* word;
    const char* category;
    // Copied as-is into the phrase qualifier; all German entries have it false, and all French and
    // Spanish entries have it true.
    bool after;
    TPhraseLanguage::TQualifier::TForm form;
};

using TForm = TPhraseLanguage::TQualifier::TForm;
// The constructor takes a language's entries in this order; the category strings are English
// category names.
constexpr TLanguageQualifier kQualifiers[] = {
    {TLanguage::German, "trocken", "Volume - Dry", false, TForm::Singular},
    {TLanguage::German, "trockene", "Volume - Dry", false, TForm::Plural},
    {TLanguage::German, "trockener", "Volume - Dry", false, TForm::ReadOnly},
    {TLanguage::German, "trockenes", "Volume - Dry", false, TForm::ReadOnly},
    {TLanguage::German, "trockenen", "Volume - Dry", false, TForm::ReadOnly},
    {TLanguage::French, "sec", "Volume - Dry", true, TForm::Singular},
    {TLanguage::French, "s\xC3\xA8" "che", "Volume - Dry", true, TForm::FeminineSingular},
    {TLanguage::French, "secs", "Volume - Dry", true, TForm::Plural},
    {TLanguage::French, "s\xC3\xA8" "ches", "Volume - Dry", true, TForm::FemininePlural},
    {TLanguage::French, "seche", "Volume - Dry", true, TForm::ReadOnly},
    {TLanguage::French, "seches", "Volume - Dry", true, TForm::ReadOnly},
    {TLanguage::French, "d'arc", "Angle", true, TForm::Any},
    {TLanguage::French, "angulaire", "Angle", true, TForm::ReadOnly},
    {TLanguage::French, "angulaires", "Angle", true, TForm::ReadOnly},
    {TLanguage::Spanish, "seco", "Volume - Dry", true, TForm::Singular},
    {TLanguage::Spanish, "seca", "Volume - Dry", true, TForm::FeminineSingular},
    {TLanguage::Spanish, "secos", "Volume - Dry", true, TForm::Plural},
    {TLanguage::Spanish, "secas", "Volume - Dry", true, TForm::FemininePlural},
    {TLanguage::Spanish, "de arco", "Angle", true, TForm::Any},
    {TLanguage::Spanish, "angular", "Angle", true, TForm::ReadOnly},
    {TLanguage::Spanish, "angulares", "Angle", true, TForm::ReadOnly},
};
// Splits on '|' without trimming; "a||b" gives "a", "", "b". A trailing bar adds nothing, because
// the loop stops once the rest is empty.
std::vector<std::string> Listed(std::string_view list) {
    std::vector<std::string> out;
    while (!list.empty()) {
        const std::size_t bar = list.find('|');
        out.emplace_back(list.substr(0, bar));
        list = bar == std::string_view::npos ? std::string_view() : list.substr(bar + 1);
    }
    return out;
}

const TLanguageWords* WordsOf(TLanguage language) {
    for (const TLanguageWords& w : kLanguages)
        if (w.language == language) return &w;
    return nullptr;
}

} // namespace

// The code is the text before the first '_', '-', '.' or '@': "de_AT@euro" gives "de" and "es-MX"
// gives "es". An empty name yields an empty code, which matches nothing.
TLanguage LanguageOfLocale(std::string_view name) {
    const std::size_t end = name.find_first_of("_-.@");
    const std::string_view code = name.substr(0, end);
    for (const TLanguageWords& w : kLanguages)
        if (SameName(code, w.code)) return w.language;
    return TLanguage::English;
}

TLanguage LanguageOfEnvironment() {
    auto get = [](const char* variable) -> std::string_view {
        const char* value = std::getenv(variable);
        return value ? std::string_view(value) : std::string_view();
    };
    std::string_view locale;
    // Takes the first variable that is set to a non-empty value; one that is set but empty is
    // passed over.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const std::string_view v = get(variable); !v.empty()) {
            locale = v;
            break;
        }
    // With no locale, or a C or POSIX one, LANGUAGE is not consulted at all.
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return TLanguage::English;
    // LANGUAGE lists languages by preference; one the program does not speak passes to the next.
    std::string_view list = get("LANGUAGE");
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        // An entry decides when it maps to a spoken language or starts with "en". For "pt:de:en",
        // pt is skipped and de gives German. An empty entry from "::" decides nothing.
        if (LanguageOfLocale(entry) != TLanguage::English || SameName(entry.substr(0, 2), "en")) return LanguageOfLocale(entry);
        if (colon == std::string_view::npos) break;
        list.remove_prefix(colon + 1);
    }
    // Reached when LANGUAGE is unset or none of its entries decided.
    return LanguageOfLocale(locale);
}

std::string_view LanguageCode(TLanguage language) {
    const TLanguageWords* w = WordsOf(language);
    return w ? w->code : "en";
}

// Header lines start with '['; the English name lies between the brackets and the shown name after
// them. Unit lines hold fields separated by " |" (a space before the bar): "mile | Meile | Meilen"
// gives english "mile", name "Meile", plural "Meilen" and no other spellings.
TCatalogueNames::TCatalogueNames(TLanguage language) {
    const TLanguageWords* words = WordsOf(language);
    // English builds an empty object; Of never constructs one for it.
    if (!words) return;
    std::string_view rest = words->table();
    while (!rest.empty()) {
        const std::size_t eol = rest.find('\n');
        const std::string_view line = Trim(rest.substr(0, eol));
        rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
        if (line.empty()) continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            TCategoryNames c;
            c.english = std::string(line.substr(1, close - 1));
            c.name = std::string(Trim(line.substr(close + 1)));
            // emplace keeps the first index when two headers share an English name.
            categoryIndex_.emplace(AsciiUpper(c.english), categories_.size());
            categories_.push_back(std::move(c));
            continue;
        }
        // Unit lines that come before any header are dropped.
        if (categories_.empty()) continue;
        TCategoryNames& c = categories_.back();
        const std::size_t bar1 = line.find(" |");
        const std::size_t bar2 = line.find(" |", bar1 + 2);
        const std::size_t bar3 = line.find(" |", bar2 + 2);
        TUnitNames u;
        u.english = std::string(Trim(line.substr(0, bar1)));
        u.name = std::string(Trim(line.substr(bar1 + 2, bar2 - bar1 - 2)));
        // Without a third bar, the plural runs to the end of the line.
        u.plural = std::string(Trim(line.substr(bar2 + 2, bar3 == std::string_view::npos ? bar3 : bar3 - bar2 - 2)));
        if (bar3 != std::string_view::npos) u.others = Items(line.substr(bar3 + 2));
        // Keyed by the category's and unit's English names; a duplicate key keeps the first unit's
        // name.
        unitIndex_.emplace(Key(c.english, u.english), u.name);
        c.units.push_back(std::move(u));
    }

    for (const TCategoryNames& c : categories_)
        for (const TUnitNames& u : c.units) phrase_.names.push_back(u.name);
    phrase_.connectors = Listed(words->connectors);
    phrase_.per.emplace_back(words->per);
    for (const TLanguageQualifier& q : kQualifiers)
        if (q.language == language) phrase_.qualifiers.push_back({q.word, q.category, q.after, q.form});
    phrase_.openers = Listed(words->openers);
    phrase_.fillers = Listed(words->fillers);
    phrase_.enders = Listed(words->enders);
    phrase_.ones = Listed(words->ones);
    phrase_.degrees = Listed(words->degrees);
}

std::vector<TUnitSpelling> TCatalogueNames::MakeSpellings(TLanguage language) const {
    // The language's spellings come after the built-in ones; each translated unit keeps its
    // English category and unit as its identity.
    std::vector<TUnitSpelling> spellings = BuiltinSpellings();
    for (const TCategoryNames& c : categories_)
        for (const TUnitNames& u : c.units) {
            TUnitSpelling s;
            s.category = c.english;
            s.unit = u.english;
            // The names and plurals win over English words spelled the same; the other
            // spellings are aliases as the English ones are. Each is also taken without accents.
            auto add = [language](std::vector<std::string>& list, const std::string& word) {
                // Candidates are the word, its unaccented form, and for German its form with
                // umlauts spelled out. For other languages the third candidate is the word again,
                // and the duplicate check drops it. Empty words are skipped.
                for (const std::string& w : {word, Unaccented(word),
                                             language == TLanguage::German ? UmlautsSpelledOut(word) : word})
                    if (!w.empty() && std::find(list.begin(), list.end(), w) == list.end()) list.push_back(w);
            };
            add(s.names, u.name);
            add(s.names, u.plural);
            for (const std::string& w : u.others) add(s.aliases, w);
            spellings.push_back(std::move(s));
        }
    return spellings;
}

// Each language's object is a function-local static, built by its first call and kept until exit;
// C++ initializes it once even when first calls run concurrently.
const TCatalogueNames* TCatalogueNames::Of(TLanguage language) {
    switch (language) {
    case TLanguage::German: {
        static const TCatalogueNames names(language);
        return &names;
    }
    case TLanguage::French: {
        static const TCatalogueNames names(language);
        return &names;
    }
    case TLanguage::Spanish: {
        static const TCatalogueNames names(language);
        return &names;
    }
    case TLanguage::English: break;
    }
    return nullptr;
}

std::string_view TCatalogueNames::Category(std::string_view english) const {
    const auto it = categoryIndex_.find(AsciiUpper(english));
    // An unknown name gives an empty view; a found one views a string inside the static object, so
    // it stays valid.
    return it == categoryIndex_.end() ? std::string_view() : std::string_view(categories_[it->second].name);
}

std::string_view TCatalogueNames::Unit(std::string_view category, std::string_view unit) const {
    const auto it = unitIndex_.find(Key(category, unit));
    return it == unitIndex_.end() ? std::string_view() : std::string_view(it->second);
}

// A user's own category or unit may carry the name a built-in one shows (kept from before the
// language was in use): the built-in one then shows its English name too, "Meile (mile)".
std::string Distinct(std::string_view shown, const std::string& english, bool taken) {
    // With a clash, shown "Meile" and english "mile" give "Meile (mile)".
    return taken ? std::string(shown) + " (" + english + ")" : std::string(shown);
}

std::string CategoryDisplayName(TLanguage language, const TUnits& category) {
    // A custom category keeps its own name; a built-in one without a table entry keeps its English
    // name.
    const TCatalogueNames* names = category.custom ? nullptr : TCatalogueNames::Of(language);
    const std::string_view name = names ? names->Category(category.name) : std::string_view();
    if (name.empty()) return category.name;
    bool taken = false;
    // Looks for a custom category whose name equals the translated one, over positions 1 to count.
    // When Categories does not exist yet, no clash is found.
    for (int32_t c = 1; Categories && c <= Categories->count && !taken; ++c)
        taken = Categories->Category(c).custom && SameName(Categories->Category(c).name, name);
    return Distinct(name, category.name, taken);
}

std::string UnitDisplayName(TLanguage language, const TUnits& category, int32_t pos) {
    const TUnitRec& u = category.Unit(pos);
    // Either a custom category or a custom unit keeps the unit's own name.
    const TCatalogueNames* names = category.custom || u.custom ? nullptr : TCatalogueNames::Of(language);
    const std::string_view name = names ? names->Unit(category.name, u.name) : std::string_view();
    if (name.empty()) return u.name;
    bool taken = false;
    // Clashes are checked only against custom units of the same category.
    for (int32_t i = 1; i <= category.count && !taken; ++i)
        taken = category.Unit(i).custom && SameName(category.Unit(i).name, name);
    return Distinct(name, u.name, taken);
}

std::string UnitDisplayName(TLanguage language, const TUnits& category, std::string_view unit) {
    const int32_t pos = category.GetUnitPos(unit);
    // A unit the category does not hold is returned as given.
    return pos < 1 ? std::string(unit) : UnitDisplayName(language, category, pos);
}

namespace {
// An int, so it can be atomic and carry -1 alongside the TLanguage values.
std::atomic<int> g_shown{-1}; // a TLanguage, or -1 while none is chosen
} // namespace

TLanguage ShownLanguage() {
    const int shown = g_shown.load();
    return shown < 0 ? TLanguage::English : static_cast<TLanguage>(shown);
}

bool ShownLanguageChosen() { return g_shown.load() >= 0; }

void SetShownLanguage(TLanguage language) {
    // exchange stores the new value and returns the old. Repeating a language returns early, while
    // choosing English for the first time still runs and clears the hook.
    if (g_shown.exchange(static_cast<int>(language)) == static_cast<int>(language)) return;
    // Lists sorted by name follow the names shown, their accents left out ("Ä" as "A").
    UnitSortName = nullptr;
    if (language != TLanguage::English)
        UnitSortName = [](const TUnits& category, int32_t pos) {
            return Unaccented(UnitDisplayName(ShownLanguage(), category, pos));
        };
}

const std::vector<TUnitSpelling>& WordSpellings(TLanguage language) {
    // Made on first use: the window shows names long before anything reads words.
    switch (language) {
    case TLanguage::German: {
        // Of never returns nullptr for German, French or Spanish, so the call through it is made
        // only for a language that has a table.
        static const std::vector<TUnitSpelling> words = TCatalogueNames::Of(language)->MakeSpellings(language);
        return words;
    }
    case TLanguage::French: {
        static const std::vector<TUnitSpelling> words = TCatalogueNames::Of(language)->MakeSpellings(language);
        return words;
    }
    case TLanguage::Spanish: {
        static const std::vector<TUnitSpelling> words = TCatalogueNames::Of(language)->MakeSpellings(language);
        return words;
    }
    case TLanguage::English: break;
    }
    // English reads only the built-in spellings.
    return BuiltinSpellings();
}

TPhraseLanguage PhraseLanguage(TLanguage language) {
    const TCatalogueNames* names = TCatalogueNames::Of(language);
    // English gets a default-constructed TPhraseLanguage; the others get a copy of their object's
    // phrase words.
    return names ? names->Phrase() : TPhraseLanguage{};
}

std::string DescribeChoiceIn(TLanguage language, const TCategories& cats, const TPhraseChoice& c) {
    // A category outside 1 to count gives an empty string.
    if (c.cat < 1 || c.cat > cats.count) return {};
    const TUnits& u = cats.Category(c.cat);
    std::string s;
    if (c.from >= 1 && c.from <= u.count) s = UnitDisplayName(language, u, c.from);
    // The arrow goes in only when a from-name is already there, so a valid to alone gives
    // "Kilometer (Länge)".
    if (c.to >= 1 && c.to <= u.count) s += (s.empty() ? "" : " \xE2\x86\x92 ") + UnitDisplayName(language, u, c.to);
    return s + " (" + CategoryDisplayName(language, u) + ")";
}

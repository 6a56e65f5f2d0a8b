#pragma once
// The names of the built-in categories and units in the languages the program speaks besides
// English. The English name stays a unit's identity (settings, memory, custom units' bases,
// the dump); these are the names shown and the words the reader takes besides the English ones.
//
// A language's table is text, read once on first use of that language; English has none.
// Each category starts with "[English name] name", each unit is a line
// "English name | name | plural | other spellings", the other spellings separated by ", ".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "phrase.h"

class TUnits;

enum class TLanguage : uint8_t { English, German, French, Spanish };

// The language of a locale or language name: "de_DE.UTF-8", "fr", "es-MX", "de_AT@euro";
// English for every other ("C", "POSIX", "pt_BR", empty).
TLanguage LanguageOfLocale(std::string_view name);

// The language the environment asks for, as gettext reads it: the first of LANGUAGE's entries
// that the program speaks, unless the locale is "C" or "POSIX"; then LC_ALL, LC_MESSAGES and
// LANG, the first one set.
TLanguage LanguageOfEnvironment();

// "de", "fr", "es", "en".
std::string_view LanguageCode(TLanguage language);

class TCatalogueNames {
public:
    // The names of a language, read on first use; nullptr for English.
    static const TCatalogueNames* Of(TLanguage language);

    struct TUnitNames {
        std::string english;
        std::string name;
        std::string plural;
        std::vector<std::string> others;
    };
    struct TCategoryNames {
        std::string english;
        std::string name;
        std::vector<TUnitNames> units;
    };

    // The name of the built-in category or unit with that English name; empty when the table
    // has none.
    std::string_view Category(std::string_view english) const;
    std::string_view Unit(std::string_view category, std::string_view unit) const;

    // Every category in the table's order, for the tests and the clash checks.
    const std::vector<TCategoryNames>& Categories() const { return categories_; }

    // The words the reader takes in this language: names, plurals and other spellings of the
    // built-in units, each also without its accents; with the built-in symbols and spellings.
    // WordSpellings() keeps them once made.
    std::vector<TUnitSpelling> MakeSpellings(TLanguage language) const;
    // The connectors and the word for "per": German "in", "nach", "pro".
    const TPhraseLanguage& Phrase() const { return phrase_; }

    explicit TCatalogueNames(TLanguage language);

private:
    std::vector<TCategoryNames> categories_;
    std::unordered_map<std::string, std::size_t> categoryIndex_; // English name upper-cased
    std::unordered_map<std::string, std::string> unitIndex_;     // "CATEGORY\x1FUNIT" upper-cased
    TPhraseLanguage phrase_;
};

// The name of a category or of the unit at position pos in the language: the translation of a
// built-in one, the user's own name for a custom category or unit. A built-in one whose name
// a user's own one carries (made before the language was in use) shows its English name too:
// "Meile (mile)".
std::string CategoryDisplayName(TLanguage language, const TUnits& category);
std::string UnitDisplayName(TLanguage language, const TUnits& category, int32_t pos);
std::string UnitDisplayName(TLanguage language, const TUnits& category, std::string_view unit);

// The language the program's window shows names in; English until one is chosen. Choosing
// one also sorts lists sorted by name by the names of that language (UnitSortName). Safe to
// read from any thread; the same language chosen again changes nothing.
TLanguage ShownLanguage();
bool ShownLanguageChosen();
void SetShownLanguage(TLanguage language);

// The words the reader takes in the language: the built-in spellings, and in a language other
// than English the names of that language too.
const std::vector<TUnitSpelling>& WordSpellings(TLanguage language);
TPhraseLanguage PhraseLanguage(TLanguage language);

// DescribeChoice with the names of the language: "Meile → Kilometer (Länge)".
std::string DescribeChoiceIn(TLanguage language, const TCategories& cats, const TPhraseChoice& c);

// The tables, one text per language.
std::string_view GermanNamesTable();
std::string_view FrenchNamesTable();
std::string_view SpanishNamesTable();

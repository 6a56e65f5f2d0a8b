#pragma once
// Conversions typed as words: "5 mi to km", "100 °F in °C", "3.5 GB to MiB", or a value and
// one unit ("3 pt") for the value in every unit of its category.
//
// A phrase is VALUE FROM [CONNECTOR TO], also asked ("how many cm in 5 inches", "what is 5 mi
// in km"). The connectors are "to", "in", "as", "into", "=", "->", "=>" and "→"; "in" and "as"
// are also unit symbols, and each is read as whichever makes a conversion ("5 in in cm").
// FROM may be several quantities of one kind ("6 ft 2 in", "1h20m15s", 6'2"), TO several
// units for a mixed answer ("to ft in"). The category follows from the units: readings with
// the case as typed first, then, when those share no category, readings ignoring case. Where
// both units exist in several categories, the fixed preference below decides, the everyday
// reading first; qualifiers reach the others ("dry pint", "delta °F" or "Δ°F", "angular mil").
// A word that is a unit's name in one category and a symbol in another is read by the other
// unit; failing that, as the name. What still has several readings is reported with the
// candidates, never guessed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalog.h"
#include "extended.h"

// Other spellings of one unit: symbols match exactly ("MW" is never "mW"), aliases match as
// names do, with the ASCII letters folded. names are the unit's names in the language in use,
// matched as aliases are; they win over an English name spelled the same (German "Grad" is
// the degree, not the grad).
struct TUnitSpelling {
    std::string category;
    std::string unit;
    std::vector<std::string> symbols;
    std::vector<std::string> aliases;
    std::vector<std::string> names;
};

// The words of another language that the reader takes besides the English ones: connectors
// ("nach", "en", "a") and the word for "per" ("Kilometer pro Stunde"). A connector wins over
// a unit symbol spelled the same, as "in" does.
struct TPhraseLanguage {
    std::vector<std::string> connectors;
    std::vector<std::string> per;
    std::vector<std::string> names; // offered besides the catalogue's names for a word not known
    // The language's words that reach the other reading as "dry" and "arc" do, before the unit
    // or after it as the language places them: "trocken pt", French "pinte sèche".
    struct TQualifier {
        // Which unit a note suggests it for, where the word agrees with its unit: any unit, a
        // singular or plural one, a feminine one; ReadOnly: read, never suggested.
        enum class TForm : uint8_t { Any, Singular, Plural, FeminineSingular, FemininePlural, ReadOnly };
        std::string word;
        std::string category;
        bool after = false;
        TForm form = TForm::Any;
    };
    std::vector<TQualifier> qualifiers;
    std::vector<std::string> openers; // words that open a question or a command: "wie viele", "combien de"
    std::vector<std::string> fillers; // between the unit asked for and the value: "sind", "hay"
    std::vector<std::string> enders;  // words that end a search or a command: "umrechnen", "conversión"
    std::vector<std::string> ones;    // the words for one, as in "hat ein Meter": "ein", "un", "una"
    std::vector<std::string> degrees; // the words for a degree: "Grad", "degrés", "grados"
};

// One reading of a phrase: positions in the catalogue (1-based). from is -1 in "Fractions",
// whose conversions take no input unit; to is -1 when the phrase names no target unit.
struct TPhraseChoice {
    int32_t cat = -1;
    int32_t from = -1;
    int32_t to = -1;
};

struct TPhraseResult {
    enum class TStatus {
        Empty,     // nothing typed
        Resolved,  // choice holds the one reading
        Ambiguous, // candidates hold the readings; the user picks one
        Unknown,   // a unit word matches nothing; suggestions hold the closest names
        Mismatch,  // the two units share no category
        Incomplete, // no unit word at all
    };
    TStatus status = TStatus::Empty;
    std::string value; // the text for the input field
    TPhraseChoice choice;
    int pressureIn = 0; // 0 absolute, 1 gauge, as the window's pressure selectors
    int pressureOut = 0;
    std::string message;     // for the user, when not resolved
    std::string note;        // when resolved by the preference: the other reading and how to ask for it
    std::string alternative; // the phrase that asks for the other reading, "100 delta °F in °C"
    // What note says, by the catalogue's names, for a window that words it in its own language.
    // A word with an everyday reading (word "stone") names units of choice.cat: the one taken
    // and the other. Otherwise taken and other are categories, and the other is asked for by
    // qualifier ("dry") on side, the first side of the phrase as typed; rest is the connector
    // and the other side, as typed, or nothing.
    struct TNoteParts {
        std::string word, taken, other;
        std::string qualifier, side, rest;
    };
    TNoteParts noteParts;
    std::vector<TPhraseChoice> candidates;
    std::vector<std::string> suggestions;
    std::string unknown; // Unknown: the words not read, as typed
    // A target the catalogue lacks ("GPa"): choice.to is the unit it is a multiple of, outScale
    // how many of choice.to it holds, outWord the word typed.
    Extended outScale = 1;
    std::string outWord;
    // A mixed answer ("to ft in"): the target units, largest first, with the words typed;
    // choice.to is the first.
    struct TPart {
        int32_t unit = -1;
        std::string word;
    };
    std::vector<TPart> mixed;
    // FROM is this many of choice.from (a prefixed unit the catalogue lacks); Resolve puts it
    // into value, so a result it returns holds 1.
    Extended inScale = 1;

    // True when the answer is put together in words (PhraseAnswer) rather than being the
    // conversion into choice.to alone.
    bool Composed() const { return !mixed.empty() || outScale != 1; }
};

// The answer to a resolved phrase with a target, as the window, the popup and the command
// line show it: "8.04672 kilometer", "6 ft 2.015748031 in", "5 GPa". Converts as ConvertOne
// does (format, separators), pressures in the kinds given; false with the error text in
// answer when the conversion fails. toName: the target unit as the answer names it (in the
// language in use); its catalogue name when empty.
bool PhraseAnswer(const TCategories& cats, const TPhraseResult& r, TPressureKinds kinds, std::string& answer,
                  std::string_view toName = {});

// Returns the reading of a candidate for lists: "pint (Volume)", "mile → kilometer (Length)".
std::string DescribeChoice(const TCategories& cats, const TPhraseChoice& c);

// The words that name units: the catalogue's names (custom units too), the spellings and
// the plurals of plain names. Built from the catalogue as it is; the owner builds a new one
// when units are added, removed or renamed.
class TUnitWords {
public:
    // connectors: words that join the two sides besides the built-in ones ("to", "in", "as",
    // "into", "=", "->", "=>", "→"), such as the words of another language; like "in", a
    // connector wins over a unit spelled the same wherever the phrase reads both ways.
    TUnitWords(const TCategories& cats, const std::vector<TUnitSpelling>& spellings,
               const std::vector<std::string>& connectors = {});
    // The words of another language besides the English ones: its connectors as above, its
    // word for "per" and its names for suggestions.
    TUnitWords(const TCategories& cats, const std::vector<TUnitSpelling>& spellings, TPhraseLanguage language);
    ~TUnitWords();
    TUnitWords(const TUnitWords&) = delete;
    TUnitWords& operator=(const TUnitWords&) = delete;

    // Reads a phrase; decimal is the decimal separator of values. One object reads one phrase at
    // a time.
    TPhraseResult Resolve(std::string_view phrase, const std::string& decimal) const;

    // One word for completion lists: "mi", "mile", "Length"; the symbols, the catalogue's
    // names and each unit's first name in the language in use.
    struct TCompletion {
        std::string word;
        std::string unit;
        std::string category;
    };
    std::vector<TCompletion> Completions() const;

    // The words that read one way only, as typed: one unit, with no other reading in any
    // category, read as it is whatever the other side of a phrase. A phrase made of two of
    // them ("5 mi to km") needs nothing else of the reader, which lets a command look them up
    // in a table made ahead.
    struct TPlainWord {
        std::string word, category, unit;
    };
    std::vector<TPlainWord> PlainWords() const;

    enum class TKind : uint8_t { Symbol = 1, Alias = 2, Name = 3, Native = 4 };
    struct TClaim {
        int32_t cat;  // index into cats_
        int32_t unit; // index into cats_[cat].units
        TKind kind;
        bool exact = true;    // matched with the case of the spelling (symbols exactly)
        int32_t spelling = -1; // a spelling with capitals, index into spellings_; -1: none
        Extended scale = 1;   // a prefixed unit the catalogue lacks: this many of unit
    };
    // Every entry of the spellings that names a unit the catalogue lacks; empty when sound.
    std::vector<std::string> Orphans() const { return orphans_; }
    // Every word that names two units of one category (symbols exactly, names, aliases and
    // plurals with the letters folded, and a symbol that is another unit's name); empty when sound.
    // A name of the language in use that is an English word for another unit is no clash: it wins.
    std::vector<std::string> Clashes() const;

private:
    struct TCat {
        std::string name;
        std::vector<std::string> units;
    };
    struct THash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using TMap = std::unordered_map<std::string, std::vector<TClaim>, THash, std::equal_to<>>;
    // A unit that takes SI or IEC prefixes: "GPa", "mC", "YiB", "gigapascal".
    struct TPrefixable {
        int32_t cat, unit;
        std::vector<std::string> symbols;
        std::string name, plural; // upper-cased
        int lowest, highest; // the powers of ten it takes
        bool binary;         // takes the binary prefixes too
    };
    // A quotient whose two sides are units of the catalogue ("byte/second"): the way to read
    // any other quotient of the same two categories exactly.
    struct TQuotient {
        int32_t cat, unit; // the quotient
        int32_t leftCat, left, rightCat, right;
    };

    struct TSide;
    static void AddClaim(TMap& map, std::string key, TClaim claim);
    void AddSpelled(TMap& map, const std::string& spelling, TClaim claim);
    Extended Factor(int32_t cat, int32_t unit) const;
    std::vector<TClaim> Lookup(std::string_view word, int depth) const;
    std::vector<TClaim> Direct(std::string_view word) const;
    std::vector<TClaim> Derived(std::string_view word, int depth) const;
    std::vector<TClaim> Prefixed(std::string_view word) const;
    std::vector<TClaim> Respelled(std::string_view word, int depth) const;
    std::vector<TClaim> Quotients(const std::vector<TClaim>& left, const std::vector<TClaim>& right) const;
    TClaim Settled(TClaim c) const;
    std::vector<TClaim> NamesOf(const std::vector<TClaim>& parts, std::string_view prefix,
                                std::string_view suffix, bool before) const;
    bool IsConnector(std::string_view w) const;
    const TSide& ReadSide(std::string_view text) const;
    TSide ReadSideAfresh(std::string_view text) const;
    TPhraseResult ResolveUnits(std::string_view units) const;
    TPhraseResult ResolveWords(const std::vector<std::string_view>& words, const std::string& decimal) const;
    TPhraseResult Mixed(const std::vector<std::string_view>& words, const std::string& decimal) const;
    TPhraseResult Pair(const TSide& from, const TSide* to, std::string_view fromText, std::string_view connector,
                       std::string_view toText) const;
    TPhraseResult UnknownWord(std::string_view word, const TSide* other = nullptr) const;
    void Explain(TPhraseResult& r) const;
    TPhraseResult Read(const std::vector<std::string_view>& words, const std::string& decimal) const;
    TPhraseChoice Live(int32_t cat, int32_t from, int32_t to) const;
    int32_t CatIndex(std::string_view name) const;
    int32_t UnitIndex(int32_t cat, std::string_view name) const;

    const TCategories& live_;
    TPhraseLanguage language_;
    std::vector<TCat> cats_;
    TMap symbols_; // exact text
    TMap words_;   // ASCII letters upper-cased: names and aliases
    std::vector<std::string> spellings_; // names and aliases with capitals, as written
    std::vector<std::pair<std::string, TClaim>> native_; // each unit's name in the language in use
    std::vector<std::string> orphans_;
    std::vector<std::string> connectors_;
    std::vector<TPrefixable> prefixable_;
    // What only some phrases need, each built the first time one does: one Enter and one
    // command read a phrase or two.
    const TMap& Folded() const;   // symbols with the ASCII letters upper-cased, for a phrase read ignoring case
    const TMap& SquashedWords() const; // names, aliases and symbols of several words, upper-cased without blanks or hyphens
    const std::vector<TQuotient>& QuotientsOfUnits() const; // those of unprefixed units
    const std::vector<std::string>& Names() const; // every unit name once, for suggestions
    mutable std::optional<TMap> folded_, squashed_;
    mutable std::optional<std::vector<TQuotient>> quotients_;
    mutable std::optional<std::vector<std::string>> names_;
    // The sides read while reading one phrase, each read once.
    mutable std::vector<std::pair<std::string, std::unique_ptr<TSide>>> sides_;
    mutable bool ignoreCase_ = false; // every reading ignoring case, not only where none keeps it
    int32_t pressure_ = -1, fractions_ = -1, numbers_ = -1, time_ = -1, minute_ = -1, temperature_ = -1;
    std::size_t maxSlashes_ = 0; // the most slashes a word read as a quotient can hold
};

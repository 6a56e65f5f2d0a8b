// The names of the built-in catalogue in German, French and Spanish: every category and unit
// has one, they are the words of each language, and the words reader takes them.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalog.h"
#include "catalogue.h"
#include "names.h"
#include "phrase.h"
#include "session.h"
#include "symbols.h"
#include "catalogue_names.h"

namespace {

// The three languages that have a table of names. English is left out because it has none:
// TCatalogueNames::Of returns null for it, as NamesAreTheLanguagesOwn checks.
constexpr TLanguage kLanguages[] = {TLanguage::German, TLanguage::French, TLanguage::Spanish};

// Turns LanguageCode's result into a std::string so it can be joined with "+" in the SCOPED_TRACE
// labels below.
std::string Code(TLanguage l) { return std::string(LanguageCode(l)); }

// Every built-in category and unit has a name in every language, the table names nothing the
// catalogue lacks, and no two units of a category (nor two categories) share a name: a unit
// added to the catalogue without its names fails here.
TEST(CatalogueNames, EveryBuiltinNameHasATranslation) {
    // Constructed before Categories is read, as in every test here that looks at the catalogue.
    TSession session;
    for (const TLanguage language : kLanguages) {
        SCOPED_TRACE(Code(language));
        const TCatalogueNames* names = TCatalogueNames::Of(language);
        ASSERT_NE(names, nullptr);
        std::set<std::string> categoryNames;
        // Categories and units are numbered from 1 through count. That is why a position below 1
        // from GetCatPos or GetUnitPos means "not found" in the checks below.
        for (int32_t c = 1; c <= Categories->count; ++c) {
            const TUnits& cat = Categories->Category(c);
            SCOPED_TRACE(cat.name);
            const std::string_view catName = names->Category(cat.name);
            EXPECT_FALSE(catName.empty()) << "no name for the category";
            // Names are compared after AsciiUpper, so two names that differ only in ASCII case
            // count as the same. set::insert returns false in .second when the key is already
            // there, which marks the duplicate.
            EXPECT_TRUE(categoryNames.insert(AsciiUpper(catName)).second) << "two categories named " << catName;
            std::set<std::string> unitNames;
            for (int32_t u = 1; u <= cat.count; ++u) {
                const std::string_view name = names->Unit(cat.name, cat.Unit(u).name);
                EXPECT_FALSE(name.empty()) << "no name for " << cat.Unit(u).name;
                // Measured with Utf8Length, not the byte size of the string view, so accented
                // letters are not charged for each of their bytes.
                EXPECT_LE(Utf8Length(name), static_cast<std::size_t>(NameLimit)) << name;
                EXPECT_TRUE(unitNames.insert(AsciiUpper(name)).second) << "two units named " << name;
            }
        }
        // Counts every unit row of the table across all its categories, to be compared with the
        // catalogue's total after the loop.
        std::size_t rows = 0;
        for (const auto& cat : names->Categories()) {
            const int32_t c = Categories->GetCatPos(cat.english);
            // This second pass runs the other way, from the table to the catalogue. When the
            // category is missing, c stays below 1 and the unit check is skipped, so no missing
            // category is indexed.
            EXPECT_GE(c, 1) << "a table category the catalogue lacks: " << cat.english;
            for (const auto& unit : cat.units) {
                ++rows;
                EXPECT_FALSE(unit.plural.empty()) << cat.english << ": " << unit.english;
                if (c >= 1) {
                    EXPECT_GE(Categories->Category(c).GetUnitPos(unit.english), 1)
                        << "a table unit the catalogue lacks: " << cat.english << ": " << unit.english;
                }
            }
        }
        // Equal totals, together with both passes above, leave no room for a row the table names
        // twice or an extra category.
        EXPECT_EQ(names->Categories().size(), static_cast<std::size_t>(Categories->count));
        int32_t units = 0;
        for (int32_t c = 1; c <= Categories->count; ++c) units += Categories->Category(c).count;
        EXPECT_EQ(rows, static_cast<std::size_t>(units));

        // Every word of the language names one unit of its category, and names a unit that exists.
        const TUnitWords words(*Categories, WordSpellings(language), names->Phrase());
        EXPECT_EQ(words.Orphans(), std::vector<std::string>{});
        // None besides those the English spellings have on purpose ("¥" is yen or yuan).
        EXPECT_EQ(words.Clashes(), TUnitWords(*Categories, BuiltinSpellings()).Clashes());
    }
}

// Checks single names, each against the word the language itself uses.
TEST(CatalogueNames, NamesAreTheLanguagesOwn) {
    TSession session;
    struct TCase {
        TLanguage language;
        const char* category;
        const char* unit; // "" : the category's own name
        const char* name;
    };
    const TCase cases[] = {
        {TLanguage::German, "Energy", "kilowatt-hour", "Kilowattstunde"},
        {TLanguage::French, "Energy", "kilowatt-hour", "kilowattheure"},
        {TLanguage::Spanish, "Energy", "kilowatt-hour", "kilovatio hora"},
        {TLanguage::German, "Length", "mile", "Meile"},
        {TLanguage::French, "Length", "foot", "pied"},
        {TLanguage::Spanish, "Mass", "pound", "libra"},
        {TLanguage::German, "Area", "meter²", "Quadratmeter"},
        {TLanguage::French, "Area", "mile²", "mille carré"},
        {TLanguage::Spanish, "Area", "inch²", "pulgada cuadrada"},
        {TLanguage::German, "Volume", "centimeter³", "Kubikzentimeter"},
        {TLanguage::Spanish, "Length", "centimeter", "centímetro"},
        {TLanguage::French, "Speed", "kilometer/hour", "kilomètre/heure"},
        {TLanguage::Spanish, "Energy", "joule", "julio"},
        {TLanguage::French, "Data Storage", "byte", "octet"},
        {TLanguage::German, "Pressure", "millimeter mercury (0°C)", "Millimeter Quecksilbersäule (0°C)"},
        {TLanguage::German, "Length", "", "Länge"},
        {TLanguage::French, "Temperature Interval", "", "Écart de température"},
        {TLanguage::Spanish, "Angle", "", "Ángulo"},
        // Names that are the same in every language stay as they are.
        {TLanguage::German, "Data Transfer", "USB 2.0", "USB 2.0"},
        {TLanguage::French, "Temperature", "Celsius", "Celsius"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(Code(c.language) + ": " + c.category + ": " + c.unit);
        // Looks the category up by its English catalogue name. Every category in the cases must
        // exist, because the result is used as a position without checking.
        const TUnits& cat = Categories->Category(Categories->GetCatPos(c.category));
        // An empty unit string has '\0' as its first character, so such cases test
        // CategoryDisplayName instead.
        if (*c.unit) EXPECT_EQ(UnitDisplayName(c.language, cat, std::string_view(c.unit)), c.name);
        else EXPECT_EQ(CategoryDisplayName(c.language, cat), c.name);
    }
    // English has no table; the names are the catalogue's.
    EXPECT_EQ(TCatalogueNames::Of(TLanguage::English), nullptr);
    // Without a table, English display names fall back to the catalogue's own names unchanged.
    const TUnits& energy = Categories->Category(Categories->GetCatPos("Energy"));
    EXPECT_EQ(UnitDisplayName(TLanguage::English, energy, std::string_view("kilowatt-hour")), "kilowatt-hour");
    EXPECT_EQ(CategoryDisplayName(TLanguage::English, energy), "Energy");
}

TEST(CatalogueNames, UsersOwnNamesStayAsWritten) {
    TSession session;
    TUnits& length = Categories->Category(Categories->GetCatPos("Length"));
    // Add returns the new unit's position, and custom is set on it afterwards. The factor 1 plays
    // no part in this test.
    const int32_t pos = length.Add("Meile", "", 1); // a user's own unit named as German names the mile
    length.Unit(pos).custom = true;
    const int32_t own = Categories->Add("Energy budget");
    Categories->Category(own).custom = true;
    // A user's unit keeps its written name even though it matches the German name of the built-in
    // mile.
    EXPECT_EQ(UnitDisplayName(TLanguage::German, length, pos), "Meile");
    // A name the category does not hold is shown as given, with no translation.
    EXPECT_EQ(UnitDisplayName(TLanguage::German, length, std::string_view("no such unit")), "no such unit");
    // A custom category is shown as written even in a language that has a table.
    EXPECT_EQ(CategoryDisplayName(TLanguage::French, Categories->Category(own)), "Energy budget");
}

// A user's own unit named as the language names a built-in one (made while the program spoke
// English) stays reachable: the built-in one shows its English name too, and the words read as
// either of the two.
TEST(CatalogueNames, OwnUnitWithABuiltinsShownNameStaysReachable) {
    // Same setup as above, but the display of the built-in unit is checked too.
    TSession session;
    TUnits& length = Categories->Category(Categories->GetCatPos("Length"));
    const int32_t own = length.Add("Meile", "", 0.001L);
    length.Unit(own).custom = true;
    EXPECT_EQ(UnitDisplayName(TLanguage::German, length, std::string_view("mile")), "Meile (mile)");
    EXPECT_EQ(UnitDisplayName(TLanguage::German, length, own), "Meile");
    EXPECT_EQ(UnitDisplayName(TLanguage::French, length, std::string_view("mile")), "mille");

    const TUnitWords words(*Categories, WordSpellings(TLanguage::German), PhraseLanguage(TLanguage::German));
    // "Meile" now matches the user's unit and the built-in mile's German word, so the reading is
    // Ambiguous rather than picking one.
    const TPhraseResult r = words.Resolve("1 Meile in m", ".");
    ASSERT_EQ(r.status, TPhraseResult::TStatus::Ambiguous) << r.message;
    std::vector<std::string> described;
    // The descriptions are collected in candidate order. The expected list fixes that order: the
    // user's unit first, then the built-in one.
    for (const TPhraseChoice& c : r.candidates) described.push_back(DescribeChoiceIn(TLanguage::German, *Categories, c));
    EXPECT_EQ(described, (std::vector<std::string>{"Meile \xE2\x86\x92 Meter (L\xC3\xA4nge)",
                                                   "Meile (mile) \xE2\x86\x92 Meter (L\xC3\xA4nge)"}));
    // In English the user's "Meile" is the only one.
    const TPhraseResult english = TUnitWords(*Categories, WordSpellings(TLanguage::English)).Resolve("1 Meile in m", ".");
    ASSERT_EQ(english.status, TPhraseResult::TStatus::Resolved) << english.message;
    EXPECT_EQ(english.choice.from, own);

    // A custom category named like German's "Length" gets the same treatment. The built-in
    // category adds its English name in parentheses, while the custom one keeps its plain name.
    const int32_t cat = Categories->Add("L\xC3\xA4nge");
    Categories->Category(cat).custom = true;
    EXPECT_EQ(CategoryDisplayName(TLanguage::German, length), "L\xC3\xA4nge (Length)");
    EXPECT_EQ(CategoryDisplayName(TLanguage::German, Categories->Category(cat)), "L\xC3\xA4nge");
}

// The cases cover several things. The language prefix is read up to "_", "-", "." or "@", in any
// case ("DE_ch"). "C", "POSIX", the empty name, unsupported languages such as pt, and "desk"
// (which starts with "de" but is not "de") all give English.
TEST(CatalogueNames, LanguageOfLocaleNames) {
    const std::pair<const char*, TLanguage> cases[] = {
        {"de_DE.UTF-8", TLanguage::German}, {"de", TLanguage::German},       {"de_AT@euro", TLanguage::German},
        {"DE_ch", TLanguage::German},       {"fr_CA.utf8", TLanguage::French}, {"fr-BE", TLanguage::French},
        {"es_MX.UTF-8", TLanguage::Spanish}, {"es", TLanguage::Spanish},      {"en_GB.UTF-8", TLanguage::English},
        {"C", TLanguage::English},          {"POSIX", TLanguage::English},   {"pt_BR.UTF-8", TLanguage::English},
        {"", TLanguage::English},           {"desk", TLanguage::English},
    };
    for (const auto& [name, language] : cases) EXPECT_EQ(LanguageOfLocale(name), language) << name;
}

// The environment as gettext reads it: LANGUAGE first unless the locale is C, then LC_ALL,
// LC_MESSAGES, LANG.
TEST(CatalogueNames, LanguageOfTheEnvironment) {
    struct TCase {
        const char *language, *all, *messages, *lang;
        TLanguage expected;
    };
    const TCase cases[] = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", TLanguage::German},
        {nullptr, nullptr, "es_ES.UTF-8", "de_DE.UTF-8", TLanguage::Spanish},
        {nullptr, "fr_FR.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8", TLanguage::French},
        {"es:de", nullptr, nullptr, "fr_FR.UTF-8", TLanguage::Spanish},
        {"pt_BR:fr", nullptr, nullptr, "de_DE.UTF-8", TLanguage::French},  // one not spoken passes on
        {"en_US:de", nullptr, nullptr, "de_DE.UTF-8", TLanguage::English},
        {"de", nullptr, nullptr, "C", TLanguage::English},                  // C turns LANGUAGE off
        {"de", "C.UTF-8", nullptr, "fr_FR.UTF-8", TLanguage::English},
        {"", nullptr, nullptr, "es_AR.UTF-8", TLanguage::Spanish},
        {nullptr, nullptr, nullptr, nullptr, TLanguage::English},
    };
    const char* const variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    // setenv changes the environment for the whole test process. The original values are saved so
    // the later tests see them again.
    std::map<std::string, std::string> saved;
    for (const char* v : variables)
        if (const char* value = std::getenv(v)) saved[v] = value;
    for (const TCase& c : cases) {
        const char* values[] = {c.language, c.all, c.messages, c.lang};
        std::string trace;
        for (int i = 0; i < 4; ++i) {
            // Every variable is set or unset in every case, so a value left over from the previous
            // case cannot leak into this one.
            if (values[i]) ::setenv(variables[i], values[i], 1);
            else ::unsetenv(variables[i]);
            // The trace prints all four variables, so a failure shows the full environment it was
            // read from.
            trace += std::string(variables[i]) + "=" + (values[i] ? values[i] : "(unset)") + " ";
        }
        EXPECT_EQ(LanguageOfEnvironment(), c.expected) << trace;
    }
    // Puts back what was saved and unsets what was unset before the test.
    for (const char* v : variables) {
        if (const auto it = saved.find(v); it != saved.end()) ::setenv(v, it->second.c_str(), 1);
        else ::unsetenv(v);
    }
}

// A fixture for reading phrases. Each test gets its own session, configured in SetUp before any
// phrase is read.
class TranslatedPhraseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixed view type and decimals for every phrase test. The values are set before the first
        // Read.
        session_.config.ViewType = 1;
        session_.config.Decimals = 4;
    }

    // Builds a fresh TUnitWords for the language on every call, with the language's phrase rules.
    // It passes "." as Resolve's second argument, as the other tests here do.
    TPhraseResult Read(TLanguage language, const std::string& phrase) const {
        return TUnitWords(*Categories, WordSpellings(language), PhraseLanguage(language)).Resolve(phrase, ".");
    }
    std::string Name(int32_t cat, int32_t unit) const {
        // Positions below 1 give an empty name. That is how a phrase with no target compares equal
        // to a case whose to is "".
        return unit < 1 ? std::string() : Categories->Category(cat).Unit(unit).name;
    }

    TSession session_;
};

// Phrases as people type them: names and plurals of the language, with and without their
// accents, in any case, with the language's connectors and its word for "per"; the English
// names and symbols keep working beside them.
TEST_F(TranslatedPhraseTest, ReadsTheLanguagesWords) {
    struct TCase {
        TLanguage language;
        const char* phrase;
        const char* category;
        const char* from;
        const char* to; // "" : every unit
    };
    const TCase cases[] = {
        {TLanguage::German, "5 Meilen in km", "Length", "mile", "kilometer"},
        {TLanguage::German, "5 meilen nach kilometer", "Length", "mile", "kilometer"},
        {TLanguage::German, "1 Meile in Fuß", "Length", "mile", "foot"},
        {TLanguage::German, "1 meile in fuss", "Length", "mile", "foot"},
        {TLanguage::German, "3 KILOWATTSTUNDEN in Joule", "Energy", "kilowatt-hour", "joule"},
        {TLanguage::German, "2 Quadratmeter nach Quadratfuß", "Area", "meter²", "foot²"},
        {TLanguage::German, "100 Kilometer pro Stunde in Meilen pro Stunde", "Speed", "kilometer/hour", "mile/hour"},
        {TLanguage::German, "1 Pferdestaerke in Watt", "Power", "pferdestärke (ps)", "watt"},
        {TLanguage::German, "1 Atmosphaere in bar", "Pressure", "atmosphere", "bar"},
        {TLanguage::German, "1 Tonne in Pfund", "Mass", "tonne", "pound"},
        {TLanguage::German, "5 miles in km", "Length", "mile", "kilometer"},
        {TLanguage::French, "3 pieds en mètres", "Length", "foot", "meter"},
        {TLanguage::French, "3 pieds en metres", "Length", "foot", "meter"},
        {TLanguage::French, "3 PIEDS EN MÈTRES", "Length", "foot", "meter"},
        {TLanguage::French, "1 kilowattheure en joules", "Energy", "kilowatt-hour", "joule"},
        {TLanguage::French, "1 kilowatt-heure en kJ", "Energy", "kilowatt-hour", "kilojoule"},
        {TLanguage::French, "100 kilomètres par heure en milles par heure", "Speed", "kilometer/hour", "mile/hour"},
        {TLanguage::French, "100 km par heure en m/s", "Speed", "kilometer/hour", "meter/second"},
        {TLanguage::French, "2 litres en pintes", "Volume", "liter", "pint"},
        {TLanguage::French, "1 année-lumière en kilomètres", "Length", "light year", "kilometer"},
        {TLanguage::French, "1 annee-lumiere en km", "Length", "light year", "kilometer"},
        {TLanguage::French, "5 metres carres en pieds carres", "Area", "meter²", "foot²"},
        {TLanguage::French, "3 noeuds en km/h", "Speed", "knot", "kilometer/hour"},
        {TLanguage::Spanish, "10 libras a kilogramos", "Mass", "pound", "kilogram"},
        {TLanguage::Spanish, "10 libras en kilos", "Mass", "pound", "kilogram"},
        {TLanguage::Spanish, "5 kilometros a millas", "Length", "kilometer", "mile"},
        {TLanguage::Spanish, "5 KILÓMETROS A MILLAS", "Length", "kilometer", "mile"},
        {TLanguage::Spanish, "2 kilovatios hora a julios", "Energy", "kilowatt-hour", "joule"},
        {TLanguage::Spanish, "2 kilovatio-hora a kJ", "Energy", "kilowatt-hour", "kilojoule"},
        {TLanguage::Spanish, "60 millas por hora a kilómetros por hora", "Speed", "mile/hour", "kilometer/hour"},
        {TLanguage::Spanish, "3 pulgadas cuadradas a centimetros cuadrados", "Area", "inch²", "centimeter²"},
        // "a" is the connector; the are still reads where no connector can stand.
        {TLanguage::Spanish, "10 a a m²", "Area", "are", "meter²"},
        {TLanguage::Spanish, "10 áreas a hectáreas", "Area", "are", "hectare"},
        {TLanguage::Spanish, "10 a", "Area", "are", ""},
        {TLanguage::Spanish, "3 pies", "Length", "foot", ""},
        {TLanguage::German, "3 Unzen in Gramm", "Mass", "ounce", "gram"},
        // The language's name wins over an English name spelled the same.
        {TLanguage::German, "90 Grad in rad", "Angle", "degree", "radian"},
        {TLanguage::German, "100 Gon in Grad", "Angle", "grad", "degree"},
        {TLanguage::French, "1024 octets en kilooctets", "Data Storage", "byte", "kilobyte"},
        // The language's words for the other reading, before or after the unit as it places them.
        {TLanguage::German, "3 trockene Pints nach Liter", "Volume - Dry", "pint", "liter"},
        {TLanguage::German, "1 Trocken pt in l", "Volume - Dry", "pint", "liter"},
        {TLanguage::French, "3 pintes sèches en litres", "Volume - Dry", "pint", "liter"},
        {TLanguage::French, "1 quart sec en l", "Volume - Dry", "quart", "liter"},
        {TLanguage::French, "3 pt SECHES en l", "Volume - Dry", "pint", "liter"},
        {TLanguage::French, "30 minutes d'arc en degrés", "Angle", "minute", "degree"},
        {TLanguage::Spanish, "3 pintas secas a litros", "Volume - Dry", "pint", "liter"},
        {TLanguage::Spanish, "2 bushels secos en l", "Volume - Dry", "bushel", "liter"},
        {TLanguage::Spanish, "30 minutos de arco a grados", "Angle", "minute", "degree"},
        {TLanguage::Spanish, "2 minutos de arco a segundos de arco", "Angle", "minute", "second"},
        {TLanguage::English, "3 dry pt to l", "Volume - Dry", "pint", "liter"},
        {TLanguage::English, "2 octets to bits", "Data Storage", "octet", "bit"},
        // The later categories: their names and plurals, and the preferences between them.
        {TLanguage::German, "5 Kiloohm in Ohm", "Electrical Resistance", "kiloohm", "ohm"},
        {TLanguage::German, "3 Millihenry nach Mikrohenry", "Inductance", "millihenry", "microhenry"},
        {TLanguage::German, "60 Umdrehungen/Minute in Hertz", "Frequency", "revolution/minute", "hertz"},
        {TLanguage::German, "2 Didot-Punkte in Punkte", "Typography", "Didot point", "point"},
        {TLanguage::French, "3 mégahertz en kilohertz", "Frequency", "megahertz", "kilohertz"},
        {TLanguage::French, "250 milliampères en ampères", "Electric Current", "milliampere", "ampere"},
        {TLanguage::French, "2 ciceros en points Didot", "Typography", "cicero", "Didot point"},
        {TLanguage::Spanish, "2 kilovoltios a voltios", "Electric Potential", "kilovolt", "volt"},
        {TLanguage::Spanish, "50 hercios a kilohercios", "Frequency", "hertz", "kilohertz"},
        {TLanguage::Spanish, "12 puntos a pixeles", "Typography", "point", "pixel"},
        {TLanguage::Spanish, "12 puntos a píxeles", "Typography", "point", "pixel"},
    };
    // ASSERT_EQ returns from the whole test on the first phrase that does not resolve. The cases
    // after it are then not checked at all.
    for (const TCase& c : cases) {
        SCOPED_TRACE(Code(c.language) + ": " + c.phrase);
        const TPhraseResult r = Read(c.language, c.phrase);
        ASSERT_EQ(r.status, TPhraseResult::TStatus::Resolved) << r.message;
        EXPECT_EQ(Categories->Category(r.choice.cat).name, c.category);
        EXPECT_EQ(Name(r.choice.cat, r.choice.from), c.from);
        EXPECT_EQ(Name(r.choice.cat, r.choice.to), c.to);
    }
}

// A word of one language must not be read in another.
TEST_F(TranslatedPhraseTest, OtherLanguagesWordsAreNotRead) {
    // German words are not English ones, nor French ones.
    EXPECT_EQ(Read(TLanguage::English, "5 Meilen in km").status, TPhraseResult::TStatus::Unknown);
    EXPECT_EQ(Read(TLanguage::French, "5 Meilen en km").status, TPhraseResult::TStatus::Unknown);
    // "nach" connects only in German.
    EXPECT_NE(Read(TLanguage::French, "5 mi nach km").status, TPhraseResult::TStatus::Resolved);
}

TEST_F(TranslatedPhraseTest, TyposAreAnsweredWithTheLanguagesNames) {
    // A misspelling leaves the phrase Unknown. The suggestions offered must include the German
    // name it resembles.
    const TPhraseResult r = Read(TLanguage::German, "5 Semeile in km");
    ASSERT_EQ(r.status, TPhraseResult::TStatus::Unknown);
    EXPECT_NE(std::find(r.suggestions.begin(), r.suggestions.end(), "Seemeile"), r.suggestions.end())
        << ::testing::PrintToString(r.suggestions);
}

TEST_F(TranslatedPhraseTest, ChoicesAreDescribedInTheLanguage) {
    // "oz" names both the fluid ounce and the mass ounce, so the reading is Ambiguous. Each
    // candidate is described with its German unit and category name.
    const TPhraseResult r = Read(TLanguage::German, "3 oz");
    ASSERT_EQ(r.status, TPhraseResult::TStatus::Ambiguous) << r.message;
    std::vector<std::string> described;
    for (const TPhraseChoice& c : r.candidates) described.push_back(DescribeChoiceIn(TLanguage::German, *Categories, c));
    EXPECT_EQ(described, (std::vector<std::string>{"Flüssigunze (Volumen)", "Unze (Masse)"}));
    // The Spanish reading's choice is used without checking its status. The description joins the
    // from and to names with the category in parentheses.
    EXPECT_EQ(DescribeChoiceIn(TLanguage::Spanish, *Categories, Read(TLanguage::Spanish, "5 mi a km").choice),
              "milla \xE2\x86\x92 kilómetro (Longitud)");
}

TEST(CatalogueNames, NamesOfTheLanguageWinOnlyOverEnglishWords) {
    TSession session;
    // Hand-made spellings, kept apart from the catalogue's own.
    const std::vector<TUnitSpelling> spellings = {
        {"Angle", "degree", {}, {}, {"Grad"}},   // wins over the English "grad": no clash
        {"Length", "mile", {}, {}, {"Meile"}},
        {"Length", "yard", {}, {}, {"meile"}},   // two names of the language: a clash
    };
    // Built without phrase rules. Only the clashes between these spellings matter here.
    const TUnitWords words(*Categories, spellings);
    // "Grad" beats the English word "grad" and is not reported. "Meile" and "meile" fall on the
    // same upper-cased key within Length, so one clash is reported with the key in capitals.
    EXPECT_EQ(words.Clashes(), (std::vector<std::string>{"Length: \"MEILE\" names \"mile\" and \"yard\""}));
}

// The command line speaks the language of the environment in phrases; its commands keep the
// catalogue's English names.
TEST(CatalogueNamesCli, PhrasesAnswerInTheLanguageCommandsStayEnglish) {
    // The path of the command-line program comes from the environment. Without it, the test is
    // skipped rather than failed.
    const char* cli = std::getenv("QUANTARA_CLI");
    if (!cli || !*cli) GTEST_SKIP() << "QUANTARA_CLI is not set (run the tests through ctest)";
    auto run = [cli](const std::string& env, const std::string& args) {
        // env -u removes the three variables that outrank LANG, so only the assignments passed in
        // env decide the language. 2>&1 captures error text such as "unknown unit" together with
        // the output. Callers quote their arguments themselves.
        const std::string command = "env -u LC_ALL -u LC_MESSAGES -u LANGUAGE " + env + " '" + cli + "' " + args + " 2>&1";
        std::string out;
        FILE* p = ::popen(command.c_str(), "r");
        // When popen fails, the empty output is returned, and the expectations comparing it then
        // fail.
        if (!p) return out;
        char buf[4096];
        std::size_t n = 0;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
        return out;
    };
    EXPECT_EQ(run("LANG=de_DE.UTF-8", "'5 Meilen in km'"), "8.04672 Kilometer\n");
    EXPECT_EQ(run("LANG=fr_FR.UTF-8", "'3 pieds en mètres'"), "0.9144 mètre\n");
    EXPECT_EQ(run("LANG=es_ES.UTF-8", "'10 libras a kilogramos'"), "4.5359237 kilogramo\n");
    // LANGUAGE outranks LANG, so the German phrase is read and answered in German despite the
    // Spanish LANG.
    EXPECT_EQ(run("LANG=es_ES.UTF-8 LANGUAGE=de", "'5 Meilen in km'"), "8.04672 Kilometer\n");
    // Numbers keep the command line's format in every language: a decimal comma reads as one
    // where the full stop makes no number, in English as in German.
    EXPECT_EQ(run("LANG=de_DE.UTF-8", "'1,5 km in m'"), "1500 Meter\n");
    EXPECT_EQ(run("LANG=C", "'1,5 km to m'"), "1500 meter\n");
    EXPECT_EQ(run("LANG=de_DE.UTF-8", "'1.5 Kilometer in Meter'"), "1500 Meter\n");
    EXPECT_EQ(run("LANG=C", "'5 miles to km'"), "8.04672 kilometer\n");
    // In the C locale the German word is not known, and the error text says so.
    EXPECT_NE(run("LANG=C", "'5 Meilen in km'").find("unknown unit"), std::string::npos);
    const std::string choices = run("LANG=de_DE.UTF-8", "'3 oz'");
    EXPECT_NE(choices.find("Unze (Masse)"), std::string::npos) << choices;

    // The command outputs must be identical in German and in C. Only phrases follow the language.
    for (const char* args : {"list", "'list' 'Length'", "'convert' 'Length' '1' 'mile' 'meter'",
                             "'convert' '--all' 'Energy' '1' 'kilowatt-hour'", "'dump' '-'"})
        EXPECT_EQ(run("LANG=de_DE.UTF-8", args), run("LANG=C", args)) << args;
    // Even in French, the listing of Length prints the English "mile" on a line of its own.
    EXPECT_NE(run("LANG=fr_FR.UTF-8", "'list' 'Length'").find("\nmile\n"), std::string::npos);
}

} // namespace

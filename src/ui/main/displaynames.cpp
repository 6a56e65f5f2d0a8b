/*
 * Turns catalogue names into the names shown in the display language. That language is read once
 * from the desktop's locale and then kept by the shown-language store. In English each caption is
 * the catalogue's own name; otherwise the translated names are found through the global
 * Categories. The built-in checks search the display language's name table, so that a user's own
 * category or unit cannot take a translated built-in name.
 */
#include "displaynames.h"

#include <QLocale>
#include <QStringList>

#include "catalog.h"
#include "names.h"
#include "phrase.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

TLanguage DisplayLanguageOf(const QStringList& uiLanguages) {
    // Names are tried in order. The first one that maps to a language other than English wins. An
    // English name such as "en-US", "C" or "POSIX" ends the search with English, and any other
    // name is skipped.
    for (const QString& name : uiLanguages) {
        const std::string code = name.toStdString();
        const TLanguage language = LanguageOfLocale(code);
        if (language != TLanguage::English) return language;
        if (name.startsWith(QLatin1String("en"), Qt::CaseInsensitive) || name == QLatin1String("C") ||
            name == QLatin1String("POSIX"))
            return TLanguage::English;
    }
    return TLanguage::English;
}

TLanguage DisplayLanguage() {
    // Only the first call reads the locale; after that, the choice that was stored is returned.
    if (!ShownLanguageChosen()) SetShownLanguage(DisplayLanguageOf(QLocale::system().uiLanguages()));
    return ShownLanguage();
}

void SetDisplayLanguage(TLanguage language) { SetShownLanguage(language); }

QString CategoryCaption(const std::string& category) {
    if (DisplayLanguage() == TLanguage::English || !Categories) return Q(category);
    const int32_t c = Categories->GetCatPos(category);
    // A name that is not in the catalogue (position below 1) is shown as it is.
    return c < 1 ? Q(category) : CategoryCaption(Categories->Category(c));
}

QString CategoryCaption(const TUnits& category) {
    if (DisplayLanguage() == TLanguage::English) return Q(category.name);
    return Q(CategoryDisplayName(DisplayLanguage(), category));
}

QString CategoryCaption(const QString& category) {
    return DisplayLanguage() == TLanguage::English ? category : CategoryCaption(category.toStdString());
}

QString UnitCaption(const TUnits& category, int32_t pos) {
    // Positions run from 1 to count; anything outside that range gives an empty caption.
    if (pos < 1 || pos > category.count) return {};
    if (DisplayLanguage() == TLanguage::English) return Q(category.Unit(pos).name);
    return Q(UnitDisplayName(DisplayLanguage(), category, pos));
}

std::unique_ptr<TUnitWords> DisplayUnitWords() {
    if (!Categories) return nullptr;
    const TLanguage language = DisplayLanguage();
    return std::make_unique<TUnitWords>(*Categories, WordSpellings(language), PhraseLanguage(language));
}

QString ChoiceCaption(const TPhraseChoice& choice) {
    return Categories ? Q(DescribeChoiceIn(DisplayLanguage(), *Categories, choice)) : QString();
}

bool IsBuiltinCategoryCaption(const QString& name) {
    const TCatalogueNames* names = TCatalogueNames::Of(DisplayLanguage());
    if (!names) return false;
    const std::string n = name.toStdString();
    for (const auto& c : names->Categories())
        if (SameName(c.name, n)) return true;
    return false;
}

bool IsBuiltinUnitCaption(const TUnits& category, const QString& name) {
    // A custom category has no built-in units, so none of its names can clash.
    const TCatalogueNames* names = category.custom ? nullptr : TCatalogueNames::Of(DisplayLanguage());
    if (!names) return false;
    const std::string n = name.toStdString();
    for (const auto& c : names->Categories())
        if (SameName(c.english, category.name))
            for (const auto& u : c.units)
                if (SameName(u.name, n)) return true;
    return false;
}

#pragma once
// The names the window shows for the catalogue's categories and units: those of the desktop's
// language where the catalogue has them, the catalogue's own otherwise. The catalogue's name
// stays what the window keeps, stores and looks things up by; the shown name is made where it
// is shown.
#include <QString>

#include <cstdint>
#include <memory>
#include <string>

#include "catalogue_names.h"

class TUnits;
class TUnitWords;
struct TPhraseChoice;

// The language of the names; the first call reads it from the desktop's locale.
TLanguage DisplayLanguage();
// Chooses it (the start-up, when the window's texts change language, and the tests).
void SetDisplayLanguage(TLanguage language);
// The language of a locale's list of user-interface languages ("de-DE", "fr", "en-US"): the
// first one that is English or has names wins; English when none does.
TLanguage DisplayLanguageOf(const QStringList& uiLanguages);

// The shown name of the category with that catalogue name (itself when there is none).
QString CategoryCaption(const std::string& category);
QString CategoryCaption(const QString& category);
QString CategoryCaption(const TUnits& category);
// The shown name of the unit at position pos of a category.
QString UnitCaption(const TUnits& category, int32_t pos);

// The words reader of the display language, on the catalogue as it is.
std::unique_ptr<TUnitWords> DisplayUnitWords();
// A reading of a phrase for lists and buttons: "Meile → Kilometer (Länge)".
QString ChoiceCaption(const TPhraseChoice& choice);

// Whether a name is taken by a built-in category, or by a built-in unit of category, in the
// display language (other than its catalogue name): a user's own one of that name is refused.
bool IsBuiltinCategoryCaption(const QString& name);
bool IsBuiltinUnitCaption(const TUnits& category, const QString& name);

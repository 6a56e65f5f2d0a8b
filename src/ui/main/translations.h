#pragma once
// The language of the window's texts. The program's own translations are built into it; Qt's
// (the texts of its standard dialogs and buttons) come from Qt's translations folder. The
// language follows the user's locale: LANGUAGE (a list, first choice first), then LC_ALL,
// LC_MESSAGES and LANG. The first language of that list that is English or shipped wins;
// a text without a translation stays English.
#include <QString>
#include <QStringList>

class QCoreApplication;

// The languages shipped besides English, as ISO 639-1 codes.
QStringList ShippedLanguages();

// The language chosen from the locale's list of user-interface languages ("de-DE", "fr",
// "en-US"...): "en" when English comes first or nothing shipped is listed.
QString ChooseLanguage(const QStringList& uiLanguages);

// Installs the translations of language (a code from ShippedLanguages(), or "en" for none)
// on the application; replaces those installed before. Returns false when the program's
// own translation could not be loaded (English is then shown).
bool InstallTranslations(const QString& language);

// The language whose translations are installed: a code from ShippedLanguages(), or "en".
QString InstalledLanguage();

// The language of the user's locale, installed.
void InstallUserLanguage();

/*
 * Keeps at most one program translator and one Qt translator installed, held in function-local
 * statics with the code of the installed language. InstallTranslations sets the shown language of
 * category and unit names first, then removes both translators and resets the code to "en" before
 * loading anything, so a failed load leaves English rather than the previous language.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

#include "catalogue_names.h"

namespace {

std::unique_ptr<QTranslator>& ProgramTranslator() {
    static std::unique_ptr<QTranslator> t;
    return t;
}

std::unique_ptr<QTranslator>& QtTranslator() {
    static std::unique_ptr<QTranslator> t;
    return t;
}

QString& Installed() {
    static QString language = QStringLiteral("en");
    return language;
}

// The translator is taken off the application before it is deleted; a null pointer means nothing
// is installed.
void Remove(std::unique_ptr<QTranslator>& t) {
    if (!t) return;
    QCoreApplication::removeTranslator(t.get());
    t.reset();
}

} // namespace

QStringList ShippedLanguages() { return {QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")}; }

QString ChooseLanguage(const QStringList& uiLanguages) {
    const QStringList shipped = ShippedLanguages();
    // Entries are read in order and the first one naming English, C, POSIX or a shipped language
    // decides: {"pt-BR", "fr-FR", "de"} gives "fr", since "pt" is not shipped.
    for (const QString& name : uiLanguages) {
        // "de-DE", "de_AT.UTF-8", "fr@euro", "C": the language is what comes before them.
        qsizetype end = 0;
        while (end < name.size() && name[end].isLetter()) ++end;
        const QString language = name.left(end).toLower();
        if (language == QLatin1String("en") || language == QLatin1String("c") || language == QLatin1String("posix"))
            return QStringLiteral("en");
        if (shipped.contains(language)) return language;
    }
    return QStringLiteral("en");
}

bool InstallTranslations(const QString& language) {
    // The categories and units are named in the language of the texts.
    SetShownLanguage(LanguageOfLocale(language.toStdString()));
    Remove(ProgramTranslator());
    Remove(QtTranslator());
    Installed() = QStringLiteral("en");
    // An unshipped code also ends as English and returns true; only a failed load of the program's
    // own file returns false.
    if (language == QLatin1String("en") || !ShippedLanguages().contains(language)) return true;
    auto program = std::make_unique<QTranslator>();
    if (!program->load(QStringLiteral(":/i18n/quantara_") + language)) return false;
    QCoreApplication::installTranslator(program.get());
    ProgramTranslator() = std::move(program);
    Installed() = language;
    // Qt's texts in the same language, where the system has them.
    auto qt = std::make_unique<QTranslator>();
    // A missing Qt translation is no failure: the result stays true and Qt's own texts stay
    // English.
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        QtTranslator() = std::move(qt);
    }
    return true;
}

QString InstalledLanguage() { return Installed(); }

void InstallUserLanguage() {
    // LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as the system locale lists them.
    InstallTranslations(ChooseLanguage(QLocale::system().uiLanguages()));
}

// The window and every dialog in each language shipped: no text of the program's own left in
// English, no text wider than its control; the language chosen from the locale's list; the
// settings file the same whatever the language it was written in.
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QClipboard>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QTimer>
#include <QTreeWidget>

#include <map>

#include "frm_addcustcat.h"
#include "frm_addcustunit.h"
#include "frm_checkforupdate.h"
#include "frm_custcats.h"
#include "frm_custunits.h"
#include "frm_help.h"
#include "displaynames.h"
#include "frm_preferences.h"
#include "help.h"
#include "productinfo.h"
#include "qsettingsstore.h"
#include "translations.h"
#include "versionquery.h"
#include "wordsfield.h"
#include "windowfixture.h"

namespace {

// What one window shows: each text under a key naming where it is, and the texts that do not
// fit their control.
struct TShown {
    // One text per key, with mnemonic ampersands taken out; a later Note under the same key
    // replaces the earlier text. Being ordered by key, the map lists a window's texts in the same
    // order in every language.
    std::map<QString, QString> texts;
    // Each entry reads "key: text" and names a control whose text needs more room than the control
    // has.
    QStringList clipped;
};

// Windows by name ("Preferences/Fonts", "Locate Unit"...).
using TTour = std::map<QString, TShown>;

// Strips mnemonic markers while keeping a doubled ampersand as one literal ampersand. "&&" is
// parked as \x01 first so the removal skips it. For example, "&File && Edit" becomes "&File \x01
// Edit", then "File \x01 Edit", then "File & Edit".
QString Plain(QString text) {
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Builds a path from just below top down to w, using object names and joining the parts with '/'.
// A widget with no name becomes its class name, '#', and its index among its parent's children.
// For example, an unnamed label that is child 2 of "grp_Box" gives "grp_Box/QLabel#2". top itself
// gives an empty key. The keys match across languages only while the widgets are built in the same
// order.
QString KeyOf(const QWidget* w, const QWidget* top) {
    QStringList parts;
    for (const QWidget* p = w; p && p != top; p = p->parentWidget()) {
        QString part = p->objectName();
        if (part.isEmpty()) {
            const QObject* parent = p->parent();
            // indexOf counts every QObject child, layouts included, so the number is a position
            // among all children. A widget with no parent takes 0.
            const int index = parent ? static_cast<int>(parent->children().indexOf(const_cast<QWidget*>(p))) : 0;
            part = QString::fromLatin1(p->metaObject()->className()) + QLatin1Char('#') + QString::number(index);
        }
        parts.prepend(part);
    }
    return parts.join(QLatin1Char('/'));
}

// Empty texts are not stored, so an absent text leaves no key to compare against English.
void Note(TShown& shown, const QString& key, const QString& text) {
    if (!text.isEmpty()) shown.texts[key] = Plain(text);
}

// Records the text, tooltip and status tip of each action, keyed by the path so far, then '>',
// then the action's object name, or its plain text when it has no name.
void NoteActions(TShown& shown, const QString& key, const QList<QAction*>& actions) {
    for (QAction* a : actions) {
        // Separators carry no text to check.
        if (a->isSeparator()) continue;
        const QString k = key + QLatin1Char('>') + (a->objectName().isEmpty() ? Plain(a->text()) : a->objectName());
        Note(shown, k + QStringLiteral(":text"), a->text());
        Note(shown, k + QStringLiteral(":tip"), a->toolTip());
        Note(shown, k + QStringLiteral(":status"), a->statusTip());
        // A submenu's actions extend the key, for example "bar>act_File>act_Recent:text".
        if (a->menu()) NoteActions(shown, k, a->menu()->actions());
    }
}

// Only failures are kept. A control that fits leaves no trace.
void Fits(TShown& shown, const QString& key, bool fits, const QString& text) {
    if (!fits) shown.clipped.append(key + QStringLiteral(": ") + Plain(text));
}

// Reads every text of top and its children, and checks that each fits.
TShown Look(QWidget* top) {
    TShown shown;
    // The title gets its own ":title" key because top's path from KeyOf is empty.
    Note(shown, QStringLiteral(":title"), top->windowTitle());
    // findChildren searches recursively. Prepending top means its own accessible name, description
    // and tooltip are read under keys like ":name".
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* w : widgets) {
        const QString key = KeyOf(w, top);
        Note(shown, key + QStringLiteral(":name"), w->accessibleName());
        Note(shown, key + QStringLiteral(":description"), w->accessibleDescription());
        Note(shown, key + QStringLiteral(":tip"), w->toolTip());
        if (auto* menuBar = qobject_cast<QMenuBar*>(w)) NoteActions(shown, key, menuBar->actions());
        if (auto* bar = qobject_cast<QToolBar*>(w)) NoteActions(shown, key, bar->actions());
        // isVisibleTo(top) is false for widgets hidden inside top, such as pages of other tabs,
        // even while top shows. A zero width rules out collapsed controls. Texts are still noted
        // for these widgets; they just skip the fit check.
        const bool visible = w->isVisibleTo(top) && w->width() > 0;
        // A word-wrapped label fits when the height it needs at its current width is within its
        // height. Any other label must have a size-hint width within its width: a 120-pixel hint
        // in a 100-pixel label is clipped.
        if (auto* label = qobject_cast<QLabel*>(w)) {
            Note(shown, key, label->text());
            if (visible && !label->text().isEmpty())
                Fits(shown, key,
                     label->wordWrap() ? label->heightForWidth(label->width()) <= label->height()
                                       : label->sizeHint().width() <= label->width(),
                     label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // This covers every QAbstractButton: push, check, radio and tool buttons. Buttons
            // without text, such as icon-only ones, are not fit-checked.
            Note(shown, key, button->text());
            if (visible && !button->text().isEmpty())
                Fits(shown, key, button->sizeHint().width() <= button->width(), button->text());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // The editable text is the user's input, so only the placeholder is read, unless the
            // field is read-only.
            Note(shown, key + QStringLiteral(":placeholder"), edit->placeholderText());
            // What the program writes there itself: the result and its messages.
            if (edit->isReadOnly()) Note(shown, key, edit->text());
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            // Every item is noted, not only the current one, under keys like "#0" and "#1". The
            // fit check compares the combo's size hint with its width and reports the current
            // text.
            for (int i = 0; i < combo->count(); ++i)
                Note(shown, key + QLatin1Char('#') + QString::number(i), combo->itemText(i));
            if (visible && combo->count() > 0)
                Fits(shown, key, combo->sizeHint().width() <= combo->width(), combo->currentText());
        } else if (auto* tabs = qobject_cast<QTabBar*>(w); tabs && qobject_cast<QTabWidget*>(tabs->parentWidget())) {
            for (int i = 0; i < tabs->count(); ++i)
                Note(shown, key + QLatin1Char('#') + QString::number(i), tabs->tabText(i));
            // Every tab at its full width, without scroll arrows or elided captions.
            if (visible) Fits(shown, key, tabs->sizeHint().width() <= tabs->width(), tabs->tabText(tabs->count() - 1));
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            // The header captions come from headerItem(), one key per column, e.g. ":column2".
            QHeaderView* header = tree->header();
            for (int i = 0; i < tree->columnCount(); ++i) {
                const QString caption = tree->headerItem()->text(i);
                Note(shown, key + QStringLiteral(":column") + QString::number(i), caption);
                // A caption fits when its advance width plus 8 pixels of margin is within the
                // section's size. A 92-pixel caption needs a section of at least 100 pixels.
                if (visible && !header->isHidden() && !header->isSectionHidden(i) && !caption.isEmpty())
                    Fits(shown, key + QStringLiteral(":column") + QString::number(i),
                         header->fontMetrics().horizontalAdvance(caption) + 8 <= header->sectionSize(i), caption);
            }
            // Only top-level items are read, keyed "#row.column" such as "#3.1". Their cells are
            // not fit-checked.
            for (int i = 0; i < tree->topLevelItemCount(); ++i)
                for (int c = 0; c < tree->columnCount(); ++c)
                    Note(shown, key + QLatin1Char('#') + QString::number(i) + QLatin1Char('.') + QString::number(c),
                         tree->topLevelItem(i)->text(c));
        }
    }
    // Returned by value; a window read twice gives two independent results.
    return shown;
}

// Shows a dialog as exec() would, and reads it.
TShown LookAtDialog(QDialog& dialog) {
    // show() stands in for exec(), so no nested event loop blocks the caller.
    dialog.show();
    // The wait's result is not checked. A dialog that is never exposed is still read.
    [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&dialog);
    // Pending layout and resize events are handled first, so the widths measured by Look are the
    // final ones.
    QApplication::processEvents();
    return Look(&dialog);
}

// The catalogue's names of its categories and units that are also their names in the language
// of the tour, read while a window has the catalogue.
QSet<QString>& CatalogueNames() {
    // Shared by Tour, which refills it, and MayStayEnglish, which reads it. The contents therefore
    // belong to the most recent tour, and so to its language.
    static QSet<QString> names;
    return names;
}

// Opens the window and every dialog its commands open, and reads them all.
TTour Tour() {
    TTour tour;
    TWindowFixture f;
    CatalogueNames().clear();
    // Categories and units are numbered from 1 through count inclusive. A name is kept only where
    // its caption in the installed language equals the stored name.
    for (int c = 1; c <= Categories->count; ++c) {
        const TUnits& cat = Categories->Category(c);
        if (CategoryCaption(cat.name) == QString::fromStdString(cat.name))
            CatalogueNames().insert(QString::fromStdString(cat.name));
        for (int u = 1; u <= cat.count; ++u)
            if (UnitCaption(cat, u) == QString::fromStdString(cat.Unit(u).name))
                CatalogueNames().insert(QString::fromStdString(cat.Unit(u).name));
    }
    // The words bar is opened on "Length" before the main window is read, so its field and labels
    // are part of that window's texts.
    f.Show(QStringLiteral("Length"));
    f.W().Actions().act_Action_ConvertWords->trigger();
    QApplication::processEvents();
    tour[QStringLiteral("Main window")] = Look(f.window.get());

    // The words field with a note on the other reading of a phrase.
    f.W().WordsBar()->txt_Words->setText(QStringLiteral("3 pt to l"));
    // Return runs the phrase. "3 pt to l" is read as a volume with a note on the other reading, as
    // wordsMessagesTranslated shows.
    QTest::keyClick(f.W().WordsBar()->txt_Words, Qt::Key_Return);
    tour[QStringLiteral("Main window, a note in the words field")] = Look(f.window.get());

    // "Currency" before any rates were fetched: the rates' line and the result say so.
    Config->FetchRates = false;
    f.Show(QStringLiteral("Currency"));
    f.Type(QStringLiteral("100"));
    tour[QStringLiteral("Main window, Currency")] = Look(f.window.get());
    f.Show(QStringLiteral("Length"));

    // While set, the hook replaces exec(). It captures tour by reference and answers Rejected, so
    // each command treats its dialog as cancelled. Preferences is read once per tab, keyed by the
    // page's object name.
    ModalHooks::Exec = [&tour](QDialog& dialog) {
        if (auto* prefs = qobject_cast<Tfrm_Preferences*>(&dialog)) {
            for (int i = 0; i < prefs->tab_Tabs->count(); ++i) {
                prefs->tab_Tabs->setCurrentIndex(i);
                tour[QStringLiteral("Preferences/") + prefs->tab_Tabs->widget(i)->objectName()] = LookAtDialog(dialog);
            }
        } else {
            // The key's number is tour.size() at that moment, so it depends on how many windows
            // came before. That is why the commands must run in the same order in every language
            // for the keys to line up.
            tour[dialog.objectName() + QLatin1Char('/') + QString::number(tour.size())] = LookAtDialog(dialog);
        }
        // The dialogs that open dialogs: their Add commands.
        if (auto* units = qobject_cast<Tfrm_CustUnits*>(&dialog)) units->cmd_Add->click();
        if (auto* cats = qobject_cast<Tfrm_CustCats*>(&dialog)) cats->cmd_Add->click();
        // With no exec() to close the dialog, it is hidden here so later dialogs do not stack on
        // it.
        dialog.hide();
        return int(QDialog::Rejected);
    };
    const TMainActions& a = f.W().Actions();
    // The order of this list fixes the numbers in the dialogs' keys.
    for (QAction* command : {a.act_Action_LocateUnit, a.act_Action_LocateCategory, a.act_Action_Preferences,
                             a.act_Customize_Units, a.act_Customize_Categories, a.act_Help_About})
        command->trigger();
    // Triggered after the listed commands, so its dialog's number follows theirs.
    f.W().findChild<QAction*>(QStringLiteral("act_Customize_HiddenUnits"))->trigger();

    // Built directly and read before any check has run, as its blank state.
    Tfrm_CheckForUpdate update(f.window.get());
    tour[QStringLiteral("Check For Update")] = LookAtDialog(update);
    // The check as the Help menu runs it, answered at once: no network module to ask with.
    UpdateCheckOverride().networkModule = QStringLiteral("/nonexistent/quantara_network");
    // The zero timer is queued before RunUpdateCheck. If events are processed during the call, the
    // lambda reads each visible check dialog and rejects it, which lets the call end.
    QTimer::singleShot(0, [&tour] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<Tfrm_CheckForUpdate*>(w); d && d->isVisible()) {
                tour[QStringLiteral("Check For Update, answered")] = Look(d);
                d->reject();
            }
    });
    RunUpdateCheck(f.window.get());
    // Resetting to the default-constructed override returns later checks to their normal module
    // lookup.
    UpdateCheckOverride() = {};

    a.act_Help_Contents->trigger();
    // If no help window comes back, "Help" is missing from this tour, and the window-count
    // comparison in everyWindowTranslated catches a language where that differs.
    if (Tfrm_Help* help = HelpWindow()) {
        QApplication::processEvents();
        tour[QStringLiteral("Help")] = Look(help);
        help->close();
    }
    f.W().ShowQuickConvert();
    // The quick-convert popup is found among the top-level widgets by its object name. Only a
    // visible one is read.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String("pop_Quick")) {
            tour[QStringLiteral("Quick Convert")] = Look(w);
            // A phrase whose units share no category: the popup says so.
            auto* field = w->findChild<QLineEdit*>(QStringLiteral("txt_Quick"));
            // The popup is read straight after setText, so the message must appear from the text
            // change alone, without further event processing.
            field->setText(QStringLiteral("5 kg to m"));
            tour[QStringLiteral("Quick Convert, a message")] = Look(w);
            w->hide();
        }
    // Clearing the hook lets later tests' dialogs run exec() normally.
    ModalHooks::Exec = nullptr;
    return tour;
}

// Texts that read the same in a language as in English: the catalogue's names (translated
// elsewhere), the product's own names and addresses, and words the languages share.
bool MayStayEnglish(const QString& text, const QString& language) {
    // Texts with no ASCII letter at all, such as "2.5" or "→", have nothing to translate.
    static const QRegularExpression noWords(QStringLiteral("^[^A-Za-z]*$"));
    if (noWords.match(text).hasMatch()) return true;
    // Numbers in scientific form, such as "1.5E+10" or "-3,2 E-4", contain the letter E but are
    // not words.
    static const QRegularExpression scientific(QStringLiteral("^[-+]?[0-9.,\\s]+E[-+]?[0-9]+$"));
    if (scientific.match(text).hasMatch()) return true;
    if (CatalogueNames().contains(text)) return true;
    static const QSet<QString> names{QStringLiteral("Quantara"), GetMakerEmail(), GetMakerWebSite(), GetNoticeText(),
                                     GetMakerName()};
    if (names.contains(text)) return true;
    // "Version ..." may stay as it is, except in Spanish, where it must differ from the English.
    if (text.startsWith(QLatin1String("Version ")) && language != QLatin1String("es")) return true;
    static const std::map<QString, QSet<QString>> shared{
        {QStringLiteral("de"), {QStringLiteral("Name"), QStringLiteral("Information"), QStringLiteral("OK")}},
        {QStringLiteral("fr"), {QStringLiteral("Action"), QStringLiteral("Menu"), QStringLiteral("Conversion"),
                                QStringLiteral("Information"), QStringLiteral("OK")}},
        {QStringLiteral("es"), {QStringLiteral("General")}},
    };
    // at() throws for a language missing from the map, so each language checked here needs an
    // entry, even an empty one.
    return shared.at(language).contains(text);
}

} // namespace

// cleanup reinstalls English after every test function, so each test starts from English whatever
// it installed.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void chooseLanguage_data();
    void chooseLanguage();
    void everyWindowTranslated_data();
    void everyWindowTranslated();
    void englishFits();
    void wordsMessagesTranslated_data();
    void wordsMessagesTranslated();
    void errorInTheResultTranslated();
    void helpInTheLanguageShown();
    void settingsTheSameInEveryLanguage();
    void cleanup() { InstallTranslations(QStringLiteral("en")); }
};

// The rows pin down the rules: the first listed language that is shipped wins; a region or an
// underscore form maps to its base language; English wins when it comes first; and "C", unshipped
// lists and an empty list all fall back to "en".
void TestTranslations::chooseLanguage_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"de-DE"} << "de";
    QTest::newRow("Austrian German") << QStringList{"de-AT", "de"} << "de";
    QTest::newRow("Canadian French") << QStringList{"fr-CA"} << "fr";
    QTest::newRow("Latin American Spanish") << QStringList{"es-419", "es"} << "es";
    QTest::newRow("an underscore, as in LANGUAGE") << QStringList{"es_MX"} << "es";
    QTest::newRow("LANGUAGE=it:fr: the first shipped") << QStringList{"it-IT", "it", "fr"} << "fr";
    QTest::newRow("LANGUAGE=en:de: English first") << QStringList{"en", "de"} << "en";
    QTest::newRow("British English") << QStringList{"en-GB"} << "en";
    QTest::newRow("the C locale") << QStringList{"C"} << "en";
    QTest::newRow("nothing shipped") << QStringList{"pt-BR", "ja"} << "en";
    QTest::newRow("nothing at all") << QStringList{} << "en";
}

void TestTranslations::chooseLanguage() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(ChooseLanguage(uiLanguages), language);
}

void TestTranslations::everyWindowTranslated_data() {
    QTest::addColumn<QString>("language");
    // One row per shipped language, named by its code.
    for (const QString& language : ShippedLanguages()) QTest::newRow(qPrintable(language)) << language;
}

void TestTranslations::everyWindowTranslated() {
    QFETCH(QString, language);
    // The English tour is made once, in the first row, before that row installs its language;
    // cleanup has left English installed by then.
    static const TTour english = Tour();
    QVERIFY(InstallTranslations(language));
    const TTour tour = Tour();
    // Both tours must open the same windows. A dialog that opens in only one language shows up
    // here, or in the name lookup below.
    QCOMPARE(tour.size(), english.size());
    QStringList untranslated, clipped;
    for (const auto& [window, shown] : tour) {
        const auto original = english.find(window);
        QVERIFY2(original != english.end(), qPrintable(window));
        for (const auto& [key, text] : shown.texts) {
            const auto before = original->second.texts.find(key);
            // A text counts as untranslated only when the same window and key hold the identical
            // text in English. A key present in only one of the two tours is not compared.
            if (before != original->second.texts.end() && before->second == text && !MayStayEnglish(text, language))
                untranslated.append(window + QStringLiteral(" | ") + key + QStringLiteral(": ") + text);
        }
        for (const QString& c : shown.clipped) clipped.append(window + QStringLiteral(" | ") + c);
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    // Clipping is reported for the translated tour only, so English gets its own test.
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TestTranslations::englishFits() {
    QStringList clipped;
    // A fresh tour in English, installed by the previous cleanup. Only clipping is checked, since
    // nothing is compared.
    for (const auto& [window, shown] : Tour())
        for (const QString& c : shown.clipped) clipped.append(window + QStringLiteral(" | ") + c);
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
}

void TestTranslations::wordsMessagesTranslated_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("phrase");
    // Each pattern is anchored at both ends, so the whole message must match, and
    // regular-expression characters such as "?" and "(" are escaped.
    QTest::addColumn<QString>("shown"); // a pattern
    QTest::newRow("a typo") << "de" << "5 fot to m" << "^unbekannte Einheit „fot“; meinten Sie „Fuß“ oder „Rod“\\?$";
    QTest::newRow("a typo of the language's name")
        << "fr" << "5 pieed en m" << "^unité inconnue « pieed » ; vouliez-vous dire « pied » ou « pixel » \\?$";
    QTest::newRow("nothing close") << "de" << "5 xyzzy to m" << "^unbekannte Einheit „xyzzy“$";
    QTest::newRow("no common category")
        << "de" << "5 kg to m" << "^„kg“ \\(„Masse“\\) und „m“ \\(„Länge“\\) haben keine gemeinsame Kategorie$";
    QTest::newRow("several readings") << "de" << "3 oz" << "^„oz“ ist mehrdeutig; gemeint sein kann:$";
    QTest::newRow("the category preferred")
        << "de" << "3 pt to l"
        << "^als „Volumen“ gelesen; für „Volumen - Trockenmaße“ schreiben Sie „3 trockene pt to l“$";
    QTest::newRow("the category preferred, German words")
        << "de" << "3 Pint nach Liter"
        << "^als „Volumen“ gelesen; für „Volumen - Trockenmaße“ schreiben Sie „3 trockene Pint nach Liter“$";
    QTest::newRow("the unit preferred")
        << "de" << "5 stone to kg"
        << "^„stone“ als „Stone \\(brit\\.\\)“ gelesen; für „Stone“ schreiben Sie „5 stone \\(12.5 lb\\) to kg“$";
    QTest::newRow("a temperature, no word of the language's own")
        << "de" << "100 °F in °C"
        << "^als „Temperatur“ gelesen; für „Temperaturdifferenz“ schreiben Sie „100 delta °F in °C“$";
    QTest::newRow("a value alone")
        << "de" << "5" << "^es fehlt eine Einheit: Geben Sie einen Wert und eine Einheit ein, etwa „5 mi in km“$";
    QTest::newRow("French: the word after the unit")
        << "fr" << "3 pintes en litres"
        << "^lu comme « Volume » ; pour « Volume - matières sèches », écrivez « 3 pintes sèches en litres »$";
    QTest::newRow("French: a masculine unit, one of it")
        << "fr" << "1 quart en litres"
        << "^lu comme « Volume » ; pour « Volume - matières sèches », écrivez « 1 quart sec en litres »$";
    QTest::newRow("French: no common category")
        << "fr" << "5 kg en m" << "^« kg » \\(« Masse »\\) et « m » \\(« Longueur »\\) n’ont aucune catégorie en commun$";
    QTest::newRow("Spanish: the word after the unit")
        << "es" << "3 pt a l" << "^se leyó como «Volumen»; para «Volumen - áridos», escriba «3 pt secas a l»$";
}

void TestTranslations::wordsMessagesTranslated() {
    QFETCH(QString, language);
    QFETCH(QString, phrase);
    QFETCH(QString, shown);
    // The language is installed before the fixture is built, so the window and words bar are
    // created already translated.
    QVERIFY(InstallTranslations(language));
    TWindowFixture f;
    f.W().Actions().act_Action_ConvertWords->trigger();
    TWordsBar* bar = f.W().WordsBar();
    QVERIFY(bar);
    bar->txt_Words->setText(phrase);
    QTest::keyClick(bar->txt_Words, Qt::Key_Return);
    // French puts no-break spaces inside its quotation marks and before its colons.
    const QString message = bar->lab_WordsMessage->text().replace(QChar(0xa0), QLatin1Char(' '));
    QVERIFY2(QRegularExpression(shown).match(message).hasMatch(), qPrintable(message));
}

void TestTranslations::errorInTheResultTranslated() {
    QVERIFY(InstallTranslations(QStringLiteral("fr")));
    TWindowFixture f;
    f.Show(QStringLiteral("Length"));
    // "2*(" leaves a bracket open, so the result shows the translated error instead of a number.
    f.Units(QStringLiteral("mille"), QStringLiteral("mètre")); // the units as French names them
    f.Type(QStringLiteral("2*("));
    QCOMPARE(f.Out(), QStringLiteral("expression invalide ou incomplète"));
    // An error is no conversion: Copy Conversion leaves the clipboard alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    f.W().Actions().act_Edit_CopyConversion->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

void TestTranslations::helpInTheLanguageShown() {
    QVERIFY(InstallTranslations(QStringLiteral("es")));
    TWindowFixture f;
    f.W().Actions().act_Help_Contents->trigger();
    Tfrm_Help* help = HelpWindow();
    QVERIFY(help);
    QVERIFY(help->txt_Page->toPlainText().startsWith(QStringLiteral("Ayuda de Quantara")));
    // A page of the dialog asked for, translated.
    ShowHelpTopic(f.window.get(), HelpContext::PreferencesCategoryOrder);
    QVERIFY(help->txt_Page->toPlainText().contains(QStringLiteral("Orden de categorías")));
    // The style sheet, which the Spanish folder lacks, comes from the English one.
    QVERIFY(!help->txt_Page->loadResource(QTextDocument::StyleSheetResource,
                                          QUrl(QStringLiteral("qrc:/help/es/help.css")))
                 .isNull());
    help->close();
}

void TestTranslations::settingsTheSameInEveryLanguage() {
    const QString file = QString::fromStdString(UserSettingsLocation());
    // Removing the file means only this test's session writes it. It is read back after each block
    // ends, once that block's fixture is gone.
    QFile::remove(file);
    // Written in German: another category, its units and value, the unit lists' order.
    QVERIFY(InstallTranslations(QStringLiteral("de")));
    bool sorted = false;
    {
        TWindowFixture f(true);
        f.Show(QStringLiteral("Pressure"));
        f.Units(QStringLiteral("Bar"), QStringLiteral("Pascal")); // the units as German names them
        f.Type(QStringLiteral("2.5"));
        f.W().Actions().act_SortABC->trigger();
        // The state after the trigger is recorded rather than assumed, because the trigger toggles
        // whatever state the action started in.
        sorted = f.W().Actions().act_SortABC->isChecked();
    }
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray german = written.readAll();
    written.close();
    // The category is stored under its English name, not the German caption, which is what lets
    // another language read it back.
    QVERIFY(german.contains("Pressure"));

    // Read in French and written again: the same file.
    QVERIFY(InstallTranslations(QStringLiteral("fr")));
    {
        TWindowFixture f(true);
        // The active category is restored from the German-written file, and the value and sort
        // order must come back unchanged.
        QCOMPARE(QString::fromStdString(Categories->Category(Categories->activecat).name), QStringLiteral("Pressure"));
        QCOMPARE(f.In(), QStringLiteral("2.5"));
        QCOMPARE(f.W().Actions().act_SortABC->isChecked(), sorted);
    }
    QVERIFY(written.open(QIODevice::ReadOnly));
    // A byte-for-byte comparison: the French session must write exactly what the German one wrote.
    QCOMPARE(written.readAll(), german);
}

QUANTARA_UI_TEST_MAIN(TestTranslations)
#include "translations_test.moc"

/*
 * Turns help context numbers and the contents list into qrc: page addresses in the language on
 * show, and opens them in one help window that is made on first use and reused afterwards. Page
 * builds every address, Topics ties context numbers to pages (some with a fragment), and Contents
 * gives the contents list in order with its levels. Show registers the resources, makes or re-owns
 * the window, then shows the page. The window is kept in a QPointer that goes null once the window
 * is destroyed, so the next Show makes a new one.
 */
#include "help.h"

#include <QCoreApplication>
#include <QPointer>

#include "frm_help.h"
#include "translations.h"

// Resources of a static library must be registered by hand; outside any namespace, as the
// macro requires.
static void InitHelpResources() {
    // Show runs this before every page, so the resources are in place whichever entry point is
    // called first.
    Q_INIT_RESOURCE(help);
    Q_INIT_RESOURCE(favorites);
    Q_INIT_RESOURCE(words);
}

namespace {

// The page in the language shown: help/<language>/ holds the translated pages, and the help
// window reads any page or picture a language lacks from the English folder above it.
QUrl Page(const char* file) {
    // With language "de" and "formats.html" the address is qrc:/help/de/formats.html; English
    // pages sit directly under qrc:/help/.
    const QString language = InstalledLanguage();
    if (language == QLatin1String("en")) return QUrl(QStringLiteral("qrc:/help/") + QLatin1String(file));
    return QUrl(QStringLiteral("qrc:/help/%1/").arg(language) + QLatin1String(file));
}

// title is the untranslated text: QT_TRANSLATE_NOOP only marks it, and HelpContentsList translates
// it under the same "HelpContents" context.
struct TContentsEntry {
    const char* file;
    const char* title;
    int level;
};

// Contents[0] is the page HelpContentsUrl opens; the four level-1 entries are the sub-topics of
// the "preferences.html" entry just before them.
constexpr TContentsEntry Contents[] = {
    {"index.html", QT_TRANSLATE_NOOP("HelpContents", "Quantara Help"), 0},
    {"converting.html", QT_TRANSLATE_NOOP("HelpContents", "Converting a value"), 0},
    {"expressions.html", QT_TRANSLATE_NOOP("HelpContents", "Numbers and expressions"), 0},
    {"formats.html", QT_TRANSLATE_NOOP("HelpContents", "Result formats"), 0},
    {"all-results.html", QT_TRANSLATE_NOOP("HelpContents", "Showing all results"), 0},
    {"favorites.html", QT_TRANSLATE_NOOP("HelpContents", "Favorites, hidden units and quick conversion"), 0},
    {"words.html", QT_TRANSLATE_NOOP("HelpContents", "Conversions in words"), 0},
    {"locate.html", QT_TRANSLATE_NOOP("HelpContents", "Locating a unit or a category"), 0},
    {"custom-units.html", QT_TRANSLATE_NOOP("HelpContents", "Custom units"), 0},
    {"custom-categories.html", QT_TRANSLATE_NOOP("HelpContents", "Custom categories"), 0},
    {"preferences.html", QT_TRANSLATE_NOOP("HelpContents", "Preferences"), 0},
    {"pref-general.html", QT_TRANSLATE_NOOP("HelpContents", "General"), 1},
    {"pref-format.html", QT_TRANSLATE_NOOP("HelpContents", "Result Format"), 1},
    {"pref-fonts.html", QT_TRANSLATE_NOOP("HelpContents", "Fonts"), 1},
    {"pref-order.html", QT_TRANSLATE_NOOP("HelpContents", "Category Order"), 1},
    {"prefixes.html", QT_TRANSLATE_NOOP("HelpContents", "Metric prefixes"), 0},
    {"shortcuts.html", QT_TRANSLATE_NOOP("HelpContents", "Keyboard shortcuts"), 0},
    {"commands.html", QT_TRANSLATE_NOOP("HelpContents", "Menus and commands"), 0},
    {"settings.html", QT_TRANSLATE_NOOP("HelpContents", "Where your settings are kept"), 0},
};

struct TTopic {
    int context;
    const char* page;
};

// Searched in order by HelpTopicUrl, and the first match wins; a fragment such as "#unit" goes
// through Page with the file name and ends up in the QUrl.
constexpr TTopic Topics[] = {
    {HelpContext::CustomCategories, "custom-categories.html"},
    {HelpContext::CustomUnits, "custom-units.html"},
    {HelpContext::LocateCategory, "locate.html#category"},
    {HelpContext::LocateUnit, "locate.html#unit"},
    {HelpContext::MetricPrefixes, "prefixes.html"},
    {HelpContext::PreferencesFonts, "pref-fonts.html"},
    {HelpContext::PreferencesGeneral, "pref-general.html"},
    {HelpContext::PreferencesCategoryOrder, "pref-order.html"},
    {HelpContext::PreferencesResultFormat, "pref-format.html"},
    {HelpContext::Favorites, "favorites.html"},
};

// A function-local static, made on the first call and shared by Show and HelpWindow.
QPointer<Tfrm_Help>& Window() {
    static QPointer<Tfrm_Help> window;
    return window;
}

void Show(QWidget* owner, const QUrl& url) {
    InitHelpResources();
    QPointer<Tfrm_Help>& window = Window();
    // The window is made with owner as its parent when none exists yet or the last one was
    // destroyed; otherwise the existing one is handed the new owner.
    if (!window)
        window = new Tfrm_Help(owner);
    else
        window->SetOwner(owner);
    window->ShowPage(url);
}

}  // namespace

QUrl HelpTopicUrl(int context) {
    for (const TTopic& t : Topics)
        if (t.context == context) return Page(t.page);
    // An empty QUrl is the "unknown context" signal that ShowHelpTopic tests.
    return {};
}

QUrl HelpContentsUrl() { return Page(Contents[0].file); }

QList<THelpPage> HelpContentsList() {
    QList<THelpPage> pages;
    for (const TContentsEntry& e : Contents)
        pages.append({Page(e.file), QCoreApplication::translate("HelpContents", e.title), e.level});
    return pages;
}

Tfrm_Help* HelpWindow() { return Window(); }

void ShowHelpTopic(QWidget* owner, int context) {
    const QUrl url = HelpTopicUrl(context);
    // An unknown context number opens the contents page instead of an empty address.
    Show(owner, url.isEmpty() ? HelpContentsUrl() : url);
}

void ShowHelpContents(QWidget* owner) { Show(owner, HelpContentsUrl()); }

#include "help.h"

#include <QPointer>

#include "frm_help.h"

// Resources of a static library must be registered by hand; outside any namespace, as the
// macro requires.
static void InitHelpResources() {
    Q_INIT_RESOURCE(help);
    Q_INIT_RESOURCE(favorites);
    Q_INIT_RESOURCE(words);
}

namespace {

QUrl Page(const char* file) { return QUrl(QStringLiteral("qrc:/help/") + QLatin1String(file)); }

struct TContentsEntry {
    const char* file;
    const char* title;
    int level;
};

constexpr TContentsEntry Contents[] = {
    {"index.html", "Quantara Help", 0},
    {"converting.html", "Converting a value", 0},
    {"expressions.html", "Numbers and expressions", 0},
    {"formats.html", "Result formats", 0},
    {"all-results.html", "Showing all results", 0},
    {"favorites.html", "Favorites, hidden units and quick conversion", 0},
    {"words.html", "Conversions in words", 0},
    {"locate.html", "Locating a unit or a category", 0},
    {"custom-units.html", "Custom units", 0},
    {"custom-categories.html", "Custom categories", 0},
    {"preferences.html", "Preferences", 0},
    {"pref-general.html", "General", 1},
    {"pref-format.html", "Result Format", 1},
    {"pref-fonts.html", "Fonts", 1},
    {"pref-order.html", "Category Order", 1},
    {"prefixes.html", "Metric prefixes", 0},
    {"shortcuts.html", "Keyboard shortcuts", 0},
    {"commands.html", "Menus and commands", 0},
    {"settings.html", "Where your settings are kept", 0},
};

struct TTopic {
    int context;
    const char* page;
};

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

QPointer<Tfrm_Help>& Window() {
    static QPointer<Tfrm_Help> window;
    return window;
}

void Show(QWidget* owner, const QUrl& url) {
    InitHelpResources();
    QPointer<Tfrm_Help>& window = Window();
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
    return {};
}

QUrl HelpContentsUrl() { return Page(Contents[0].file); }

QList<THelpPage> HelpContentsList() {
    QList<THelpPage> pages;
    for (const TContentsEntry& e : Contents)
        pages.append({Page(e.file), QString::fromLatin1(e.title), e.level});
    return pages;
}

Tfrm_Help* HelpWindow() { return Window(); }

void ShowHelpTopic(QWidget* owner, int context) {
    const QUrl url = HelpTopicUrl(context);
    Show(owner, url.isEmpty() ? HelpContentsUrl() : url);
}

void ShowHelpContents(QWidget* owner) { Show(owner, HelpContentsUrl()); }

/*
 * Builds the main window's commands from one static table, each row naming the TMainActions field
 * it fills through a pointer to member, along with its object name, caption, hint, picture index
 * and shortcut. CreateMainActions walks the table once, making each QAction under the given owner,
 * translating its caption and hint at that moment and keeping the picture index in the action's
 * data(). LoadToolbarIcons later reads that index back to pick an SVG by name, so icons can be set
 * or replaced apart from creation. BuildMainMenu and BuildMainToolbar only place actions that
 * already exist, so CreateMainActions must run before the other three functions.
 */
#include "mainactions.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include <array>

#include "svgicon.h"

namespace {

// One row of the command table; CreateMainActions turns it into one QAction.
struct TActionDef {
    // Which TMainActions field receives the action; the same pointer lets All() read the fields
    // back in table order.
    QAction* TMainActions::*member;
    // Becomes the action's objectName, which stays the same whatever language the caption is shown
    // in.
    const char* name;
    // The untranslated caption; "&" marks the menu mnemonic and is kept as the action's text.
    const char* caption;
    const char* hint; // tooltip, then after "|" the status text
    int image;        // -1: none
    // A default-constructed sequence ({}) means the action gets no shortcut.
    QKeySequence shortcut;
};

// The pictures of the toolbar, by picture index.
constexpr std::array<const char*, ToolbarImageCount> ImageNames{
    "invert",       "locate-unit", "locate-category", "preferences",     "sort-units",
    "all-results",  "cut",         "copy",            "copy-conversion", "paste",
    "select-all",   "delete",      "undo",            "custom-units",    "custom-categories",
    "calculator",   "metric-prefixes", "help-contents", "about",           "convert-words",
    "favorites-only"};

// Captions and hints are marked for the translators here and translated where the actions
// are made, in the language shown.
const std::array<TActionDef, 29>& Definitions() {
    using A = TMainActions;
    // The table has 29 rows, one for each field of TMainActions, and each field appears exactly
    // once. QT_TRANSLATE_NOOP only marks the strings for the translators, so the context
    // "TMainActions" here must match the context of the translate calls in CreateMainActions. The
    // toolbar's 21 actions are exactly the rows with a picture index of 0 or more, and their
    // indices 0 to 20 each occur once.
    static const std::array<TActionDef, 29> defs{{
        {&A::act_Action_Invert, "act_Action_Invert",
         QT_TRANSLATE_NOOP("TMainActions", "&Invert Conversion"),
         QT_TRANSLATE_NOOP("TMainActions", "Invert Conversion"), 0, QKeySequence(Qt::CTRL | Qt::Key_I)},
        {&A::act_Action_ClearInput, "act_Action_ClearInput",
         QT_TRANSLATE_NOOP("TMainActions", "Clear Input &Field"),
         "", -1, QKeySequence(Qt::CTRL | Qt::Key_F)},
        {&A::act_Action_ClearMemory, "act_Action_ClearMemory",
         QT_TRANSLATE_NOOP("TMainActions", "Clear Conversion &Memory"),
         "", -1, {}},
        {&A::act_Action_ConvertWords, "act_Action_ConvertWords",
         QT_TRANSLATE_NOOP("TMainActions", "Convert &Words..."),
         QT_TRANSLATE_NOOP("TMainActions", "Convert Words|Types a conversion in words, such as 5 mi to km"),
         19, QKeySequence(Qt::CTRL | Qt::Key_K)},
        {&A::act_Action_LocateUnit, "act_Action_LocateUnit",
         QT_TRANSLATE_NOOP("TMainActions", "Locate &Unit..."),
         QT_TRANSLATE_NOOP("TMainActions", "Locate Unit"), 1, QKeySequence(Qt::CTRL | Qt::Key_U)},
        {&A::act_Action_LocateCategory, "act_Action_LocateCategory",
         QT_TRANSLATE_NOOP("TMainActions", "Locate &Category..."),
         QT_TRANSLATE_NOOP("TMainActions", "Locate Category"), 2, {}},
        {&A::act_Action_Preferences, "act_Action_Preferences",
         QT_TRANSLATE_NOOP("TMainActions", "&Preferences..."),
         QT_TRANSLATE_NOOP("TMainActions", "Preferences"), 3, {}},
        {&A::act_Action_UpdateRates, "act_Action_UpdateRates",
         QT_TRANSLATE_NOOP("TMainActions", "Update &Exchange Rates"),
         QT_TRANSLATE_NOOP("TMainActions",
                           "Update Exchange Rates|Fetches the latest exchange rates of the European Central Bank"),
         -1, {}},
        {&A::act_Action_Exit, "act_Action_Exit",
         QT_TRANSLATE_NOOP("TMainActions", "E&xit"),
         "", -1, QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {&A::act_SortABC, "act_SortABC",
         QT_TRANSLATE_NOOP("TMainActions", "S&ort Units Alphabetically"),
         QT_TRANSLATE_NOOP("TMainActions", "Sort Units Alphabetically"), 4, QKeySequence(Qt::CTRL | Qt::Key_L)},
        {&A::act_AllResults, "act_AllResults",
         QT_TRANSLATE_NOOP("TMainActions", "&Show All Results"),
         QT_TRANSLATE_NOOP("TMainActions", "Show All Results"), 5, QKeySequence(Qt::CTRL | Qt::Key_R)},
        {&A::act_FavoritesOnly, "act_FavoritesOnly",
         QT_TRANSLATE_NOOP("TMainActions", "F&avorites Only"),
         QT_TRANSLATE_NOOP("TMainActions", "Favorites Only|With all results shown, shows the favorite units only"),
         20, {}},
        {&A::act_Edit_Cut, "act_Edit_Cut",
         QT_TRANSLATE_NOOP("TMainActions", "Cu&t"),
         QT_TRANSLATE_NOOP("TMainActions", "Cut|Cuts the selection and puts it on the Clipboard"),
         6, QKeySequence(Qt::CTRL | Qt::Key_X)},
        {&A::act_Edit_Copy, "act_Edit_Copy",
         QT_TRANSLATE_NOOP("TMainActions", "&Copy"),
         QT_TRANSLATE_NOOP("TMainActions", "Copy|Copies the selection and puts it on the Clipboard"),
         7, QKeySequence(Qt::CTRL | Qt::Key_C)},
        {&A::act_Edit_CopyConversion, "act_Edit_CopyConversion",
         QT_TRANSLATE_NOOP("TMainActions", "C&opy Conversion"),
         QT_TRANSLATE_NOOP("TMainActions", "Copy Conversion"), 8, {}},
        {&A::act_Edit_Paste, "act_Edit_Paste",
         QT_TRANSLATE_NOOP("TMainActions", "&Paste"),
         QT_TRANSLATE_NOOP("TMainActions", "Paste|Inserts Clipboard contents"), 9, QKeySequence(Qt::CTRL | Qt::Key_V)},
        {&A::act_Edit_SelectAll, "act_Edit_SelectAll",
         QT_TRANSLATE_NOOP("TMainActions", "Select &All"),
         QT_TRANSLATE_NOOP("TMainActions", "Select All|Selects the entire document"),
         10, QKeySequence(Qt::CTRL | Qt::Key_A)},
        {&A::act_Edit_Delete, "act_Edit_Delete",
         QT_TRANSLATE_NOOP("TMainActions", "&Delete"),
         QT_TRANSLATE_NOOP("TMainActions", "Delete|Erases the selection"), 11, QKeySequence(Qt::Key_Delete)},
        {&A::act_Edit_Undo, "act_Edit_Undo",
         QT_TRANSLATE_NOOP("TMainActions", "&Undo"),
         QT_TRANSLATE_NOOP("TMainActions", "Undo|Reverts the last action"), 12, QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {&A::act_Customize_Units, "act_Customize_Units",
         QT_TRANSLATE_NOOP("TMainActions", "&Units..."),
         QT_TRANSLATE_NOOP("TMainActions", "Custom Units"), 13, {}},
        {&A::act_Customize_Categories, "act_Customize_Categories",
         QT_TRANSLATE_NOOP("TMainActions", "&Categories..."),
         QT_TRANSLATE_NOOP("TMainActions", "Custom Categories"), 14, {}},
        {&A::act_Customize_HiddenUnits, "act_Customize_HiddenUnits",
         QT_TRANSLATE_NOOP("TMainActions", "&Hidden Units..."),
         "", -1, {}},
        {&A::act_Ref_Calculator, "act_Ref_Calculator",
         QT_TRANSLATE_NOOP("TMainActions", "&Calculator"),
         QT_TRANSLATE_NOOP("TMainActions", "Calculator"), 15, {}},
        {&A::act_Ref_Prefixes, "act_Ref_Prefixes",
         QT_TRANSLATE_NOOP("TMainActions", "&Metric Prefixes"),
         QT_TRANSLATE_NOOP("TMainActions", "Metric Prefixes"), 16, {}},
        {&A::act_Help_Contents, "act_Help_Contents",
         QT_TRANSLATE_NOOP("TMainActions", "&Contents"),
         QT_TRANSLATE_NOOP("TMainActions", "Help Contents"), 17, QKeySequence(Qt::Key_F1)},
        {&A::act_Help_About, "act_Help_About",
         QT_TRANSLATE_NOOP("TMainActions", "&About..."),
         QT_TRANSLATE_NOOP("TMainActions", "About"), 18, {}},
        {&A::act_Help_CheckForUpdate, "act_Help_CheckForUpdate",
         QT_TRANSLATE_NOOP("TMainActions", "Check for &Updated Version..."),
         "", -1, {}},
        {&A::act_Help_WebFAQ, "act_Help_WebFAQ",
         QT_TRANSLATE_NOOP("TMainActions", "&Frequently Asked Questions"),
         "", -1, {}},
        {&A::act_Help_Web, "act_Help_Web",
         QT_TRANSLATE_NOOP("TMainActions", "Corvane Software &Web Site"),
         "", -1, {}},
    }};
    // The table is a function-local static, built on the first call, so All() and
    // CreateMainActions walk the very same rows in the same order.
    return defs;
}

} // namespace

// Only meaningful on a struct filled by CreateMainActions; the fields of a default-constructed one
// are all nullptr.
QList<QAction*> TMainActions::All() const {
    QList<QAction*> all;
    // Each row's pointer to member reads the matching field, so the list follows the table's
    // order, not the order the fields are declared in.
    for (const TActionDef& d : Definitions()) all.append(this->*d.member);
    return all;
}

// The struct is returned by value and holds only pointers; the QActions themselves belong to owner
// as QObject children.
TMainActions CreateMainActions(QObject* owner) {
    TMainActions a;
    for (const TActionDef& d : Definitions()) {
        // The caption is translated once, here, so an action keeps the language that was installed
        // when it was created.
        auto* action = new QAction(QCoreApplication::translate("TMainActions", d.caption), owner);
        action->setObjectName(QString::fromLatin1(d.name));
        // An empty hint skips translation, and the action is then left without a tooltip or status
        // tip.
        const QString hint = *d.hint ? QCoreApplication::translate("TMainActions", d.hint) : QString();
        if (!hint.isEmpty()) {
            // The split happens after translation, so a translation must keep the "|". For
            // "Cut|Cuts the selection and puts it on the Clipboard", the tooltip becomes "Cut" and
            // the status tip the rest; "Locate Unit" has no bar and serves as both.
            const qsizetype bar = hint.indexOf(QLatin1Char('|'));
            action->setToolTip(bar < 0 ? hint : hint.left(bar));
            action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
        }
        // Skipping empty sequences leaves rows marked {} without any shortcut.
        if (!d.shortcut.isEmpty()) action->setShortcut(d.shortcut);
        // The index -1 is stored as well; LoadToolbarIcons' range check is what keeps those
        // actions without an icon.
        action->setData(d.image);
        // The action is stored through the row's pointer to member into the field it names.
        a.*d.member = action;
    }
    // Without a window manager nothing else turns Alt+F4 into a close.
    a.act_Action_Exit->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::ALT | Qt::Key_F4)});
    // The table has no checkable flag, so the three toggles are made checkable here, after the
    // loop has created them.
    a.act_SortABC->setCheckable(true);
    a.act_AllResults->setCheckable(true);
    a.act_FavoritesOnly->setCheckable(true);
    // Nothing is selected at start, so there is nothing to cut or copy.
    a.act_Edit_Cut->setEnabled(false);
    // Only Cut and Copy start disabled; every other command starts enabled.
    a.act_Edit_Copy->setEnabled(false);
    return a;
}

// Can be called again with the other palette flag, since setIcon replaces whatever icon an action
// had before.
void LoadToolbarIcons(const TMainActions& actions, bool dark) {
    for (QAction* action : actions.All()) {
        // For example, act_Action_ConvertWords carries 19, which selects "convert-words", and
        // act_FavoritesOnly carries 20, which selects "favorites-only".
        const int image = action->data().toInt();
        // The check keeps the static_cast to std::size_t from indexing ImageNames with -1 or with
        // anything past its 21 entries.
        if (image >= 0 && image < ToolbarImageCount)
            action->setIcon(LoadSvgIcon(QString::fromLatin1(ImageNames[static_cast<std::size_t>(image)]), dark));
    }
}

// Each menu gets a fixed object name alongside its translated caption; the menus only place
// actions that CreateMainActions has already made.
void BuildMainMenu(QMenuBar* bar, const TMainActions& a) {
    QMenu* action = bar->addMenu(QCoreApplication::translate("TMainActions", "&Action"));
    action->setObjectName(QStringLiteral("mnu_Action"));
    // The first group sits in the table's order, with Convert Words and Update Exchange Rates
    // placed after it, before the first separator.
    action->addActions({a.act_Action_Invert, a.act_Action_ClearInput, a.act_Action_ClearMemory});
    action->addAction(a.act_Action_ConvertWords);
    action->addAction(a.act_Action_UpdateRates);
    action->addSeparator();
    // The menu lists these toggles as All Results, Favorites Only, Sort, while the toolbar puts
    // Sort first.
    action->addActions({a.act_AllResults, a.act_FavoritesOnly, a.act_SortABC});
    action->addSeparator();
    action->addActions({a.act_Action_LocateUnit, a.act_Action_LocateCategory, a.act_Action_Preferences});
    action->addSeparator();
    action->addAction(a.act_Action_Exit);

    QMenu* edit = bar->addMenu(QCoreApplication::translate("TMainActions", "&Edit"));
    edit->setObjectName(QStringLiteral("mnu_Edit"));
    edit->addActions({a.act_Edit_Cut, a.act_Edit_Copy, a.act_Edit_CopyConversion, a.act_Edit_Paste,
                      a.act_Edit_SelectAll, a.act_Edit_Undo, a.act_Edit_Delete});

    QMenu* customize = bar->addMenu(QCoreApplication::translate("TMainActions", "&Customize"));
    customize->setObjectName(QStringLiteral("mnu_Customize"));
    customize->addActions({a.act_Customize_Units, a.act_Customize_Categories, a.act_Customize_HiddenUnits});

    QMenu* reference = bar->addMenu(QCoreApplication::translate("TMainActions", "&Reference"));
    reference->setObjectName(QStringLiteral("mnu_Reference"));
    reference->addActions({a.act_Ref_Calculator, a.act_Ref_Prefixes});

    QMenu* help = bar->addMenu(QCoreApplication::translate("TMainActions", "&Help"));
    help->setObjectName(QStringLiteral("mnu_Help"));
    help->addAction(a.act_Help_Contents);
    help->addSeparator();
    // A build without the update check (for a distribution, which updates it) has no entry.
    if (QUANTARA_UPDATE_CHECK) help->addAction(a.act_Help_CheckForUpdate);
    // The FAQ and web site entries follow directly after Contents' separator when the update check
    // is absent.
    help->addActions({a.act_Help_WebFAQ, a.act_Help_Web});
    help->addSeparator();
    help->addAction(a.act_Help_About);
}

// Only the 21 actions with a picture are placed here; the others appear in the menu alone.
void BuildMainToolbar(QToolBar* bar, const TMainActions& a) {
    // The leading separator divides the caller's category drop-down from the first button.
    bar->addSeparator();
    bar->addActions({a.act_Action_Invert, a.act_Action_ConvertWords, a.act_Action_LocateUnit,
                     a.act_Action_LocateCategory, a.act_Action_Preferences});
    bar->addSeparator();
    bar->addActions({a.act_SortABC, a.act_AllResults, a.act_FavoritesOnly});
    bar->addSeparator();
    bar->addActions({a.act_Edit_Cut, a.act_Edit_Copy, a.act_Edit_CopyConversion, a.act_Edit_Paste,
                     a.act_Edit_SelectAll, a.act_Edit_Delete, a.act_Edit_Undo});
    bar->addSeparator();
    bar->addActions({a.act_Customize_Units, a.act_Customize_Categories});
    bar->addSeparator();
    bar->addActions({a.act_Ref_Calculator, a.act_Ref_Prefixes, a.act_Help_Contents, a.act_Help_About});
    // A picture button says what its tooltip says ("Custom Units", not "Units...").
    for (QAction* action : bar->actions())
        if (QWidget* button = bar->widgetForAction(action); button && !action->isSeparator() && button->accessibleName().isEmpty())
            button->setAccessibleName(action->toolTip());
    // Looks for the toolbar's extension button by the object name Qt gives it; when the bar has no
    // such child, nothing is named.
    if (auto* more = bar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QCoreApplication::translate("TMainActions", "More buttons"));
}

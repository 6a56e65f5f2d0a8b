// Favorites, hidden units and a category's own result format: how the lists and the result
// field adapt to the person. They change only what the window shows, never the catalogue's
// order of units.
#include <QAction>
#include <QCoreApplication>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QTreeWidget>

#include "catalog.h"
#include "config.h"
#include "conversionpanel.h"
#include "displaynames.h"
#include "frm_hiddenunits.h"
#include "frm_main.h"
#include "modal.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so the registration of the favorites
// resources sits in this file-scope function, which runs each time ConnectFavoriteCommands runs.
static void InitFavoritesResources() { Q_INIT_RESOURCE(favorites); }

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The four result formats by view type, as the Preferences dialog names them.
const char* const FormatCaptions[] = {
    QT_TRANSLATE_NOOP("Tfrm_Preferences", "&AutoFormat"), QT_TRANSLATE_NOOP("Tfrm_Preferences", "&Scientific"),
    QT_TRANSLATE_NOOP("Tfrm_Preferences", "&Fixed"),
    QT_TRANSLATE_NOOP("Tfrm_Preferences", "Fixed with &Thousands Separators")};

} // namespace

// Wires the favorites and hidden units commands, gives each unit list a Ctrl+D action and a unit
// context menu, and gives the result field a format menu.
void Tfrm_Main::ConnectFavoriteCommands() {
    InitFavoritesResources();

    connect(m_actions.act_FavoritesOnly, &QAction::triggered, this, &Tfrm_Main::act_FavoritesOnlyExecute);
    connect(m_actions.act_Customize_HiddenUnits, &QAction::triggered, this,
            &Tfrm_Main::act_Customize_HiddenUnitsExecute);

    // Both lists are cast to the same type so that they fit one initializer list.
    for (QTreeWidget* list : {static_cast<QTreeWidget*>(pan->list_In), static_cast<QTreeWidget*>(pan->list_Out)}) {
        // Ctrl+D belongs to the lists alone: in the input field it keeps deleting a character.
        auto* star = new QAction(list);
        star->setObjectName(list == pan->list_In ? QStringLiteral("act_List_FavoriteIn")
                                                 : QStringLiteral("act_List_FavoriteOut"));
        star->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
        // Each list gets its own action with the same key; the widget context lets each one fire
        // only while its own list has the focus, so the two never clash.
        star->setShortcutContext(Qt::WidgetShortcut);
        list->addAction(star);
        connect(star, &QAction::triggered, this,
                [this, list] { ToggleFavorite(list, TConversionPanel::SelectedRow(list)); });

        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint& at) {
            QTreeWidgetItem* item = list->itemAt(at);
            // A click on empty space uses the selected row; a row without a unit yields no menu,
            // because CreateUnitMenu then returns null.
            const int row = item ? list->indexOfTopLevelItem(item) : TConversionPanel::SelectedRow(list);
            QMenu* menu = CreateUnitMenu(list, row);
            if (!menu) return;
            // popup() does not block, so the menu frees itself when it closes instead of piling up
            // under the list.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(list->viewport()->mapToGlobal(at));
        });
    }

    pan->txt_Out->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pan->txt_Out, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu* menu = CreateResultMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(pan->txt_Out->mapToGlobal(at));
    });
}

// Returns null when no category is active or the row maps to no unit (RowUnit below 1). The
// actions keep the row they were built for, even if the selection changes while the menu is open.
QMenu* Tfrm_Main::CreateUnitMenu(QTreeWidget* list, int row) {
    const int32_t pos = TConversionPanel::RowUnit(list, row);
    if (!Categories || !IsCategory(Categories->activecat) || pos < 1) return nullptr;
    const TUnitRec& unit = Categories->Category(Categories->activecat).Unit(pos);
    auto* menu = new QMenu(list);
    menu->setObjectName(QStringLiteral("mnu_Unit"));
    QAction* star = menu->addAction(unit.starred > 0 ? tr("Remove from &Favorites")
                                                     : tr("Add to &Favorites"));
    star->setObjectName(QStringLiteral("mnu_UnitFavorite"));
    // Shows the same key as the list's own favorite action.
    star->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(star, &QAction::triggered, this, [this, list, row] { ToggleFavorite(list, row); });
    QAction* hide = menu->addAction(tr("&Hide Unit"));
    hide->setObjectName(QStringLiteral("mnu_UnitHide"));
    connect(hide, &QAction::triggered, this, [this, list, row] { HideUnit(list, row); });
    return menu;
}

void Tfrm_Main::ToggleFavorite(QTreeWidget* list, int row) {
    const int32_t pos = TConversionPanel::RowUnit(list, row);
    if (!Categories || !IsCategory(Categories->activecat) || pos < 1) return;
    TUnits& cat = Categories->Category(Categories->activecat);
    // A unit with starred equal to 0 becomes a favorite; any other value removes it.
    cat.SetFavorite(pos, cat.Unit(pos).starred == 0);
    // The selections are remembered by name, so they survive the new order of the rows.
    MainChange();
    // MainChange runs first, so that recent.lst1 and lst2 hold the names of the rows still on
    // display before Refresh reorders them.
    cat.Refresh();
}

void Tfrm_Main::HideUnit(QTreeWidget* list, int row) {
    const int32_t pos = TConversionPanel::RowUnit(list, row);
    if (!Categories || !IsCategory(Categories->activecat) || pos < 1) return;
    TUnits& cat = Categories->Category(Categories->activecat);
    // Hide returns false when it refuses, and the unit stays shown.
    if (!cat.Hide(pos)) {
        ShowMessage(tr("The unit \"%1\" cannot be hidden: at least two units of a category stay shown.")
                        .arg(Q(cat.Unit(pos).name)),
                    QMessageBox::Information);
        return;
    }
    MainChange();
    cat.Refresh();
}

// Positions count from 1; a side given 0 or less is left as it is. For example, with inPos 3
// hidden: its flag is cleared, the names are saved, the lists are rebuilt, and then input row
// InputRow(3) is selected.
void Tfrm_Main::SelectUnits(int32_t inPos, int32_t outPos) {
    if (!Categories || !IsCategory(Categories->activecat)) return;
    TUnits& cat = Categories->Category(Categories->activecat);
    bool shownAgain = false;
    for (const int32_t pos : {inPos, outPos})
        if (pos >= 1 && pos <= cat.count && cat.Unit(pos).hidden) {
            cat.Unit(pos).hidden = false;
            shownAgain = true;
        }
    if (shownAgain) {
        MainChange();
        cat.Refresh();
    }
    if (inPos >= 1) TConversionPanel::SelectRow(pan->list_In, Categories->InputRow(inPos));
    // A list of favorites that lacks the unit shows all units for it.
    if (outPos >= 1 && Categories->OutputRow(outPos) < 0 && Config && Config->FavoritesOnly) {
        MainChange();
        Config->FavoritesOnly = false;
        m_actions.act_FavoritesOnly->setChecked(false);
        cat.Refresh();
    }
    if (outPos >= 1) TConversionPanel::SelectRow(pan->list_Out, Categories->OutputRow(outPos));
    // Selecting rows converts only when the selection changes (list_SelectItem), so the conversion
    // is run once more here.
    MainChange();
}

void Tfrm_Main::act_FavoritesOnlyExecute() {
    if (!Config) return;
    // ApplyConfig then sets the check mark and refreshes the lists to match.
    Config->FavoritesOnly = !Config->FavoritesOnly;
    ApplyConfig();
}

void Tfrm_Main::act_Customize_HiddenUnitsExecute() {
    if (!Categories) return;
    Tfrm_HiddenUnits dialog(this);
    // Categories are found through their tab texts; a text that names no category (GetCatPos below
    // 1) is skipped.
    for (int t = 0; t < TabCount(); ++t) {
        const int32_t c = Categories->GetCatPos(TabText(t));
        if (c < 1) continue;
        const TUnits& cat = Categories->Category(c);
        QList<Tfrm_HiddenUnits::TEntry> hidden;
        for (int32_t i = 1; i <= cat.count; ++i)
            if (cat.Unit(i).hidden) hidden.append({Q(cat.Unit(i).name), UnitCaption(cat, i)});
        // Only categories that still have hidden units appear in the dialog; each entry carries
        // the unit's name as well as its shown caption.
        if (!hidden.isEmpty()) dialog.AddCategory({Q(cat.name), CategoryCaption(cat.name)}, hidden);
    }
    dialog.UpdateStatus();
    if (ExecModal(dialog) != QDialog::Accepted) return;
    // The restored pairs come back as names and are looked up again; a name that is no longer
    // found is ignored.
    for (const auto& [category, unit] : dialog.Restored()) {
        const int32_t c = Categories->GetCatPos(category.toStdString());
        if (c < 1) continue;
        TUnits& cat = Categories->Category(c);
        const int32_t pos = cat.GetUnitPos(unit.toStdString());
        if (pos > 0) cat.Unit(pos).hidden = false;
    }
    // The same order as in ToggleFavorite: save the selections, then rebuild every category's
    // lists.
    MainChange();
    Categories->Refresh();
}

QMenu* Tfrm_Main::CreateResultMenu() {
    QMenu* menu = pan->txt_Out->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("mnu_Result"));
    // Without an active category or a configuration, only the standard edit menu is returned.
    if (!Categories || !IsCategory(Categories->activecat) || !Config) return menu;
    const TUnits& cat = Categories->Category(Categories->activecat);
    // The format in effect is the category's own, or otherwise the general one taken from the
    // configuration.
    const TResultFormat shown = cat.ownFormat ? cat.format : TResultFormat{Config->ViewType, Config->Decimals};

    menu->addSeparator();
    // Ampersands in the category name are doubled, so they show as text and do not become
    // mnemonics.
    QMenu* format = menu->addMenu(tr("Result Format for \"%1\"").arg(Q(cat.name).replace('&', "&&")));
    format->setObjectName(QStringLiteral("mnu_CategoryFormat"));
    auto* own = new QActionGroup(format);
    // View types 1 to 4 match FormatCaptions[v - 1].
    for (int v = 1; v <= 4; ++v) {
        QAction* a = format->addAction(QCoreApplication::translate("Tfrm_Preferences", FormatCaptions[v - 1]));
        a->setObjectName(QStringLiteral("mnu_CategoryFormat%1").arg(v));
        a->setCheckable(true);
        // While the general format is in use, no view type is checked, even though shown holds the
        // general values.
        a->setChecked(cat.ownFormat && shown.ViewType == v);
        own->addAction(a);
        connect(a, &QAction::triggered, this,
                [this, v, shown] { SetCategoryFormat(TResultFormat{v, shown.Decimals}); });
    }
    QMenu* places = format->addMenu(tr("&Decimal Places"));
    places->setObjectName(QStringLiteral("mnu_CategoryDecimals"));
    // View type 1 (AutoFormat) takes no number of decimal places.
    places->setEnabled(shown.ViewType != 1);
    auto* digits = new QActionGroup(places);
    for (int d = 0; d <= 9; ++d) {
        QAction* a = places->addAction(QStringLiteral("&%1").arg(d));
        a->setObjectName(QStringLiteral("mnu_CategoryDecimals%1").arg(d));
        a->setCheckable(true);
        a->setChecked(cat.ownFormat && shown.Decimals == d);
        digits->addAction(a);
        connect(a, &QAction::triggered, this,
                [this, d, shown] { SetCategoryFormat(TResultFormat{shown.ViewType, d}); });
    }
    format->addSeparator();
    QAction* general = format->addAction(tr("Use the &General Format"));
    general->setObjectName(QStringLiteral("mnu_CategoryFormatGeneral"));
    general->setCheckable(true);
    general->setChecked(!cat.ownFormat);
    // Returning to the general format clears ownFormat only; the category's stored format is kept.
    connect(general, &QAction::triggered, this, [this] { SetCategoryFormat(std::nullopt); });
    return menu;
}

void Tfrm_Main::SetCategoryFormat(std::optional<TResultFormat> format) {
    if (!Categories || !IsCategory(Categories->activecat)) return;
    TUnits& cat = Categories->Category(Categories->activecat);
    cat.ownFormat = format.has_value();
    // A nullopt leaves cat.format untouched. MainChange then converts again, so the result field
    // shows the new format at once.
    if (format) cat.format = *format;
    MainChange();
}

#pragma once
// Every command of the main window, created in one place with its caption, hint, picture
// and shortcut, and the menu bar and toolbar built from them.
#include <QList>

class QAction;
class QMenuBar;
class QObject;
class QToolBar;
class QWidget;

struct TMainActions {
    QAction* act_Action_Invert = nullptr;
    QAction* act_Action_ClearInput = nullptr;
    QAction* act_Action_ClearMemory = nullptr;
    QAction* act_Action_ConvertWords = nullptr;
    QAction* act_Action_LocateUnit = nullptr;
    QAction* act_Action_LocateCategory = nullptr;
    QAction* act_Action_Preferences = nullptr;
    QAction* act_Action_UpdateRates = nullptr;
    QAction* act_Action_Exit = nullptr;
    QAction* act_SortABC = nullptr;
    QAction* act_AllResults = nullptr;
    QAction* act_FavoritesOnly = nullptr;
    QAction* act_Edit_Cut = nullptr;
    QAction* act_Edit_Copy = nullptr;
    QAction* act_Edit_CopyConversion = nullptr;
    QAction* act_Edit_Paste = nullptr;
    QAction* act_Edit_SelectAll = nullptr;
    QAction* act_Edit_Delete = nullptr;
    QAction* act_Edit_Undo = nullptr;
    QAction* act_Customize_Units = nullptr;
    QAction* act_Customize_Categories = nullptr;
    QAction* act_Customize_HiddenUnits = nullptr;
    QAction* act_Ref_Calculator = nullptr;
    QAction* act_Ref_Prefixes = nullptr;
    QAction* act_Help_Contents = nullptr;
    QAction* act_Help_About = nullptr;
    QAction* act_Help_CheckForUpdate = nullptr;
    QAction* act_Help_WebFAQ = nullptr;
    QAction* act_Help_Web = nullptr;

    // Every action, in the order of the command table.
    QList<QAction*> All() const;
};

// The number of toolbar pictures; an action's picture index is kept in its data().
inline constexpr int ToolbarImageCount = 21;

// Creates the actions as children of owner, without pictures (LoadToolbarIcons sets them).
TMainActions CreateMainActions(QObject* owner);

// Gives each action with a picture index its icon, in the variant for the palette.
void LoadToolbarIcons(const TMainActions& actions, bool dark);

void BuildMainMenu(QMenuBar* bar, const TMainActions& a);
// Adds the buttons after the category drop-down, which the caller puts first.
void BuildMainToolbar(QToolBar* bar, const TMainActions& a);

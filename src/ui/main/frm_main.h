#pragma once
// Tfrm_Main: the program's main window. The catalogue and the engine reach it through
// TMainView, the settings load and save through TSettingsWindow.
#include <QFont>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "mainactions.h"
#include "numbers.h"
#include "settingswindow.h"
#include "view.h"

class QCollator;
class QLineEdit;
class QMenu;
class QToolBar;
class QTreeWidget;
class TCategoryButton;
class TCategoryTabs;
class TConversionPanel;
class TWordsBar;
class TSettingsStore;

class Tfrm_Main : public QMainWindow, public TMainView, public TSettingsWindow {
    Q_OBJECT
public:
    struct TOptions {
        // Load the settings at start-up and save them at shutdown. Tests turn it off.
        bool useSettingsStore = true;
        // Start in the background (quick conversion): the window stays hidden until asked for.
        bool startHidden = false;
        // Where the start-up's settings come from when they were read ahead (on another
        // thread, while the window was built); otherwise the user's store is read when needed.
        std::function<std::unique_ptr<TSettingsStore>()> readSettings = nullptr;
    };

    explicit Tfrm_Main(TOptions options, QWidget* parent = nullptr);
    Tfrm_Main() : Tfrm_Main(TOptions{}) {}
    ~Tfrm_Main() override;

    // Start-up: creates Config, the fonts and the catalogue (or shows the one Categories
    // already holds, built ahead on another thread), loads the settings and shows the window
    // with the last category on display.
    void FormCreate();
    // Shutdown: saves the settings and releases Config and Categories. Runs once, whichever
    // way the program ends; later calls do nothing.
    void FormDestroy();
    // The session is ending: write the settings now, in case the program gets no other chance.
    void SaveSettingsNow();
    // A second start asked this instance to come to the front.
    void WMUserActivate();
    // Comes to the front on a conversion in words ("5 mi to km"), as typed into the words
    // field; where the phrase has several readings, the one in category (when named) is taken.
    void ConvertWords(const QString& phrase, const QString& category);

    // Asks for the file of the catalogue dump; the save dialog unless replaced (tests).
    std::function<std::optional<std::string>()> DumpFileNameProvider;
    // Shows a message box captioned "Quantara"; replaced in tests.
    std::function<void(const QString& text, QMessageBox::Icon icon)> MessageHook;
    // Tells that the settings could not be saved at the end and asks what to do: true to
    // retry, false to quit without saving. A message box unless replaced (tests).
    std::function<bool(const QString& text)> SaveFailedHook;

    const TMainActions& Actions() const { return m_actions; }
    TConversionPanel* Panel() const { return pan; }
    TCategoryTabs* CategoryTabs() const { return cat_Select; }
    TCategoryButton* CategoryButton() const { return mnu_Categories; }
    QToolBar* Toolbar() const { return toolbar_Main; }
    // The bar of the conversion in words, made the first time it is asked for (it starts hidden).
    TWordsBar* WordsBar();
    QFont DefaultFont1() const { return m_defaultFont1; }
    QFont DefaultFont2() const { return m_defaultFont2; }

    // TMainView
    int TabCount() const override;
    std::string TabText(int i) const override;
    void AppendTab(const std::string& name) override;
    void DeleteTab(const std::string& name) override;
    void SetTabTexts(const std::vector<std::string>& texts) override;
    int SelectedTab() const override;
    void SelectTab(int i) override;
    int CompareText(const std::string& a, const std::string& b) const override;
    int CompareNames(const std::string& a, const std::string& b) const override;
    // a against b as the system's collator orders them, case aside.
    int Collated(const QString& a, const QString& b) const;
    void FixCatSelectWidth() override;
    void FixPanelHeight() override;
    void ApplyConfig() override;
    void ChangeGroups(int tab) override;
    void MainChange() override;
    std::string InputText() const override;
    void SetInputText(const std::string& text) override;
    void SetOutputText(const std::string& text) override;
    int InputIndex() const override;
    int OutputIndex() const override;
    int PressureInIndex() const override;
    int PressureOutIndex() const override;
    void SetPressureIndexes(int in, int out) override;
    void SetCategoryCaption(const std::string& name) override;
    void SetUnitLists(const std::vector<TListRow>& in, const std::vector<TListRow>& out, int inSel,
                      int outSel) override;
    void SetCategoryKind(bool fractions, bool pressure) override;
    void SetValueCell(int i, const std::string& text) override;
    std::optional<std::string> AskDumpFileName() override;
    void ShowError(const std::string& message) override;

    // TSettingsWindow
    TWindowRect PrimaryScreen() const override;
    TWindowRect MonitorOf(const TWindowRect& r) const override;
    TWindowRect AllScreens() const override;
    TWindowRect Bounds() const override;
    void SetBounds(const TWindowRect& r) override;
    bool IsMaximized() const override;
    void SetMaximized() override;
    TFontSpec PanelFont() const override;
    void SetPanelFont(const TFontSpec& f) override;
    TFontSpec TabFont() const override;
    void SetTabFont(const TFontSpec& f) override;
    TFontSpec DefaultPanelFont() const override;
    TFontSpec DefaultTabFont() const override;
    void ChangeGroupsByName(const std::string& name) override;
    void ShowWindow() override;

    // The conversion commands.
    void act_Action_InvertExecute();
    void act_Action_ClearInputExecute();
    void act_Action_ClearMemoryExecute();
    void act_Edit_CopyConversionExecute();
    void act_SortABCExecute();
    void act_AllResultsExecute();
    void act_Action_ExitExecute();
    void act_Help_CheckForUpdateExecute();
    // Fetches the exchange rates and shows them, or why that failed: in a message box when the
    // user asked, under the result when it was automatic (frm_main_rates.cpp).
    void UpdateExchangeRates(bool automatic);

    // Locate (frm_main_locate.cpp).
    void act_Action_LocateUnitExecute();
    void act_Action_LocateCategoryExecute();
    // Preferences (frm_main_preferences.cpp).
    void act_Action_PreferencesExecute();

    // The reference and help commands (frm_main_help.cpp).
    void act_Ref_CalculatorExecute();
    void act_Ref_PrefixesExecute();
    void act_Help_ContentsExecute();
    void act_Help_AboutExecute();
    void act_Help_WebExecute();
    void act_Help_WebFAQExecute();

    // Favorites, hidden units and the result format of one category (frm_main_favorites.cpp).
    // Shows the units at positions inPos and outPos (-1: leave that side) of the category on
    // display, each selected through its list's rows; a hidden one is shown again first.
    void SelectUnits(int32_t inPos, int32_t outPos);
    // The position of the unit selected in the input or output list, -1 for none.
    int32_t SelectedUnit(bool input) const;
    std::string SelectedUnitName(bool input) const;
    // The context menu of a unit list for its row (the caller owns and shows it).
    QMenu* CreateUnitMenu(QTreeWidget* list, int row);
    // The context menu of the result field (the caller owns and shows it).
    QMenu* CreateResultMenu();
    void ToggleFavorite(QTreeWidget* list, int row);
    void HideUnit(QTreeWidget* list, int row);
    // Gives the category on display a result format of its own, or (nothing) the general one back.
    void SetCategoryFormat(std::optional<TResultFormat> format);
    void act_FavoritesOnlyExecute();
    void act_Customize_HiddenUnitsExecute();

    // The tray icon and the quick conversion popup (frm_main_tray.cpp).
    void ShowQuickConvert();
    // Whether the close box hides the window into the tray now.
    bool ClosesToTray() const;
    class TQuickConvert* QuickConvert() const { return m_quick; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The user ends the program: the settings are saved while the window can still say
    // that this failed.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    // The toolbar follows the "ShowToolbar" setting only; no context menu hides it behind its back.
    QMenu* createPopupMenu() override { return nullptr; }

private:
    // The colour code of the system's window-text colour.
    static constexpr int64_t SystemWindowText = 0x80000008;

    void CreateComposition();
    void ConnectConversion();
    // The commands that open dialogs and other programs, one file of handlers each.
    void ConnectHelpCommands();       // frm_main_help.cpp: help, About, web, calculator
    void ConnectLocateCommands();     // frm_main_locate.cpp: Locate Unit and Locate Category
    void ConnectPreferencesCommands(); // frm_main_preferences.cpp: the Preferences dialog
    void ConnectCustomizeCommands();  // frm_main_customize.cpp: custom units and categories
    void act_Customize_UnitsExecute();
    void act_Customize_CategoriesExecute();
    void ConnectUpdateCommands();     // frm_main_update.cpp: the update check
    void ConnectRatesCommands();      // frm_main_rates.cpp: exchange rates
    bool ShowsCurrency() const;
    void ShowRatesLine();
    void ShowCurrencyKind();
    void ConnectFavoriteCommands();   // frm_main_favorites.cpp: favorites, hidden units, own formats
    void CreateTrayIcon();            // frm_main_tray.cpp: the tray icon where there is a tray
    bool HideToTray(QCloseEvent* event); // frm_main_tray.cpp: the close box with close to tray
    void StartUpdateReminder();       // frm_main_update.cpp: old pre-release builds
    void LoadToolbarResources();
    void CreateDefaultFonts();
    // The colours of the panel's and the tabs' fonts, as the settings keep them.
    void SetFontColors(int64_t panel, int64_t tabs);
    void LoadStoredSettings();
    void ApplyDefaultSettings();
    // Saves the settings; returns why that failed, or "" when it did not (or nothing is saved).
    std::string SaveStoredSettings();
    void SaveBeforeClosing();       // frm_main_shutdown.cpp
    bool AskRetrySave(const QString& text);

    void cat_SelectChange(int index);
    void mnu_CategoriesPopup();
    void list_SelectItem(bool selected);
    // Returns true when key with modifiers was a window shortcut (and is then swallowed).
    bool FormKeyUp(int key, Qt::KeyboardModifiers modifiers);
    // True when the key pressed is the shortcut of an enabled command other than the edit
    // commands: the command wins over what the focused control would do with the key.
    bool IsCommandShortcut(const QKeyEvent* key) const;
    void ShowMessage(const QString& text, QMessageBox::Icon icon);
    void RunLocate(bool units);
    void RunDump(bool factors);

    bool IsCategory(int pos) const;
    QLineEdit* FocusedEdit() const;
    void UpdateEditActions();
    void ConnectEditActions();

    TOptions m_options;
    TMainActions m_actions;
    QToolBar* toolbar_Main = nullptr;
    TCategoryButton* mnu_Categories = nullptr;
    TCategoryTabs* cat_Select = nullptr;
    TConversionPanel* pan = nullptr;
    TWordsBar* bar_Words = nullptr;
    QFont m_defaultFont1;
    QFont m_defaultFont2;
    int64_t m_panelColor = SystemWindowText;
    int m_panelCharset = 1;
    int64_t m_tabColor = SystemWindowText;
    int m_tabCharset = 1;
    bool m_darkIcons = false;
    // A window shortcut whose press was swallowed: its release does the work, with the
    // modifiers held at the press, even when they were let go before the key.
    struct THeldKey {
        int key = 0;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode = 0;
    };
    std::optional<THeldKey> m_heldKey;
    // The text field that had the focus when the menu bar took it for keyboard navigation:
    // the edit commands of the menus act on it.
    QPointer<QLineEdit> m_editBeforeMenu;
    QList<QMetaObject::Connection> m_appConnections; // to qApp and the clipboard, cut in the destructor
    bool m_destroyed = false;
    // Exchange rates: fetched automatically only once the start-up is over; the reason the
    // last fetch failed, shown under the result; when the last automatic one began.
    bool m_ratesAutomatic = false;
    QString m_ratesFailure;
    std::optional<std::chrono::steady_clock::time_point> m_lastAutomaticRates;
    bool m_started = false; // start-up completed, so there is something sound to save
    // The stored sizes and the minimum are the frame's. A window manager tells the frame only
    // once the window is shown; until then the frame size asked for is kept here, and the
    // client is corrected once when the frame becomes known.
    static constexpr int MinFrameWidth = 350, MinFrameHeight = 250;
    void AdoptFrameMargins();
    QMargins FrameMargins() const;
    std::optional<QSize> m_wantedFrameSize;
    bool m_frameKnown = false;
    bool m_settingsDone = false; // saved, or the user chose to quit without saving
    mutable std::unique_ptr<QCollator> m_collator;
    mutable std::optional<bool> m_plainCollation; // whether plain names may skip the collator
    class QSystemTrayIcon* m_tray = nullptr;
    bool m_trayAsked = false; // the tray icon is on its way, after the first paint
    class TQuickConvert* m_quick = nullptr;
    std::unique_ptr<class TUnitWords> m_quickWords; // read afresh at each opening of the popup
};

// a against b, case aside, where both are made of ASCII letters, digits, blanks and hyphens
// only, which the collators of English, German, French and Spanish order by their codes;
// nothing for any other text.
std::optional<int> PlainCollated(const QString& a, const QString& b);

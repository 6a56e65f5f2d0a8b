#pragma once
// Tfrm_Preferences: edits copies of the user settings, the two display fonts and the order
// of the category tabs. Nothing is applied here: the caller fills the controls and, on OK,
// reads them back.
#include <QColor>
#include <QFont>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

#include "filenameedit.h"
#include "frm_base.h"
#include "numbers.h"

class QCheckBox;
class QPalette;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTreeWidget;

// A font colour as the settings keep it: 0x00BBGGRR, or with the high byte set (or
// negative) a system colour, which the palette gives; WindowTextColor is the window's text.
inline constexpr int64_t WindowTextColor = 0x80000008;
QColor FontColorOf(int64_t color, const QPalette& palette);

class Tfrm_Preferences : public Tfrm_Base {
    Q_OBJECT
public:
    explicit Tfrm_Preferences(QWidget* owner = nullptr);

    QTabWidget* tab_Tabs = nullptr;

    // General
    QCheckBox* chk_ShowTB = nullptr;
    QCheckBox* chk_AllResults = nullptr;
    QCheckBox* chk_Multiline = nullptr;
    QCheckBox* chk_SortUnits = nullptr;
    QCheckBox* chk_SortCats = nullptr;
    QRadioButton* opt_CalcDefault = nullptr;
    QRadioButton* opt_CalcOther = nullptr;
    TFileNameEdit* file_Calc = nullptr;

    // Result Format
    QRadioButton* opt_Result0 = nullptr;
    QRadioButton* opt_Result1 = nullptr;
    QRadioButton* opt_Result2 = nullptr;
    QRadioButton* opt_Result3 = nullptr;
    QLabel* lab_Decimal = nullptr;
    QSpinBox* spin_Decimal = nullptr;
    QLabel* lab_Sample = nullptr;
    // The format above for the category on display alone; unchecked, the general one again.
    QCheckBox* chk_CategoryFormat = nullptr;
    // The close box hides the window into the tray; shown only where there is a tray.
    QCheckBox* chk_CloseToTray = nullptr;
    // "Currency" shown with rates older than the bank's latest fetches new ones.
    QCheckBox* chk_FetchRates = nullptr;

    // Fonts
    QLabel* lab_Font1 = nullptr;
    QPushButton* cmd_Font1 = nullptr;
    QPushButton* cmd_Default1 = nullptr;
    QLabel* lab_Font2 = nullptr;
    QPushButton* cmd_Font2 = nullptr;
    QPushButton* cmd_Default2 = nullptr;

    // Category Order
    QTreeWidget* list_Categories = nullptr;
    QPushButton* cmd_Up = nullptr;
    QPushButton* cmd_Down = nullptr;
    QPushButton* cmd_Sort = nullptr;
    QPushButton* cmd_Default = nullptr;

    // The value the preview formats.
    static constexpr long double SampleValue = 1234567.8987654321L;

    // Checks the format of a view type (1 to 4); any other value checks none.
    void SetViewType(int viewType);
    // 1 + the first checked format, 1 when none is checked.
    int ViewType() const;

    // The general format, and the own format of the category on display (nothing: it has
    // none); checks chk_CategoryFormat and shows the category's format when it has one.
    // Checking the box gives the format on show to the category alone and leaves the general
    // one as it was given, whichever control the user set first; unchecking shows the
    // general one again.
    void SetFormats(const TResultFormat& general, const std::optional<TResultFormat>& category);
    // What OK stores: the general format, and the category's own (nothing: the general one
    // applies to it).
    TResultFormat GeneralFormat() const;
    std::optional<TResultFormat> CategoryFormat() const;

    // The fonts on show and the ones the Default buttons give.
    void SetFonts(const QFont& font1, const QFont& font2, const QFont& default1, const QFont& default2);
    QFont Font1() const { return m_font1; }
    QFont Font2() const { return m_font2; }
    // The fonts' colours, as the settings keep them; the samples show them, and the Default
    // buttons give back the window-text colour.
    void SetFontColors(int64_t color1, int64_t color2);
    int64_t FontColor1() const { return m_color1; }
    int64_t FontColor2() const { return m_color2; }

    // The category rows, in their order.
    void SetCategories(const QStringList& names);
    QStringList CategoryOrder() const;

    // Recomputes the preview.
    void UpdateSample();
    // Runs the font dialog for font 1 or 2.
    void ChangeFont(int which);
    // Moves the selected category by step (-1 up, +1 down).
    void MoveCat(int step);

    // Asks for a font, starting at the given one; nothing when the user cancels. The font
    // dialog unless replaced (tests).
    std::function<std::optional<QFont>(const QFont& current)> AskFont;

private:
    void opt_ResultClick();
    void chk_CategoryFormatClick();
    TResultFormat ShownFormat() const;
    void ShowFormat(const TResultFormat& format);
    void opt_CalcOtherClick();
    void chk_SortCatsClick();
    void list_CategoriesClick();
    void cmd_SortClick();
    void cmd_DefaultClick();
    void tab_TabsChange();
    void SetFont(int which, const QFont& font);
    void SetFontColor(int which, int64_t color);

    // The general format as given; the controls show it while the box is unchecked.
    TResultFormat m_general;
    QFont m_font1;
    QFont m_font2;
    QFont m_default1;
    QFont m_default2;
    int64_t m_color1 = WindowTextColor;
    int64_t m_color2 = WindowTextColor;
};

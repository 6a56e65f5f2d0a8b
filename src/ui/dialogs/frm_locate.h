#pragma once
// Tfrm_Locate: searches the names of all units or of all categories as the user types and
// returns the chosen row; the caller jumps to it. The dialog changes nothing itself.
#include <QList>

#include <string>
#include <string_view>

#include "frm_base.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

enum class TLocateMode { lmUnit, lmCategory };

class Tfrm_Locate : public Tfrm_Base {
    Q_OBJECT
public:
    explicit Tfrm_Locate(QWidget* owner = nullptr);

    QLabel* lab_Search = nullptr;
    QLineEdit* txt_Search = nullptr;
    QLabel* lab_Style = nullptr;
    QComboBox* cmb_Style = nullptr;
    QLabel* lab_Matches = nullptr;
    QTreeWidget* list_Results = nullptr;
    QLabel* lab_Stats = nullptr;
    QTimer* timer_Timer = nullptr;

    TLocateMode Mode = TLocateMode::lmUnit;

    // Sets the caption, the columns and the help context of the mode.
    void SetMode(TLocateMode mode);
    // The search style counted from 1 (1 entire name, 2 start of name only), as the settings
    // keep it. Setting it is no user change: the list is not refilled.
    void SetFindStyle(int style);
    int FindStyle() const;
    // Refills the list from the catalogue with the rows that match the search.
    void PopulateList();

    // The search key of a typed text: blanks and control characters trimmed, a-z as A-Z.
    static std::string SearchKey(const QString& text);
    // Whether a name matches a key made by SearchKey; only the ASCII letters of the name are
    // folded, so other letters match in the same case only.
    static bool NameMatches(std::string_view key, std::string_view name, bool startOnly);
    // Whether the name a row shows in the display language, in place of the catalogue's,
    // matches a key made by SearchKey, also with the accents of both left out.
    static bool ShownNameMatches(std::string_view key, const QString& caption, bool startOnly);
    // The catalogue's name of a row's unit (column 0) or category: what the caller jumps to.
    static QString RowName(const QTreeWidgetItem* row, int column);
    // The statistics line under the list.
    static QString StatsText(TLocateMode mode, int units, int categories);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Add the matching rows; return the number of categories that gave at least one.
    static int PopulateList_Unit(const std::string& key, bool startOnly, QList<QTreeWidgetItem*>& rows);
    static int PopulateList_Category(const std::string& key, bool startOnly, QList<QTreeWidgetItem*>& rows);
    void txt_SearchChange();
    void timer_TimerTimer();
    void list_ResultsClick();
    void list_ResultsDblClick();
};

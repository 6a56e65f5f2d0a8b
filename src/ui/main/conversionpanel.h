#pragma once
// pan: the conversion panel inside the category tabs. It owns the conversion controls and
// places them by LayoutPanel (layout.h) whenever it is resized or asked to.
#include <QIcon>
#include <QStringList>
#include <QWidget>

#include <vector>

#include "listtree.h"
#include "view.h"

class QComboBox;
class QLabel;
class QLineEdit;

// A unit list. Like a list box, it keeps its selection: a click on empty space, Ctrl+click
// or Ctrl+Space on the selected row leave it as it is, so a unit stays selected on each
// side while the category has units.
class TUnitList : public TListTree {
public:
    TUnitList(const QStringList& columns, QWidget* parent);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event = nullptr) const override;
};

// ico_Arrow: the 32 x 32 arrow between the fields, drawn from its SVG at any scale.
class TIconWidget : public QWidget {
public:
    explicit TIconWidget(QWidget* parent = nullptr);
    void SetIcon(const QIcon& icon);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QIcon m_icon;
};

class TConversionPanel : public QWidget {
    Q_OBJECT
public:
    explicit TConversionPanel(QWidget* parent = nullptr);

    QLineEdit* txt_In;
    TIconWidget* ico_Arrow;
    QLineEdit* txt_Out;
    QComboBox* cmb_PressureIn;
    QComboBox* cmb_PressureOut;
    TUnitList* list_In;
    TUnitList* list_Out;
    QLabel* lab_Fractions;
    // Under the result in "Currency": the rates' date and source. Made when first needed.
    QLabel* lab_Rates = nullptr;

    // Places every control (the window's On_Resize).
    void On_Resize();
    // The values of the output list have changed: its "Value" column widens when a number
    // would not show whole.
    void ValuesChanged();

    // The item data role that holds the 1-based position of the unit a row stands for.
    static constexpr int UnitRole = Qt::UserRole + 1;

    // Fills the two unit lists with their rows and selects row inSel / outSel (-1: none).
    // Favorites carry the star.
    void SetUnits(const std::vector<TListRow>& in, const std::vector<TListRow>& out, int inSel, int outSel);
    void SetFavoriteIcon(const QIcon& icon) { m_favoriteIcon = icon; }
    // Selects row i of list (-1: none) and scrolls it into view.
    static void SelectRow(QTreeWidget* list, int i);
    static int SelectedRow(const QTreeWidget* list);
    static QString SelectedCaption(const QTreeWidget* list);
    // The position of the unit that row i of list stands for, -1 for none.
    static int32_t RowUnit(const QTreeWidget* list, int i);

    // Shows the fraction hint instead of the input list, the pressure selectors, and the
    // rates' line under the result.
    void SetKind(bool fractions, bool pressure, bool rates = false);
    void SetRatesCaption(const QString& text);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void ApplyPaletteTweaks();
    // The width the widest value of list_Out needs, margins included; 0 without values.
    int ValueTextWidth() const;
    // Shows the rates' line, ended by "…" where it is wider than its room.
    void ElideRatesCaption();

    QIcon m_favoriteIcon;
    int m_valueTextWidth = 0;
    QString m_ratesText; // the rates' line whole
};

#include "conversionpanel.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

#include "config.h"
#include "layout.h"
#include "unititemdelegate.h"

namespace {

// A row of a unit list. A value cut to its column has its whole text as the cell's tooltip,
// read from the cell itself, so that filling the values sets each cell once.
class TUnitRow : public QTreeWidgetItem {
public:
    TUnitRow(const QString& caption, int32_t unit) : QTreeWidgetItem(QStringList{caption}), m_unit(unit) {}

    QVariant data(int column, int role) const override {
        if (role == Qt::ToolTipRole && column == 1) return QTreeWidgetItem::data(column, Qt::DisplayRole);
        if (role == TConversionPanel::UnitRole && column == 0) return m_unit;
        return QTreeWidgetItem::data(column, role);
    }

private:
    // The unit's place in its category, kept here rather than as one more value per row.
    int32_t m_unit;
};

QRect ToQRect(const TRect& r) { return {r.left, r.top, r.width, r.height}; }

} // namespace

TUnitList::TUnitList(const QStringList& columns, QWidget* parent) : TListTree(parent) {
    setColumnCount(static_cast<int>(columns.size()));
    setHeaderLabels(columns);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setItemDelegate(new TUnitItemDelegate(this));
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);
}

QItemSelectionModel::SelectionFlags TUnitList::selectionCommand(const QModelIndex& index, const QEvent* event) const {
    const QItemSelectionModel::SelectionFlags command = TListTree::selectionCommand(index, event);
    if (!index.isValid() || command.testAnyFlags(QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return command;
}

TIconWidget::TIconWidget(QWidget* parent) : QWidget(parent) { setFixedSize(32, 32); }

void TIconWidget::SetIcon(const QIcon& icon) {
    m_icon = icon;
    update();
}

void TIconWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    m_icon.paint(&p, rect());
}

TConversionPanel::TConversionPanel(QWidget* parent) : QWidget(parent) {
    txt_In = new QLineEdit(this);
    txt_In->setObjectName(QStringLiteral("txt_In"));
    txt_In->setAccessibleName(tr("Value to convert"));
    txt_In->setMaxLength(1024);

    ico_Arrow = new TIconWidget(this);
    ico_Arrow->setObjectName(QStringLiteral("ico_Arrow"));
    ico_Arrow->setAccessibleName(tr("Converts to"));

    txt_Out = new QLineEdit(this);
    txt_Out->setObjectName(QStringLiteral("txt_Out"));
    txt_Out->setAccessibleName(tr("Result"));
    txt_Out->setReadOnly(true);

    const QStringList kinds{tr("Absolute Pressure"), tr("Gauge Pressure")};
    cmb_PressureIn = new QComboBox(this);
    cmb_PressureIn->setObjectName(QStringLiteral("cmb_PressureIn"));
    cmb_PressureIn->setAccessibleName(tr("Input pressure kind"));
    cmb_PressureIn->addItems(kinds);
    cmb_PressureIn->hide();
    cmb_PressureOut = new QComboBox(this);
    cmb_PressureOut->setObjectName(QStringLiteral("cmb_PressureOut"));
    cmb_PressureOut->setAccessibleName(tr("Output pressure kind"));
    cmb_PressureOut->addItems(kinds);
    cmb_PressureOut->hide();

    list_In = new TUnitList({tr("Unit")}, this);
    list_In->setObjectName(QStringLiteral("list_In"));
    list_In->setAccessibleName(tr("Convert from"));
    list_Out = new TUnitList({tr("Unit"), tr("Value")}, this);
    list_Out->setObjectName(QStringLiteral("list_Out"));
    list_Out->setAccessibleName(tr("Convert to"));

    lab_Fractions = new QLabel(tr("Enter a decimal number or a fraction"), this);
    lab_Fractions->setObjectName(QStringLiteral("lab_Fractions"));
    lab_Fractions->setAccessibleName(tr("Fraction hint"));
    lab_Fractions->setWordWrap(true);
    lab_Fractions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lab_Fractions->hide();

    // Each side's pressure kind comes before its unit list; hidden selectors are skipped.
    setTabOrder(txt_In, cmb_PressureIn);
    setTabOrder(cmb_PressureIn, list_In);
    setTabOrder(list_In, cmb_PressureOut);
    setTabOrder(cmb_PressureOut, list_Out);
    setTabOrder(list_Out, txt_Out);

    ApplyPaletteTweaks();

    // A vertical scroll bar appears and goes after Qt's own queued check of its range; the
    // columns follow once that has happened.
    for (TUnitList* list : {list_In, list_Out})
        connect(list->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { On_Resize(); },
                Qt::QueuedConnection);
}

void TConversionPanel::ApplyPaletteTweaks() {
    // The result field is read-only and looks it: button face instead of the edit colour.
    QPalette out = txt_Out->palette();
    out.setColor(QPalette::Base, palette().color(QPalette::Button));
    txt_Out->setPalette(out);
    // The selected unit stays as visible when the list loses the focus.
    for (QTreeWidget* list : {list_In, list_Out}) {
        QPalette pal = list->palette();
        pal.setColor(QPalette::Inactive, QPalette::Highlight, palette().color(QPalette::Active, QPalette::Highlight));
        pal.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette().color(QPalette::Active, QPalette::HighlightedText));
        list->setPalette(pal);
    }
}

void TConversionPanel::changeEvent(QEvent* e) {
    if (e->type() == QEvent::PaletteChange) ApplyPaletteTweaks();
    QWidget::changeEvent(e);
}

void TConversionPanel::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    On_Resize();
}

void TConversionPanel::On_Resize() {
    TPanelLayoutInput in;
    in.width = width();
    in.height = height();
    in.inputHeight = txt_In->sizeHint().height();
    in.arrowWidth = ico_Arrow->width();
    in.arrowHeight = ico_Arrow->height();
    in.pressureHeight = cmb_PressureIn->sizeHint().height();
    const bool rates = lab_Rates && !lab_Rates->isHidden();
    in.pressureVisible = !cmb_PressureIn->isHidden() || rates;
    in.scrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_In);
    in.allResults = Config && Config->AllResults;
    in.listInScrollBar = list_In->verticalScrollBar()->isVisibleTo(list_In);
    in.listOutScrollBar = list_Out->verticalScrollBar()->isVisibleTo(list_Out);
    in.listFrameWidth = 2 * list_In->frameWidth();
    in.valueTextWidth = m_valueTextWidth;
    in.minUnitColumn = list_Out->fontMetrics().averageCharWidth() * 6;
    const TPanelLayout out = LayoutPanel(in);

    txt_In->setGeometry(ToQRect(out.input));
    txt_Out->setGeometry(ToQRect(out.output));
    ico_Arrow->move(out.arrow.left, out.arrow.top);
    list_In->setGeometry(ToQRect(out.listIn));
    list_Out->setGeometry(ToQRect(out.listOut));
    cmb_PressureIn->setGeometry(ToQRect(out.pressureIn));
    cmb_PressureOut->setGeometry(ToQRect(out.pressureOut));
    lab_Fractions->setGeometry(ToQRect(out.fractions));
    // "Currency" has no pressure selectors: its rates' line takes their whole row.
    if (rates)
        lab_Rates->setGeometry(out.input.left, out.pressureOut.top, out.output.left + out.output.width - out.input.left,
                               out.pressureOut.height);
    if (rates) ElideRatesCaption();

    list_In->header()->resizeSection(0, std::max(0, out.listInUnitColumn));
    list_Out->header()->resizeSection(0, std::max(0, out.listOutUnitColumn));
    list_Out->setColumnHidden(1, out.listOutValueColumn <= 0);
    if (out.listOutValueColumn > 0) list_Out->header()->resizeSection(1, out.listOutValueColumn);
}

namespace {
// The cells hold numbers and, where a conversion fails, messages: sentences in lower case,
// which may be cut (their tooltip has them whole). Numbers have no lower-case letter.
bool IsNumberText(const QString& text) {
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
}
} // namespace

int TConversionPanel::ValueTextWidth() const {
    const QFontMetrics fm(list_Out->font());
    int widest = 0;
    for (int i = 0; i < list_Out->topLevelItemCount(); ++i)
        if (const QString text = list_Out->topLevelItem(i)->text(1); IsNumberText(text))
            widest = std::max(widest, fm.horizontalAdvance(text));
    if (widest == 0) return 0;
    // The style keeps a margin on each side of an item's text, and the list's delegate one more.
    const int margin = list_Out->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_Out) + 1;
    return widest + 4 * margin + 1;
}

void TConversionPanel::ValuesChanged() {
    const int width = ValueTextWidth();
    if (width == m_valueTextWidth) return;
    m_valueTextWidth = width;
    On_Resize();
}

void TConversionPanel::SetUnits(const std::vector<TListRow>& in, const std::vector<TListRow>& out, int inSel,
                                int outSel) {
    for (QTreeWidget* list : {list_In, list_Out}) {
        const std::vector<TListRow>& rows = list == list_In ? in : out;
        list->setUpdatesEnabled(false);
        list->clear();
        QList<QTreeWidgetItem*> items;
        items.reserve(static_cast<qsizetype>(rows.size()));
        for (const TListRow& row : rows) {
            auto* item = new TUnitRow(QString::fromStdString(row.name), row.unit);
            if (row.favorite) {
                item->setIcon(0, m_favoriteIcon);
                item->setData(0, Qt::AccessibleDescriptionRole, tr("Favorite"));
            }
            items.append(item);
        }
        list->addTopLevelItems(items);
        // A new set of units is read from the top: without this a list refilled with as many
        // rows kept the old one's scroll position.
        list->scrollToTop();
    }
    SelectRow(list_In, inSel);
    SelectRow(list_Out, outSel);
    list_In->setUpdatesEnabled(true);
    list_Out->setUpdatesEnabled(true);
}

void TConversionPanel::SelectRow(QTreeWidget* list, int i) {
    QTreeWidgetItem* item = i >= 0 ? list->topLevelItem(i) : nullptr;
    if (!item) {
        list->clearSelection();
        return;
    }
    list->setCurrentItem(item);
    item->setSelected(true);
    list->scrollToItem(item);
}

int TConversionPanel::SelectedRow(const QTreeWidget* list) {
    const QList<QTreeWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->indexOfTopLevelItem(items.front());
}

QString TConversionPanel::SelectedCaption(const QTreeWidget* list) {
    const QList<QTreeWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? QString() : items.front()->text(0);
}

int32_t TConversionPanel::RowUnit(const QTreeWidget* list, int i) {
    const QTreeWidgetItem* item = i >= 0 ? list->topLevelItem(i) : nullptr;
    return item ? item->data(0, UnitRole).toInt() : -1;
}

void TConversionPanel::SetKind(bool fractions, bool pressure, bool rates) {
    lab_Fractions->setVisible(fractions);
    list_In->setVisible(!fractions);
    cmb_PressureIn->setVisible(pressure);
    cmb_PressureOut->setVisible(pressure);
    if (rates && !lab_Rates) {
        lab_Rates = new QLabel(this);
        lab_Rates->setObjectName(QStringLiteral("lab_Rates"));
        lab_Rates->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        lab_Rates->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    if (lab_Rates) lab_Rates->setVisible(rates);
}

void TConversionPanel::SetRatesCaption(const QString& text) {
    if (!lab_Rates) return;
    m_ratesText = text;
    // A line that shows a value goes by that value, whole, also where it shows cut.
    lab_Rates->setAccessibleName(text);
    lab_Rates->setToolTip(text);
    ElideRatesCaption();
}

void TConversionPanel::ElideRatesCaption() {
    // In a narrow window the line ends in "…"; the tooltip holds it whole.
    const int room = lab_Rates->contentsRect().width();
    lab_Rates->setText(room > 0 ? lab_Rates->fontMetrics().elidedText(m_ratesText, Qt::ElideRight, room) : m_ratesText);
}

#include "conversionpanel.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QTreeWidget>

#include "config.h"
#include "layout.h"

namespace {

QTreeWidget* MakeUnitList(QWidget* parent, const QStringList& columns) {
    auto* list = new QTreeWidget(parent);
    list->setColumnCount(static_cast<int>(columns.size()));
    list->setHeaderLabels(columns);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->header()->setStretchLastSection(false);
    list->header()->setMinimumSectionSize(0);
    return list;
}

QRect ToQRect(const TRect& r) { return {r.left, r.top, r.width, r.height}; }

} // namespace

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
    txt_In->setAccessibleName(QStringLiteral("Value to convert"));
    txt_In->setMaxLength(1024);

    ico_Arrow = new TIconWidget(this);
    ico_Arrow->setObjectName(QStringLiteral("ico_Arrow"));
    ico_Arrow->setAccessibleName(QStringLiteral("Converts to"));

    txt_Out = new QLineEdit(this);
    txt_Out->setObjectName(QStringLiteral("txt_Out"));
    txt_Out->setAccessibleName(QStringLiteral("Result"));
    txt_Out->setReadOnly(true);

    const QStringList kinds{QStringLiteral("Absolute Pressure"), QStringLiteral("Gauge Pressure")};
    cmb_PressureIn = new QComboBox(this);
    cmb_PressureIn->setObjectName(QStringLiteral("cmb_PressureIn"));
    cmb_PressureIn->setAccessibleName(QStringLiteral("Input pressure kind"));
    cmb_PressureIn->addItems(kinds);
    cmb_PressureIn->hide();
    cmb_PressureOut = new QComboBox(this);
    cmb_PressureOut->setObjectName(QStringLiteral("cmb_PressureOut"));
    cmb_PressureOut->setAccessibleName(QStringLiteral("Output pressure kind"));
    cmb_PressureOut->addItems(kinds);
    cmb_PressureOut->hide();

    list_In = MakeUnitList(this, {QStringLiteral("Unit")});
    list_In->setObjectName(QStringLiteral("list_In"));
    list_In->setAccessibleName(QStringLiteral("Convert from"));
    list_Out = MakeUnitList(this, {QStringLiteral("Unit"), QStringLiteral("Value")});
    list_Out->setObjectName(QStringLiteral("list_Out"));
    list_Out->setAccessibleName(QStringLiteral("Convert to"));

    lab_Fractions = new QLabel(QStringLiteral("Enter a decimal number or a fraction"), this);
    lab_Fractions->setObjectName(QStringLiteral("lab_Fractions"));
    lab_Fractions->setAccessibleName(QStringLiteral("Fraction hint"));
    lab_Fractions->setWordWrap(true);
    lab_Fractions->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lab_Fractions->hide();

    setTabOrder(txt_In, list_In);
    setTabOrder(list_In, cmb_PressureIn);
    setTabOrder(cmb_PressureIn, cmb_PressureOut);
    setTabOrder(cmb_PressureOut, list_Out);
    setTabOrder(list_Out, txt_Out);

    ApplyPaletteTweaks();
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
    in.pressureVisible = !cmb_PressureIn->isHidden();
    in.scrollBarWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list_In);
    in.allResults = Config && Config->AllResults;
    const TPanelLayout out = LayoutPanel(in);

    txt_In->setGeometry(ToQRect(out.input));
    txt_Out->setGeometry(ToQRect(out.output));
    ico_Arrow->move(out.arrow.left, out.arrow.top);
    list_In->setGeometry(ToQRect(out.listIn));
    list_Out->setGeometry(ToQRect(out.listOut));
    cmb_PressureIn->setGeometry(ToQRect(out.pressureIn));
    cmb_PressureOut->setGeometry(ToQRect(out.pressureOut));
    lab_Fractions->setGeometry(ToQRect(out.fractions));

    list_In->header()->resizeSection(0, std::max(0, out.listInUnitColumn));
    list_Out->header()->resizeSection(0, std::max(0, out.listOutUnitColumn));
    list_Out->setColumnHidden(1, out.listOutValueColumn <= 0);
    if (out.listOutValueColumn > 0) list_Out->header()->resizeSection(1, out.listOutValueColumn);
}

void TConversionPanel::SetUnits(const QStringList& names, int inSel, int outSel) {
    for (QTreeWidget* list : {list_In, list_Out}) {
        list->setUpdatesEnabled(false);
        list->clear();
        QList<QTreeWidgetItem*> items;
        items.reserve(names.size());
        for (const QString& name : names) items.append(new QTreeWidgetItem(QStringList{name}));
        list->addTopLevelItems(items);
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

void TConversionPanel::SetKind(bool fractions, bool pressure) {
    lab_Fractions->setVisible(fractions);
    list_In->setVisible(!fractions);
    cmb_PressureIn->setVisible(pressure);
    cmb_PressureOut->setVisible(pressure);
}

/*
 * Helpers for dialogs built around a report list: a flat tree with one selectable row at a time, a
 * column of command buttons beside it, and Close in place of OK and Cancel. MakeReportList builds
 * the list. AttachListCommands routes Enter and a left double-click to an activate callback and
 * Delete to a remove callback. LayOutListDialog and SetTabChain arrange the dialog and its focus
 * order. The selection helpers read the first selected row.
 */
#include "listdialog.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "catalog.h"
#include "frm_base.h"
#include "listtree.h"
#include "view.h"

namespace {

// The keys after which the filter makes sure the current row ends up selected.
bool IsNavigationKey(int key) {
    switch (key) {
    case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_Home: case Qt::Key_End: case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

// Parented to the list, so it is deleted with it; it watches both the list, which gets the keys,
// and its viewport, which gets the mouse events.
class TListCommands : public QObject {
public:
    TListCommands(QTreeWidget* list, std::function<void()> activate, std::function<void()> remove)
        : QObject(list), m_list(list), m_activate(std::move(activate)), m_remove(std::move(remove)) {
        list->installEventFilter(this);
        list->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            if (watched != m_list) break;
            const auto* key = static_cast<QKeyEvent*>(event);
            // Only unmodified keys are handled; the keypad modifier is masked out so the keypad's
            // Enter counts, while Shift+Delete, for example, passes on untouched.
            if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) break;
            // Enter would otherwise reach the dialog's default button and close it.
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                m_activate();
                return true;
            }
            if (key->key() == Qt::Key_Delete) {
                m_remove();
                return true;
            }
            if (IsNavigationKey(key->key()) && m_list->selectedItems().isEmpty()) {
                // The view gives the focus to the first row without selecting it; a key that
                // does not move away from that row (Home, Down in a list of one) then selects
                // nothing, and the row could only be picked with the mouse.
                static_cast<QObject*>(m_list)->event(event);
                if (m_list->selectedItems().isEmpty() && m_list->currentItem())
                    m_list->currentItem()->setSelected(true);
                return true;
            }
            break;
        }
        case QEvent::MouseButtonPress:
            // A click on empty space below the rows clears the selection; the click still goes on
            // to the view.
            if (watched == m_list->viewport() &&
                !m_list->itemAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
                m_list->clearSelection();
            break;
        case QEvent::MouseButtonDblClick:
            if (watched == m_list->viewport() && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                m_activate();
                return true;
            }
            break;
        default:
            break;
        }
        // Every event not consumed above goes on as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    QTreeWidget* m_list;
    std::function<void()> m_activate;
    std::function<void()> m_remove;
};

} // namespace

QTreeWidget* MakeReportList(QWidget* parent, const QStringList& columns, const QList<int>& widths) {
    auto* list = new TListTree(parent);
    list->setColumnCount(static_cast<int>(columns.size()));
    list->setHeaderLabels(columns);
    list->setRootIsDecorated(false);
    list->setItemsExpandable(false);
    list->setUniformRowHeights(true);
    list->setAllColumnsShowFocus(true);
    list->setSortingEnabled(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setSectionsClickable(false);
    list->header()->setSectionsMovable(false);
    // The last column takes the rest of the width: the headers and the selection bar reach
    // the list's right edge.
    list->header()->setStretchLastSection(true);
    // Extra widths beyond the columns are ignored, and columns without a width keep the default;
    // the last one stretches either way.
    for (int i = 0; i < widths.size() && i < columns.size(); ++i) list->header()->resizeSection(i, widths[i]);
    // The selected row stays as visible when the focus is on a button.
    QPalette pal = list->palette();
    // The inactive highlight copies the active one, so the selection bar keeps its colour when the
    // list loses focus.
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    list->setPalette(pal);
    return list;
}

void AttachListCommands(QTreeWidget* list, std::function<void()> activate, std::function<void()> remove) {
    new TListCommands(list, std::move(activate), std::move(remove));
}

QTreeWidgetItem* SelectedItem(const QTreeWidget* list) {
    const QList<QTreeWidgetItem*> items = list->selectedItems();
    // In single-selection mode the first item is the only one; with nothing selected the result is
    // null.
    return items.isEmpty() ? nullptr : items.front();
}

QString SelectedCaption(const QTreeWidget* list) {
    const QTreeWidgetItem* item = SelectedItem(list);
    return item ? item->text(0) : QString();
}

void PaintAsButtonFace(QWidget* w, bool buttonFace) {
    QPalette pal = w->palette();
    const QPalette app = QApplication::palette(w);
    // Every group is set from the application palette, so calling with false puts the normal Base
    // colour back.
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(g, QPalette::Base, app.color(g, buttonFace ? QPalette::Button : QPalette::Base));
    w->setPalette(pal);
}

void SetListEnabled(QTreeWidget* list, bool enabled) {
    list->setEnabled(enabled);
    // A disabled list is painted with the button-face colour and gets its base colour back when
    // enabled again.
    PaintAsButtonFace(list, !enabled);
}

QPushButton* MakeCommandButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    // The copy strips the mnemonic marker, so "&Up" is read out as "Up" while the caption keeps
    // its shortcut.
    b->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    b->setMinimumWidth(75);
    return b;
}

void ReportCatalogError(const ECatalogError& e) {
    // Without a main view the error is not shown anywhere.
    if (MainView) MainView->ShowError(e.what());
}

void LayOutListDialog(Tfrm_Base& dialog, QTreeWidget* list, const QList<QPushButton*>& commands) {
    auto* middle = new QHBoxLayout;
    // Stretch 1 gives the list all the extra width; the trailing stretch below keeps the buttons
    // packed at the top.
    middle->addWidget(list, 1);
    auto* column = new QVBoxLayout;
    for (QPushButton* b : commands) column->addWidget(b);
    column->addStretch(1);
    middle->addLayout(column);
    dialog.Body->addLayout(middle, 1);

    // OK is hidden and loses the default, and Cancel becomes the default button labelled Close, so
    // Enter outside the list closes the dialog.
    dialog.cmd_OK->hide();
    dialog.cmd_OK->setDefault(false);
    dialog.cmd_Cancel->setText(QCoreApplication::translate("ListDialog", "Close"));
    dialog.cmd_Cancel->setAccessibleName(QCoreApplication::translate("ListDialog", "Close"));
    dialog.cmd_Cancel->setDefault(true);
}

void SetTabChain(Tfrm_Base& dialog, const QList<QWidget*>& controls) {
    QList<QWidget*> chain = controls;
    chain << dialog.cmd_Help << dialog.cmd_OK << dialog.cmd_Cancel;
    // Each control is linked to the next: [list, Up] gives list, Up, Help, OK, Cancel.
    for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

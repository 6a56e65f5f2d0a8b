#pragma once
// What the customization dialogs share: report lists with a header of fixed columns, whole
// rows selected one at a time and the keys and clicks such a list of things answers to; their
// command buttons; the report of a refused catalogue change.
#include <QStringList>

#include <functional>

class ECatalogError;
class QPushButton;
class QTreeWidget;
class QWidget;
class Tfrm_Base;

// A read-only report list with the given column captions and widths (96 dpi pixels).
QTreeWidget* MakeReportList(QWidget* parent, const QStringList& columns, const QList<int>& widths);

// Del runs remove; Enter and a double click run activate, also over an empty part of the
// list. A click on an empty part clears the selection, so that activate sees no row.
void AttachListCommands(QTreeWidget* list, std::function<void()> activate, std::function<void()> remove);

class QTreeWidgetItem;

// The selected row, null when none is selected.
QTreeWidgetItem* SelectedItem(const QTreeWidget* list);
// The caption of the selected row, empty when none is selected.
QString SelectedCaption(const QTreeWidget* list);

// Paints the background of an edit or list in the button-face colour, or back in the window colour.
void PaintAsButtonFace(QWidget* w, bool buttonFace);

// Enables a list, or disables it and paints it in the button-face colour.
void SetListEnabled(QTreeWidget* list, bool enabled);

// A command button named name, its accessible name the caption without "&".
QPushButton* MakeCommandButton(QWidget* parent, const char* name, const QString& caption);

// Shows a change the catalogue refused through the program's error display.
void ReportCatalogError(const ECatalogError& e);

// Puts list into the dialog's panel with a column of command buttons beside it, and leaves
// the dialog one button at the bottom: "Close", the default.
void LayOutListDialog(Tfrm_Base& dialog, QTreeWidget* list, const QList<QPushButton*>& commands);

// Tab goes through controls in order, then through the dialog's Help, OK and Cancel.
void SetTabChain(Tfrm_Base& dialog, const QList<QWidget*>& controls);

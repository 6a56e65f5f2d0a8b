#pragma once
// Tfrm_HiddenUnits ("Hidden Units"): the units hidden from the main window's lists, grouped
// by category, and the way to show them again. The dialog edits a copy: the caller fills it,
// and on OK shows again the units of Restored().
#include <QList>
#include <QPair>
#include <QStringList>

#include "frm_base.h"

class QLabel;
class QPushButton;
class QTreeWidget;

class Tfrm_HiddenUnits : public Tfrm_Base {
    Q_OBJECT
public:
    explicit Tfrm_HiddenUnits(QWidget* owner = nullptr);

    QLabel* lab_Hidden;
    QTreeWidget* list_Hidden;
    QPushButton* cmd_Restore;
    QPushButton* cmd_RestoreAll;

    // A category or a unit: the catalogue's name and the name shown for it.
    struct TEntry {
        QString name;
        QString caption;
    };
    // Adds a category with its hidden units, in the order given.
    void AddCategory(const TEntry& category, const QList<TEntry>& units);
    // The units chosen to be shown again, by their catalogue names: (category, unit).
    QList<QPair<QString, QString>> Restored() const { return m_restored; }
    // Enables the buttons for what is selected and left.
    void UpdateStatus();

private:
    void cmd_RestoreClick();
    void cmd_RestoreAllClick();
    void Restore(const QList<class QTreeWidgetItem*>& units);

    QList<QPair<QString, QString>> m_restored;
};

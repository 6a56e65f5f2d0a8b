// The main window's commands for Locate Unit and Locate Category.
#include <QPointer>
#include <QTreeWidget>

#include <memory>

#include "catalog.h"
#include "config.h"
#include "frm_locate.h"
#include "frm_main.h"
#include "modal.h"

void Tfrm_Main::ConnectLocateCommands() {
    const TMainActions& a = m_actions;
    connect(a.act_Action_LocateUnit, &QAction::triggered, this, &Tfrm_Main::act_Action_LocateUnitExecute);
    connect(a.act_Action_LocateCategory, &QAction::triggered, this, &Tfrm_Main::act_Action_LocateCategoryExecute);
}

void Tfrm_Main::act_Action_LocateUnitExecute() { RunLocate(true); }

void Tfrm_Main::act_Action_LocateCategoryExecute() { RunLocate(false); }

void Tfrm_Main::RunLocate(bool units) {
    if (!Config || !Categories) return;
    // The window may be torn down while the dialog runs (the session ends); the dialog goes
    // with it, and then nothing is left to apply.
    const QPointer<Tfrm_Locate> guard = new Tfrm_Locate(this);
    guard->SetFindStyle(Config->FindStyle);
    guard->SetMode(units ? TLocateMode::lmUnit : TLocateMode::lmCategory);
    guard->PopulateList();
    const int result = ExecModal(*guard);
    if (!guard) return;
    const std::unique_ptr<Tfrm_Locate> dialog(guard.data());
    if (result != QDialog::Accepted || !Config || !Categories) return;

    Config->FindStyle = dialog->FindStyle();
    const QList<QTreeWidgetItem*> selected = dialog->list_Results->selectedItems();
    if (selected.isEmpty()) return;
    const std::string name = Tfrm_Locate::RowName(selected.first(), 0).toStdString();
    if (!units) {
        ChangeGroupsByName(name);
        MainChange();
        return;
    }
    const std::string category = Tfrm_Locate::RowName(selected.first(), 1).toStdString();
    // The position is taken before the switch; the input list shows the units in that order.
    const int32_t c = Categories->GetCatPos(category);
    const int32_t u = c > 0 ? Categories->Category(c).GetUnitPos(name) : -1;
    ChangeGroupsByName(category);
    if (u > 0 && Categories->activecat == c) {
        // A hidden unit is shown again, and so it is kept: the user is told, since the lists
        // change for good.
        const bool hidden = Categories->Category(c).Unit(u).hidden;
        SelectUnits(u, -1);
        if (hidden)
            ShowMessage(tr("The unit \"%1\" was hidden; it is shown again. \"Hide Unit\" in its "
                           "context menu hides it once more.")
                            .arg(QString::fromStdString(name)),
                        QMessageBox::Information);
    } else {
        MainChange();
    }
}

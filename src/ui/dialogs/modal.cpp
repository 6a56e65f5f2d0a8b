/*
 * Runs modal dialogs and message boxes through ModalHooks: a set hook answers in place of the
 * user, otherwise the real QDialog or QMessageBox waits for input.
 */
#include "modal.h"

#include <QDialog>

namespace {

QMessageBox::StandardButton ShowBox(QWidget* owner, const QString& text, QMessageBox::Icon icon,
                                    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton preset) {
    // The hook is not told the buttons or preset; for AskYesNo any answer other than Yes counts as
    // No.
    if (ModalHooks::Message) return ModalHooks::Message(text, icon);
    QMessageBox box(icon, QStringLiteral("Quantara"), text, buttons, owner);
    box.setDefaultButton(preset);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

int ExecModal(QDialog& dialog) { return ModalHooks::Exec ? ModalHooks::Exec(dialog) : dialog.exec(); }

void ShowInformation(QWidget* owner, const QString& text) {
    ShowBox(owner, text, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok);
}

bool AskYesNo(QWidget* owner, const QString& text) {
    return ShowBox(owner, text, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

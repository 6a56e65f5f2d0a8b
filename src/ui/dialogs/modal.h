#pragma once
// Modal dialogs and the message boxes of the dialogs. Each goes through a hook that a test
// can set, so that nothing waits for a user who is not there.
#include <QMessageBox>

#include <functional>

class QDialog;
class QWidget;

namespace ModalHooks {
// Replaces QDialog::exec: gets the dialog, returns its result.
inline std::function<int(QDialog& dialog)> Exec;
// Replaces the message box: gets its text and icon, returns the button chosen.
inline std::function<QMessageBox::StandardButton(const QString& text, QMessageBox::Icon icon)> Message;
} // namespace ModalHooks

// Shows dialog modally and returns its result.
int ExecModal(QDialog& dialog);

// A message with the information icon and an OK button, captioned "Quantara".
void ShowInformation(QWidget* owner, const QString& text);

// A question with Yes and No, No preselected, captioned "Quantara"; true for Yes.
bool AskYesNo(QWidget* owner, const QString& text);

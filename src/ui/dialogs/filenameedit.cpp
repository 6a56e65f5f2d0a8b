/*
 * A line edit with a "..." button beside it. The button runs BrowseClick, which asks for a file
 * through Chooser when it is set, or otherwise through a file-open dialog for existing files. A
 * file that was chosen and exists is written back into the edit with the platform's separators.
 * Callers read and set the name through FileName and SetFileName.
 */
#include "filenameedit.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

TFileNameEdit::TFileNameEdit(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    Edit = new QLineEdit(this);
    Edit->setObjectName(QStringLiteral("Edit"));
    Browse = new QToolButton(this);
    Browse->setObjectName(tr("Browse"));
    Browse->setText(QStringLiteral("..."));
    Browse->setAccessibleName(tr("Browse"));
    Browse->setToolTip(tr("Browse"));
    row->addWidget(Edit, 1);
    row->addWidget(Browse);
    // Focus given to the widget, such as from a buddy label or the tab chain, goes to the line
    // edit.
    setFocusProxy(Edit);
    connect(Browse, &QToolButton::clicked, this, &TFileNameEdit::BrowseClick);
}

QString TFileNameEdit::FileName() const { return Edit->text(); }

void TFileNameEdit::SetFileName(const QString& name) { Edit->setText(name); }

void TFileNameEdit::BrowseClick() {
    QString chosen;
    if (Chooser) {
        chosen = Chooser(FileName());
    } else {
        QFileDialog dialog(window(), DialogTitle);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setNameFilter(Filter);
        dialog.setDefaultSuffix(DefaultSuffix);
        const QFileInfo current(FileName());
        // With a name already entered, the dialog opens in that file's folder with the file
        // selected; QFileInfo resolves a relative name against the working directory.
        if (!FileName().isEmpty()) {
            dialog.setDirectory(current.absolutePath());
            dialog.selectFile(current.fileName());
        }
        // Cancel or an empty selection leaves chosen empty, so the name is kept.
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().first();
    }
    // Only a file that exists is taken.
    if (!chosen.isEmpty() && QFileInfo(chosen).isFile()) SetFileName(QDir::toNativeSeparators(chosen));
}

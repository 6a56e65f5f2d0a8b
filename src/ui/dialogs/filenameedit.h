#pragma once
// A file-name field with a browse button beside it that opens a file-open dialog.
#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

class TFileNameEdit : public QWidget {
    Q_OBJECT
public:
    explicit TFileNameEdit(QWidget* parent = nullptr);

    QLineEdit* Edit = nullptr;
    QToolButton* Browse = nullptr;

    QString FileName() const;
    void SetFileName(const QString& name);

    // The file-open dialog's caption and name filters ("All Files (*)").
    QString DialogTitle;
    QString Filter;
    QString DefaultSuffix;

    // Asks for an existing file, starting at the current name; an empty result keeps the
    // name. The file-open dialog unless replaced (tests).
    std::function<QString(const QString& current)> Chooser;

private:
    void BrowseClick();
};

#pragma once
// Tfrm_Help: the help window. The contents on the left, the page on the right, with back,
// forward, contents and a text search in the page. There is only one; it moves to whichever
// window asks for help, so that it stays usable over a modal dialog.
#include <QUrl>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class Tfrm_Help : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_Help(QWidget* owner = nullptr);

    // Shows the page (a qrc: address, maybe with a fragment), brings the window to the front.
    void ShowPage(const QUrl& url);
    // Makes owner's window the parent, keeping the page, the history, place and size.
    void SetOwner(QWidget* owner);
    // Selects the next (or previous) place where the text of txt_Find occurs, wrapping at the
    // end of the page; false when there is none.
    bool FindInPage(bool backward);

    QTreeWidget* list_Contents = nullptr;
    QTextBrowser* txt_Page = nullptr;
    QToolButton* cmd_Back = nullptr;
    QToolButton* cmd_Forward = nullptr;
    QToolButton* cmd_Home = nullptr;
    QLabel* lab_Find = nullptr;
    QLineEdit* txt_Find = nullptr;
    QToolButton* cmd_FindPrevious = nullptr;
    QToolButton* cmd_FindNext = nullptr;
    QLabel* lab_FindStatus = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillContents();
    void txt_PageSourceChanged(const QUrl& url);
    void list_ContentsItemActivated(QTreeWidgetItem* item);
    void txt_FindEdited();
    void ShowFindResult(bool found);
};

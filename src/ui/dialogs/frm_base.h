#pragma once
// Tfrm_Base: the common base of the dialogs. A framed panel (bev_1) that grows with the
// dialog, OK and Cancel at the bottom right, a Help button at the bottom left that is hidden
// until a dialog shows it; fixed size, centred on its owner, Tahoma 8 point.
#include <QDialog>

class QFrame;
class QPushButton;
class QVBoxLayout;

class Tfrm_Base : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_Base(QWidget* owner = nullptr);

    // The panel the derived dialog fills; its layout holds the dialog's controls.
    QFrame* bev_1 = nullptr;
    QVBoxLayout* Body = nullptr;
    QPushButton* cmd_OK = nullptr;
    QPushButton* cmd_Cancel = nullptr;
    QPushButton* cmd_Help = nullptr;

    // Whether a click on OK closes the dialog with the OK result by itself; a dialog that
    // validates first turns it off and calls accept() from its own handler.
    void SetOkClosesDialog(bool closes);
    // The help context of cmd_Help and of F1; 0 = none (the button stays hidden).
    void SetHelpContext(int context);
    int HelpContext() const { return m_helpContext; }

    // Sets the dialog's design size at 96 dpi: its first size, and, scaled to the font,
    // its smallest one.
    void SetDesignSize(int width, int height);

signals:
    // cmd_OK was clicked while the dialog does not close on OK by itself.
    void OkClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    virtual void cmd_HelpClick();

private:
    void FocusFirstControl();

    bool m_okCloses = true;
    int m_helpContext = 0;
    bool m_centred = false;
};

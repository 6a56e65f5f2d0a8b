#pragma once
// Tfrm_CheckForUpdate: tells the user which version they run, when it was built and which
// version the maker's web site offers, and offers the download page.
#include <QIcon>
#include <QWidget>

#include "frm_base.h"

class QLabel;

// A picture drawn from its icon at the screen's own resolution whenever it is painted.
class TPictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit TPictureBox(QWidget* parent = nullptr);
    void SetIcon(const QIcon& icon);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QIcon m_icon;
};

class Tfrm_CheckForUpdate : public Tfrm_Base {
    Q_OBJECT
  public:
    explicit Tfrm_CheckForUpdate(QWidget* owner = nullptr);

    TPictureBox* img_Icon = nullptr;
    QLabel* lab_1 = nullptr;
    QLabel* lab_2 = nullptr;
    QLabel* lab_3 = nullptr;

    // True while the stop icon shows: a pre-release build more than a week old.
    bool ShowsStopIcon() const { return m_stop; }
    // While the web site is asked: "Checking…" shows and the buttons wait.
    void SetChecking(bool checking);
    bool Checking() const { return m_checking; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void FormCreate();
    void lab_3Click();
    void ApplyLinkColour();

    bool m_stop = false;
    bool m_checking = false;
};

// Whether the start-up reminder is due: a pre-release build more than 7 days old.
bool IsUpdateReminderDue();

// The update check command: fills the dialog (asking the web site for the latest version
// unless this is a pre-release build, "Checking…" meanwhile), shows it until the user closes
// it, with the other windows out of reach, and opens the download page when the user chooses
// Download. A window asked to close meanwhile closes afterwards.
void RunUpdateCheck(QWidget* owner);

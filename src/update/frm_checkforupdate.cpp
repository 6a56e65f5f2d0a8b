#include "frm_checkforupdate.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "productinfo.h"
#include "svgicon.h"
#include "versionquery.h"

// Resources of a static library must be registered by hand; outside any namespace, as the
// macro requires.
static void InitUpdateResources() {
    Q_INIT_RESOURCE(update);
}

namespace {

constexpr int IconSize = 32;

// Restores the cursor on every way out, also when an error passes through.
class TBusyCursor {
  public:
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { Release(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
    void Release() {
        if (m_active)
            QApplication::restoreOverrideCursor();
        m_active = false;
    }

  private:
    bool m_active = true;
};

QLabel* NewLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    // Every text here is shown as it is: a reply from the web site must not be able to
    // format or disguise the dialog.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void OpenAddress(const QUrl& address) {
    if (UpdateCheckOverride().openUrl)
        UpdateCheckOverride().openUrl(address);
    else
        QDesktopServices::openUrl(address);
}

} // namespace

TPictureBox::TPictureBox(QWidget* parent) : QWidget(parent) {
    setFixedSize(IconSize, IconSize);
}

void TPictureBox::SetIcon(const QIcon& icon) {
    m_icon = icon;
    update();
}

void TPictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    m_icon.paint(&painter, rect());
}

Tfrm_CheckForUpdate::Tfrm_CheckForUpdate(QWidget* owner) : Tfrm_Base(owner) {
    InitUpdateResources();
    setObjectName(QStringLiteral("frm_CheckForUpdate"));
    setWindowTitle(tr("Check For Update"));

    img_Icon = new TPictureBox(bev_1);
    img_Icon->setObjectName(QStringLiteral("img_Icon"));
    lab_1 = NewLabel(bev_1, "lab_1");
    lab_1->setWordWrap(true);
    QFont bold = lab_1->font();
    bold.setBold(true);
    lab_1->setFont(bold);
    lab_2 = NewLabel(bev_1, "lab_2");
    lab_2->setWordWrap(true);
    lab_3 = NewLabel(bev_1, "lab_3");
    lab_3->setCursor(Qt::PointingHandCursor);
    QFont underlined = lab_3->font();
    underlined.setUnderline(true);
    lab_3->setFont(underlined);
    lab_3->setAccessibleDescription(tr("Opens the download page"));
    lab_3->installEventFilter(this);
    ApplyLinkColour();

    auto* grid = new QGridLayout;
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(8);
    grid->addWidget(img_Icon, 0, 0, Qt::AlignTop);
    grid->addWidget(lab_1, 0, 1);
    grid->addWidget(lab_2, 1, 0, 1, 2);
    grid->addWidget(lab_3, 2, 0, 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);
    Body->addLayout(grid);

    cmd_OK->setText(tr("&Download"));
    cmd_OK->setAccessibleName(tr("Download"));
    cmd_Cancel->setText(tr("&Close"));
    cmd_Cancel->setAccessibleName(tr("Close"));
    SetDesignSize(362, 186);
    FormCreate();
}

void Tfrm_CheckForUpdate::FormCreate() {
    m_stop = IsUpdateReminderDue();
    img_Icon->SetIcon(
        LoadSvgIcon(m_stop ? QStringLiteral("update-stop") : QStringLiteral("update-info"), false));
    img_Icon->setAccessibleName(m_stop ? tr("Stop") : tr("Information"));
}

bool Tfrm_CheckForUpdate::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lab_3 && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && lab_3->rect().contains(mouse->position().toPoint())) {
            lab_3Click();
            return true;
        }
    }
    return Tfrm_Base::eventFilter(watched, event);
}

void Tfrm_CheckForUpdate::lab_3Click() {
    accept();
}

// The palette's link colour reads on a dark palette as well as on a light one.
void Tfrm_CheckForUpdate::ApplyLinkColour() {
    QPalette pal = lab_3->palette();
    pal.setColor(QPalette::WindowText, palette().color(QPalette::Link));
    lab_3->setPalette(pal);
}

void Tfrm_CheckForUpdate::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        ApplyLinkColour();
    Tfrm_Base::changeEvent(event);
}

bool IsUpdateReminderDue() {
    return IsPreRelease() && GetDaysSinceBuild() > 7;
}

void Tfrm_CheckForUpdate::SetChecking(bool checking) {
    m_checking = checking;
    // While the question is out the buttons wait with the user: nothing could answer them.
    cmd_OK->setEnabled(!checking);
    cmd_Cancel->setEnabled(!checking);
}

namespace {

QString VersionMessage(const QString& latest) {
    return Tfrm_CheckForUpdate::tr("You are using version: %1\nLatest version available: %2")
        .arg(GetVersionText(), latest == UnknownVersion ? Tfrm_CheckForUpdate::tr("<unknown>") : latest);
}

// Shows the dialog until the user closes it; the hold keeps the other windows out of reach
// meanwhile, as modality would, but lets their close requests be kept. Returns the result.
int ShowUntilClosed(const QPointer<Tfrm_CheckForUpdate>& dialog) {
    QEventLoop loop;
    QObject::connect(dialog.data(), &QDialog::finished, &loop, &QEventLoop::quit);
    QObject::connect(dialog.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
    dialog->setResult(QDialog::Rejected);
    dialog->show();
    dialog->activateWindow();
    if (dialog->isVisible()) loop.exec();
    return dialog ? dialog->result() : int(QDialog::Rejected);
}

} // namespace

void RunUpdateCheck(QWidget* owner) {
    const bool preRelease = IsPreRelease();
    const QUrl download = MakerAddress(preRelease ? QStringLiteral("/downloads_beta.asp")
                                                  : QStringLiteral("/quantara/download.asp"));

    // On the heap: should the owner go while the dialog is open, it takes the dialog along.
    const QPointer<Tfrm_CheckForUpdate> dialog = new Tfrm_CheckForUpdate(owner);
    dialog->lab_1->setText(Tfrm_CheckForUpdate::tr("This version of %1 was released on %2.")
                               .arg(QStringLiteral("Quantara"), GetBuildDateText()));
    dialog->lab_3->setText(GetMakerWebSite());

    QList<QPointer<QWidget>> closeLater;
    {
        // A request to close a window (the main window's close box, Alt+F4) while the check
        // runs is honoured once the dialog has closed, not lost.
        TInputHold hold;
        bool closeDialog = false;
        if (preRelease) {
            dialog->lab_2->setText(Tfrm_CheckForUpdate::tr("This is a beta version. It is recommended that you check "
                                                           "often for a newer version from the %1 web site:")
                                       .arg(GetMakerName()));
        } else {
            dialog->lab_2->setText(VersionMessage(Tfrm_CheckForUpdate::tr("Checking…")));
            dialog->SetChecking(true);
            TBusyCursor busy;
            dialog->show();
            const QString latest = FetchLatestVersion();
            if (!dialog) return;
            dialog->lab_2->setText(VersionMessage(latest));
            dialog->SetChecking(false);
            closeDialog = hold.CloseAsked(dialog);
        }
        hold.SetOpen(dialog);
        const int result = closeDialog ? int(QDialog::Rejected) : ShowUntilClosed(dialog);
        if (!dialog) return;
        for (QWidget* window : hold.CloseRequests())
            if (window != dialog) closeLater.append(window);
        if (result == QDialog::Accepted) OpenAddress(download);
    }
    delete dialog;
    for (const QPointer<QWidget>& window : closeLater)
        if (window) window->close();
}

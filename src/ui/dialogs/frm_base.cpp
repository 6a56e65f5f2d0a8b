#include "frm_base.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "help.h"

Tfrm_Base::Tfrm_Base(QWidget* owner) : QDialog(owner) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Tahoma"), 8));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->setSpacing(7);

    bev_1 = new QFrame(this);
    bev_1->setObjectName(QStringLiteral("bev_1"));
    bev_1->setFrameShape(QFrame::StyledPanel);
    bev_1->setFrameShadow(QFrame::Sunken);
    Body = new QVBoxLayout(bev_1);
    outer->addWidget(bev_1, 1);

    auto* buttons = new QHBoxLayout;
    cmd_Help = new QPushButton(tr("&Help"), this);
    cmd_Help->setObjectName(QStringLiteral("cmd_Help"));
    cmd_Help->setAccessibleName(tr("Help"));
    cmd_Help->setAutoDefault(false);
    cmd_Help->hide();
    cmd_OK = new QPushButton(tr("OK"), this);
    cmd_OK->setObjectName(QStringLiteral("cmd_OK"));
    cmd_OK->setAccessibleName(tr("OK"));
    cmd_OK->setDefault(true);
    cmd_Cancel = new QPushButton(tr("Cancel"), this);
    cmd_Cancel->setObjectName(QStringLiteral("cmd_Cancel"));
    cmd_Cancel->setAccessibleName(tr("Cancel"));
    cmd_Cancel->setAutoDefault(false);
    for (QPushButton* b : {cmd_Help, cmd_OK, cmd_Cancel}) b->setMinimumWidth(75);
    buttons->addWidget(cmd_Help);
    buttons->addStretch(1);
    buttons->addWidget(cmd_OK);
    buttons->addWidget(cmd_Cancel);
    outer->addLayout(buttons);

    connect(cmd_OK, &QPushButton::clicked, this, [this] {
        if (m_okCloses)
            accept();
        else
            emit OkClicked();
    });
    connect(cmd_Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmd_Help, &QPushButton::clicked, this, [this] { cmd_HelpClick(); });
    SetDesignSize(298, 186);
}

void Tfrm_Base::SetOkClosesDialog(bool closes) { m_okCloses = closes; }

void Tfrm_Base::SetHelpContext(int context) {
    m_helpContext = context;
    cmd_Help->setVisible(context != 0);
}

void Tfrm_Base::SetDesignSize(int width, int height) {
    // The design sizes are for an 11-pixel font at 96 dpi; scale them to the font in use.
    const qreal scale = qMax<qreal>(1.0, fontMetrics().height() / 13.0);
    const QSize size(qRound(width * scale), qRound(height * scale));
    setMinimumSize(size.boundedTo(QSize(width, height)).expandedTo(QSize(0, 0)));
    resize(size.expandedTo(minimumSizeHint()));
}

void Tfrm_Base::cmd_HelpClick() {
    if (m_helpContext != 0) ShowHelpTopic(this, m_helpContext);
}

void Tfrm_Base::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        if (m_helpContext != 0 && cmd_Help->isVisible()) cmd_HelpClick();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Tfrm_Base::FocusFirstControl() {
    // The buttons are made before the derived dialog's controls and so lead the focus chain:
    // left alone, the dialog would open on OK, where Ctrl+Tab cannot turn a page control's
    // pages. It opens on its first control instead, as the keyboard order runs.
    if (focusWidget()) return;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (w == cmd_Help || w == cmd_OK || w == cmd_Cancel) continue;
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(this) && w->isEnabled()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Tfrm_Base::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (m_centred) return;
    m_centred = true;
    // Never narrower than its controls with their texts: a translation may run longer than
    // the English the design sizes were made for.
    resize(size().expandedTo(minimumSizeHint()));
    FocusFirstControl();
    // Centred on the owner's window, kept on its screen.
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr) {
        QRect r = frameGeometry();
        r.moveCenter(owner->frameGeometry().center());
        if (const QScreen* s = owner->screen()) {
            const QRect avail = s->availableGeometry();
            r.moveLeft(qBound(avail.left(), r.left(), qMax(avail.left(), avail.right() - r.width())));
            r.moveTop(qBound(avail.top(), r.top(), qMax(avail.top(), avail.bottom() - r.height())));
        }
        move(r.topLeft());
    }
}

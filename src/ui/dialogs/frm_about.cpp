/*
 * Builds the About box and the two label kinds it uses. The constructor lays out the widgets with
 * empty texts, and Fill then sets their colours and texts. Link labels take left clicks and emit
 * clicked(), which the box turns into OpenUrl calls. A full left click on the box itself, tracked
 * in m_pressed, accepts it.
 */
#include "frm_about.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>

#include "desktop.h"
#include "productinfo.h"

// Resources of a static library must be registered by hand; outside any namespace, as the
// macro requires.
static void InitAboutResources() { Q_INIT_RESOURCE(about); }

namespace {

// Minimum width of each label in the right-hand column, so the column keeps its width whatever the
// texts are.
constexpr int ColumnWidth = 217;

// Draws the SVG into size times ratio device pixels and marks the pixmap with that ratio, so it
// lays out at size but stays sharp: at ratio 2 the 225×175 logo is 450×350 pixels. The transparent
// fill lets the black window show around the drawing.
QPixmap RenderLogo(const QString& resource, const QSize& size, qreal ratio) {
    QSvgRenderer svg(resource);
    QPixmap pixmap(size * ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    svg.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QLabel* ValueLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    label->setFixedHeight(17);
    label->setMinimumWidth(ColumnWidth);
    return label;
}

// The accessible name is translated in the Tfrm_About context, the same one the dialog's tr()
// calls use.
QFrame* Line(QWidget* parent, const char* name) {
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(2);
    line->setAccessibleName(QCoreApplication::translate("Tfrm_About", "Separator"));
    return line;
}

}  // namespace

TLinkLabel::TLinkLabel(QWidget* parent) : QLabel(parent) { setCursor(Qt::PointingHandCursor); }

// Accepting the left press keeps it from reaching the dialog, which would otherwise arm its
// close-on-click.
void TLinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QLabel::mousePressEvent(event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    // The release is accepted even outside the label, so dragging off a link cancels the click
    // without closing the dialog. clicked() is emitted only for a release inside the label.
    if (rect().contains(event->position().toPoint())) emit clicked();
}

void TShadowLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    // Shrinks the text area by ShadowSize on the right and bottom so the shadow, drawn ShadowSize
    // lower and further right, stays inside the contents. With ShadowSize 2 and 217×36 contents,
    // text and shadow are each 215×34, the shadow moved by 2,2.
    const QRect area = contentsRect().adjusted(0, 0, -ShadowSize, -ShadowSize);
    painter.setPen(ShadowColor);
    painter.drawText(area.translated(ShadowSize, ShadowSize), static_cast<int>(alignment()), text());
    // The shadow is drawn first so the text, in the palette's window-text colour, lies on top of
    // it.
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, static_cast<int>(alignment()), text());
}

Tfrm_About::Tfrm_About(QWidget* owner) : QDialog(owner) {
    // Registers the resources before the logo's SVG is read from them.
    InitAboutResources();
    setObjectName(QStringLiteral("frm_About"));
    setWindowTitle(tr("About"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(QFont(QStringLiteral("Tahoma"), 8));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    img_Logo = new TLinkLabel(this);
    img_Logo->setObjectName(QStringLiteral("img_Logo"));
    img_Logo->setAlignment(Qt::AlignCenter);
    img_Logo->setFixedSize(225, 175);
    m_logo = GetColourDepth() < 9 ? QStringLiteral(":/about/logo-256.svg") : QStringLiteral(":/about/logo-16m.svg");
    img_Logo->setPixmap(RenderLogo(m_logo, img_Logo->size(), devicePixelRatio()));

    lab_Title = new TShadowLabel(this);
    lab_Title->setObjectName(QStringLiteral("lab_Title"));
    lab_Title->setAlignment(Qt::AlignCenter);
    QFont title(QStringLiteral("Times New Roman"));
    title.setStyleHint(QFont::Serif);
    title.setPixelSize(29);
    title.setBold(true);
    title.setItalic(true);
    lab_Title->setFont(title);
    lab_Title->setFixedHeight(36);
    lab_Title->setMinimumWidth(ColumnWidth);

    lab_Version = ValueLabel(this, "lab_Version");
    lab_Copyright = ValueLabel(this, "lab_Copyright");
    bev_1 = Line(this, "bev_1");
    lab_Email = new TLinkLabel(this);
    lab_Email->setObjectName(QStringLiteral("lab_Email"));
    lab_Web = new TLinkLabel(this);
    lab_Web->setObjectName(QStringLiteral("lab_Web"));
    for (QLabel* link : {static_cast<QLabel*>(lab_Email), static_cast<QLabel*>(lab_Web)}) {
        link->setAlignment(Qt::AlignCenter);
        link->setFixedHeight(17);
        link->setMinimumWidth(ColumnWidth);
        QFont bold = link->font();
        bold.setBold(true);
        link->setFont(bold);
    }
    bev_2 = Line(this, "bev_2");

    // What a screen reader says: each label reads its own text; these describe what it does.
    img_Logo->setAccessibleName(tr("%1 logo").arg(GetMakerName()));
    lab_Email->setAccessibleDescription(tr("Writes an e-mail to the maker"));
    lab_Web->setAccessibleDescription(tr("Opens the maker's web site"));
    lab_Version->setAccessibleDescription(tr("Version and build date"));
    lab_Copyright->setAccessibleDescription(tr("Notice"));

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 3, 0, 0);
    column->setSpacing(0);
    column->addWidget(lab_Title);
    column->addSpacing(4);
    column->addWidget(lab_Version);
    column->addWidget(lab_Copyright);
    column->addSpacing(9);
    column->addWidget(bev_1);
    column->addSpacing(8);
    column->addWidget(lab_Email);
    column->addSpacing(3);
    column->addWidget(lab_Web);
    column->addSpacing(5);
    column->addWidget(bev_2);
    // The stretch takes any extra height, for example when the logo is taller, and keeps the
    // labels at the top.
    column->addStretch(1);

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(9, 9, 8, 9);
    outer->setSpacing(14);
    outer->addWidget(img_Logo, 0, Qt::AlignTop);
    outer->addLayout(column, 1);
    // SetFixedSize holds the dialog at its layout's size hint, so it cannot be resized.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(img_Logo, &TLinkLabel::clicked, this, &Tfrm_About::img_LogoClick);
    connect(lab_Title, &TLinkLabel::clicked, this, &Tfrm_About::lab_TitleClick);
    connect(lab_Email, &TLinkLabel::clicked, this, &Tfrm_About::lab_EmailClick);
    connect(lab_Web, &TLinkLabel::clicked, this, &Tfrm_About::lab_WebClick);
}

// Each child inherits the dialog's white text until it is given its own palette, so the title's
// red and the links' aqua are set after the white.
void Tfrm_About::Fill() {
    QPalette white = palette();
    white.setColor(QPalette::WindowText, Qt::white);
    setPalette(white);
    QPalette red = lab_Title->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lab_Title->setPalette(red);
    for (QLabel* link : {static_cast<QLabel*>(lab_Email), static_cast<QLabel*>(lab_Web)}) {
        QPalette aqua = link->palette();
        aqua.setColor(QPalette::WindowText, QColor(0, 255, 255));
        link->setPalette(aqua);
    }

    lab_Version->setText(tr("Version %1 - %2").arg(GetVersionText(), GetBuildDateText()));
    lab_Copyright->setText(GetNoticeText());
    lab_Email->setText(GetMakerEmail());
    lab_Web->setText(GetMakerWebSite());
    lab_Title->setText(QStringLiteral("Quantara"));
    img_Logo->setToolTip(tr("Visit the %1 web site.").arg(GetMakerName()));
    lab_Title->setToolTip(tr("Visit the Quantara web page."));
    // These copy the tooltips, so they must come after them.
    img_Logo->setAccessibleDescription(img_Logo->toolTip());
    lab_Title->setAccessibleDescription(lab_Title->toolTip());
}

void Tfrm_About::mousePressEvent(QMouseEvent* event) {
    // Only a left press arms closing; presses on link labels never get here, because those labels
    // accept them.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void Tfrm_About::mouseReleaseEvent(QMouseEvent* event) {
    // A click on the box, or on a label that is not a link, closes it.
    if (event->button() == Qt::LeftButton && m_pressed && rect().contains(event->position().toPoint())) accept();
    // Cleared on every release, so a later release without a fresh press on the box does not close
    // it.
    m_pressed = false;
    event->accept();
}

void Tfrm_About::keyPressEvent(QKeyEvent* event) {
    // Esc closes with OK, as a click does; no other key does anything.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) accept();
    // Every key is accepted and QDialog::keyPressEvent is never called, so QDialog's own Esc
    // handling, which would reject, does not run.
    event->accept();
}

void Tfrm_About::img_LogoClick() { OpenUrl(QUrl(GetMakerWebSite())); }
// The title opens the product's page below the maker's site.
void Tfrm_About::lab_TitleClick() { OpenUrl(QUrl(GetMakerWebSite() + QStringLiteral("/quantara"))); }
// The mailto: prefix makes the desktop hand the address to its e-mail program.
void Tfrm_About::lab_EmailClick() { OpenUrl(QUrl(QStringLiteral("mailto:") + GetMakerEmail())); }
void Tfrm_About::lab_WebClick() { OpenUrl(QUrl(GetMakerWebSite())); }

#include "categorybutton.h"

#include <QCursor>
#include <QMenu>
#include <QTimer>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {
// Room around the caption and for the drop-down arrow, in pixels: 20 in all, the room that
// FixCatSelectWidth adds to the longest name, so the button keeps its width for every name.
constexpr int LeftMargin = 5;
constexpr int ArrowGap = 3;
constexpr int ArrowSize = 8;
constexpr int RightMargin = 4;
} // namespace

TCategoryButton::TCategoryButton(QWidget* parent) : QToolButton(parent), m_menu(new QMenu(this)) {
    m_menu->setObjectName(QStringLiteral("mnu_CategoriesMenu"));
    setMenu(m_menu);
    connect(m_menu, &QMenu::aboutToHide, this, [this] { QTimer::singleShot(0, this, [this] { update(); }); });
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setAutoRaise(true);
    // Like the picture buttons beside it, it never takes the keyboard from the input field.
    setFocusPolicy(Qt::NoFocus);
}

void TCategoryButton::SetMinWidth(int w) {
    if (w == m_minWidth) return;
    m_minWidth = w;
    updateGeometry();
}

void TCategoryButton::SetMinHeight(int h) {
    if (h == m_minHeight) return;
    m_minHeight = h;
    updateGeometry();
}

void TCategoryButton::SetCaption(const QString& caption) {
    m_caption = caption;
    setText(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
    setAccessibleDescription(caption);
    update();
}

QSize TCategoryButton::sizeHint() const {
    const int natural = LeftMargin + fontMetrics().horizontalAdvance(m_caption) + ArrowGap + ArrowSize + RightMargin;
    return QSize(natural, QToolButton::sizeHint().height()).expandedTo(QSize(m_minWidth, m_minHeight));
}

QSize TCategoryButton::minimumSizeHint() const { return sizeHint(); }

// Drawn as a flat drop-down: the caption from the left, the arrow centred on the right. The
// style's own tool button puts a tiny menu mark into the corner and centres the caption.
void TCategoryButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionToolButton opt;
    initStyleOption(&opt);
    QStyleOptionToolButton panel = opt;
    panel.text.clear();
    panel.icon = QIcon();
    panel.features &= ~(QStyleOptionToolButton::HasMenu | QStyleOptionToolButton::MenuButtonPopup);
    // The menu takes the mouse while it is open, so the button may miss that it was left.
    if (!isDown() && !rect().contains(mapFromGlobal(QCursor::pos())))
        panel.state &= ~(QStyle::State_MouseOver | QStyle::State_Raised | QStyle::State_Sunken);
    p.drawComplexControl(QStyle::CC_ToolButton, panel);

    const QRect r = rect();
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = QRect(r.right() - RightMargin - ArrowSize + 1, r.top() + (r.height() - ArrowSize) / 2, ArrowSize,
                       ArrowSize);
    p.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrow);

    const QRect textRect = r.adjusted(LeftMargin, 0, -(ArrowGap + ArrowSize + RightMargin), 0);
    const QString text = fontMetrics().elidedText(m_caption, Qt::ElideRight, textRect.width());
    p.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, opt.palette, isEnabled(), text,
                   QPalette::ButtonText);
}

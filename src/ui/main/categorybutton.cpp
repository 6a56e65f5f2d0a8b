#include "categorybutton.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <algorithm>

#include "layout.h"

namespace {

// Every entry keeps a column for the mark, so the names line up whether marked or not.
class TMarkColumnDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (const auto* view = qobject_cast<const QAbstractItemView*>(option->widget)) {
            option->features |= QStyleOptionViewItem::HasDecoration;
            option->decorationSize = view->iconSize();
        }
    }
};

TRect ToTRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

} // namespace

TCategoryList::TCategoryList(QWidget* parent) : QListWidget(parent) {
    setWindowFlags(Qt::Popup);
    setObjectName(QStringLiteral("mnu_CategoriesList"));
    setAccessibleName(tr("Categories"));
    setFont(QApplication::font("QMenu"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setMouseTracking(true);
    const int mark = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    setIconSize(QSize(mark, mark));
    setItemDelegate(new TMarkColumnDelegate(this));
    // As in a menu, the entry under the mouse is the one Enter would choose.
    connect(this, &QListWidget::entered, this, [this](const QModelIndex& index) { setCurrentIndex(index); });
    connect(this, &QListWidget::itemClicked, this, &TCategoryList::Choose);
}

void TCategoryList::SetEntries(const QStringList& names, int current, const QStringList& captions) {
    clear();
    m_marked = current >= 0 && current < names.size() ? current : -1;
    const QIcon mark = MarkIcon();
    for (int i = 0; i < names.size(); ++i) {
        auto* item = new QListWidgetItem(i < captions.size() ? captions[i] : names[i], this);
        item->setData(Qt::UserRole, names[i]);
        if (i == m_marked) item->setIcon(mark);
    }
    if (m_marked >= 0) setCurrentRow(m_marked);
}

QIcon TCategoryList::MarkIcon() const {
    QIcon icon;
    const qreal ratio = devicePixelRatioF();
    for (const auto& [mode, role] : {std::pair{QIcon::Normal, QPalette::Text}, std::pair{QIcon::Selected, QPalette::HighlightedText}}) {
        QPixmap pixmap(iconSize() * ratio);
        pixmap.setDevicePixelRatio(ratio);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        QStyleOption opt;
        opt.initFrom(this);
        opt.rect = QRect(QPoint(0, 0), iconSize());
        opt.state = QStyle::State_Enabled | QStyle::State_On;
        const QColor color = palette().color(role);
        for (const QPalette::ColorRole r : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            opt.palette.setColor(r, color);
        style()->drawPrimitive(QStyle::PE_IndicatorMenuCheckMark, &opt, &p, this);
        p.end();
        icon.addPixmap(pixmap, mode);
    }
    return icon;
}

void TCategoryList::Choose(QListWidgetItem* item) {
    if (!item) return;
    const QString name = item->data(Qt::UserRole).toString();
    hide();
    emit chosen(name);
}

void TCategoryList::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Escape: hide(); return;
    case Qt::Key_Return: case Qt::Key_Enter: Choose(currentItem()); return;
    default: QListWidget::keyPressEvent(e);
    }
}

void TCategoryList::hideEvent(QHideEvent* e) {
    QListWidget::hideEvent(e);
    if (auto* button = qobject_cast<QToolButton*>(parentWidget())) button->setDown(false);
}

TCategoryButton::TCategoryButton(QWidget* parent) : QToolButton(parent) {
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setAutoRaise(true);
    // Like the picture buttons beside it, it never takes the keyboard from the input field.
    setFocusPolicy(Qt::NoFocus);
    // A click on the button while the list is open only closes the list.
    setAttribute(Qt::WA_NoMouseReplay);
    connect(this, &QToolButton::pressed, this, &TCategoryButton::ShowList);
}

TCategoryList* TCategoryButton::List() {
    if (!m_list) {
        m_list = new TCategoryList(this);
        connect(m_list, &TCategoryList::chosen, this, &TCategoryButton::chosen);
    }
    return m_list;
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

// The style's button margin on either side of the caption and beyond the arrow, and its
// menu-button arrow.
int TCategoryButton::Margin() const { return std::max(2, style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this) / 2); }

int TCategoryButton::ArrowSize() const { return style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, this); }

int TCategoryButton::WidthForCaption(int textWidth) const { return Margin() + textWidth + 2 * Margin() + ArrowSize(); }

QRect TCategoryButton::CaptionRect() const { return rect().adjusted(Margin(), 0, -(2 * Margin() + ArrowSize()), 0); }

void TCategoryButton::SetCaption(const QString& caption) {
    m_caption = caption;
    setText(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
    setAccessibleDescription(caption);
    update();
}

QString TCategoryButton::ShownCaption() const {
    return fontMetrics().elidedText(m_caption, Qt::ElideRight, CaptionRect().width());
}

QSize TCategoryButton::sizeHint() const {
    const int natural = WidthForCaption(TextWidth(m_caption));
    return QSize(natural, QToolButton::sizeHint().height()).expandedTo(QSize(m_minWidth, m_minHeight));
}

QSize TCategoryButton::minimumSizeHint() const { return sizeHint(); }

void TCategoryButton::ShowList() {
    TCategoryList* list = List();
    emit aboutToShow();
    list->ensurePolished();
    const int frame = 2 * list->frameWidth();
    const int rows = list->count();
    const int rowHeight = rows > 0 ? list->sizeHintForRow(0) : 0;
    // Room for a scroll bar always, so that no name is cut when the list has to scroll.
    const int width = list->sizeHintForColumn(0) + frame +
                      list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    const QRect button(mapToGlobal(QPoint(0, 0)), size());
    const QScreen* s = screen();
    const QRect available = s ? s->availableGeometry() : button;
    const TRect r = PlaceDropDown(ToTRect(button), ToTRect(available), width, rows * rowHeight + frame);
    list->setGeometry(r.left, r.top, r.width, r.height);
    setDown(true);
    list->show();
    list->setFocus(Qt::PopupFocusReason);
    if (QListWidgetItem* current = list->currentItem()) list->scrollToItem(current, QAbstractItemView::PositionAtCenter);
}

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
    // The list takes the mouse while it is open, so the button may miss that it was left.
    if (!isDown() && !rect().contains(mapFromGlobal(QCursor::pos())))
        panel.state &= ~(QStyle::State_MouseOver | QStyle::State_Raised | QStyle::State_Sunken);
    p.drawComplexControl(QStyle::CC_ToolButton, panel);

    const QRect r = rect();
    const int a = ArrowSize();
    QStyleOption arrow;
    arrow.initFrom(this);
    arrow.rect = QRect(r.right() - Margin() - a + 1, r.top() + (r.height() - a) / 2, a, a);
    p.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrow);

    p.drawItemText(CaptionRect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, opt.palette, isEnabled(),
                   ShownCaption(), QPalette::ButtonText);
}

#include "unititemdelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QTextOption>

#include <algorithm>

namespace {

// Shaped lines kept at most; values typed one after another fill the store, which then
// starts again.
constexpr qsizetype MaxLines = 4096;

// The styles whose item text this delegate reproduces: they draw it through the common
// style's single-line path (left-aligned, elided at the right, centred vertically).
bool DrawsCommonItemText(const QStyle* style) {
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
    const QString name = style ? style->name() : QString();
    return name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

} // namespace

TUnitItemDelegate::TUnitItemDelegate(QObject* parent, bool keepLines)
    : QStyledItemDelegate(parent), m_keepLines(keepLines) {}

QSize TUnitItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const TSizeKey key{opt.text, int(opt.features), opt.decorationSize, !opt.icon.isNull()};
    if (m_keepLines) {
        const int dpi = widget ? widget->logicalDpiY() : 0;
        if (!(opt.font == m_sizeFont) || style != m_sizeStyle || dpi != m_sizeDpi || m_sizes.size() >= MaxLines) {
            m_sizes.clear();
            m_sizeFont = opt.font;
            m_sizeStyle = style;
            m_sizeDpi = dpi;
        }
        if (const auto known = m_sizes.constFind(key); known != m_sizes.cend()) return *known;
    }
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const int icon = style->pixelMetric(QStyle::PM_SmallIconSize, nullptr, widget);
    opt.features |= QStyleOptionViewItem::HasDecoration;
    opt.decorationSize = QSize(icon, icon);
    size.setHeight(std::max(size.height(), style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget).height()));
    if (m_keepLines) m_sizes.insert(key, size);
    return size;
}

const QTextLayout& TUnitItemDelegate::Line(const QString& text, const QFont& font, int width) const {
    if (!(font == m_font) || m_lines.size() >= MaxLines) {
        m_lines.clear();
        m_font = font;
    }
    std::shared_ptr<QTextLayout>& kept = m_lines[TLineKey{text, width}];
    if (!kept) {
        QTextOption option;
        option.setWrapMode(QTextOption::ManualWrap);
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft);
        auto line = std::make_shared<QTextLayout>(text, font);
        line->setCacheEnabled(true);
        line->setTextOption(option);
        line->beginLayout();
        QTextLine first = line->createLine();
        first.setLineWidth(width);
        line->endLayout();
        if (first.naturalTextWidth() > width) {
            // Cut as the style cuts a line that does not fit.
            line = std::make_shared<QTextLayout>(QFontMetrics(font).elidedText(text, Qt::ElideRight, width), font);
            line->setCacheEnabled(true);
            line->setTextOption(option);
            line->beginLayout();
            line->createLine().setLineWidth(width);
            line->endLayout();
        }
        kept = std::move(line);
    }
    return *kept;
}

void TUnitItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    const Qt::Alignment horizontal = opt.displayAlignment & Qt::AlignHorizontal_Mask;
    const bool plainLine =
        m_keepLines && !opt.text.isEmpty() && opt.direction == Qt::LeftToRight &&
        (horizontal == Qt::AlignLeft || horizontal == Qt::AlignLeading) &&
        opt.textElideMode == Qt::ElideRight &&
        !(opt.features & (QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator)) &&
        !(opt.state & QStyle::State_Editing) && !opt.text.contains(QLatin1Char('\n')) &&
        !opt.text.contains(QChar::LineSeparator) && DrawsCommonItemText(style);
    if (!plainLine) {
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        return;
    }
    // Everything but the text from the style: the panel, the highlight, the icon, the focus.
    // The text's place does not depend on the text (only a size hint measures it).
    const QString text = opt.text;
    opt.text.clear();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    // A row neither selected nor current, with no picture and no background of its own: the
    // style would draw nothing but the text, after laying the row out three times over.
    const bool textOnly = !(opt.state & (QStyle::State_Selected | QStyle::State_HasFocus)) && opt.icon.isNull() &&
                          opt.backgroundBrush.style() == Qt::NoBrush;
    if (!textOnly) style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect area = textRect.adjusted(margin, 0, -margin, 0);
    const QTextLayout& line = Line(text, opt.font, area.width());
    QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) group = QPalette::Inactive;
    painter->save();
    painter->setPen(opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const QSize size = line.boundingRect().size().toSize();
    const QRect placed = QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment & Qt::AlignVertical_Mask, size, area);
    line.draw(painter, QPointF(area.x(), placed.top()));
    painter->restore();
}

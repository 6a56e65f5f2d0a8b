/*
 * Wraps the platform's style in a proxy that fetches the toolbar overflow icons only when first
 * used, widens the overflow button, and reuses drawn text-field frames and Fusion scroll-bar
 * layers from QPixmapCache. standardIcon returns icons whose engine asks the wrapped style only
 * when painted or measured. pixelMetric raises the overflow button's extent to fit the bar's icon
 * size. drawPrimitive and drawComplexControl both go through DrawCopied, which draws once per key
 * into a transparent pixmap and then copies it; when it declines, the caller draws the usual way.
 */
#include "programstyle.h"

#include <QGuiApplication>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QIconEngine>
#include <QPixmapCache>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// An icon that asks the style for itself on first use. Copies share what was fetched.
class TDeferredIconEngine : public QIconEngine {
public:
    TDeferredIconEngine(const QStyle* style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : m_state(std::make_shared<TState>(TState{style, which, direction, {}, false})) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QString iconName() override { return Icon().name(); }
    // The styles have a picture for every button this engine stands for; asking would fetch it.
    bool isNull() override { return m_state->made ? m_state->icon.isNull() : false; }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return Icon().pixmap(size, scale, mode, state);
    }
    QString key() const override { return QStringLiteral("TDeferredIconEngine"); }
    QIconEngine* clone() const override { return new TDeferredIconEngine(*this); }

private:
    // The style is held by QPointer, so if it is destroyed before first use, Icon leaves the icon
    // null instead of calling through a dangling pointer.
    struct TState {
        QPointer<const QStyle> style;
        QStyle::StandardPixmap which;
        Qt::LayoutDirection direction;
        QIcon icon;
        bool made;
    };

    // made is set before fetching, so a fetch that finds the style gone is not retried; every
    // later call returns the stored icon.
    const QIcon& Icon() {
        if (!m_state->made) {
            m_state->made = true;
            if (const QStyle* style = m_state->style) {
                // The option carries only the direction, which is enough for the wrapped style to
                // pick the arrow that suits right-to-left bars.
                QStyleOption option;
                option.direction = m_state->direction;
                m_state->icon = style->standardIcon(m_state->which, &option);
            }
        }
        return m_state->icon;
    }

    // The copy made by clone copies this pointer, so whichever copy fetches first fills the icon
    // for all of them.
    std::shared_ptr<TState> m_state;
};

} // namespace

// Computed once, case-insensitively, so a base style named "Fusion" also enables the scroll-bar
// copying.
TProgramStyle::TProgramStyle(const QString& key)
    : QProxyStyle(key), m_fusion(baseStyle()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) == 0) {}

// QProxyStyle builds a fresh style from the current style's name, and setStyle makes the
// application own the new proxy.
void InstallProgramStyle() { QApplication::setStyle(new TProgramStyle(QApplication::style()->name())); }

QIcon TProgramStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    // The direction is captured now, because the engine fetches later, when option and widget may
    // be gone.
    const Qt::LayoutDirection direction = option ? option->direction
                                          : widget ? widget->layoutDirection()
                                                   : QGuiApplication::layoutDirection();
    // The engine gets baseStyle(), not this, so the fetch goes straight to the wrapped style and
    // never loops back through this override.
    return QIcon(new TDeferredIconEngine(baseStyle(), which, direction));
}

int TProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    if (metric != PM_ToolBarExtensionExtent) return value;
    // The overflow button is the bar's child and shows its picture at the bar's icon size; the
    // bar asks for the extent, and so does the button.
    const auto* bar = qobject_cast<const QToolBar*>(widget);
    // When the overflow button asks, the widget is the button, and its parent is the bar.
    if (!bar && widget) bar = qobject_cast<const QToolBar*>(widget->parentWidget());
    if (!bar) return value;
    const QSize icon = bar->iconSize();
    // Example: a style extent of 12 on a bar with 24×24 icons gives max(12, 24 + 4) = 28.
    return std::max(value, std::max(icon.width(), icon.height()) + 4);
}

bool TProgramStyle::DrawCopied(const QString& key, const QStyleOption* option, const QRect& where,
                               QPainter* painter, const std::function<void(QPainter*)>& draw) const {
    const QPaintDevice* device = painter ? painter->device() : nullptr;
    if (!device || where.isEmpty()) return false;
    // Whole-pixel moves and scales, full opacity and plain blending only.
    const QTransform& transform = painter->deviceTransform();
    const qreal dpr = device->devicePixelRatio();
    // Example: a ratio of 1.5, a translation of (10, 3.5), a rotation or an opacity of 0.8 each
    // return false here, and the caller then paints directly.
    if (dpr != qRound(dpr) || transform.type() > QTransform::TxTranslate || transform.dx() != qRound(transform.dx()) ||
        transform.dy() != qRound(transform.dy()) || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    // The state goes in the low bits and the direction in bit 30, so the two cannot collide; the
    // same key at another ratio gets its own entry.
    const QString fullKey = key + QStringLiteral("-%1x%2-%3-%4-%5")
                                      .arg(where.width())
                                      .arg(where.height())
                                      .arg(uint(option->state) | (uint(option->direction) << 30))
                                      .arg(option->palette.cacheKey())
                                      .arg(dpr);
    QPixmap drawn;
    if (!QPixmapCache::find(fullKey, &drawn)) {
        // Example: a 200×24 field at ratio 2 is drawn into a pixmap of 400×48 device pixels.
        drawn = QPixmap((QSizeF(where.size()) * dpr).toSize());
        drawn.setDevicePixelRatio(dpr);
        drawn.fill(Qt::transparent);
        QPainter p(&drawn);
        draw(&p);
        p.end();
        // The cache may evict this entry at any time, and a later call then simply draws it again.
        QPixmapCache::insert(fullKey, drawn);
    }
    // A whole-pixel copy comes out the same smoothed or not; without the hint the raster
    // engine copies rows straight instead of through its general, threaded path.
    const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
    if (smooth) painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawPixmap(where.topLeft(), drawn);
    if (smooth) painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    return true;
}

void TProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // Not the fields that styles draw to suit the box around them.
    const bool copy = element == PE_PanelLineEdit && frame &&
                      !(widget && widget->parentWidget() &&
                        (qobject_cast<const QComboBox*>(widget->parentWidget()) ||
                         qobject_cast<const QAbstractSpinBox*>(widget->parentWidget())));
    if (copy) {
        // The frame's shape is shifted 12 bits above the features so that both fit in one number;
        // the field's size, state and palette are added by DrawCopied.
        const QString key = QStringLiteral("quantara-field-%1-%2-%3")
                                .arg(frame->lineWidth)
                                .arg(frame->midLineWidth)
                                .arg(uint(frame->features) | (uint(frame->frameShape) << 12));
        if (DrawCopied(key, option, option->rect, painter, [&](QPainter* p) {
                QStyleOptionFrame at(*frame);
                // The copy draws at the origin, because DrawCopied's pixmap starts there and is
                // placed at option->rect afterwards.
                at.rect = QRect(QPoint(0, 0), option->rect.size());
                QProxyStyle::drawPrimitive(element, &at, p, widget);
            }))
            return;
    }
    // Reached for other elements, for fields inside combo and spin boxes, and whenever DrawCopied
    // declined.
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                       const QWidget* widget) const {
    // Fusion paints a bar in layers: the groove, the same wherever the slider is; the slider,
    // the same wherever it is; the arrows. Each layer is copied, cut to where it paints (the
    // slider's and the arrows' edges reach a little past their rectangles). Bars that fade in
    // and out are left to the style, and so are bars not drawn at their own origin, as no
    // widget draws them.
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // The check on the top-left corner also keeps the layers' rectangles and the rectangles
    // subControlRect returns in the same coordinates.
    if (control != CC_ScrollBar || !bar || !m_fusion || option->rect.topLeft() != QPoint(0, 0) ||
        proxy()->styleHint(SH_ScrollBar_Transient, option, widget)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QString key = QStringLiteral("quantara-bar-%1-%2-%3-%4x%5")
                            .arg(int(bar->orientation))
                            .arg(uint(bar->subControls))
                            .arg(uint(bar->activeSubControls))
                            .arg(option->rect.width())
                            .arg(option->rect.height());
    struct TLayer {
        SubControls pieces;
        QRect where;
        QString key;
    };
    std::vector<TLayer> layers;
    // The groove layer holds every requested part except the slider and the two arrows, and it
    // spans the whole bar.
    layers.push_back({bar->subControls & ~(SC_ScrollBarSlider | SC_ScrollBarSubLine | SC_ScrollBarAddLine),
                      option->rect, key + QStringLiteral("-groove")});
    for (const SubControl piece : {SC_ScrollBarSlider, SC_ScrollBarSubLine, SC_ScrollBarAddLine}) {
        if (!(bar->subControls & piece)) continue;
        const QRect own = proxy()->subControlRect(control, bar, piece, widget);
        // Example: a slider at (0, 40), 16×30, in a 16×200 bar grows to x −2…17, y 38…71; the cut
        // leaves (0, 38), 16×34.
        const QRect where = own.adjusted(-2, -2, 2, 2) & option->rect;
        if (where.isEmpty()) continue;
        // In that example the offset is (0, 2). The key leaves out the slider's position, so it is
        // reused wherever the slider sits; only near an end, where the cut changes the offset, is
        // it drawn anew.
        const QPoint offset = own.topLeft() - where.topLeft();
        layers.push_back({piece, where,
                          key + QStringLiteral("-%1-%2x%3-%4-%5")
                                    .arg(uint(piece))
                                    .arg(own.width())
                                    .arg(own.height())
                                    .arg(offset.x())
                                    .arg(offset.y())});
    }
    for (const TLayer& layer : layers) {
        QStyleOptionSlider piece(*bar);
        piece.subControls = layer.pieces;
        if (!DrawCopied(layer.key, option, layer.where, painter, [&](QPainter* p) {
                // Shifting by the layer's corner puts the piece at the same place inside the
                // pixmap that it takes inside where.
                p->translate(-layer.where.topLeft());
                QProxyStyle::drawComplexControl(control, &piece, p, widget);
            }))
            QProxyStyle::drawComplexControl(control, &piece, painter, widget);
    }
}

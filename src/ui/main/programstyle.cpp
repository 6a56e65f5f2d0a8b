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
#include <QWidget>

#include <memory>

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
    struct TState {
        QPointer<const QStyle> style;
        QStyle::StandardPixmap which;
        Qt::LayoutDirection direction;
        QIcon icon;
        bool made;
    };

    const QIcon& Icon() {
        if (!m_state->made) {
            m_state->made = true;
            if (const QStyle* style = m_state->style) {
                QStyleOption option;
                option.direction = m_state->direction;
                m_state->icon = style->standardIcon(m_state->which, &option);
            }
        }
        return m_state->icon;
    }

    std::shared_ptr<TState> m_state;
};

} // namespace

TProgramStyle::TProgramStyle(const QString& key) : QProxyStyle(key) {}

void InstallProgramStyle() { QApplication::setStyle(new TProgramStyle(QApplication::style()->name())); }

QIcon TProgramStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    const Qt::LayoutDirection direction = option ? option->direction
                                          : widget ? widget->layoutDirection()
                                                   : QGuiApplication::layoutDirection();
    return QIcon(new TDeferredIconEngine(baseStyle(), which, direction));
}

void TProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    const QPaintDevice* device = painter ? painter->device() : nullptr;
    const QTransform& transform = painter ? painter->deviceTransform() : QTransform();
    // Copied only where a copy lands on the very pixels the drawing would: whole-pixel
    // moves and scales, full opacity, plain blending, and not the fields that styles draw to suit the
    // box around them.
    const bool copy = element == PE_PanelLineEdit && frame && device && !option->rect.isEmpty() &&
                      device->devicePixelRatio() == qRound(device->devicePixelRatio()) &&
                      transform.type() <= QTransform::TxTranslate && transform.dx() == qRound(transform.dx()) &&
                      transform.dy() == qRound(transform.dy()) && painter->opacity() == 1.0 &&
                      painter->compositionMode() == QPainter::CompositionMode_SourceOver &&
                      !(widget && widget->parentWidget() &&
                        (qobject_cast<const QComboBox*>(widget->parentWidget()) ||
                         qobject_cast<const QAbstractSpinBox*>(widget->parentWidget())));
    if (!copy) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal dpr = device->devicePixelRatio();
    const QString key = QStringLiteral("quantara-field-%1x%2-%3-%4-%5-%6-%7-%8")
                            .arg(option->rect.width())
                            .arg(option->rect.height())
                            .arg(uint(option->state))
                            .arg(option->palette.cacheKey())
                            .arg(dpr)
                            .arg(frame->lineWidth)
                            .arg(frame->midLineWidth)
                            .arg(uint(frame->features) | (uint(option->direction) << 8) | (uint(frame->frameShape) << 12));
    QPixmap drawn;
    if (!QPixmapCache::find(key, &drawn)) {
        drawn = QPixmap((QSizeF(option->rect.size()) * dpr).toSize());
        drawn.setDevicePixelRatio(dpr);
        drawn.fill(Qt::transparent);
        QPainter p(&drawn);
        QStyleOptionFrame at(*frame);
        at.rect = QRect(QPoint(0, 0), option->rect.size());
        QProxyStyle::drawPrimitive(element, &at, &p, widget);
        p.end();
        QPixmapCache::insert(key, drawn);
    }
    painter->drawPixmap(option->rect.topLeft(), drawn);
}

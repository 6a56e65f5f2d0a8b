/*
 * Wraps the platform's style so that the overflow buttons of horizontal and vertical toolbars get
 * icons that are fetched only when they are first used. For those two buttons,
 * TDeferredIconStyle::standardIcon returns a QIcon built on a TDeferredIconEngine, which records
 * the wrapped style, the button and the layout direction; every other picture comes straight from
 * the wrapped style. Each engine call goes through Icon(), which asks the style once and keeps the
 * result in state that all clones share.
 */
#include "deferredicons.h"

#include <QGuiApplication>
#include <QIconEngine>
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
    // The copy shares m_state, so one fetch through either engine serves both of them.
    QIconEngine* clone() const override { return new TDeferredIconEngine(*this); }

private:
    struct TState {
        QPointer<const QStyle> style;
        QStyle::StandardPixmap which;
        Qt::LayoutDirection direction;
        QIcon icon;
        bool made;
    };

    // The state is marked made before the style is asked. If the style has been destroyed (the
    // QPointer is null), the icon stays null and the style is not asked again.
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

TDeferredIconStyle::TDeferredIconStyle(const QString& key) : QProxyStyle(key) {}

QIcon TDeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
    if (which != SP_ToolBarHorizontalExtensionButton && which != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(which, option, widget);
    // The direction comes from the option if there is one, then from the widget, and otherwise
    // from the application, so that mirrored layouts get the matching arrow.
    const Qt::LayoutDirection direction = option ? option->direction
                                          : widget ? widget->layoutDirection()
                                                   : QGuiApplication::layoutDirection();
    // baseStyle() asks the wrapped style directly. Asking this proxy would only return another
    // deferred icon.
    return QIcon(new TDeferredIconEngine(baseStyle(), which, direction));
}

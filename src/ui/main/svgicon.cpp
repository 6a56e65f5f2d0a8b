#include "svgicon.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

#include <memory>
#include <utility>

namespace {

// On a dark palette the dark grey outlines turn light, and outlined paper (white sheets, light
// grey parts) turns dark so the light lines drawn on it stay visible. Unoutlined white marks on a
// coloured disc stay white; the disc gets a light rim instead. Blue and red lines turn to their
// lighter shades. Paper goes first, before its outline colour has been replaced.
constexpr std::pair<const char*, const char*> DarkSwaps[] = {
    {"fill=\"#ffffff\" stroke=\"#2e3436\"", "fill=\"#3c4143\" stroke=\"#e6e6e6\""},
    {"fill=\"#d3d7cf\" stroke=\"#2e3436\"", "fill=\"#5a5f61\" stroke=\"#e6e6e6\""},
    {"\"#2e3436\"", "\"#e6e6e6\""},
    {"fill=\"#3465a4\" stroke=\"#3465a4\"", "fill=\"#729fcf\" stroke=\"#729fcf\""},
    {"stroke=\"#3465a4\"", "stroke=\"#729fcf\""},
    {"stroke=\"#cc0000\"", "stroke=\"#ef2929\""},
    {"<circle cx=\"8\" cy=\"8\" r=\"7\" fill=\"#3465a4\"/>", "<circle cx=\"8\" cy=\"8\" r=\"7\" fill=\"#3465a4\" stroke=\"#729fcf\"/>"},
};

class TSvgIconEngine : public QIconEngine {
public:
    explicit TSvgIconEngine(QByteArray svg) : m_svg(std::move(svg)) {}
    TSvgIconEngine(const TSvgIconEngine& other) : QIconEngine(other), m_svg(other.m_svg) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap pm = pixmap(rect.size() * dpr, mode, state);
        pm.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect, pm);
    }

    // size is in device pixels: QIcon scales the logical size before it asks.
    // Buttons repaint on every hover, so each size and mode is rendered once.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        if (size.isEmpty()) return {};
        const quint64 key = (quint64(size.width()) << 40) | (quint64(size.height()) << 8) | quint64(mode);
        if (const auto it = m_cache.constFind(key); it != m_cache.cend()) return *it;

        if (!m_renderer) m_renderer = std::make_unique<QSvgRenderer>(m_svg);
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            m_renderer->render(&p);
        }
        QPixmap pm = QPixmap::fromImage(image);
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption opt;
            opt.palette = QApplication::palette();
            pm = QApplication::style()->generatedIconPixmap(mode, pm, &opt);
        }
        m_cache.insert(key, pm);
        return pm;
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new TSvgIconEngine(m_svg); }
    QString key() const override { return QStringLiteral("TSvgIconEngine"); }

private:
    QByteArray m_svg;
    std::unique_ptr<QSvgRenderer> m_renderer;
    QHash<quint64, QPixmap> m_cache;
};

} // namespace

bool IsDarkPalette() {
    const QPalette pal = QApplication::palette();
    return pal.color(QPalette::WindowText).lightness() > pal.color(QPalette::Window).lightness();
}

QIcon LoadSvgIcon(const QString& name, bool dark) {
    QFile file(QStringLiteral(":/icons/%1.svg").arg(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray svg = file.readAll();
    if (dark)
        for (const auto& [from, to] : DarkSwaps) svg.replace(from, to);
    return QIcon(new TSvgIconEngine(std::move(svg)));
}

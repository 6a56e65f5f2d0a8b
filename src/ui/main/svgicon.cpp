/*
 * Builds icons whose pixels come from the build's raster table where it has the asked size, and
 * otherwise from the SVG resource, recoloured for a dark palette. LoadSvgIcon hands back a null
 * icon when the resource is absent. Otherwise the engine renders on demand: paint asks pixmap for
 * device pixels, pixmap looks in a per-engine cache keyed on size and mode, and Render picks the
 * table or the lazily made SVG renderer.
 */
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

#include <cstring>
#include <memory>
#include <utility>

#include "iconcolours.h"
#include "rastericons.h"

namespace {

class TSvgIconEngine : public QIconEngine {
public:
    TSvgIconEngine(QString name, bool dark) : m_name(std::move(name)), m_dark(dark) {}
    TSvgIconEngine(const TSvgIconEngine& other) : QIconEngine(other), m_name(other.m_name), m_dark(other.m_dark) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        // Without a paint device the ratio is 1, so the pixmap is drawn at the rect's own size.
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap pm = pixmap(rect.size() * dpr, mode, state);
        pm.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect, pm);
    }

    // size is in device pixels: QIcon scales the logical size before it asks.
    // Buttons repaint on every hover, so each size and mode is rendered once.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        if (size.isEmpty()) return {};
        // Width sits above bit 40, height in bits 8 to 39 and the mode in the low byte, so
        // distinct sizes and modes never share a key. The state is left out, so On and Off share
        // an entry.
        const quint64 key = (quint64(size.width()) << 40) | (quint64(size.height()) << 8) | quint64(mode);
        if (const auto it = m_cache.constFind(key); it != m_cache.cend()) return *it;

        QPixmap pm = QPixmap::fromImage(Render(size));
        // Normal and Active are shown as rendered; the other two modes take the style's generated
        // look.
        if (mode == QIcon::Disabled || mode == QIcon::Selected) {
            QStyleOption opt;
            opt.palette = QApplication::palette();
            pm = QApplication::style()->generatedIconPixmap(mode, pm, &opt);
        }
        m_cache.insert(key, pm);
        return pm;
    }

    // The SVG scales to any size, so the size asked for is the size given.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new TSvgIconEngine(*this); }
    QString key() const override { return QStringLiteral("TSvgIconEngine"); }

private:
    QString Path() const { return QStringLiteral(":/icons/%1.svg").arg(m_name); }

    // The build's rendering where it made one in this size, else the SVG's.
    QImage Render(const QSize& size) {
        // The table holds only square renderings, so a size that is not square always goes to the
        // SVG.
        if (size.width() == size.height())
            if (const TRasterIcon* raster = FindRasterIcon(m_name.toLatin1().constData(), m_dark, size.width()))
                return QImage(reinterpret_cast<const uchar*>(raster->argb), raster->size, raster->size,
                              QImage::Format_ARGB32_Premultiplied);
        // The renderer is made once and kept. A failed open leaves it unmade, so each later size
        // tries again and gets a null image.
        if (!m_renderer) {
            QFile file(Path());
            if (!file.open(QIODevice::ReadOnly)) return {};
            const QByteArray svg = file.readAll();
            m_renderer = std::make_unique<QSvgRenderer>(m_dark ? DarkVariant(svg) : svg);
        }
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage's memory is not initialised.
        image.fill(Qt::transparent);
        {
            // The painter must end before the image is returned.
            QPainter p(&image);
            m_renderer->render(&p);
        }
        return image;
    }

    QString m_name;
    bool m_dark;
    std::unique_ptr<QSvgRenderer> m_renderer;
    QHash<quint64, QPixmap> m_cache;
};

} // namespace

bool IsDarkPalette() {
    const QPalette pal = QApplication::palette();
    // A palette is dark when its text is lighter than its window background.
    return pal.color(QPalette::WindowText).lightness() > pal.color(QPalette::Window).lightness();
}

const TRasterIcon* FindRasterIcon(const char* name, bool dark, int size) {
    for (int i = 0; i < RasterIconCount; ++i) {
        const TRasterIcon& icon = RasterIcons[i];
        // A linear search; the first entry matching size, variant and name wins.
        if (icon.size == size && icon.dark == dark && std::strcmp(icon.name, name) == 0) return &icon;
    }
    return nullptr;
}

QIcon LoadSvgIcon(const QString& name, bool dark) {
    if (!QFile::exists(QStringLiteral(":/icons/%1.svg").arg(name))) return {};
    return QIcon(new TSvgIconEngine(name, dark));
}

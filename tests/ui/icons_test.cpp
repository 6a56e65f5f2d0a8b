// Toolbar icons stay readable on a dark palette: the lines drawn inside an icon must not fade
// into its paper once the outline colour has been lightened.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <QLineEdit>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>

#include <memory>

#include <cmath>

#include "programstyle.h"
#include "iconcolours.h"
#include "rastericons.h"
#include "svgicon.h"

class TestIcons : public QObject {
    Q_OBJECT

    static int Distance(QRgb a, QRgb b) {
        const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
        return int(std::sqrt(double(r * r + g * g + bl * bl)));
    }

    // Number of neighbouring pixel pairs whose colour jumps sharply, with the icon drawn over the
    // background it is shown on: what the eye sees as the icon's lines and edges.
    static int StrongEdges(const QIcon& icon, const QColor& background) {
        QImage image(48, 48, QImage::Format_RGB32);
        image.fill(background);
        {
            QPainter p(&image);
            icon.paint(&p, image.rect());
        }
        int edges = 0;
        for (int y = 0; y + 1 < image.height(); ++y)
            for (int x = 0; x + 1 < image.width(); ++x) {
                if (Distance(image.pixel(x, y), image.pixel(x + 1, y)) > 100) ++edges;
                if (Distance(image.pixel(x, y), image.pixel(x, y + 1)) > 100) ++edges;
            }
        return edges;
    }

private slots:
    void initTestCase() {
        Q_INIT_RESOURCE(quantara);
        Q_INIT_RESOURCE(words);
        Q_INIT_RESOURCE(favorites);
        Q_INIT_RESOURCE(update);
    }

    void darkVariantKeepsItsLines_data() {
        QTest::addColumn<QString>("name");
        // The program's own icon keeps its colours: the desktop shows it on any background; so do
        // the pictures of the update check.
        for (const QString& file : QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")}))
            if (file != QLatin1String("quantara.svg") && !file.startsWith(QLatin1String("update-")))
                QTest::newRow(qPrintable(file)) << file.chopped(4);
    }
    void darkVariantKeepsItsLines() {
        QFETCH(QString, name);
        const int light = StrongEdges(LoadSvgIcon(name, false), QColor(0xef, 0xef, 0xef));
        const int dark = StrongEdges(LoadSvgIcon(name, true), QColor(0x35, 0x35, 0x35));
        QVERIFY2(dark * 10 >= light * 6, qPrintable(QStringLiteral("%1 edges on dark, %2 on light").arg(dark).arg(light)));
    }

    // The icons rendered at build time are what the SVG renders to now: a changed SVG or colour
    // swap cannot leave an old picture behind, and the sizes the window asks for are there.
    void renderedAheadMatchesTheSvg() {
        QVERIFY(FindRasterIcon("invert", false, 16));
        QVERIFY(FindRasterIcon("invert", true, 32));
        QVERIFY(FindRasterIcon("quantara", false, 128));
        QVERIFY(!FindRasterIcon("invert", false, 20));
        for (int i = 0; i < RasterIconCount; ++i) {
            const TRasterIcon& icon = RasterIcons[i];
            QFile file(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon.name)));
            QVERIFY2(file.open(QIODevice::ReadOnly), icon.name);
            const QByteArray svg = file.readAll();
            QSvgRenderer renderer(icon.dark ? DarkVariant(svg) : svg);
            QImage expected(icon.size, icon.size, QImage::Format_ARGB32_Premultiplied);
            expected.fill(Qt::transparent);
            {
                QPainter p(&expected);
                renderer.render(&p);
            }
            const QImage ahead(reinterpret_cast<const uchar*>(icon.argb), icon.size, icon.size,
                               QImage::Format_ARGB32_Premultiplied);
            QVERIFY2(ahead == expected, qPrintable(QStringLiteral("%1 %2 px%3").arg(QLatin1String(icon.name))
                                                       .arg(icon.size).arg(icon.dark ? " dark" : "")));
            // The icon shows the same picture whether it came from the table or not.
            const QPixmap shown = LoadSvgIcon(QLatin1String(icon.name), icon.dark).pixmap(QSize(icon.size, icon.size));
            QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
        }
    }

    // The overflow buttons' pictures, fetched when first drawn, are the style's own; so is every
    // other picture.
    void overflowPicturesAreTheStyles_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton);
        QTest::newRow("other") << int(QStyle::SP_DialogOkButton);
    }
    void overflowPicturesAreTheStyles() {
        QFETCH(int, which);
        const auto sp = static_cast<QStyle::StandardPixmap>(which);
        TProgramStyle style(QStringLiteral("fusion"));
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("fusion")));
        const QIcon late = style.standardIcon(sp);
        const QIcon own = plain->standardIcon(sp);
        QVERIFY(!late.isNull());
        for (const int size : {16, 24, 32}) {
            QCOMPARE(late.actualSize(QSize(size, size)), own.actualSize(QSize(size, size)));
            QCOMPARE(late.pixmap(size).toImage(), own.pixmap(size).toImage());
        }
        // Copies share the one fetched picture.
        const QIcon copy = late;
        QCOMPARE(copy.pixmap(16).toImage(), own.pixmap(16).toImage());
    }

    // A text field looks the same whether its frame is drawn or copied from the one drawn
    // before, in every state.
    void fieldsCopiedAsDrawn_data() {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("focused");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("plain") << true << false << false << 1.0;
        QTest::newRow("focused") << true << false << true << 1.0;
        QTest::newRow("read-only") << true << true << false << 1.0;
        QTest::newRow("disabled") << false << false << false << 1.0;
        QTest::newRow("200 %") << true << false << true << 2.0;
    }
    void fieldsCopiedAsDrawn() {
        QFETCH(bool, enabled);
        QFETCH(bool, readOnly);
        QFETCH(bool, focused);
        QFETCH(qreal, scale);
        TProgramStyle copying(QStringLiteral("fusion"));
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("fusion")));
        QWidget window;
        QLineEdit field(QStringLiteral("1609.344"), &window);
        field.setGeometry(10, 10, 180, 24);
        field.setEnabled(enabled);
        field.setReadOnly(readOnly);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (focused) {
            window.activateWindow();
            field.setFocus();
        }
        auto grab = [&](QStyle* style) {
            field.setStyle(style);
            QImage image(field.size() * scale, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::white);
            field.render(&image);
            return image;
        };
        const QImage drawn = grab(plain.get());
        const QImage first = grab(&copying);
        const QImage again = grab(&copying);
        field.setStyle(nullptr);
        QCOMPARE(first, drawn);
        QCOMPARE(again, drawn);
    }

    // Scroll bars: groove, slider and arrows each copied, over a painted background, compared
    // with the style's own drawing; the slider's copy serves every place of one length.
    void scrollBarsCopiedAsDrawn_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("active");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<qreal>("scale");
        const int vertical = Qt::Vertical, horizontal = Qt::Horizontal;
        QTest::newRow("top") << vertical << 300 << 0 << 1000 << 0 << true << 1.0;
        QTest::newRow("middle") << vertical << 300 << 437 << 1000 << 0 << true << 1.0;
        QTest::newRow("bottom") << vertical << 300 << 1000 << 1000 << 0 << true << 1.0;
        QTest::newRow("long slider") << vertical << 511 << 3 << 20 << 0 << true << 1.0;
        QTest::newRow("slider held") << vertical << 300 << 200 << 1000 << int(QStyle::SC_ScrollBarSlider) << true << 1.0;
        QTest::newRow("arrow held") << vertical << 300 << 200 << 1000 << int(QStyle::SC_ScrollBarAddLine) << true << 1.0;
        QTest::newRow("disabled") << vertical << 300 << 200 << 1000 << 0 << false << 1.0;
        QTest::newRow("horizontal") << horizontal << 250 << 600 << 1000 << 0 << true << 1.0;
        QTest::newRow("200 %") << vertical << 300 << 437 << 1000 << 0 << true << 2.0;
    }
    void scrollBarsCopiedAsDrawn() {
        QFETCH(int, orientation);
        QFETCH(int, length);
        QFETCH(int, value);
        QFETCH(int, maximum);
        QFETCH(int, active);
        QFETCH(bool, enabled);
        QFETCH(qreal, scale);
        TProgramStyle copying(QStringLiteral("fusion"));
        const std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("fusion")));
        QStyleOptionSlider bar;
        bar.orientation = Qt::Orientation(orientation);
        bar.minimum = 0;
        bar.maximum = maximum;
        bar.sliderPosition = bar.sliderValue = value;
        bar.pageStep = 40;
        bar.singleStep = 1;
        bar.palette = QApplication::palette();
        bar.state = orientation == Qt::Horizontal ? QStyle::State_Horizontal : QStyle::State_None;
        if (enabled) bar.state |= QStyle::State_Enabled;
        if (active) bar.state |= QStyle::State_Sunken;
        bar.activeSubControls = QStyle::SubControls(active);
        bar.subControls = QStyle::SC_All;
        const QSize size = orientation == Qt::Vertical ? QSize(14, length) : QSize(length, 14);
        bar.rect = QRect(QPoint(0, 0), size);
        auto paint = [&](QStyle* style) {
            QImage image((size + QSize(6, 10)) * scale, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(scale);
            image.fill(QColor(40, 90, 160));
            QPainter p(&image);
            // As a widget paints: moved to its place, clipped to its rectangle, pictures smoothed.
            p.translate(3, 5);
            p.setClipRect(bar.rect);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            style->drawComplexControl(QStyle::CC_ScrollBar, &bar, &p);
            return image;
        };
        const QImage drawn = paint(plain.get());
        QCOMPARE(paint(&copying), drawn);
        QCOMPARE(paint(&copying), drawn);
    }
};

QTEST_MAIN(TestIcons)
#include "icons_test.moc"

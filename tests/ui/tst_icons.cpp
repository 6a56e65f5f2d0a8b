// Toolbar icons stay readable on a dark palette: the lines drawn inside an icon must not fade
// into its paper once the outline colour has been lightened.
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTest>

#include <cmath>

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
    void initTestCase() { Q_INIT_RESOURCE(quantara); }

    void darkVariantKeepsItsLines_data() {
        QTest::addColumn<QString>("name");
        // The program's own icon keeps its colours: the desktop shows it on any background.
        for (const QString& file : QDir(QStringLiteral(":/icons")).entryList({QStringLiteral("*.svg")}))
            if (file != QLatin1String("quantara.svg")) QTest::newRow(qPrintable(file)) << file.chopped(4);
    }
    void darkVariantKeepsItsLines() {
        QFETCH(QString, name);
        const int light = StrongEdges(LoadSvgIcon(name, false), QColor(0xef, 0xef, 0xef));
        const int dark = StrongEdges(LoadSvgIcon(name, true), QColor(0x35, 0x35, 0x35));
        QVERIFY2(dark * 10 >= light * 6, qPrintable(QStringLiteral("%1 edges on dark, %2 on light").arg(dark).arg(light)));
    }
};

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"

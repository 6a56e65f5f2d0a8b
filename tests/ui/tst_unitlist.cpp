// The unit lists paint their rows as the style paints them, with their shaped captions kept.
#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QTreeWidget>

#include "conversionpanel.h"
#include "unititemdelegate.h"

// Each test builds its own list and fills it with Fill, so nothing carries over from one slot to
// the next.
class TestUnitList : public QObject {
    Q_OBJECT
private slots:
    void paintsAsTheStyle_data();
    void paintsAsTheStyle();
    void keepsOneLinePerCaptionAndWidth();
};

namespace {

// The star is a 16×16 transparent pixmap with a filled dark-yellow circle inset 2 pixels on each
// side, so the icon's edges meet transparent pixels that the row background shows through.
QIcon Star() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setBrush(Qt::darkYellow);
    p.drawEllipse(2, 2, 12, 12);
    return QIcon(pixmap);
}

// A list of two columns as the output list shows them: captions short and too long for
// their column, a favorite's star, the current row selected.
void Fill(TUnitList& list) {
    const QIcon star = Star();
    const QStringList names{QStringLiteral("meter"), QStringLiteral("kilobit per second (kbit/s, kbps) in a long caption"),
                            QStringLiteral("Ångström"), QStringLiteral("foot (US survey) [ft]"), QStringLiteral("&mile")};
    // Twelve rows cycle through the five names, so each name appears two or three times. Rows 1,
    // 4, 7 and 10 (i % 3 == 1) carry the star. The value's precision runs from 6 to 17 digits, so
    // the value strings vary in length.
    for (int i = 0; i < 12; ++i) {
        auto* item = new QTreeWidgetItem(QStringList{names[i % names.size()],
                                                     QString::number(1234.5678 * (i + 1), 'g', 6 + i)});
        if (i % 3 == 1) item->setIcon(0, star);
        list.addTopLevelItem(item);
    }
    // Fixed widths of 150 and 90 pixels keep the long captions from fitting their column.
    list.header()->resizeSection(0, 150);
    list.header()->resizeSection(1, 90);
    list.setCurrentItem(list.topLevelItem(4));
}

} // namespace

// A pointSize of 0 leaves the list's font as it is, and 15 switches the list to a larger face.
void TestUnitList::paintsAsTheStyle_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("enabled") << true << false << 0;
    QTest::newRow("focused") << true << true << 0;
    QTest::newRow("disabled") << false << false << 0;
    QTest::newRow("large face") << true << true << 15;
}

void TestUnitList::paintsAsTheStyle() {
    QFETCH(bool, enabled);
    QFETCH(bool, focused);
    QFETCH(int, pointSize);
    QWidget window;
    TUnitList list({QStringLiteral("Unit"), QStringLiteral("Value")}, &window);
    list.resize(260, 240);
    if (pointSize > 0) {
        QFont font = list.font();
        font.setPointSize(pointSize);
        list.setFont(font);
    }
    Fill(list);
    list.setEnabled(enabled);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (focused) {
        window.activateWindow();
        list.setFocus();
    }

    // The list owns both delegates. The first grab has the delegate keep its lines, and the second
    // grab runs with those lines already kept. The delegate built with false then gives the
    // reference image, and both earlier grabs must match it pixel for pixel.
    auto* kept = new TUnitItemDelegate(&list);
    list.setItemDelegate(kept);
    const QImage first = list.grab().toImage();
    QVERIFY(kept->KeptLines() > 0);
    const QImage again = list.grab().toImage();
    list.setItemDelegate(new TUnitItemDelegate(&list, false));
    const QImage styled = list.grab().toImage();
    QCOMPARE(first, styled);
    QCOMPARE(again, styled);
}

// At one width a second grab keeps no further lines, and a narrower first column adds some.
void TestUnitList::keepsOneLinePerCaptionAndWidth() {
    TUnitList list({QStringLiteral("Unit"), QStringLiteral("Value")}, nullptr);
    list.resize(260, 240);
    Fill(list);
    auto* kept = new TUnitItemDelegate(&list);
    list.setItemDelegate(kept);
    list.grab();
    const qsizetype lines = kept->KeptLines();
    list.grab();
    QCOMPARE(kept->KeptLines(), lines);
    // A narrower column lays its captions out again.
    list.header()->resizeSection(0, 60);
    list.grab();
    QVERIFY(kept->KeptLines() > lines);
}

QTEST_MAIN(TestUnitList)
#include "tst_unitlist.moc"

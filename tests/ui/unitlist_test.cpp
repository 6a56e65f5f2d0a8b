// The unit lists paint their rows as the style paints them, with their shaped captions kept.
#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include "conversionpanel.h"
#include "unititemdelegate.h"

// Each test builds its own list or panels, so nothing carries over between slots.
class TestUnitList : public QObject {
    Q_OBJECT
private slots:
    void paintsAsTheStyle_data();
    void paintsAsTheStyle();
    void sizesAsTheStyle();
    void keepsOneLinePerCaptionAndWidth();
    void refilledAsFilledAfresh_data();
    void refilledAsFilledAfresh();
};

namespace {

// The star is a 16×16 transparent pixmap with a filled dark-yellow circle inset 2 pixels, so the
// row background shows around it.
QIcon Star() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setBrush(Qt::darkYellow);
    p.drawEllipse(2, 2, 12, 12);
    return QIcon(pixmap);
}

// A list of two columns as the output list shows them: captions short and too long for
// their column, a favorite's star, the current row selected, and one cell with a background
// of its own.
void Fill(TUnitList& list) {
    const QIcon star = Star();
    const QStringList names{QStringLiteral("meter"), QStringLiteral("kilobit per second (kbit/s, kbps) in a long caption"),
                            QStringLiteral("Ångström"), QStringLiteral("foot (US survey) [ft]"), QStringLiteral("&mile")};
    // Twelve rows cycle through five names. Rows 1, 4, 7 and 10 carry the star, row 6 has its own
    // background in column 0 only, and the value precision runs from 6 to 17 digits.
    for (int i = 0; i < 12; ++i) {
        auto* item = new QTreeWidgetItem(QStringList{names[i % names.size()],
                                                     QString::number(1234.5678 * (i + 1), 'g', 6 + i)});
        if (i % 3 == 1) item->setIcon(0, star);
        if (i == 6) item->setBackground(0, QColor(255, 236, 190));
        list.addTopLevelItem(item);
    }
    list.header()->resizeSection(0, 150);
    list.header()->resizeSection(1, 90);
    // Row 4 becomes current, with the columns fixed at 150 and 90 pixels so the long captions do
    // not fit.
    list.setCurrentItem(list.topLevelItem(4));
}

} // namespace

// A pointSize of 0 keeps the list's font, and 15 sets a larger face.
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

    // The first grab has the delegate keep its lines and the second runs with them kept. The
    // delegate built with false gives the reference, and both grabs must match it exactly.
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

// Row sizes measured once per caption are the sizes the style gives, in one face and another.
void TestUnitList::sizesAsTheStyle() {
    TUnitList list({QStringLiteral("Unit"), QStringLiteral("Value")}, nullptr);
    list.resize(260, 240);
    Fill(list);
    // Neither delegate is installed; they are asked directly. Each index is asked twice, so kept's
    // second answer comes from what its first call kept, and both answers must equal measured's.
    TUnitItemDelegate kept(&list), measured(&list, false);
    auto compare = [&] {
        for (int row = 0; row < list.topLevelItemCount(); ++row)
            for (int column = 0; column < 2; ++column) {
                QStyleOptionViewItem option;
                option.initFrom(list.viewport());
                option.font = list.font();
                option.widget = &list;
                const QModelIndex index = list.model()->index(row, column);
                QCOMPARE(kept.sizeHint(option, index), measured.sizeHint(option, index));
                QCOMPARE(kept.sizeHint(option, index), measured.sizeHint(option, index));
            }
    };
    compare();
    QVERIFY(kept.KeptSizes() > 0);
    QFont larger = list.font();
    // A face 6 points larger must still give equal sizes, so sizes kept for the old face cannot be
    // handed back.
    larger.setPointSize(larger.pointSize() + 6);
    list.setFont(larger);
    compare();
}

// At one width a second grab keeps nothing more, and narrowing the first column to 60 pixels makes
// it keep more lines.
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

namespace {

// Each row is named with the prefix and its index and has a second field of 100 + i. A row is
// marked when its index is a multiple of favoriteEvery, and zero or less marks none; for example,
// Rows("old ", 5, 2) marks rows 0, 2 and 4.
std::vector<TListRow> Rows(const char* prefix, int count, int favoriteEvery) {
    std::vector<TListRow> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({std::string(prefix) + std::to_string(i), 100 + i, favoriteEvery > 0 && i % favoriteEvery == 0});
    return rows;
}

// What a list shows and holds, row by row.
QStringList Described(const QTreeWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        QString line = item->text(0) + QLatin1Char('|') + item->data(0, TConversionPanel::UnitRole).toString() +
                       QLatin1Char('|') + item->data(0, Qt::AccessibleDescriptionRole).toString() + QLatin1Char('|') +
                       QString::number(item->data(0, Qt::DecorationRole).isValid()) + QLatin1Char('|') +
                       QString::number(item->isSelected());
        for (int c = 1; c < list->columnCount(); ++c)
            line += QLatin1Char('|') + QString::number(item->data(c, Qt::DisplayRole).isValid());
        lines << line;
    }
    lines << QStringLiteral("current %1").arg(list->indexOfTopLevelItem(list->currentItem()));
    lines << QStringLiteral("scrolled %1").arg(list->verticalScrollBar()->value());
    return lines;
}

} // namespace

// A panel that held other units before shows the new ones exactly as a panel that never
// held any: more rows, fewer, as many, favorites gained and lost, values cleared.
void TestUnitList::refilledAsFilledAfresh_data() {
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("selected");
    // Each row gives the row counts before and after, and the row passed on to SetUnits; -1 is
    // used when no rows remain.
    QTest::newRow("as many") << 145 << 145 << 7;
    QTest::newRow("fewer") << 145 << 12 << 11;
    QTest::newRow("more") << 12 << 145 << 140;
    QTest::newRow("none") << 30 << 0 << -1;
    QTest::newRow("from none") << 0 << 30 << 0;
}

void TestUnitList::refilledAsFilledAfresh() {
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(int, selected);
    QPixmap star(16, 16);
    star.fill(Qt::darkYellow);
    TConversionPanel refilled, fresh;
    for (TConversionPanel* panel : {&refilled, &fresh}) {
        panel->SetFavoriteIcon(QIcon(star));
        panel->resize(600, 300);
        panel->show();
    }
    QVERIFY(QTest::qWaitForWindowExposed(&refilled));
    // The first fill marks every 2nd row in one list and every 3rd in the other, and the refill
    // swaps the spacing, so both lists gain and lose favorites.
    refilled.SetUnits(Rows("old ", before, 2), Rows("old ", before, 3), before - 1, before / 2);
    // A scrolled list, with values shown.
    TConversionPanel::SelectRow(refilled.list_Out, before - 1);
    // Values are written only in list_Out and must be gone after the refill, because fresh never
    // had any.
    for (int i = 0; i < refilled.list_Out->topLevelItemCount(); ++i) refilled.list_Out->topLevelItem(i)->setText(1, QStringLiteral("42"));
    refilled.SetUnits(Rows("new ", after, 3), Rows("new ", after, 2), selected, selected);
    fresh.SetUnits(Rows("new ", after, 3), Rows("new ", after, 2), selected, selected);
    // Lets queued updates run before the two panels are compared.
    QCoreApplication::processEvents();
    // Member pointers let one loop compare both lists of each panel, first by their described
    // content and then pixel for pixel.
    for (const auto list : {&TConversionPanel::list_In, &TConversionPanel::list_Out}) {
        QCOMPARE(Described(refilled.*list), Described(fresh.*list));
        QCOMPARE((refilled.*list)->grab().toImage(), (fresh.*list)->grab().toImage());
    }
}

QTEST_MAIN(TestUnitList)
#include "unitlist_test.moc"

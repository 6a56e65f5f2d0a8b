// The dialogs from the keyboard: where the focus starts when a dialog opens, and the order
// in which Tab walks its controls.
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <functional>

#include "frm_checkforupdate.h"
#include "frm_locate.h"
#include "frm_preferences.h"
#include "windowfixture.h"

namespace {

using TMake = std::function<std::unique_ptr<Tfrm_Base>(QWidget*)>;

// The controls that Tab reaches, in order, starting from the one that has the focus.
QList<QWidget*> TabStops(QWidget* dialog) {
    QList<QWidget*> stops;
    QWidget* start = dialog->focusWidget();
    if (!start) return stops;
    QWidget* w = start;
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(dialog) && w->isEnabled() && !w->focusProxy())
            stops.append(w);
        w = w->nextInFocusChain();
    } while (w != start);
    return stops;
}

// Opens the dialog modally, as the commands do, runs check on it and closes it.
void WhileOpen(Tfrm_Base& dialog, const std::function<void()>& check) {
    QTimer::singleShot(0, &dialog, [&] {
        QTRY_VERIFY(dialog.isActiveWindow());
        check();
        dialog.reject();
    });
    dialog.exec();
}

} // namespace

Q_DECLARE_METATYPE(TMake)

class TestDialogKeyboard : public QObject {
    Q_OBJECT
private slots:
    void buttonsComeLast_data();
    void buttonsComeLast();
    void preferencesPagesTurnAtOnce();
};

void TestDialogKeyboard::buttonsComeLast_data() {
    QTest::addColumn<TMake>("make");
    QTest::addColumn<QString>("first"); // the control that has the focus when the dialog opens
    QTest::newRow("Locate") << TMake([](QWidget* o) { return std::make_unique<Tfrm_Locate>(o); })
                            << "txt_Search";
    QTest::newRow("Preferences") << TMake([](QWidget* o) { return std::make_unique<Tfrm_Preferences>(o); })
                                 << "qt_tabwidget_tabbar";
    // Nothing above the buttons takes the focus: Download, the default button, has it.
    QTest::newRow("Check For Update")
        << TMake([](QWidget* o) { return std::make_unique<Tfrm_CheckForUpdate>(o); }) << "cmd_OK";
}

void TestDialogKeyboard::buttonsComeLast() {
    QFETCH(TMake, make);
    QFETCH(QString, first);
    TWindowFixture f;
    const std::unique_ptr<Tfrm_Base> d = make(&f.W());
    QString focused;
    QList<QWidget*> stops;
    WhileOpen(*d, [&] {
        if (QApplication::focusWidget())
            focused = QApplication::focusWidget()->objectName();
        stops = TabStops(d.get());
    });
    QCOMPARE(focused, first);

    // From there Tab walks the dialog's own controls and reaches the buttons last.
    QList<QWidget*> buttons;
    for (QPushButton* b : {d->cmd_Help, d->cmd_OK, d->cmd_Cancel})
        if (b->isVisibleTo(d.get()) && b->isEnabled())
            buttons.append(b);
    QVERIFY(stops.size() >= buttons.size());
    QCOMPARE(stops.mid(stops.size() - buttons.size()), buttons);
}

void TestDialogKeyboard::preferencesPagesTurnAtOnce() {
    TWindowFixture f;
    Tfrm_Preferences d(&f.W());
    WhileOpen(d, [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier); });
    QCOMPARE(d.tab_Tabs->currentIndex(), 1);
}

QUANTARA_UI_TEST_MAIN(TestDialogKeyboard)
#include "dialogkeyboard_test.moc"

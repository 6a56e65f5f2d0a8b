// The custom units and custom categories dialogs, driven from the main window's commands.
// Modal dialogs and message boxes are answered by a script, in the order they come up.
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QStyle>

#include <cstring>
#include <deque>
#include <functional>

#include "categorybutton.h"
#include "displaynames.h"
#include "frm_addcustcat.h"
#include "frm_addcustunit.h"
#include "frm_custcats.h"
#include "frm_custunits.h"
#include "listdialog.h"
#include "modal.h"
#include "windowfixture.h"

namespace {

// Plays the part of the user in every modal dialog and message box.
class TScript {
public:
    using TStep = std::function<void(QDialog&)>;

    // Saves whatever hooks are installed and puts this script in their place, so every modal exec
    // and message box raised while the script lives comes to Run or to the message lambda instead
    // of blocking. The message lambda records each text with its icon and replies with the current
    // value of answer, which a step may change between clicks.
    TScript() : m_exec(ModalHooks::Exec), m_message(ModalHooks::Message) {
        ModalHooks::Exec = [this](QDialog& d) { return Run(d); };
        ModalHooks::Message = [this](const QString& text, QMessageBox::Icon icon) {
            messages.push_back({text, icon});
            return answer;
        };
    }
    // Puts back the hooks saved at construction, so a script declared after a fixture hands
    // control back to the fixture's hooks when the script goes out of scope.
    ~TScript() {
        ModalHooks::Exec = m_exec;
        ModalHooks::Message = m_message;
    }

    // Appends a step and returns the script for chaining. Steps are consumed in the order dialogs
    // come up, including dialogs opened from inside another step, so a step that clicks Add is
    // followed by the step for the dialog that Add opens.
    TScript& Then(TStep step) {
        steps.push_back(std::move(step));
        return *this;
    }

    // Message texts in the order shown, so one QCOMPARE against a QStringList checks both what
    // came up and in what order.
    QStringList Texts() const {
        QStringList texts;
        for (const TShownMessage& m : messages) texts.append(m.text);
        return texts;
    }

    // Waiting steps, front first; tests check it is empty afterwards to show that every expected
    // dialog appeared.
    std::deque<TStep> steps;
    std::vector<TShownMessage> messages;
    // Reply to every message box, read when the box comes up; Yes by default, so confirmations go
    // through unless a step sets No.
    QMessageBox::StandardButton answer = QMessageBox::Yes;
    // Number of dialogs that reached Run, whether or not a step was waiting for them.
    int dialogsShown = 0;

private:
    // The hooks in place before, such as the window fixture's.
    std::function<int(QDialog&)> m_exec;
    std::function<QMessageBox::StandardButton(const QString&, QMessageBox::Icon)> m_message;

    // show() makes the dialog visible, so simulated clicks, key presses and focus changes reach
    // its widgets.
    int Run(QDialog& d) {
        ++dialogsShown;
        d.show();
        if (steps.empty()) {
            qWarning("no step for %s", qPrintable(d.objectName()));
        } else {
            // The step is moved out and popped before it runs, because it may open a nested dialog
            // that re-enters Run and must find the following step at the front; running front() in
            // place would give the nested dialog this same step again.
            const TStep step = std::move(steps.front());
            steps.pop_front();
            step(d);
        }
        // A dialog the step left open (a refused input) is cancelled.
        if (d.isVisible()) d.reject();
        // Accepted only if the step closed the dialog through OK; a step that only inspects, or an
        // input that was refused, leaves the dialog open and it comes back Rejected.
        return d.result();
    }
};

// Checks the button is enabled first, because a click on a disabled button is silently ignored and
// the test would go on as though the command had run. A failed check returns from this helper
// only, but QtTest still marks the test failed.
void Click(QPushButton* b) {
    QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    QTest::mouseClick(b, Qt::LeftButton);
}

// Clears the field with select-all and Backspace and then types key by key, so the text goes
// through the field's own key handling; characters it refuses are dropped, which the "key filter"
// row of unitChecks relies on.
void TypeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// Clicks the row's centre in viewport coordinates, so selection and button states change as they
// would for a user; a caption with no row fails the check instead of clicking somewhere else.
void ClickRow(QTreeWidget* list, const QString& caption) {
    const int row = TWindowFixture::Row(list, caption);
    QVERIFY2(row >= 0, qPrintable(caption));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(row)).center());
}

// Gives "<no row>" for a missing caption rather than touching a null item, so a wrong rename shows
// up as a readable QCOMPARE mismatch.
QString Cell(QTreeWidget* list, const QString& caption, int column) {
    const int row = TWindowFixture::Row(list, caption);
    return row < 0 ? QStringLiteral("<no row>") : list->topLevelItem(row)->text(column);
}

// A point below the last row of a list.
QPoint Empty(QTreeWidget* list) { return QPoint(5, list->viewport()->height() - 3); }

// The step for the edit dialog of a unit: a name, and unless value is empty, the value and
// the unit it is given in; then OK.
TScript::TStep Unit(const QString& name, const QString& value = {}, const QString& reference = {}) {
    // Arguments are captured by value, since the step runs later from Run, after this call has
    // returned. An empty reference leaves the unit selector as it is; a reference the selector
    // lacks gives findText -1, which clears the selection.
    return [=](QDialog& dialog) {
        // A dynamic_cast to a reference throws std::bad_cast when another dialog comes up, so a
        // script that is out of step with the dialogs fails loudly.
        auto& d = dynamic_cast<Tfrm_AddCustUnit&>(dialog);
        TypeInto(d.txt_Name, name);
        if (!value.isEmpty()) TypeInto(d.txt_Val, value);
        if (!reference.isEmpty()) d.cmb_Unit->setCurrentIndex(d.cmb_Unit->findText(reference));
        Click(d.cmd_OK);
    };
}

// The category counterpart of Unit: the name replaces the field's text and OK is clicked.
TScript::TStep Category(const QString& name) {
    return [=](QDialog& dialog) {
        auto& d = dynamic_cast<Tfrm_AddCustCat&>(dialog);
        TypeInto(d.txt_Name, name);
        Click(d.cmd_OK);
    };
}

// Lets a step work on the units dialog through its own type; Cats does the same for the categories
// dialog.
TScript::TStep Units(std::function<void(Tfrm_CustUnits&)> act) {
    return [=](QDialog& d) { act(dynamic_cast<Tfrm_CustUnits&>(d)); };
}

TScript::TStep Cats(std::function<void(Tfrm_CustCats&)> act) {
    return [=](QDialog& d) { act(dynamic_cast<Tfrm_CustCats&>(d)); };
}

// Looks a category up by catalogue name in the global table that the window and the dialogs share.
TUnits& Cat(const char* name) { return Categories->Category(Categories->GetCatPos(name)); }

// A custom category with units given as (name, factor), made through the tables.
TUnits& MakeCategory(const char* name, std::initializer_list<std::pair<const char*, Extended>> units) {
    // Adds straight to the tables before the window is shown, flagging the category and every unit
    // custom, as units added through the dialogs are (see unitsFromTheFirstToRenames).
    TUnits& cat = Categories->Category(Categories->Add(name));
    cat.custom = true;
    for (const auto& [unit, factor] : units) {
        TUnitRec& u = cat.Unit(cat.Add(unit, "", factor));
        u.custom = true;
    }
    return cat;
}

} // namespace

// QtTest runs each private slot as a test function in declaration order and calls cleanup after
// each; every test keeps its fixture and script as locals, so hooks and dialogs are gone before
// cleanup checks.
class TestCustomize : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void unitsFromTheFirstToRenames();
    void lengthUnitFromFeet();
    void unitChecks_data();
    void unitChecks();
    void modifyKeepsFactors();
    void removeUnits();
    void readOnlyCategoryAndSwitching();
    void listKeysAndDoubleClicks();
    void listsFillTheirWidth();
    void categories();
    void sortedTabsAndRename();
    void tableLimits();
    void unitsOverCategoriesCascadeAndCount();
    void savedAndRestored();
    void accessibleNames();
    void namesOfTheLanguageShown();
};

// After every test, neither dialog's global pointer may still be set, so no dialog is left behind
// for the next test.
void TestCustomize::cleanup() {
    QVERIFY(!frm_CustUnits);
    QVERIFY(!frm_CustCats);
}

// Takes a fresh category from its first unit to a case-only rename. B is given as 2 A, so A reads
// 0.5 B; renaming A to A2 and then to a2 shows that B's reference column follows each rename.
void TestCustomize::unitsFromTheFirstToRenames() {
    TWindowFixture f;
    MakeCategory("Boxes", {});
    f.Show("Boxes");
    TScript s;
    s.Then(Units([&](Tfrm_CustUnits& d) {
         QCOMPARE(d.cmb_Categories->currentText(), QStringLiteral("Boxes"));
         Click(d.cmd_Add);
         QCOMPARE(Cell(d.list_CustUnits, "A", 1), QStringLiteral("(Base Unit)"));
         Click(d.cmd_Add);
         QCOMPARE(Cell(d.list_CustUnits, "B", 1), QStringLiteral("2 A"));
         QCOMPARE(Cell(d.list_CustUnits, "A", 1), QStringLiteral("0.5 B"));
         ClickRow(d.list_CustUnits, "A");
         Click(d.cmd_Modify);
         QCOMPARE(Cell(d.list_CustUnits, "B", 1), QStringLiteral("2 A2"));
         ClickRow(d.list_CustUnits, "A2");
         Click(d.cmd_Modify);
         QCOMPARE(Cell(d.list_CustUnits, "B", 1), QStringLiteral("2 a2"));
     }))
        .Then([](QDialog& dialog) {
            auto& d = dynamic_cast<Tfrm_AddCustUnit&>(dialog);
            QCOMPARE(d.Mode(), Tfrm_AddCustUnit::TMode::BaseUnit);
            QVERIFY(!d.txt_Val->isEnabled() && !d.cmb_Unit->isEnabled());
            QCOMPARE(d.txt_Val->text(), QStringLiteral("(Base Unit)"));
            QVERIFY(!d.cmd_OK->isEnabled());
            Unit("A")(d);
        })
        .Then(Unit("B", "2", "A"))
        .Then([](QDialog& dialog) {
            auto& d = dynamic_cast<Tfrm_AddCustUnit&>(dialog);
            QCOMPARE(d.windowTitle(), QStringLiteral("Modify Custom Unit"));
            QCOMPARE(d.txt_Name->text(), QStringLiteral("A"));
            QCOMPARE(d.txt_Val->text(), QStringLiteral("0.5"));
            QCOMPARE(d.cmb_Unit->currentText(), QStringLiteral("B"));
            TypeInto(d.txt_Name, "A2");
            Click(d.cmd_OK);
        })
        .Then(Unit("a2"));
    f.W().Actions().act_Customize_Units->trigger();
    // The note before the first unit is the only message; neither rename raised the duplicate-name
    // message.
    QCOMPARE(s.Texts(), QStringList{"You are about to add the first unit for this category.  Please specify a name "
                                    "for this base unit, but not the value."});
    QCOMPARE(s.messages[0].icon, QMessageBox::Information);
    const TUnits& cat = Cat("Boxes");
    QCOMPARE(cat.allunits, (std::vector<std::string>{"a2", "B"}));
    // Modified, the unit keeps the reference it was shown in.
    QCOMPARE(cat.Unit(1).factor, 1.0L);
    QCOMPARE(cat.Unit(1).based, std::string("B"));
    // B, defined as 2 A, holds factor 0.5 against a2.
    QCOMPARE(cat.Unit(2).factor, 0.5L);
    QCOMPARE(cat.Unit(2).based, std::string("a2"));
    QVERIFY(cat.Unit(1).custom && cat.Unit(2).custom);
    // The main window shows the units and converts with them.
    f.Units("B", "a2");
    // Three B come out as 3 × 2 = 6 a2.
    f.Type("3");
    QCOMPARE(f.Out(), QStringLiteral("6"));
}

// yardish is 3 foot, and a foot is 0.3048 m, so 1 yardish shows 3 × 0.3048 = 0.9144 meter; the
// stored reference is the built-in unit's catalogue name.
void TestCustomize::lengthUnitFromFeet() {
    TWindowFixture f;
    f.Show("Length");
    TScript s;
    s.Then(Units([](Tfrm_CustUnits& d) { Click(d.cmd_Add); })).Then(Unit("yardish", "3", "foot"));
    f.W().Actions().act_Customize_Units->trigger();
    QCOMPARE(Cat("Length").Unit(Cat("Length").GetUnitPos("yardish")).based, std::string("foot"));
    f.Units("yardish", "meter");
    f.Type("1");
    QCOMPARE(f.Out(), QStringLiteral("0.9144"));
}

// Each row tries one name and value against a category holding meter and a second, non-ASCII unit,
// always with meter as the reference. A non-empty message must be the only one shown, with focus
// left on the named field; factor is the stored factor of an accepted unit: 2 meter gives 0.5 and
// -4 gives -0.25.
void TestCustomize::unitChecks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<QString>("focus");
    QTest::addColumn<double>("factor"); // of the accepted unit
    const QString unique = "The unit name you have chosen already belongs to another unit in this category.  You "
                           "must choose a unique name for this unit.";
    const QString invalid = "The value you have entered for this unit is not a valid number or expression.";
    const QString zero = "The value for a unit cannot be zero.";
    // "METER" and "  meter " both clash with meter, so names are trimmed and ASCII letters
    // compared without regard to case.
    QTest::newRow("ASCII case folded") << "METER" << "2" << unique << "txt_Name" << 0.0;
    QTest::newRow("blanks trimmed") << "  meter " << "2" << unique << "txt_Name" << 0.0;
    // A non-ASCII name that differs from the existing one only in case is accepted, since case is
    // folded for ASCII letters only.
    QTest::newRow("non-ASCII case kept") << QString::fromUtf8("\xc3\xa9lan") << "2" << "" << "" << 0.5;
    QTest::newRow("zero") << "u" << "0" << zero << "txt_Val" << 0.0;
    // Zero is refused whether typed or computed, so 2-2 is evaluated before the check.
    QTest::newRow("zero by expression") << "u" << "2-2" << zero << "txt_Val" << 0.0;
    QTest::newRow("not an expression") << "u" << "2*(" << invalid << "txt_Val" << 0.0;
    // Division by zero and a result out of range are reported as invalid values, not as zero.
    QTest::newRow("division by zero") << "u" << "1/0" << invalid << "txt_Val" << 0.0;
    QTest::newRow("overflow") << "u" << "10^400" << invalid << "txt_Val" << 0.0;
    QTest::newRow("negative") << "u" << "-4" << "" << "" << -0.25;
    // A blank, a letter and a comma cannot be typed.
    QTest::newRow("key filter") << "u" << "1 x,.5" << "" << "" << 1 / 1.5;
}

// The count goes from 2 to 3 only for accepted rows; a refused row leaves the dialog open after
// OK, Run cancels it, and the count stays 2.
void TestCustomize::unitChecks() {
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(double, factor);
    TWindowFixture f;
    MakeCategory("Lengths", {{"meter", 1}, {"\xc3\x89lan", 4}});
    f.Show("Lengths");
    TScript s;
    QString focused;
    s.Then(Units([](Tfrm_CustUnits& d) { Click(d.cmd_Add); })).Then([&](QDialog& dialog) {
        auto& d = dynamic_cast<Tfrm_AddCustUnit&>(dialog);
        // The name is set without typing, so the blanks of "  meter " reach the dialog as they
        // are.
        d.txt_Name->setText(name);
        TypeInto(d.txt_Val, value);
        d.cmb_Unit->setCurrentIndex(d.cmb_Unit->findText("meter"));
        Click(d.cmd_OK);
        // Focus is read right after OK, before Run cancels a dialog left open.
        focused = d.focusWidget() ? d.focusWidget()->objectName() : QString();
    });
    f.W().Actions().act_Customize_Units->trigger();
    const TUnits& cat = Cat("Lengths");
    if (!message.isEmpty()) {
        QCOMPARE(s.Texts(), QStringList{message});
        QCOMPARE(focused, focus);
        QCOMPARE(cat.count, 2);
        return;
    }
    QVERIFY(s.messages.empty());
    QCOMPARE(cat.count, 3);
    const TUnitRec& u = cat.Unit(cat.GetUnitPos(name.toStdString()));
    // QCOMPARE on doubles is fuzzy, so 1 / 1.5 matches the factor computed from the typed 1.5.
    QCOMPARE(static_cast<double>(u.factor), factor);
}

// B is 1/3 A, shown as the 15 digits "0.333333333333333". Then A is set to 10 C while C is 2 A: C
// keeps 0.5, A gets 0.5 / 10 = 0.05, and C reads 0.05 / 0.5 = 0.1 A. Finally C given in terms of C
// is refused, with focus on the reference selector.
void TestCustomize::modifyKeepsFactors() {
    TWindowFixture f;
    TUnits& cat = MakeCategory("Thirds", {{"A", 1}});
    f.Show("Thirds");
    TScript s;
    s.Then(Units([&](Tfrm_CustUnits& d) {
         Click(d.cmd_Add);
         Click(d.cmd_Add);
         // Renamed only: a factor that the 15 digits shown do not hold stays as it was, to the bit.
         const Extended b = cat.Unit(cat.GetUnitPos("B")).factor;
         ClickRow(d.list_CustUnits, "B");
         Click(d.cmd_Modify);
         QVERIFY(cat.Unit(cat.GetUnitPos("B2")).factor == b);
         // A new value for A changes A only; C, defined from A, keeps its factor and shows the new ratio.
         ClickRow(d.list_CustUnits, "A");
         Click(d.cmd_Modify);
         QCOMPARE(static_cast<double>(cat.Unit(cat.GetUnitPos("A")).factor), 0.05);
         QVERIFY(cat.Unit(cat.GetUnitPos("C")).factor == 0.5L);
         QCOMPARE(Cell(d.list_CustUnits, "C", 1), QStringLiteral("0.1 A"));
         // A unit cannot be given in itself.
         ClickRow(d.list_CustUnits, "C");
         Click(d.cmd_Modify);
     }))
        .Then(Unit("B", "1/3", "A"))
        .Then(Unit("C", "2", "A"))
        .Then([](QDialog& dialog) {
            auto& d = dynamic_cast<Tfrm_AddCustUnit&>(dialog);
            QCOMPARE(d.txt_Val->text(), QStringLiteral("0.333333333333333"));
            TypeInto(d.txt_Name, "B2");
            Click(d.cmd_OK);
        })
        .Then(Unit("A", "10", "C"))
        .Then([](QDialog& dialog) {
            auto& d = dynamic_cast<Tfrm_AddCustUnit&>(dialog);
            d.cmb_Unit->setCurrentIndex(d.cmb_Unit->findText("C"));
            Click(d.cmd_OK);
            QCOMPARE(d.focusWidget(), d.cmb_Unit);
        });
    f.W().Actions().act_Customize_Units->trigger();
    QCOMPARE(s.Texts(),
             QStringList{"You cannot base a unit's value on itself.  You must choose a different unit."});
    // Every step was used, including the last modify, whose refused dialog Run cancelled.
    QVERIFY(s.steps.empty());
}

// B is made 0.5 A by hand. Removing A with No keeps both; Delete with Yes removes A, and B, now
// alone, becomes the base with factor 1 and no reference. Nothing is selected after the removal,
// so Modify and Remove are disabled.
void TestCustomize::removeUnits() {
    TWindowFixture f;
    TUnits& cat = MakeCategory("Pair", {{"A", 1}, {"B", 0.5L}});
    // Units are numbered from 1 here: A is 1 and B is 2.
    cat.Unit(2).based = cat.Unit(1).name;
    f.Show("Pair");
    TScript s;
    s.Then(Units([&](Tfrm_CustUnits& d) {
        ClickRow(d.list_CustUnits, "A");
        // The answer is read when the box comes up, so changing it between clicks refuses one
        // removal and accepts the next.
        s.answer = QMessageBox::No;
        Click(d.cmd_Remove);
        QCOMPARE(cat.count, 2);
        s.answer = QMessageBox::Yes;
        QTest::keyClick(d.list_CustUnits, Qt::Key_Delete);
        QCOMPARE(cat.count, 1);
        QCOMPARE(d.list_CustUnits->topLevelItemCount(), 1);
        QVERIFY(!d.cmd_Modify->isEnabled() && !d.cmd_Remove->isEnabled());
        QCOMPARE(Cell(d.list_CustUnits, "B", 1), QStringLiteral("(Base Unit)"));
    }));
    f.W().Actions().act_Customize_Units->trigger();
    QCOMPARE(s.Texts(), QStringList(2, "Are you sure you want to remove the selected unit?"));
    QCOMPARE(s.messages[0].icon, QMessageBox::Question);
    QCOMPARE(cat.Unit(1).factor, 1.0L);
    QCOMPARE(cat.Unit(1).based, std::string());
    // The main window's input list drops the removed unit as well.
    QCOMPARE(f.P().list_In->topLevelItemCount(), 1);
}

// Temperature cannot be edited here: Add is off and the list is disabled, drawn in the Button
// colour. Typing another category into the selector switches the main window's tab, enables
// editing and refills the dialog in place.
void TestCustomize::readOnlyCategoryAndSwitching() {
    TWindowFixture f;
    f.Show("Temperature");
    TScript s;
    s.Then(Units([&](Tfrm_CustUnits& d) {
        QCOMPARE(d.cmb_Categories->itemText(0), QStringLiteral("aardvarks"));
        QVERIFY(!d.cmd_Add->isEnabled());
        QVERIFY(!d.list_CustUnits->isEnabled());
        QCOMPARE(d.list_CustUnits->palette().color(QPalette::Base), d.palette().color(QPalette::Button));
        QCOMPARE(d.list_CustUnits->topLevelItemCount(), 0);
        // The selector switches the main window and refills this dialog, opening no other.
        d.cmb_Categories->setFocus();
        // Typing into a focused combo box jumps to the item whose text begins with the typed keys,
        // as a user choosing from the keyboard would.
        QTest::keyClicks(d.cmb_Categories, "Length");
        QCOMPARE(d.cmb_Categories->currentText(), QStringLiteral("Length"));
        QCOMPARE(f.W().TabText(f.W().SelectedTab()), std::string("Length"));
        QVERIFY(d.cmd_Add->isEnabled());
        QVERIFY(d.list_CustUnits->isEnabled());
        QCOMPARE(d.list_CustUnits->palette().color(QPalette::Base), d.palette().color(QPalette::Base));
        QCOMPARE(frm_CustUnits, &d);
    }));
    // A tab added last comes first in the sorted selector.
    Config->SortCats = false;
    Categories->Add("aardvarks");
    f.Show("Temperature");
    f.W().Actions().act_Customize_Units->trigger();
    // Only the units dialog went through Run; the category switch opened nothing more.
    QCOMPARE(s.dialogsShown, 1);
}

// The column headers and the selection bar reach the list's right edge, also in a dialog
// made wider.
void TestCustomize::listsFillTheirWidth() {
    TWindowFixture f;
    MakeCategory("Keys", {{"A", 1}, {"B", 2}});
    f.Show("Keys");
    // Each list is measured at its own size and again 200 pixels wider; processEvents lets the
    // resize and relayout finish first. The last header section and the selection drawn for the
    // first row's last cell must both end at the viewport's right edge (right() + 1, since QRect's
    // right is inclusive).
    const auto check = [](QTreeWidget* list) {
        for (const int wider : {0, 200}) {
            list->window()->resize(list->window()->width() + wider, list->window()->height());
            QApplication::processEvents();
            const QHeaderView* h = list->header();
            const int last = h->count() - 1;
            QCOMPARE(h->sectionViewportPosition(last) + h->sectionSize(last), list->viewport()->width());
            list->setCurrentItem(list->topLevelItem(0));
            QCOMPARE(list->visualRect(list->model()->index(0, last)).right() + 1, list->viewport()->width());
        }
    };
    TScript s;
    s.Then(Units([&](Tfrm_CustUnits& d) { check(d.list_CustUnits); }));
    f.W().Actions().act_Customize_Units->trigger();
    // Queued only after the first dialog closed, since the first run consumed its step.
    s.Then(Cats([&](Tfrm_CustCats& d) { check(d.list_CustCats); }));
    f.W().Actions().act_Customize_Categories->trigger();
    QCOMPARE(s.dialogsShown, 2);
}

void TestCustomize::listKeysAndDoubleClicks() {
    TWindowFixture f;
    MakeCategory("Keys", {{"A", 1}, {"B", 2}});
    f.Show("Keys");
    TScript s;
    QStringList opened;
    // Records the title and leaves the dialog open, so Run cancels it and no unit or category
    // changes.
    const auto seen = [&](QDialog& d) { opened.append(d.windowTitle()); };
    // A double-click on empty space opens Add; a double-click on B opens Modify; Return on the
    // selected row opens Modify rather than pressing Close; a click on empty space clears the
    // selection, and Enter then opens Add.
    s.Then(Units([&](Tfrm_CustUnits& d) {
         QCOMPARE(d.focusWidget(), d.list_CustUnits);
         QTest::mouseDClick(d.list_CustUnits->viewport(), Qt::LeftButton, {}, Empty(d.list_CustUnits));
         ClickRow(d.list_CustUnits, "B");
         QTest::mouseDClick(d.list_CustUnits->viewport(), Qt::LeftButton, {},
                            d.list_CustUnits->visualItemRect(d.list_CustUnits->topLevelItem(1)).center());
         QTest::keyClick(d.list_CustUnits, Qt::Key_Return);
         QVERIFY(d.isVisible()); // Enter did not reach the Close button
         QTest::mouseClick(d.list_CustUnits->viewport(), Qt::LeftButton, {}, Empty(d.list_CustUnits));
         QVERIFY(!d.cmd_Modify->isEnabled());
         QTest::keyClick(d.list_CustUnits, Qt::Key_Enter);
     }))
        .Then(seen)
        .Then(seen)
        .Then(seen)
        .Then(seen);
    f.W().Actions().act_Customize_Units->trigger();
    QCOMPARE(opened, (QStringList{"Add Custom Unit", "Modify Custom Unit", "Modify Custom Unit", "Add Custom Unit"}));

    opened.clear();
    s.Then(Cats([&](Tfrm_CustCats& d) {
         // A double-click below the rows opens Add Custom Category, which seen cancels.
         QTest::mouseDClick(d.list_CustCats->viewport(), Qt::LeftButton, {}, Empty(d.list_CustCats));
         // Focused, the list makes its first row current without selecting it; Home selects it.
         QCOMPARE(d.focusWidget(), d.list_CustCats);
         d.list_CustCats->setCurrentItem(d.list_CustCats->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
         QTest::keyClick(d.list_CustCats, Qt::Key_Home);
         QCOMPARE(SelectedCaption(d.list_CustCats), QStringLiteral("Keys"));
         // Selecting a row in the categories list also switches the main window to that category's
         // tab.
         QCOMPARE(f.W().TabText(f.W().SelectedTab()), std::string("Keys"));
         // Return on a category opens its units dialog, titled Custom Units.
         QTest::keyClick(d.list_CustCats, Qt::Key_Return);
     }))
        .Then(seen)
        .Then(seen);
    f.W().Actions().act_Customize_Categories->trigger();
    QCOMPARE(opened, (QStringList{"Add Custom Category", "Custom Units"}));
}

// "  Crates " is trimmed and added with 0 units and a selected tab whose input list is empty.
// "length" is refused as a duplicate of Length, keeping focus on the name; the case-only rename to
// CRATES renames the tab and the category button. The removal then empties the list, disables its
// row buttons and selects tab 0, with the active category matching it.
void TestCustomize::categories() {
    TWindowFixture f;
    TScript s;
    s.Then(Cats([&](Tfrm_CustCats& d) {
         QCOMPARE(d.list_CustCats->topLevelItemCount(), 0);
         Click(d.cmd_Add);
         QCOMPARE(SelectedCaption(d.list_CustCats), QStringLiteral("Crates"));
         QCOMPARE(Cell(d.list_CustCats, "Crates", 1), QStringLiteral("0"));
         QVERIFY(f.TabOf("Crates") >= 0);
         QCOMPARE(f.W().TabText(f.W().SelectedTab()), std::string("Crates"));
         QCOMPARE(f.P().list_In->topLevelItemCount(), 0);
         Click(d.cmd_Add); // "length": refused
         Click(d.cmd_Modify);
         QVERIFY(f.TabOf("CRATES") >= 0);
         QCOMPARE(f.TabOf("Crates"), -1);
         QCOMPARE(f.W().CategoryButton()->Caption(), QStringLiteral("CRATES"));
         // Yes is also the default answer.
         s.answer = QMessageBox::Yes;
         Click(d.cmd_Remove);
         QCOMPARE(d.list_CustCats->topLevelItemCount(), 0);
         QVERIFY(!d.cmd_Modify->isEnabled() && !d.cmd_Remove->isEnabled() && !d.cmd_Units->isEnabled());
         QCOMPARE(f.W().SelectedTab(), 0);
         QCOMPARE(Categories->Category(Categories->activecat).name, f.W().TabText(0));
     }))
        .Then(Category("  Crates "))
        .Then([](QDialog& dialog) {
            auto& d = dynamic_cast<Tfrm_AddCustCat&>(dialog);
            TypeInto(d.txt_Name, "length");
            Click(d.cmd_OK);
            QCOMPARE(d.focusWidget(), d.txt_Name);
        })
        .Then([](QDialog& dialog) {
            auto& d = dynamic_cast<Tfrm_AddCustCat&>(dialog);
            QCOMPARE(d.windowTitle(), QStringLiteral("Rename Custom Category"));
            QCOMPARE(d.txt_Name->text(), QStringLiteral("Crates"));
            TypeInto(d.txt_Name, "CRATES");
            Click(d.cmd_OK);
        });
    const int tabs = f.W().TabCount();
    f.W().Actions().act_Customize_Categories->trigger();
    QCOMPARE(s.Texts(), (QStringList{"The category name you have chosen already belongs to another category.  You "
                                     "must choose a unique name for this category.",
                                     "Are you sure you want to remove the selected category and all of its units?"}));
    // The add and the removal cancel out, leaving as many tabs as before.
    QCOMPARE(f.W().TabCount(), tabs);
    QCOMPARE(Categories->GetCatPos("Crates"), -1);
}

// With sorted tabs, Aardvarks lands first; renamed to Zebras it is still the first, selected tab,
// while the catalogue's list holds it last.
void TestCustomize::sortedTabsAndRename() {
    TWindowFixture f;
    QVERIFY(Config->SortCats);
    TScript s;
    s.Then(Cats([&](Tfrm_CustCats& d) {
         Click(d.cmd_Add);
         QCOMPARE(f.TabOf("Aardvarks"), 0);
         Click(d.cmd_Modify);
         QCOMPARE(f.TabOf("Zebras"), 0);
         QCOMPARE(f.W().SelectedTab(), 0);
         QCOMPARE(Categories->allcats.back(), std::string("Zebras"));
     }))
        .Then(Category("Aardvarks"))
        .Then(Category("Zebras"));
    f.W().Actions().act_Customize_Categories->trigger();
    QVERIFY(s.steps.empty());
}

// Fills a category to MaxUnits with factors 1 to MaxUnits, then one more unit is refused: rows and
// count stay, and one Critical message names the unit. Categories are then filled to
// MaxCategories, and one more leaves the tabs as they were, with a message giving the limit of
// 128.
void TestCustomize::tableLimits() {
    TWindowFixture f;
    Config->SortUnits = false;
    Config->SortCats = false;
    TUnits& full = MakeCategory("Full", {});
    for (int i = 1; i <= TUnits::MaxUnits; ++i)
        full.Unit(full.Add(QStringLiteral("u%1").arg(i).toStdString(), "", i)).custom = true;
    f.Show("Full");
    TScript s;
    s.Then(Units([&](Tfrm_CustUnits& d) {
         const int rows = d.list_CustUnits->topLevelItemCount();
         Click(d.cmd_Add);
         QCOMPARE(d.list_CustUnits->topLevelItemCount(), rows);
     }))
        .Then(Unit("one more", "2", "u1"));
    f.W().Actions().act_Customize_Units->trigger();
    QCOMPARE(full.count, TUnits::MaxUnits);
    QCOMPARE(f.messages.size(), std::size_t(1));
    QCOMPARE(f.messages[0].icon, QMessageBox::Critical);
    QVERIFY(f.messages[0].text.startsWith("The unit \"one more\" cannot be added"));

    while (Categories->count < TCategories::MaxCategories) Categories->Add(QStringLiteral("c%1").arg(Categories->count).toStdString());
    // Each name uses the count at the time, so every name the loop adds differs from the others.
    const int tabs = f.W().TabCount();
    s.Then(Cats([&](Tfrm_CustCats& d) {
         const int rows = d.list_CustCats->topLevelItemCount();
         Click(d.cmd_Add);
         QCOMPARE(d.list_CustCats->topLevelItemCount(), rows);
     }))
        .Then(Category("One more"));
    f.W().Actions().act_Customize_Categories->trigger();
    QCOMPARE(f.W().TabCount(), tabs);
    QCOMPARE(f.messages.size(), std::size_t(2));
    QVERIFY(f.messages[1].text.contains("maximum number of categories allowed (128)"));
}

// From the categories dialog, Units opens the units dialog on the selected category, cascaded: the
// offset is the categories dialog's left frame width plus the style's title-bar height, and the
// units dialog's frame must sit that far right and down from the categories dialog's frame. The
// count column of the still-open categories list follows each add and removal: 1, 2, 1.
void TestCustomize::unitsOverCategoriesCascadeAndCount() {
    TWindowFixture f;
    MakeCategory("Other", {});
    MakeCategory("Mine", {});
    TScript s;
    QPoint catsAt, unitsAt;
    int offset = 0;
    QStringList counts;
    s.Then(Cats([&](Tfrm_CustCats& d) {
         ClickRow(d.list_CustCats, "Mine");
         Click(d.cmd_Units);
     }))
        .Then(Units([&](Tfrm_CustUnits& d) {
            unitsAt = d.frameGeometry().topLeft();
            // The offscreen platform draws a thin frame and no title bar: the style gives its height.
            catsAt = frm_CustCats->frameGeometry().topLeft();
            offset = frm_CustCats->geometry().left() - catsAt.x() +
                     frm_CustCats->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, frm_CustCats);
            QCOMPARE(d.cmb_Categories->currentText(), QStringLiteral("Mine"));
            Click(d.cmd_Add);
            counts.append(Cell(frm_CustCats->list_CustCats, "Mine", 1));
            Click(d.cmd_Add);
            counts.append(Cell(frm_CustCats->list_CustCats, "Mine", 1));
            // Removing "first" leaves "second", which was based on it, as the only unit.
            ClickRow(d.list_CustUnits, "first");
            QTest::keyClick(d.list_CustUnits, Qt::Key_Delete);
            counts.append(Cell(frm_CustCats->list_CustCats, "Mine", 1));
        }))
        .Then(Unit("first"))
        .Then(Unit("second", "2.5", "first"));
    f.W().Actions().act_Customize_Categories->trigger();
    QCOMPARE(counts, (QStringList{"1", "2", "1"}));
    // A zero offset would let the two positions coincide and pass the position check trivially.
    QVERIFY(offset > 0);
    QCOMPARE(unitsAt, catsAt + QPoint(offset, offset));
}

// The first fixture is torn down at the closing brace before the second is built, and the checks
// run on the second. Stacks gets pile, heap = 2.5 pile and third = 3 pile, and Length gets yardish
// = 3 foot.
void TestCustomize::savedAndRestored() {
    {
        TWindowFixture f(true);
        TScript s;
        s.Then(Cats([](Tfrm_CustCats& d) {
             Click(d.cmd_Add);
             // Units opens on the category just added, which Add left selected.
             Click(d.cmd_Units);
         }))
            .Then(Category("Stacks"))
            .Then(Units([](Tfrm_CustUnits& d) {
                Click(d.cmd_Add);
                Click(d.cmd_Add);
                Click(d.cmd_Add);
            }))
            .Then(Unit("pile"))
            .Then(Unit("heap", "2.5", "pile"))
            .Then(Unit("third", "3", "pile"));
        f.W().Actions().act_Customize_Categories->trigger();
        f.Show("Length");
        s.Then(Units([](Tfrm_CustUnits& d) { Click(d.cmd_Add); })).Then(Unit("yardish", "3", "foot"));
        f.W().Actions().act_Customize_Units->trigger();
    }
    TWindowFixture again(true);
    const TUnits& cat = Cat("Stacks");
    QVERIFY(cat.custom);
    // The unit names come back in sorted order.
    QCOMPARE(cat.allunits, (std::vector<std::string>{"heap", "pile", "third"}));
    QCOMPARE(cat.Unit(cat.GetUnitPos("heap")).based, std::string("pile"));
    // 15 significant digits survive.
    QVERIFY(cat.Unit(cat.GetUnitPos("third")).factor == TextToFactor("0.333333333333333", "."));
    again.Show("Stacks");
    // Five heap are 5 × 2.5 = 12.5 pile.
    again.Units("heap", "pile");
    again.Type("5");
    QCOMPARE(again.Out(), QStringLiteral("12.5"));
    again.Show("Length");
    again.Units("yardish", "meter");
    again.Type("1");
    QCOMPARE(again.Out(), QStringLiteral("0.9144"));
}

// Collects every control in the categories, add-category, units and add-unit dialogs whose object
// name has an underscore but whose accessible name is empty; the list must stay empty.
void TestCustomize::accessibleNames() {
    TWindowFixture f;
    MakeCategory("Named", {{"A", 1}});
    f.Show("Named");
    QStringList missing;
    const auto check = [&](QDialog& d) {
        for (QWidget* w : d.findChildren<QWidget*>()) {
            // Qt's own parts and the base's frame are no controls.
            const QString name = w->objectName();
            if (!name.contains('_') || name.startsWith("qt_") || name == "bev_1") continue;
            if (w->accessibleName().isEmpty()) missing.append(w->objectName());
        }
    };
    TScript s;
    s.Then(Cats([&](Tfrm_CustCats& d) {
         check(d);
         QCOMPARE(d.list_CustCats->accessibleName(), QStringLiteral("Custom categories"));
         QCOMPARE(d.cmd_Cancel->accessibleName(), QStringLiteral("Close"));
         Click(d.cmd_Add);
         ClickRow(d.list_CustCats, "Named");
         // The check steps for the two edit dialogs leave them open, so Run cancels them and
         // nothing is added.
         Click(d.cmd_Units);
     }))
        .Then(check)
        .Then(Units([&](Tfrm_CustUnits& d) {
            check(d);
            QCOMPARE(d.list_CustUnits->accessibleName(), QStringLiteral("Custom units"));
            QCOMPARE(d.cmd_Modify->accessibleName(), QStringLiteral("Modify..."));
            Click(d.cmd_Add);
        }))
        .Then(check);
    f.W().Actions().act_Customize_Categories->trigger();
    QVERIFY(s.steps.empty());
    QCOMPARE(missing, QStringList());
}

// In another language the dialogs name categories and units as the window does, while the
// catalogue and the settings keep the catalogue's names.
void TestCustomize::namesOfTheLanguageShown() {
    // The language is switched before the fixture is built; the local struct's destructor restores
    // English when the test returns, including an early return from a failed QCOMPARE.
    SetDisplayLanguage(TLanguage::German);
    struct TEnglishAgain {
        ~TEnglishAgain() { SetDisplayLanguage(TLanguage::English); }
    } englishAgain;
    TWindowFixture f;
    TUnits& length = Cat("Length");
    // span is stored as 1 / 0.2286 against meter, so the dialog shows it as 0.2286 Meter, one span
    // being 0.2286 m.
    TUnitRec& stored = length.Unit(length.Add("span", "", 1 / 0.2286L));
    stored.custom = true;
    stored.based = "meter";
    f.Show("Length");
    QStringList offered;
    TScript s;
    s.Then(Units([&](Tfrm_CustUnits& d) {
         QCOMPARE(d.cmb_Categories->currentText(), QStringLiteral("Länge"));
         QCOMPARE(Cell(d.list_CustUnits, "span", 1), QStringLiteral("0.2286 Meter"));
         Click(d.cmd_Add);
         // yardish, added by the step below as 3 Fuß, is listed with its German reference.
         QCOMPARE(Cell(d.list_CustUnits, "yardish", 1), QStringLiteral("3 Fuß"));
         // Renamed, with the unit it is based on left as shown.
         ClickRow(d.list_CustUnits, "span");
         Click(d.cmd_Modify);
         QCOMPARE(Cell(d.list_CustUnits, "Spanne", 1), QStringLiteral("0.2286 Meter"));
         // The selector takes the names it shows and switches the window by the catalogue's.
         d.cmb_Categories->setFocus();
         QTest::keyClicks(d.cmb_Categories, QStringLiteral("Masse"));
         QCOMPARE(d.cmb_Categories->currentText(), QStringLiteral("Masse"));
         QCOMPARE(f.W().TabText(f.W().SelectedTab()), std::string("Mass"));
     }))
        .Then([&](QDialog& dialog) {
            auto& d = dynamic_cast<Tfrm_AddCustUnit&>(dialog);
            for (int i = 0; i < d.cmb_Unit->count(); ++i) offered.append(d.cmb_Unit->itemText(i));
            // A built-in unit's German name is taken, as its English one is.
            TypeInto(d.txt_Name, QStringLiteral("Fuß"));
            TypeInto(d.txt_Val, QStringLiteral("3"));
            Click(d.cmd_OK);
            // After the refusal the dialog is still open, so the same dialog is then given yardish
            // with the German reference.
            QVERIFY(d.isVisible());
            Unit("yardish", "3", QStringLiteral("Fuß"))(d);
        })
        .Then([](QDialog& dialog) {
            auto& d = dynamic_cast<Tfrm_AddCustUnit&>(dialog);
            // The reference shows under its German name while span's stored reference stays meter.
            QCOMPARE(d.cmb_Unit->currentText(), QStringLiteral("Meter"));
            TypeInto(d.txt_Name, QStringLiteral("Spanne"));
            Click(d.cmd_OK);
        });
    f.W().Actions().act_Customize_Units->trigger();
    QVERIFY(s.steps.empty());
    QVERIFY2(offered.contains(QStringLiteral("Seemeile")) && offered.contains(QStringLiteral("Zoll")),
             qPrintable(offered.join(", ")));
    // The reference choices carry only displayed names, so the English foot is not offered.
    QVERIFY(!offered.contains(QStringLiteral("foot")));
    QCOMPARE(s.Texts(), QStringList{"The unit name you have chosen already belongs to another unit in this category.  "
                                    "You must choose a unique name for this unit."});
    // Chosen as Fuß, the reference is stored under the catalogue's name foot.
    QCOMPARE(length.Unit(length.GetUnitPos("yardish")).based, std::string("foot"));
    const TUnitRec& renamed = length.Unit(length.GetUnitPos("Spanne"));
    QCOMPARE(renamed.based, std::string("meter"));
    // The rename keeps the stored factor exactly, not one recomputed from the 0.2286 shown.
    QCOMPARE(renamed.factor, 1 / 0.2286L);
}

QUANTARA_UI_TEST_MAIN(TestCustomize)
#include "customize_test.moc"

#pragma once
// A main window for tests: started without the single-instance check and without the
// user's settings, with fixed separators, message boxes caught and real input events.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include "catalog.h"
#include "categorytabs.h"
#include "config.h"
#include "conversionpanel.h"
#include "frm_main.h"
#include "modal.h"
#include "numbers.h"

// The size of the catalogue the window holds, for the texts and lists that show all of it.
inline int CategoryCount() { return Categories->count; }
inline int UnitCount() {
    int units = 0;
    for (int32_t c = 1; c <= Categories->count; ++c) units += Categories->Category(c).count;
    return units;
}
inline QString WholeCatalogueStats() {
    return QStringLiteral("%1 units from %2 categories are displayed.").arg(UnitCount()).arg(CategoryCount());
}

struct TShownMessage {
    QString text;
    QMessageBox::Icon icon;
};

class TWindowFixture {
public:
    explicit TWindowFixture(bool useSettingsStore = false)
        : TWindowFixture(Tfrm_Main::TOptions{.useSettingsStore = useSettingsStore}) {}
    explicit TWindowFixture(Tfrm_Main::TOptions options) {
        window = std::make_unique<Tfrm_Main>(std::move(options));
        window->MessageHook = [this](const QString& text, QMessageBox::Icon icon) {
            messages.push_back({text, icon});
        };
        // A command's dialog would wait for a user; unless a test stands in, it is cancelled.
        if (!ModalHooks::Exec) {
            m_ownsExecHook = true;
            ModalHooks::Exec = [this](QDialog& dialog) {
                dialogs.push_back(dialog.windowTitle());
                return int(QDialog::Rejected);
            };
        }
        window->FormCreate();
        SetSeparators(QStringLiteral("."), QStringLiteral(","));
        window->activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(window.get());
    }
    ~TWindowFixture() {
        window.reset();
        if (m_ownsExecHook) ModalHooks::Exec = nullptr;
    }

    Tfrm_Main& W() { return *window; }
    TConversionPanel& P() { return *window->Panel(); }

    static void SetSeparators(const QString& decimal, const QString& thousands) {
        NumberSeparators.decimal = decimal.toStdString();
        NumberSeparators.thousands = thousands.toStdString();
    }

    void Show(const QString& category) { window->ChangeGroupsByName(category.toStdString()); }

    static int Row(QTreeWidget* list, const QString& caption) {
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == caption) return i;
        return -1;
    }

    // Selects a unit the way the user does: a click on its row.
    static void Click(QTreeWidget* list, const QString& caption) {
        const int row = Row(list, caption);
        QVERIFY2(row >= 0, qPrintable(caption));
        QTreeWidgetItem* item = list->topLevelItem(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        QCOMPARE(TConversionPanel::SelectedCaption(list), caption);
    }

    void Units(const QString& in, const QString& out) {
        Click(P().list_In, in);
        Click(P().list_Out, out);
    }

    // Replaces the input by typing: what the key filter lets through ends up in the field.
    void Type(const QString& keys) {
        P().txt_In->setFocus();
        P().txt_In->clear();
        for (const QChar c : keys) {
            if (c.unicode() < 128) {
                QTest::keyClick(P().txt_In, c.toLatin1());
            } else {
                const auto code = static_cast<Qt::Key>(c.toUpper().unicode());
                QTest::sendKeyEvent(QTest::Press, P().txt_In, code, QString(c), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, P().txt_In, code, QString(c), Qt::NoModifier);
            }
        }
    }

    QString In() { return P().txt_In->text(); }
    QString Out() { return P().txt_Out->text(); }
    int TabOf(const QString& name) { return static_cast<int>(window->CategoryTabs()->TabTexts().indexOf(name)); }

    std::unique_ptr<Tfrm_Main> window;
    std::vector<TShownMessage> messages;
    std::vector<QString> dialogs; // captions of the dialogs cancelled in the user's place

private:
    bool m_ownsExecHook = false;
};

// Like QTEST_MAIN, with the user's files out of reach: HOME and the configuration folder
// point into a temporary folder and QStandardPaths runs in test mode.
#define QUANTARA_UI_TEST_MAIN(TestClass)                                                     \
    int main(int argc, char** argv) {                                                        \
        QTemporaryDir home;                                                                  \
        qputenv("HOME", home.path().toLocal8Bit());                                          \
        qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit()); \
        QStandardPaths::setTestModeEnabled(true);                                            \
        QApplication app(argc, argv);                                                        \
        QApplication::setApplicationName(QStringLiteral("Quantara"));                        \
        TestClass test;                                                                      \
        return QTest::qExec(&test, argc, argv);                                              \
    }

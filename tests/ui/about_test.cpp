// The About box: its texts, the logo for the screen's colour depth, and what a click does.
#include <QAccessible>
#include <QFrame>
#include <QTest>

#include "desktop.h"
#include "frm_about.h"
#include "productfixture.h"
#include "windowfixture.h"

// Runs during static initialisation, before the test main builds the application, so the C locale
// gives English month names in the version line; the bool exists only to force the call.
[[maybe_unused]] static const bool EnglishMonths = qputenv("LC_ALL", "C");

class TestAbout : public QObject {
    Q_OBJECT

    QList<QUrl> opened;

    // An empty name stands for the dialog itself; otherwise it is the child with that object name,
    // or null, which the callers check.
    static QWidget* Control(Tfrm_About& about, const QString& name) {
        return name.isEmpty() ? &about : about.findChild<QWidget*>(name);
    }

private slots:
    // Runs before each test: URL opening is replaced by a recorder that reports success, so clicks
    // open nothing and can be checked, and the example product is installed.
    void init() {
        opened.clear();
        UrlOpenerOverride() = [this](const QUrl& url) {
            opened.append(url);
            return true;
        };
        ProductInfoOverride() = ExampleProduct();
    }
    // Resets all three overrides so that nothing set in one test carries into the next.
    void cleanup() {
        UrlOpenerOverride() = nullptr;
        ProductInfoOverride().reset();
        ColourDepthOverride().reset();
    }

    void texts_data() {
        QTest::addColumn<bool>("preRelease");
        QTest::addColumn<QString>("version");
        QTest::newRow("release") << false << "Version 1.4 - Mar 05 2010";
        QTest::newRow("pre-release") << true << "Version 1.4 beta 12 - Mar 05 2010";
    }
    void texts() {
        QFETCH(bool, preRelease);
        QFETCH(QString, version);
        // Replaces the product set in init before the dialog is built, so Fill sees this row's
        // pre-release flag.
        ProductInfoOverride() = ExampleProduct(preRelease);
        Tfrm_About about;
        about.Fill();
        QCOMPARE(about.windowTitle(), QStringLiteral("About"));
        QCOMPARE(about.lab_Title->text(), QStringLiteral("Quantara"));
        QCOMPARE(about.lab_Version->text(), version);
        QCOMPARE(about.lab_Copyright->text(), QStringLiteral("Copyright \u00A9 2010 Corvane Software"));
        QCOMPARE(about.lab_Email->text(), QStringLiteral("support@corvane.example"));
        QCOMPARE(about.lab_Web->text(), QStringLiteral("https://corvane.example"));
        QCOMPARE(about.img_Logo->toolTip(), QStringLiteral("Visit the Corvane Software web site."));
        QCOMPARE(about.lab_Title->toolTip(), QStringLiteral("Visit the Quantara web page."));
        // The dialog has a black background, with white, red and cyan (0, 255, 255) text.
        QCOMPARE(about.palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(about.lab_Version->palette().color(QPalette::WindowText), QColor(Qt::white));
        QCOMPARE(about.lab_Title->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(about.lab_Email->palette().color(QPalette::WindowText), QColor(0, 255, 255));
        QVERIFY(!about.img_Logo->pixmap().isNull());
        // A screen reader reads every control; the value labels by their own text.
        about.show();
        // The dialog is shown first so that accessible interfaces exist; every child widget, named
        // or not, must report a non-empty name, and a failure is labelled with the widget's object
        // name.
        for (QWidget* w : about.findChildren<QWidget*>()) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(about.lab_Version)->text(QAccessible::Name), version);
    }

    // Depth 0 (unknown) and 8 bits take the first resource; 16 bits and above take the second, so
    // 16 is the boundary.
    void logoFollowsColourDepth_data() {
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("logo");
        QTest::newRow("unknown") << 0 << ":/about/logo-256.svg";
        QTest::newRow("8 bits") << 8 << ":/about/logo-256.svg";
        QTest::newRow("16 bits") << 16 << ":/about/logo-16m.svg";
        QTest::newRow("24 bits") << 24 << ":/about/logo-16m.svg";
        QTest::newRow("32 bits") << 32 << ":/about/logo-16m.svg";
    }
    void logoFollowsColourDepth() {
        QFETCH(int, depth);
        QFETCH(QString, logo);
        ColourDepthOverride() = depth;
        Tfrm_About about;
        // LogoResource needs no Fill, and the path it returns must exist among the compiled
        // resources.
        QCOMPARE(about.LogoResource(), logo);
        QVERIFY(QFile::exists(logo));
    }

    // The name, the logo and the addresses are links; a click anywhere else closes the box.
    void clicks_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("url");
        // An empty control name makes Control target the dialog itself.
        QTest::newRow("box") << "" << "";
        QTest::newRow("version") << "lab_Version" << "";
        QTest::newRow("notice") << "lab_Copyright" << "";
        QTest::newRow("line") << "bev_1" << "";
        QTest::newRow("logo") << "img_Logo" << "https://corvane.example";
        QTest::newRow("title") << "lab_Title" << "https://corvane.example/quantara";
        QTest::newRow("e-mail") << "lab_Email" << "mailto:support@corvane.example";
        QTest::newRow("web") << "lab_Web" << "https://corvane.example";
    }
    void clicks() {
        QFETCH(QString, control);
        QFETCH(QString, url);
        Tfrm_About about;
        about.Fill();
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QWidget* target = Control(about, control);
        QVERIFY(target);
        // Away from the labels when the box itself is the target: the gap below the logo column.
        const QPoint at = control.isEmpty() ? QPoint(about.width() - 3, about.height() - 3) : target->rect().center();
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        // An empty url marks a click that closes the box with an Accepted result and opens
        // nothing.
        if (url.isEmpty()) {
            QVERIFY(!about.isVisible());
            QCOMPARE(about.result(), int(QDialog::Accepted));
            QVERIFY(opened.isEmpty());
        } else {
            // A link click leaves the box open and opens exactly its one URL.
            QVERIFY(about.isVisible());
            QCOMPARE(opened, QList<QUrl>{QUrl(url)});
        }
    }

    // Only Esc closes the box, and with Accepted rather than the Rejected a plain QDialog gives on
    // Esc; Enter, Space and a letter leave it open.
    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("Space") << int(Qt::Key_Space) << false;
        QTest::newRow("letter") << int(Qt::Key_Q) << false;
    }
    void keys() {
        QFETCH(int, key);
        QFETCH(bool, closes);
        Tfrm_About about;
        about.Fill();
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        // The key travels through the data column as an int and is cast back here.
        QTest::keyClick(&about, static_cast<Qt::Key>(key));
        QCOMPARE(about.isVisible(), !closes);
        if (closes) QCOMPARE(about.result(), int(QDialog::Accepted));
        QVERIFY(opened.isEmpty());
    }
};

QUANTARA_UI_TEST_MAIN(TestAbout)
#include "about_test.moc"

// The main window's reference and help commands: calculator, metric prefixes, help contents,
// About and the two web pages. Nothing is launched: the desktop's openers are replaced.
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <QTextBrowser>

#include "desktop.h"
#include "frm_about.h"
#include "frm_help.h"
#include "help.h"
#include "modal.h"
#include "productfixture.h"
#include "windowfixture.h"

// The desktop's openers are replaced before the window fixture is built; each replacement records
// its argument in started or opened and answers with startSucceeds or openSucceeds, which init()
// resets before every test.
class TestHelpCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<TWindowFixture> f;
    // This temporary directory becomes the whole PATH, so only the files made in it can be found
    // by name.
    QTemporaryDir bin;
    QByteArray oldPath;
    QStringList started;
    QList<QUrl> opened;
    bool startSucceeds = true;
    bool openSucceeds = true;

    // Writes a one-line shell script header and sets owner permissions; without the execute bit
    // the file exists but is not a program. A failed check only returns from this helper, yet it
    // is still recorded against the test.
    void MakeFile(const QString& name, bool executable) {
        QFile file(bin.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
        file.close();
        QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
        if (executable) p |= QFile::ExeOwner;
        QVERIFY(file.setPermissions(p));
    }

    // Lets data rows name files in the temporary directory: "{bin}/mycalc" becomes the directory's
    // path followed by "/mycalc".
    QString Expand(QString s) const { return s.replace(QStringLiteral("{bin}"), bin.path()); }

    // Null unless exactly one message was shown, so checking it also rejects two messages.
    const TShownMessage* OnlyMessage() const { return f->messages.size() == 1 ? &f->messages.front() : nullptr; }

private slots:
    void initTestCase() {
        // The usual calculators are looked for on PATH: here only kcalc is "installed".
        MakeFile(QStringLiteral("kcalc"), true);
        MakeFile(QStringLiteral("xcalc"), true);
        MakeFile(QStringLiteral("mycalc"), true);
        MakeFile(QStringLiteral("notes.txt"), false);
        // Saved here and put back in cleanupTestCase.
        oldPath = qgetenv("PATH");
        qputenv("PATH", bin.path().toLocal8Bit());
        UrlOpenerOverride() = [this](const QUrl& url) {
            opened.append(url);
            return openSucceeds;
        };
        ProgramStarterOverride() = [this](const QString& program) {
            started.append(program);
            return startSucceeds;
        };
        ProductInfoOverride() = ExampleProduct();
        f = std::make_unique<TWindowFixture>();
    }
    void cleanupTestCase() {
        // The window fixture goes first, while the overrides it uses are still in place.
        f.reset();
        qputenv("PATH", oldPath);
        UrlOpenerOverride() = nullptr;
        ProgramStarterOverride() = nullptr;
        ProductInfoOverride().reset();
    }
    void init() {
        started.clear();
        opened.clear();
        f->messages.clear();
        startSucceeds = openSucceeds = true;
    }

    void calculator_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("startSucceeds");
        QTest::addColumn<bool>("openSucceeds");
        QTest::addColumn<QString>("expectStarted");
        QTest::addColumn<QString>("expectOpened");
        // An empty string in the last two columns means nothing may be started or opened; a
        // setting with arguments or shell syntax is never split, so no program of that name is
        // found.
        QTest::newRow("empty: first usual calculator") << "" << true << true << "{bin}/kcalc" << "";
        QTest::newRow("name on PATH") << "mycalc" << true << true << "{bin}/mycalc" << "";
        QTest::newRow("name not on PATH") << "nosuchcalc" << true << true << "" << "";
        QTest::newRow("arguments are not split off") << "mycalc --help" << true << true << "" << "";
        QTest::newRow("no shell") << "mycalc;true" << true << true << "" << "";
        QTest::newRow("path to a program") << "{bin}/mycalc" << true << true << "{bin}/mycalc" << "";
        QTest::newRow("path to nothing") << "{bin}/missing" << true << true << "" << "";
        QTest::newRow("program does not start") << "{bin}/mycalc" << false << true << "{bin}/mycalc" << "";
        QTest::newRow("file that is no program") << "{bin}/notes.txt" << true << true << "" << "{bin}/notes.txt";
        QTest::newRow("desktop refuses the file") << "{bin}/notes.txt" << true << false << "" << "{bin}/notes.txt";
    }
    void calculator() {
        QFETCH(QString, setting);
        QFETCH(bool, startSucceeds);
        QFETCH(bool, openSucceeds);
        QFETCH(QString, expectStarted);
        QFETCH(QString, expectOpened);
        this->startSucceeds = startSucceeds;
        this->openSucceeds = openSucceeds;
        // The setting is expanded and stored before the command runs, since the command reads the
        // calculator setting when triggered.
        Config->CalcProg = Expand(setting).toStdString();
        f->W().Actions().act_Ref_Calculator->trigger();

        QCOMPARE(started, expectStarted.isEmpty() ? QStringList() : QStringList{Expand(expectStarted)});
        QCOMPARE(opened, expectOpened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl::fromLocalFile(Expand(expectOpened))});
        // Nothing was launched when the expected call failed: in the "program does not start" row
        // a start is expected but startSucceeds is false, so exactly one information message must
        // appear.
        const bool launched = (!expectStarted.isEmpty() && startSucceeds) || (!expectOpened.isEmpty() && openSucceeds);
        if (launched) {
            QVERIFY(f->messages.empty());
        } else {
            QVERIFY(OnlyMessage());
            QCOMPARE(OnlyMessage()->text, QStringLiteral("Unable to start the Calculator program."));
            QCOMPARE(OnlyMessage()->icon, QMessageBox::Information);
        }
    }

    void noUsualCalculatorInstalled() {
        QTemporaryDir empty;
        // An empty directory on PATH leaves no usual calculator to find; the guard puts the test
        // PATH back even if a check fails.
        qputenv("PATH", empty.path().toLocal8Bit());
        const auto restore = qScopeGuard([this] { qputenv("PATH", bin.path().toLocal8Bit()); });
        Config->CalcProg.clear();
        f->W().Actions().act_Ref_Calculator->trigger();
        QVERIFY(started.isEmpty());
        QVERIFY(OnlyMessage());
        QCOMPARE(OnlyMessage()->text, QStringLiteral("Unable to start the Calculator program."));
    }

    void webPages() {
        f->W().Actions().act_Help_Web->trigger();
        f->W().Actions().act_Help_WebFAQ->trigger();
        // Both pages go to the URL opener, in the order triggered, and no program is started.
        QCOMPARE(opened, (QList<QUrl>{QUrl(QStringLiteral("https://corvane.example")),
                                      QUrl(QStringLiteral("https://corvane.example/quantara/faqs.asp"))}));
        QVERIFY(started.isEmpty());
    }

    void metricPrefixesAndF1() {
        f->W().Actions().act_Ref_Prefixes->trigger();
        QVERIFY(HelpWindow());
        QCOMPARE(HelpWindow()->parentWidget(), &f->W());
        QCOMPARE(HelpWindow()->txt_Page->source(), HelpTopicUrl(HelpContext::MetricPrefixes));

        // The main window is made active again so that F1 reaches its input field, which leads to
        // the contents page.
        f->W().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f->W()));
        QTest::keyClick(f->P().txt_In, Qt::Key_F1);
        QCOMPARE(HelpWindow()->txt_Page->source(), HelpContentsUrl());
    }

    void aboutBox() {
        QString version;
        QWidget* owner = nullptr;
        // The modal hook is replaced so the About box is not run; the replacement records the
        // dialog's owner and version text and returns Accepted, and the guard restores the
        // previous hook.
        const auto previous = ModalHooks::Exec;
        const auto restore = qScopeGuard([&] { ModalHooks::Exec = previous; });
        ModalHooks::Exec = [&](QDialog& dialog) {
            if (auto* about = qobject_cast<Tfrm_About*>(&dialog)) {
                owner = about->parentWidget();
                version = about->lab_Version->text();
            }
            return int(QDialog::Accepted);
        };
        f->W().Actions().act_Help_About->trigger();
        QCOMPARE(owner, &f->W());
        QCOMPARE(version, QStringLiteral("Version 1.4 - ") + GetBuildDateText());
    }
};

QUANTARA_UI_TEST_MAIN(TestHelpCommands)
#include "helpcommands_test.moc"

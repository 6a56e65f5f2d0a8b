// The settings saved at the end: a failure the user can still see is told in a message box
// with a choice, one at the end of the session or by a signal goes to stderr.
#include <QAbstractButton>
#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <functional>

#include "qsettingsstore.h"
#include "windowfixture.h"

// Each case either leaves the settings location free or blocks it with a folder, then exits the
// window and checks what the user was asked and what reached the disk.
class TestSaveFailure : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void exitWithSettingsThatCannotBeSaved_data();
    void exitWithSettingsThatCannotBeSaved();
    void theMessageBoxOffersRetryAndQuitWithoutSaving();
    void endWithoutAWindowWarnsOnStderr_data();
    void endWithoutAWindowWarnsOnStderr();

private:
    static QString File() { return QString::fromStdString(UserSettingsLocation()); }
    // A folder where the settings file belongs: it cannot be read or replaced.
    static void Block() { QVERIFY(QDir().mkpath(File())); }
    static void Unblock() { QDir(File()).removeRecursively(); }
    // A folder at the path is not a regular file, so a blocked path reads as not saved.
    static bool Saved() { return QFileInfo(File()).isFile(); }
};

// Removes a blocking folder and any settings file left by an earlier case, so each case starts
// from an empty location.
void TestSaveFailure::init() {
    Unblock();
    QFile::remove(File());
}

void TestSaveFailure::cleanup() { init(); }

// Each answer goes to one failure in turn, and asked counts the failures reported. In "retry in
// vain, then quit" the folder stays, so Retry, Retry, Quit means three reports and no file.
void TestSaveFailure::exitWithSettingsThatCannotBeSaved_data() {
    QTest::addColumn<bool>("blocked");
    QTest::addColumn<QList<bool>>("answers"); // true for "Retry"
    QTest::addColumn<bool>("unblockOnRetry");
    QTest::addColumn<int>("asked");
    QTest::addColumn<bool>("saved");
    QTest::newRow("saved at once") << false << QList<bool>{} << false << 0 << true;
    QTest::newRow("quit without saving") << true << QList<bool>{false} << false << 1 << false;
    QTest::newRow("retry after the cause is gone") << true << QList<bool>{true} << true << 1 << true;
    QTest::newRow("retry in vain, then quit") << true << QList<bool>{true, true, false} << false << 3 << false;
}

void TestSaveFailure::exitWithSettingsThatCannotBeSaved() {
    QFETCH(bool, blocked);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, unblockOnRetry);
    QFETCH(int, asked);
    QFETCH(bool, saved);
    if (blocked) Block();
    QStringList texts;
    {
        TWindowFixture f(true);
        f.W().SaveFailedHook = [&](const QString& text) {
            texts.append(text);
            // The size check keeps the index inside answers, so a report beyond them counts as
            // Quit. Texts already holds this report, so its index is the size minus one.
            const bool retry = texts.size() <= answers.size() && answers[texts.size() - 1];
            if (retry && unblockOnRetry) Unblock();
            return retry;
        };
        // Changes a setting before exit, so reading the file back can show whether the value
        // written at exit arrived.
        f.W().Actions().act_AllResults->trigger();
        f.W().Actions().act_Action_Exit->trigger();
        QCOMPARE(texts.size(), asked);
        QCOMPARE(Saved(), saved);
    }
    // The end of the program does not try again behind the user's back.
    QCOMPARE(texts.size(), asked);
    QCOMPARE(Saved(), saved);
    // Every report names the path in quotes and gives the reason, a folder not being a regular
    // file.
    for (const QString& text : texts) {
        QVERIFY2(text.contains(QStringLiteral("\"%1\"").arg(File())), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("not a regular file")), qPrintable(text));
    }
    if (saved) {
        // A new window reads the saved file, and the check on AllResults shows that the value
        // written at exit was read back.
        TWindowFixture again(true);
        QVERIFY(!Config->AllResults);
    }
}

void TestSaveFailure::theMessageBoxOffersRetryAndQuitWithoutSaving() {
    Block();
    TWindowFixture f(true);
    QStringList buttons;
    QString caption, text;
    int shown = 0;
    // Polls every 10 ms until the message box is the active modal widget. The box runs its own
    // event loop inside the exit, so these timers still fire before trigger returns.
    const std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, answer);
            return;
        }
        ++shown;
        caption = box->windowTitle();
        text = box->text();
        buttons.clear();
        for (QAbstractButton* b : box->buttons()) buttons.append(b->text());
        // The first time Retry (still blocked), then Quit Without Saving.
        const char* name = shown == 1 ? "cmd_Retry" : "cmd_QuitWithoutSaving";
        // Buttons are found by object name, not by their text.
        auto* button = box->findChild<QPushButton*>(QLatin1String(name));
        QVERIFY(button);
        button->click();
        // Retry fails again against the folder and opens a second box, so another poll is needed.
        if (shown == 1) QTimer::singleShot(10, answer);
    };
    // Scheduled before the trigger, because the trigger does not return until the boxes are
    // answered.
    QTimer::singleShot(0, answer);
    f.W().Actions().act_Action_Exit->trigger();
    QCOMPARE(shown, 2);
    QCOMPARE(caption, QStringLiteral("Quantara"));
    QVERIFY2(text.contains(File()), qPrintable(text));
    // Sorted because the order of buttons in a box depends on the platform style.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("Quit Without Saving"), QStringLiteral("Retry")}));
    QVERIFY(QFileInfo(File()).isDir());
}

void TestSaveFailure::endWithoutAWindowWarnsOnStderr_data() {
    QTest::addColumn<bool>("sessionEnd");
    QTest::newRow("ended by a signal") << false;
    QTest::newRow("end of the session") << true;
}

void TestSaveFailure::endWithoutAWindowWarnsOnStderr() {
    QFETCH(bool, sessionEnd);
    Block();
    TWindowFixture f(true);
    int asked = 0;
    // Counts the questions, which must stay at zero, since no box is shown once the event loop has
    // stopped.
    f.W().SaveFailedHook = [&asked](const QString&) {
        ++asked;
        return false;
    };
    const QRegularExpression warning(QStringLiteral("settings could not be saved to .*Quantara\\.conf: .*regular file"));
    // ignoreMessage both hides the expected warning and fails the test if it never comes. The
    // session case adds a second one, because the settings are then saved twice and fail twice.
    QTest::ignoreMessage(QtWarningMsg, warning);
    if (sessionEnd) {
        f.W().SaveSettingsNow();
        QTest::ignoreMessage(QtWarningMsg, warning);
    }
    // What a signal or the session's end leads to once the event loop has stopped.
    f.W().FormDestroy();
    QCOMPARE(asked, 0);
    // The folder remains, so neither path wrote the settings.
    QVERIFY(QFileInfo(File()).isDir());
}

QUANTARA_UI_TEST_MAIN(TestSaveFailure)
#include "savefailure_test.moc"

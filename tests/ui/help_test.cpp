// The help window: every context number has a page, links and contents lead to real pages,
// back/forward, search, and one window that follows its owner over a modal dialog.
#include <QAccessible>
#include <QDirIterator>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include "frm_base.h"
#include "frm_help.h"
#include "help.h"
#include "windowfixture.h"

namespace {

// Drops the "#part" so a topic URL compares equal to the whole page it points into; for example
// "page.html#part" becomes "page.html".
QUrl WithoutFragment(const QUrl& url) { return url.adjusted(QUrl::RemoveFragment); }

// One hyperlink in a document: its href exactly as written, and the document position of the
// fragment that carries it, so a cursor can later be put inside the link to click it.
struct TLink {
    QString href;
    int position;
};

// Walks every fragment of every block in document order and keeps those that carry a non-empty
// href; anchors that only name a target are skipped, and a link split over several fragments
// yields one entry per fragment.
QList<TLink> Links(const QTextDocument* doc) {
    QList<TLink> links;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (const QTextFragment f = it.fragment(); f.charFormat().isAnchor() && !f.charFormat().anchorHref().isEmpty())
                links.append({f.charFormat().anchorHref(), f.position()});
    return links;
}

// Gathers the anchor names of all fragments, so a URL fragment can be checked against the targets
// the page really has; fragments without names add nothing.
QStringList AnchorNames(const QTextDocument* doc) {
    QStringList names;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) names += it.fragment().charFormat().anchorNames();
    return names;
}

// Exact match on the item title anywhere in the tree, searching nested items too; yields nullptr
// when nothing matches, which callers check before use.
QTreeWidgetItem* ContentsItem(QTreeWidget* list, const QString& title) {
    const auto found = list->findItems(title, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

}  // namespace

// Every test function shares the one help window, so each first shows the page it needs rather
// than relying on the state left by the test before it.
class TestHelp : public QObject {
    Q_OBJECT

    QWidget owner;

    // Stops the whole run when there is no help window, since every caller goes on to use the
    // window's members.
    static Tfrm_Help& Help() {
        Tfrm_Help* help = HelpWindow();
        if (!help) qFatal("no help window");
        return *help;
    }

private slots:
    // The owner is shown and exposed once, before any test, so the help window always has a
    // visible window to sit over.
    void initTestCase() {
        owner.setWindowTitle(QStringLiteral("owner"));
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
    }

    // Each row pairs a context number with a heading that must appear in the text of the page it
    // opens.
    void contextOpensItsPage_data() {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("heading");
        QTest::newRow("1004") << 1004 << "Custom categories";
        QTest::newRow("1006") << 1006 << "Custom units";
        QTest::newRow("1012") << 1012 << "Locate Category";
        QTest::newRow("1013") << 1013 << "Locate Unit";
        QTest::newRow("1015") << 1015 << "Metric prefixes";
        QTest::newRow("1016") << 1016 << "Preferences: Fonts";
        QTest::newRow("1017") << 1017 << "Preferences: General";
        QTest::newRow("1018") << 1018 << "Preferences: Category Order";
        QTest::newRow("1019") << 1019 << "Preferences: Result Format";
    }
    // The source must equal the topic URL including its fragment; the contents entry stores only
    // the page, so it is compared without the fragment.
    void contextOpensItsPage() {
        QFETCH(int, context);
        QFETCH(QString, heading);
        const QUrl url = HelpTopicUrl(context);
        QVERIFY(!url.isEmpty());
        ShowHelpTopic(&owner, context);
        Tfrm_Help& help = Help();
        QVERIFY(help.isVisible());
        QCOMPARE(help.txt_Page->source(), url);
        QVERIFY(help.txt_Page->toPlainText().contains(heading));
        if (url.hasFragment()) QVERIFY(AnchorNames(help.txt_Page->document()).contains(url.fragment()));
        // The contents list follows the page.
        QVERIFY(help.list_Contents->currentItem());
        QCOMPARE(help.list_Contents->currentItem()->data(0, Qt::UserRole).toUrl(), WithoutFragment(url));
    }

    // A known topic is shown before the unknown context 4711, so the later check can only pass if
    // 4711 moves the page back to the contents.
    void contentsAndUnknownContext() {
        ShowHelpContents(&owner);
        QCOMPARE(Help().txt_Page->source(), HelpContentsUrl());
        ShowHelpTopic(&owner, 1015);
        ShowHelpTopic(&owner, 4711);
        QCOMPARE(Help().txt_Page->source(), HelpContentsUrl());
    }

    // Every page is in the contents, every link leads to a page of the contents, and a link
    // into a page names an anchor that exists there.
    void everyLinkLeadsToAPage() {
        QList<QUrl> pages;
        for (const THelpPage& p : HelpContentsList()) pages.append(p.url);
        // Only the top level of the help resource is listed; next() yields paths like
        // ":/help/x.html", and the "qrc" prefix turns them into the "qrc:/help/x.html" form of the
        // contents URLs.
        QDirIterator files(QStringLiteral(":/help"), {QStringLiteral("*.html")});
        int fileCount = 0;
        while (files.hasNext()) {
            const QUrl url(QStringLiteral("qrc") + files.next());
            QVERIFY2(pages.contains(url), qPrintable(url.toString()));
            ++fileCount;
        }
        // With every file found in the contents, an equal count also means the contents have no
        // entry without a file, as long as no entry is listed twice.
        QCOMPARE(fileCount, pages.size());

        QTextBrowser browser;
        // A separate browser is loaded for each link with a fragment, so the one showing the page
        // under test keeps its document.
        for (const QUrl& page : pages) {
            browser.setSource(page);
            // A page without a title fails here, with its URL in the message.
            QVERIFY2(!browser.documentTitle().isEmpty(), qPrintable(page.toString()));
            const QList<TLink> links = Links(browser.document());
            for (const TLink& link : links) {
                // Relative hrefs are resolved against the page holding them; "b.html#x" on
                // "qrc:/help/a.html" becomes "qrc:/help/b.html#x".
                const QUrl target = page.resolved(QUrl(link.href));
                const QString where = page.fileName() + QStringLiteral(" -> ") + link.href;
                QVERIFY2(pages.contains(WithoutFragment(target)), qPrintable(where));
                if (target.hasFragment()) {
                    QTextBrowser other;
                    other.setSource(WithoutFragment(target));
                    QVERIFY2(AnchorNames(other.document()).contains(target.fragment()), qPrintable(where));
                }
            }
        }
    }

    void prefixTableListsAll24() {
        struct TPrefix {
            const char* name;
            QString symbol;
            int exponent;
        };
        // Ordered as the table rows, from the largest power down to the smallest; micro uses the
        // micro sign U+00B5.
        const TPrefix expected[] = {
            {"quetta", "Q", 30},  {"ronna", "R", 27},  {"yotta", "Y", 24},  {"zetta", "Z", 21},
            {"exa", "E", 18},     {"peta", "P", 15},   {"tera", "T", 12},   {"giga", "G", 9},
            {"mega", "M", 6},     {"kilo", "k", 3},    {"hecto", "h", 2},   {"deca", "da", 1},
            {"deci", "d", -1},    {"centi", "c", -2},  {"milli", "m", -3},  {"micro", QStringLiteral("\u00B5"), -6},
            {"nano", "n", -9},    {"pico", "p", -12},  {"femto", "f", -15}, {"atto", "a", -18},
            {"zepto", "z", -21},  {"yocto", "y", -24}, {"ronto", "r", -27}, {"quecto", "q", -30},
        };
        ShowHelpTopic(&owner, HelpContext::MetricPrefixes);
        QTextDocument* doc = Help().txt_Page->document();
        QTextTable* table = nullptr;
        // The first block that lies inside a table yields that table, and the loop stops there.
        for (QTextBlock b = doc->begin(); b.isValid() && !table; b = b.next())
            table = QTextCursor(b).currentTable();
        QVERIFY(table);
        // One header row and then one row per prefix, so expected[i] is checked against row i + 1.
        QCOMPARE(table->rows(), 1 + 24);
        // Selects from the first to the last cursor position of the cell and returns the plain
        // text in between.
        auto cell = [&](int row, int column) {
            QTextCursor c = table->cellAt(row, column).firstCursorPosition();
            c.setPosition(table->cellAt(row, column).lastCursorPosition().position(), QTextCursor::KeepAnchor);
            return c.selectedText();
        };
        for (int i = 0; i < 24; ++i) {
            const TPrefix& p = expected[i];
            QCOMPARE(cell(i + 1, 0), QLatin1String(p.name));
            QCOMPARE(cell(i + 1, 1), p.symbol);
            // Negative powers are written with the minus sign U+2212, and the superscript
            // formatting is absent from plain text: for -6 the cell must read "10−6", for 3 it
            // must read "103".
            const QString exponent = p.exponent < 0 ? QStringLiteral("\u2212") + QString::number(-p.exponent) : QString::number(p.exponent);
            QCOMPARE(cell(i + 1, 2), QStringLiteral("10") + exponent);
        }
    }

    void backForwardContentsAndLinks() {
        // Two topics in a row give the history a page to go back to.
        ShowHelpTopic(&owner, HelpContext::MetricPrefixes);
        ShowHelpTopic(&owner, HelpContext::CustomUnits);
        Tfrm_Help& help = Help();
        QVERIFY(help.cmd_Back->isEnabled());
        QTest::mouseClick(help.cmd_Back, Qt::LeftButton);
        QCOMPARE(help.txt_Page->source(), HelpTopicUrl(HelpContext::MetricPrefixes));
        QVERIFY(help.cmd_Forward->isEnabled());
        QTest::mouseClick(help.cmd_Forward, Qt::LeftButton);
        QCOMPARE(help.txt_Page->source(), HelpTopicUrl(HelpContext::CustomUnits));

        // A click on a link in the page.
        const QList<TLink> links = Links(help.txt_Page->document());
        // The link is looked for on the custom units page, which is current again after Forward.
        const auto link = std::find_if(links.begin(), links.end(),
                                       [](const TLink& l) { return l.href == QLatin1String("expressions.html"); });
        QVERIFY(link != links.end());
        QTextCursor c(help.txt_Page->document());
        // One past the fragment's start puts the cursor inside the link rather than on its
        // boundary; ensureCursorVisible scrolls it into view so the click lands on it.
        c.setPosition(link->position + 1);
        help.txt_Page->setTextCursor(c);
        help.txt_Page->ensureCursorVisible();
        QTest::mouseClick(help.txt_Page->viewport(), Qt::LeftButton, {}, help.txt_Page->cursorRect(c).center());
        QCOMPARE(help.txt_Page->source().fileName(), QStringLiteral("expressions.html"));

        // A click in the contents.
        QTreeWidgetItem* item = ContentsItem(help.list_Contents, QStringLiteral("Keyboard shortcuts"));
        QVERIFY(item);
        // Scrolled first so that the item's rectangle lies inside the viewport when clicked.
        help.list_Contents->scrollToItem(item);
        QTest::mouseClick(help.list_Contents->viewport(), Qt::LeftButton, {},
                          help.list_Contents->visualItemRect(item).center());
        QCOMPARE(help.txt_Page->source().fileName(), QStringLiteral("shortcuts.html"));

        // Home leads to the contents page.
        QTest::mouseClick(help.cmd_Home, Qt::LeftButton);
        QCOMPARE(help.txt_Page->source(), HelpContentsUrl());
    }

    // "quecto" occurs twice on the prefix page: in the table and in the notes below it.
    void searchInPage() {
        ShowHelpTopic(&owner, HelpContext::MetricPrefixes);
        Tfrm_Help& help = Help();
        help.txt_Find->clear();
        // Typed in capitals against lower-case page text, so the search ignores case, and it
        // selects the first match while typing, before any Return.
        QTest::keyClicks(help.txt_Find, QStringLiteral("QUECTO"));
        QCOMPARE(help.txt_Page->textCursor().selectedText(), QStringLiteral("quecto"));
        const int first = help.txt_Page->textCursor().selectionStart();
        // With exactly two matches, Return moves to the second and then wraps to the first;
        // Shift+Return searches backwards and wraps from the first to the second.
        QTest::keyClick(help.txt_Find, Qt::Key_Return);
        const int second = help.txt_Page->textCursor().selectionStart();
        QVERIFY(second > first);
        QTest::keyClick(help.txt_Find, Qt::Key_Return);
        QCOMPARE(help.txt_Page->textCursor().selectionStart(), first);
        QTest::keyClick(help.txt_Find, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(help.txt_Page->textCursor().selectionStart(), second);
        // The status stays empty while matches are found.
        QVERIFY(help.lab_FindStatus->text().isEmpty());

        help.txt_Find->clear();
        QTest::keyClicks(help.txt_Find, QStringLiteral("no such words"));
        QCOMPARE(help.lab_FindStatus->text(), QStringLiteral("Not found"));
    }

    // F1 in a modal dialog moves the one help window over the dialog, where it still takes
    // clicks; when the dialog closes, the window stays open over the dialog's owner.
    void oneWindowFollowsItsOwnerOverAModalDialog() {
        ShowHelpContents(&owner);
        // Becomes null if the window is deleted, so checking it after the dialog proves the window
        // outlived the dialog.
        QPointer<Tfrm_Help> help = HelpWindow();
        QCOMPARE(help->parentWidget(), &owner);

        Tfrm_Base dialog(&owner);
        dialog.SetHelpContext(HelpContext::CustomUnits);
        bool checked = false;
        // exec() runs the dialog's own event loop; this zero timer runs the checks inside that
        // loop once the dialog is up. checked is set only at the very end, so a failed check
        // inside the lambda still fails the test afterwards.
        QTimer::singleShot(0, &dialog, [&] {
            // A failed check returns early; the dialog must close all the same.
            const auto close = qScopeGuard([&] { dialog.reject(); });
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            QTest::keyClick(&dialog, Qt::Key_F1);
            // F1 must reuse the same window object instead of making a second one.
            QCOMPARE(HelpWindow(), help.data());
            QCOMPARE(help->parentWidget(), &dialog);
            QVERIFY(help->isVisible());
            QCOMPARE(help->txt_Page->source(), HelpTopicUrl(HelpContext::CustomUnits));
            // Through the window system, where a window blocked by the modal dialog loses it.
            QTreeWidgetItem* item = ContentsItem(help->list_Contents, QStringLiteral("Metric prefixes"));
            QWidget* viewport = help->list_Contents->viewport();
            // The point is mapped from viewport coordinates to the help window's, because the
            // click is delivered to its top-level window handle.
            QTest::mouseClick(help->windowHandle(), Qt::LeftButton, {},
                              viewport->mapTo(help.data(), help->list_Contents->visualItemRect(item).center()));
            QCOMPARE(help->txt_Page->source(), HelpTopicUrl(HelpContext::MetricPrefixes));
            checked = true;
        });
        // Returns once the scope guard rejects the dialog.
        dialog.exec();
        QVERIFY(checked);
        QVERIFY(help);
        // Once the dialog is gone, the window is back over the owner and keeps the page chosen
        // while the dialog was open.
        QCOMPARE(help->parentWidget(), &owner);
        QVERIFY(help->isVisible());
        QCOMPARE(help->txt_Page->source(), HelpTopicUrl(HelpContext::MetricPrefixes));
    }

    void helpButtonOnlyWithAContext() {
        Tfrm_Base dialog(&owner);
        // The help button stays hidden until a context is set; isVisible also needs the dialog
        // itself to be shown.
        QVERIFY(dialog.cmd_Help->isHidden());
        dialog.SetHelpContext(HelpContext::LocateUnit);
        dialog.show();
        QVERIFY(dialog.cmd_Help->isVisible());
        QTest::mouseClick(dialog.cmd_Help, Qt::LeftButton);
        QCOMPARE(Help().txt_Page->source(), HelpTopicUrl(HelpContext::LocateUnit));
    }

    // What a screen reader says for each control (the search status shows a value, and is
    // empty until a search fails).
    void everyControlHasAName() {
        ShowHelpContents(&owner);
        int controls = 0;
        for (QWidget* w : Help().findChildren<QWidget*>()) {
            // Controls are picked out by object name prefix; the pattern is compiled once for the
            // whole loop.
            static const QRegularExpression control(QStringLiteral("^(cmd|txt|list|lab)_"));
            if (!control.match(w->objectName()).hasMatch() || w == Help().lab_FindStatus) continue;
            ++controls;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
        }
        // A fixed count means a renamed control, or a new one with one of these prefixes, makes
        // this check fail until the count is changed.
        QCOMPARE(controls, 9);
    }

    void escapeClosesTheWindow() {
        ShowHelpContents(&owner);
        // Calling Help() again after the key needs the window to still exist, so Escape must hide
        // it rather than leave no window.
        QTest::keyClick(Help().txt_Page, Qt::Key_Escape);
        QVERIFY(!Help().isVisible());
    }
};

QUANTARA_UI_TEST_MAIN(TestHelp)
#include "help_test.moc"

/*
 * A standalone help window: a topic tree built from `HelpContentsList`, a browser that reads pages
 * from the Qt resources, back, forward and contents buttons, and a find bar. `ShowPage` loads a
 * page and brings the window forward. Each change of the browser's source selects the matching
 * topic, ignoring URL fragments. The window is parented to its owner's top-level window and
 * filters that window's events; when the owner is hidden by the program, the window moves to the
 * owner's own parent. Find searches the current page, wraps around at either end and reports a
 * miss in a status label.
 */
#include "frm_help.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "help.h"

namespace {

// Each topic item keeps its page URL under this role in column 0.
constexpr int UrlRole = Qt::UserRole;

// Strips the anchor, so "page.html#part" and "page.html" count as the same page.
QUrl WithoutFragment(const QUrl& url) { return url.adjusted(QUrl::RemoveFragment); }

QToolButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(caption);
    // The accessible name drops the mnemonic marker: "&Back" becomes "Back". Passing
    // `SP_CustomBase` leaves the button without an icon.
    b->setAccessibleName(QString(caption).remove(u'&'));
    if (icon != QStyle::SP_CustomBase) b->setIcon(parent->style()->standardIcon(icon));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setAutoRaise(true);
    return b;
}

// A page or picture of a language's help folder (help/de/...) that is not translated yet is
// read from the English folder above it: links between pages work whatever is translated.
class THelpBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        // Only resource URLs whose file is missing are redirected. Example: a missing
        // "qrc:/help/de/units.html" is read as "qrc:/help/units.html". Other URLs, and pages
        // missing in English too, go to the default loader unchanged.
        if (name.scheme() == QLatin1String("qrc") && !QFile::exists(QLatin1Char(':') + name.path())) {
            static const QRegularExpression language(QStringLiteral("^/help/[a-z]{2}/"));
            if (const QRegularExpressionMatch m = language.match(name.path()); m.hasMatch()) {
                QUrl english(name);
                english.setPath(QStringLiteral("/help/") + name.path().mid(m.capturedLength()));
                return QTextBrowser::loadResource(type, english);
            }
        }
        return QTextBrowser::loadResource(type, name);
    }
};

} // namespace

// Parented to the owner's top-level window but given its own window with `Qt::Window`.
Tfrm_Help::Tfrm_Help(QWidget* owner) : QWidget(owner ? owner->window() : nullptr, Qt::Window) {
    setObjectName(QStringLiteral("frm_Help"));
    setWindowTitle(tr("Quantara Help"));
    // A help window left open must not keep the program running once the main window is gone.
    setAttribute(Qt::WA_QuitOnClose, false);

    cmd_Back = MakeButton(this, "cmd_Back", tr("&Back"), QStyle::SP_ArrowBack);
    cmd_Forward = MakeButton(this, "cmd_Forward", tr("F&orward"), QStyle::SP_ArrowForward);
    cmd_Home = MakeButton(this, "cmd_Home", tr("&Contents"), QStyle::SP_DirHomeIcon);
    cmd_Back->setToolTip(tr("Back (Alt+Left)"));
    cmd_Forward->setToolTip(tr("Forward (Alt+Right)"));
    lab_Find = new QLabel(tr("&Find:"), this);
    lab_Find->setObjectName(QStringLiteral("lab_Find"));
    txt_Find = new QLineEdit(this);
    txt_Find->setObjectName(QStringLiteral("txt_Find"));
    txt_Find->setAccessibleName(tr("Find"));
    txt_Find->setClearButtonEnabled(true);
    txt_Find->setToolTip(tr("Find text in this page (Ctrl+F)"));
    lab_Find->setBuddy(txt_Find);
    cmd_FindPrevious = MakeButton(this, "cmd_FindPrevious", tr("&Previous"), QStyle::SP_ArrowUp);
    cmd_FindNext = MakeButton(this, "cmd_FindNext", tr("&Next"), QStyle::SP_ArrowDown);
    cmd_FindPrevious->setToolTip(tr("Previous (Shift+F3)"));
    cmd_FindNext->setToolTip(tr("Next (F3)"));
    lab_FindStatus = new QLabel(this);
    lab_FindStatus->setObjectName(QStringLiteral("lab_FindStatus"));
    lab_FindStatus->setAccessibleDescription(tr("Search result"));
    // Wide enough for "Not found" from the start, so the find bar does not shift when the text
    // appears.
    lab_FindStatus->setMinimumWidth(lab_FindStatus->fontMetrics().horizontalAdvance(tr("Not found")) + 8);

    list_Contents = new QTreeWidget(this);
    list_Contents->setObjectName(QStringLiteral("list_Contents"));
    list_Contents->setAccessibleName(tr("Help topics"));
    list_Contents->setHeaderHidden(true);
    list_Contents->setColumnCount(1);
    list_Contents->setRootIsDecorated(true);
    list_Contents->setUniformRowHeights(true);

    txt_Page = new THelpBrowser(this);
    txt_Page->setObjectName(QStringLiteral("txt_Page"));
    txt_Page->setAccessibleName(tr("Help page"));
    // Every page lives in the resources; a link that leads elsewhere is not followed.
    txt_Page->setOpenExternalLinks(false);
    txt_Page->setOpenLinks(true);

    auto* top = new QHBoxLayout;
    top->setSpacing(4);
    top->addWidget(cmd_Back);
    top->addWidget(cmd_Forward);
    top->addWidget(cmd_Home);
    top->addStretch(1);
    top->addWidget(lab_Find);
    top->addWidget(txt_Find, 0);
    top->addWidget(cmd_FindPrevious);
    top->addWidget(cmd_FindNext);
    top->addWidget(lab_FindStatus);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("spl_Help"));
    splitter->addWidget(list_Contents);
    splitter->addWidget(txt_Page);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({220, 560});

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->setSpacing(4);
    outer->addLayout(top);
    outer->addWidget(splitter, 1);
    resize(800, 560);

    // Topics are built before the signals are connected, so filling the tree triggers no handlers.
    FillContents();

    connect(cmd_Back, &QToolButton::clicked, txt_Page, &QTextBrowser::backward);
    connect(cmd_Forward, &QToolButton::clicked, txt_Page, &QTextBrowser::forward);
    connect(cmd_Home, &QToolButton::clicked, this, [this] { ShowPage(HelpContentsUrl()); });
    // The buttons follow the browser's history and start disabled further down.
    connect(txt_Page, &QTextBrowser::backwardAvailable, cmd_Back, &QWidget::setEnabled);
    connect(txt_Page, &QTextBrowser::forwardAvailable, cmd_Forward, &QWidget::setEnabled);
    connect(txt_Page, &QTextBrowser::sourceChanged, this, &Tfrm_Help::txt_PageSourceChanged);
    connect(list_Contents, &QTreeWidget::itemActivated, this, &Tfrm_Help::list_ContentsItemActivated);
    // Both activation and a single click open a topic; the handler skips a URL that is already the
    // source, so a click that also activates loads the page once.
    connect(list_Contents, &QTreeWidget::itemClicked, this, &Tfrm_Help::list_ContentsItemActivated);
    connect(txt_Find, &QLineEdit::textEdited, this, &Tfrm_Help::txt_FindEdited);
    connect(cmd_FindNext, &QToolButton::clicked, this, [this] { FindInPage(false); });
    connect(cmd_FindPrevious, &QToolButton::clicked, this, [this] { FindInPage(true); });
    // Lets `eventFilter` turn Enter in the find box into a search.
    txt_Find->installEventFilter(this);
    cmd_Back->setEnabled(false);
    cmd_Forward->setEnabled(false);

    auto shortcut = [this](const QKeySequence& keys, auto&& slot) {
        // Shortcuts belong to the help window, so they work only while it is active.
        auto* s = new QShortcut(keys, this);
        connect(s, &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence::Back, [this] { txt_Page->backward(); });
    shortcut(QKeySequence::Forward, [this] { txt_Page->forward(); });
    shortcut(QKeySequence::Find, [this] {
        txt_Find->setFocus(Qt::ShortcutFocusReason);
        txt_Find->selectAll();
    });
    shortcut(QKeySequence(Qt::Key_F3), [this] { FindInPage(false); });
    shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { FindInPage(true); });

    // Watches the owner's window for the `Hide` event handled in `eventFilter`.
    if (owner) owner->window()->installEventFilter(this);
}

void Tfrm_Help::FillContents() {
    QTreeWidgetItem* topic = nullptr;
    for (const THelpPage& page : HelpContentsList()) {
        // Only two levels are built. Any level above 0 goes under the last level-0 topic, and such
        // a page before any level-0 topic becomes top-level.
        QTreeWidgetItem* item = page.level > 0 && topic ? new QTreeWidgetItem(topic) : new QTreeWidgetItem(list_Contents);
        item->setText(0, page.title);
        item->setData(0, UrlRole, page.url);
        if (page.level == 0) topic = item;
    }
    list_Contents->expandAll();
}

void Tfrm_Help::ShowPage(const QUrl& url) {
    // For the page already shown, the source-changed handler is called directly, so the topic is
    // still selected and the find status cleared.
    if (txt_Page->source() == url)
        txt_PageSourceChanged(url);
    else
        txt_Page->setSource(url);
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

// Moves the window to the top-level window of a new owner. `setParent` hides a widget, so
// visibility and geometry are saved first and restored afterwards. The event filter moves from the
// old parent to the new one.
void Tfrm_Help::SetOwner(QWidget* owner) {
    QWidget* window = owner ? owner->window() : nullptr;
    if (window == parentWidget()) return;
    if (parentWidget()) parentWidget()->removeEventFilter(this);
    const bool visible = isVisible();
    const QByteArray place = saveGeometry();
    setParent(window, Qt::Window);
    if (window) window->installEventFilter(this);
    restoreGeometry(place);
    if (visible) show();
}

bool Tfrm_Help::eventFilter(QObject* watched, QEvent* event) {
    // Only non-spontaneous hides count, i.e. hides made by the program, not ones the window system
    // reports. A top-level owner with no parent of its own leaves the help window where it is.
    if (watched == parentWidget() && event->type() == QEvent::Hide && !event->spontaneous()) {
        // The owner (a dialog) is closing: stay open over the window that owns it in turn,
        // instead of vanishing with it.
        if (QWidget* next = parentWidget()->parentWidget()) SetOwner(next);
    } else if (watched == txt_Find && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // In the find box, Enter searches forward and Shift+Enter backward; the key is consumed so
        // it goes no further.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            FindInPage(key->modifiers().testFlag(Qt::ShiftModifier));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Tfrm_Help::keyPressEvent(QKeyEvent* event) {
    // Escape closes the help window only without modifiers; other keys take the default handling.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Tfrm_Help::txt_PageSourceChanged(const QUrl& url) {
    const QUrl page = WithoutFragment(url);
    for (QTreeWidgetItemIterator it(list_Contents); *it; ++it) {
        if (WithoutFragment((*it)->data(0, UrlRole).toUrl()) == page) {
            // The matching topic is selected with the tree's signals blocked, so syncing the
            // selection triggers no topic handler.
            const QSignalBlocker block(list_Contents);
            list_Contents->setCurrentItem(*it);
            list_Contents->scrollToItem(*it);
            break;
        }
    }
    // The previous search result does not apply to a new page.
    lab_FindStatus->clear();
}

void Tfrm_Help::list_ContentsItemActivated(QTreeWidgetItem* item) {
    if (!item) return;
    const QUrl url = item->data(0, UrlRole).toUrl();
    // Invalid URLs and the page already shown are ignored.
    if (url.isValid() && url != txt_Page->source()) txt_Page->setSource(url);
}

void Tfrm_Help::txt_FindEdited() {
    // Searching while typing starts again at the match already found, so that it grows.
    QTextCursor c = txt_Page->textCursor();
    // Example: with "con" matched at 40–43, typing "cont" searches again from 40, so the highlight
    // grows in place.
    c.setPosition(c.selectionStart());
    txt_Page->setTextCursor(c);
    if (txt_Find->text().isEmpty()) {
        lab_FindStatus->clear();
        return;
    }
    FindInPage(false);
}

bool Tfrm_Help::FindInPage(bool backward) {
    const QString text = txt_Find->text();
    if (text.isEmpty()) return false;
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    // `QTextBrowser::find` searches from the text cursor and selects the match.
    bool found = txt_Page->find(text, flags);
    if (!found) {
        // Wrap around: from the other end of the page.
        const QTextCursor before = txt_Page->textCursor();
        QTextCursor c(txt_Page->document());
        c.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        txt_Page->setTextCursor(c);
        found = txt_Page->find(text, flags);
        // With no match anywhere, the earlier cursor and selection are put back.
        if (!found) txt_Page->setTextCursor(before);
    }
    ShowFindResult(found);
    return found;
}

// An empty text marks a hit, so the label shows only misses.
void Tfrm_Help::ShowFindResult(bool found) { lab_FindStatus->setText(found ? QString() : tr("Not found")); }

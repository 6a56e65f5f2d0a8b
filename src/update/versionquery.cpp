/*
 * Loads the network module on demand, turns the first line of the web site's reply into a version
 * text, decides which redirects may be followed, and holds back user input while a fetch's event
 * loop runs. NetworkModuleFunction makes one load attempt and keeps the library loaded for the
 * program's life; a failure's text is kept for NetworkModuleError. TInputHold is an event filter
 * on the whole application: before SetOpen all user input is swallowed, afterwards only the open
 * window gets it, and close requests for other windows are refused and recorded so that the caller
 * can repeat them later.
 */
#include "versionquery.h"

#include <QApplication>
#include <QEvent>
#include <QLibrary>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <string>

#include "productinfo.h"

namespace {

constexpr std::chrono::milliseconds DefaultTimeout{10000};
// Counted in code points; a longer first line is cut to this many before it is checked.
constexpr std::size_t MaxVersionLength = 40;

// Written only when the first load attempt fails; stays empty after a successful load.
QString& ModuleLoadError() {
    static QString value;
    return value;
}


bool IsLineEnd(char32_t c) {
    // The Unicode line and paragraph separators count too, so that no second line can follow
    // behind them.
    return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029;
}

// Control characters could break the layout; formatting characters such as direction
// overrides or zero-width marks could make the text read as something it is not.
bool IsHidden(char32_t c) {
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

bool IsAsciiDigit(char32_t c) {
    return c >= u'0' && c <= u'9';
}

// A digit first, then only digits, letters, dots, hyphens, plus signs and spaces: "7.2.1 beta"
// passes, "v7.2" and "7.2/1" do not, and empty text fails.
bool LooksLikeVersion(const QString& text) {
    const std::u32string chars = text.toStdU32String();
    if (chars.empty() || !IsAsciiDigit(chars.front()))
        return false;
    for (const char32_t c : chars)
        if (!IsAsciiDigit(c) && !QChar::isLetter(c) && c != u'.' && c != u'-' && c != u'+' && c != u' ')
            return false;
    return true;
}

// The events by which the user gives commands; painting, timers and the like go on.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// The top-level widget that an event for watched is about: the widget itself, or the
// widget shown in the window; null for anything else (menus and tips are no windows here).
QWidget* TopLevelOf(QObject* watched) {
    QWidget* widget = nullptr;
    if (watched->isWidgetType()) {
        widget = static_cast<QWidget*>(watched);
    } else if (watched->isWindowType()) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == watched) widget = w;
    }
    if (!widget || !widget->isWindow() || widget->windowType() == Qt::Popup || widget->windowType() == Qt::ToolTip)
        return nullptr;
    return widget;
}

int EffectivePort(const QUrl& url) {
    const QString scheme = url.scheme();
    return url.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
}

} // namespace

QFunctionPointer NetworkModuleFunction(const char* name) {
#if QUANTARA_UPDATE_CHECK
    // The lambda runs on the first call only: a failed load is not tried again, and later calls
    // get null.
    static QLibrary* module = [] {
        auto* library = new QLibrary(NetworkModulePath());
        if (library->load()) return library;
        ModuleLoadError() = library->errorString();
        delete library;
        return static_cast<QLibrary*>(nullptr);
    }();
    return module ? module->resolve(name) : nullptr;
#else
    Q_UNUSED(name);
    return nullptr;
#endif
}

TUpdateCheckOverride& UpdateCheckOverride() {
    static TUpdateCheckOverride value;
    return value;
}

QString NetworkModulePath() {
    if (!UpdateCheckOverride().networkModule.isEmpty()) return UpdateCheckOverride().networkModule;
#ifdef QUANTARA_NETWORK_MODULE_DIR
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" QUANTARA_NETWORK_MODULE_DIR "/quantara_network");
#else
    return {};
#endif
}

QString NetworkModuleError() {
    // Makes the one load attempt if none has been made yet, so that the kept error is up to date.
    NetworkModuleFunction("QuantaraFetchReply");
    return ModuleLoadError();
}

QUrl MakerAddress(const QString& path) {
    return QUrl(GetMakerWebSite() + path);
}

QString VersionFromReply(const QByteArray& body) {
    std::u32string kept;
    for (const char32_t c : QString::fromUtf8(body).toStdU32String()) {
        if (IsLineEnd(c))
            break;
        if (!IsHidden(c))
            kept.push_back(c);
    }
    QString text = QString::fromStdU32String(kept).trimmed();
    const std::u32string chars = text.toStdU32String();
    if (chars.size() > MaxVersionLength)
        text = QString::fromStdU32String(chars.substr(0, MaxVersionLength)).trimmed();
    return LooksLikeVersion(text) ? text : UnknownVersion;
}

// Any valid https address with a host is followed; any other one only to the same scheme, host and
// effective port, so a move from https down to http is refused.
bool IsAllowedRedirect(const QUrl& from, const QUrl& to) {
    if (!to.isValid() || to.host().isEmpty())
        return false;
    if (to.scheme() == QLatin1String("https"))
        return true;
    return to.scheme() == from.scheme() && to.host() == from.host() &&
           EffectivePort(to) == EffectivePort(from);
}

QString FetchVersion(const QUrl& address, std::chrono::milliseconds timeout) {
    if (!address.isValid() ||
        (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https")))
        return UnknownVersion;
    using TFetch = bool (*)(const QUrl&, qint64, bool (*)(const QUrl&, const QUrl&), QByteArray*);
    // The pointer type must match the exported QuantaraFetchReply; a missing module or function, a
    // failed exchange and an odd reply all end as UnknownVersion.
    const auto fetch = reinterpret_cast<TFetch>(NetworkModuleFunction("QuantaraFetchReply"));
    QByteArray body;
    if (!fetch || !fetch(address, timeout.count(), IsAllowedRedirect, &body))
        return UnknownVersion;
    return VersionFromReply(body);
}

QString FetchLatestVersion() {
    return FetchVersion(MakerAddress(QStringLiteral("/latestversion.asp?product=Quantara")),
                        UpdateCheckOverride().timeout.value_or(DefaultTimeout));
}

TInputHold::TInputHold() {
    // On the application object, so the filter sees every event for every object until the
    // destructor takes it off.
    qApp->installEventFilter(this);
}

TInputHold::~TInputHold() {
    qApp->removeEventFilter(this);
}

void TInputHold::SetOpen(QWidget* window) {
    m_open = window;
}

bool TInputHold::CloseAsked(const QWidget* window) const {
    for (const QPointer<QWidget>& w : m_closeAsked)
        if (w == window) return true;
    return false;
}

QList<QWidget*> TInputHold::CloseRequests() const {
    QList<QWidget*> windows;
    for (const QPointer<QWidget>& w : m_closeAsked)
        if (w) windows.append(w);
    return windows;
}

bool TInputHold::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (IsUserInput(type)) {
        // Before SetOpen no window accepts input; returning true swallows the event.
        if (!m_open) return true;
        // Input for any widget inside the open window passes; input for any other window is
        // swallowed.
        if (watched->isWidgetType()) return static_cast<QWidget*>(watched)->window() != m_open;
        if (watched->isWindowType()) return watched != m_open->windowHandle();
        // Shortcuts go to actions: only the open window's own, its buttons' mnemonics, act.
        return true;
    }
    if (type == QEvent::Close) {
        QWidget* window = TopLevelOf(watched);
        // A close of the open window itself, or of something that is no top-level window, goes
        // through untouched.
        if (!window || (m_open && window == m_open)) return false;
        // A window asked twice is recorded once; ignoring the event keeps the window open until
        // the caller closes it later.
        if (!CloseAsked(window)) m_closeAsked.append(window);
        event->ignore();
        return true;
    }
    // A click on another window brings the open one back to the front, as with a modal one.
    if (type == QEvent::WindowActivate && m_open && m_open->isVisible()) {
        QWidget* window = TopLevelOf(watched);
        if (window && window != m_open)
            QTimer::singleShot(0, m_open, [open = m_open] {
                if (open) open->activateWindow();
            });
    }
    return false;
}

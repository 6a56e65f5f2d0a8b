#include "frm_main.h"

#include <QApplication>
#include <QCollator>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <algorithm>

#include "catalog.h"
#include "catalogue.h"
#include "categorybutton.h"
#include "categorytabs.h"
#include "config.h"
#include "conversionpanel.h"
#include "displaynames.h"
#include "numbers.h"
#include "snapwindow.h"
#include "startahead.h"
#include "svgicon.h"
#include "wordsfield.h"

#include "configio.h"
#include "qsettingsstore.h"

// Resources of a static library must be registered by hand; outside any namespace, as the
// macro requires.
static void InitQuantaraResources() { Q_INIT_RESOURCE(quantara); }

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

TWindowRect ToWindowRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

TFontSpec ToFontInfo(const QFont& font, int64_t color, int charset) {
    TFontSpec f;
    f.name = font.family().toStdString();
    // A font given in pixels has no point size; store the points it shows at on this screen.
    f.size = font.pointSize() > 0 ? font.pointSize()
                                  : qRound(font.pixelSize() * 72.0 / QFontMetricsF(font).fontDpi());
    f.color = color;
    f.charset = charset;
    f.bold = font.bold();
    f.italic = font.italic();
    return f;
}

// Underline and strike-out are never kept: they are always off after a change.
QFont FromFontInfo(const TFontSpec& f, QFont base) {
    if (!f.name.empty()) base.setFamily(Q(f.name));
    if (f.size > 0) base.setPointSize(f.size);
    base.setBold(f.bold);
    base.setItalic(f.italic);
    base.setUnderline(false);
    base.setStrikeOut(false);
    return base;
}

// Colour values are 0x00BBGGRR; a set high byte marks a system colour, which the palette gives.
void ApplyFontColor(QWidget* w, int64_t color) {
    QPalette pal = w->palette();
    if (color < 0 || (color & 0xFF000000) != 0) {
        const QPalette app = QApplication::palette(w);
        pal.setColor(QPalette::Text, app.color(QPalette::Text));
        pal.setColor(QPalette::WindowText, app.color(QPalette::WindowText));
    } else {
        const QColor c(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                       static_cast<int>((color >> 16) & 0xFF));
        pal.setColor(QPalette::Text, c);
        pal.setColor(QPalette::WindowText, c);
    }
    w->setPalette(pal);
}

bool IsTabSwitchKey(int key, Qt::KeyboardModifiers modifiers) {
    if (!(modifiers & Qt::ControlModifier)) return false;
    switch (key) {
    case Qt::Key_Tab: case Qt::Key_Backtab: case Qt::Key_PageUp: case Qt::Key_PageDown:
    case Qt::Key_Home: case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

bool IsTabSwitchKey(const QKeyEvent* key) { return IsTabSwitchKey(key->key(), key->modifiers()); }

constexpr Qt::KeyboardModifiers DumpModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;

bool IsDumpKey(int key, Qt::KeyboardModifiers modifiers) {
    const auto mods = modifiers & (DumpModifiers | Qt::MetaModifier);
    return mods == DumpModifiers && (key == Qt::Key_F12 || key == Qt::Key_F11);
}

bool IsDumpKey(const QKeyEvent* key) { return IsDumpKey(key->key(), key->modifiers()); }

bool IsModifierKey(int key) {
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt || key == Qt::Key_AltGr ||
           key == Qt::Key_Meta;
}

// Whether a release belongs to the press of key: the same physical key when the platform
// tells, else the same key code (Shift+Tab arrives as Backtab and may be let go as Tab).
bool IsSameKey(const QKeyEvent& release, int key, quint32 scanCode) {
    if (scanCode != 0 && release.nativeScanCode() != 0) return release.nativeScanCode() == scanCode;
    const auto plain = [](int k) { return k == Qt::Key_Backtab ? int(Qt::Key_Tab) : k; };
    return plain(release.key()) == plain(key);
}

} // namespace

Tfrm_Main::Tfrm_Main(TOptions options, QWidget* parent) : QMainWindow(parent), m_options(options) {
    InitQuantaraResources();
    CreateComposition();
    ConnectConversion();
    ConnectEditActions();
    ConnectHelpCommands();
    ConnectLocateCommands();
    ConnectPreferencesCommands();
    ConnectCustomizeCommands();
    ConnectUpdateCommands();
    // The window snaps to the screen's edges while it is moved or sized.
    (new TSnapWindow(this))->setObjectName(QStringLiteral("snap"));
    ConnectRatesCommands();
    ConnectFavoriteCommands();
    // The window sees every key before its controls do: category switching and the dump.
    qApp->installEventFilter(this);
}

Tfrm_Main::~Tfrm_Main() {
    qApp->removeEventFilter(this);
    // Application-wide signals must not reach this window once it is half destroyed: the
    // focus moves while the child widgets go.
    for (const QMetaObject::Connection& c : m_appConnections) disconnect(c);
    FormDestroy();
}

void Tfrm_Main::CreateComposition() {
    setObjectName(QStringLiteral("frm_Main"));
    // The design caption; FormCreate gives the real one.
    setWindowTitle(QStringLiteral("[Quantara]"));
    setMinimumSize(MinFrameWidth, MinFrameHeight);
    resize(951, 475);

    m_actions = CreateMainActions(this);
    addActions(m_actions.All());

    menuBar()->setObjectName(QStringLiteral("toolbar_Menu"));
    menuBar()->setAccessibleName(tr("Menu"));
    BuildMainMenu(menuBar(), m_actions);

    toolbar_Main = new QToolBar(tr("Toolbar"), this);
    toolbar_Main->setObjectName(QStringLiteral("toolbar_Main"));
    toolbar_Main->setAccessibleName(tr("Toolbar"));
    toolbar_Main->setMovable(false);
    toolbar_Main->setFloatable(false);
    toolbar_Main->setIconSize(QSize(16, 16));
    toolbar_Main->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, toolbar_Main);

    mnu_Categories = new TCategoryButton(toolbar_Main);
    mnu_Categories->setObjectName(QStringLiteral("mnu_Categories"));
    mnu_Categories->setAccessibleName(tr("Category"));
    mnu_Categories->setToolTip(tr("Category"));
    toolbar_Main->addWidget(mnu_Categories);
    BuildMainToolbar(toolbar_Main, m_actions);
    connect(mnu_Categories, &TCategoryButton::aboutToShow, this, &Tfrm_Main::mnu_CategoriesPopup);
    connect(mnu_Categories, &TCategoryButton::chosen, this,
            [this](const QString& name) { ChangeGroupsByName(name.toStdString()); });

    cat_Select = new TCategoryTabs(this);
    cat_Select->setObjectName(QStringLiteral("cat_Select"));
    cat_Select->setAccessibleName(tr("Categories"));
    pan = new TConversionPanel(cat_Select);
    pan->setObjectName(QStringLiteral("pan"));
    pan->setAccessibleName(tr("Conversion"));
    cat_Select->SetPage(pan);
    setCentralWidget(cat_Select);
    connect(cat_Select, &TCategoryTabs::tabSelected, this, &Tfrm_Main::cat_SelectChange);
    // The words bar starts hidden: it is made when first opened.
    connect(m_actions.act_Action_ConvertWords, &QAction::triggered, this, [this] { WordsBar()->Open(); });
}

TWordsBar* Tfrm_Main::WordsBar() {
    if (!bar_Words) bar_Words = new TWordsBar(this);
    return bar_Words;
}

void Tfrm_Main::FormCreate() {
    setWindowTitle(QStringLiteral("Quantara"));
    Config = new TConfig();
    LoadToolbarResources();
    CreateDefaultFonts();

    const QLocale locale = QLocale::system();
    NumberSeparators.decimal = locale.decimalPoint().toStdString();
    NumberSeparators.thousands = locale.groupSeparator().toStdString();

    MainView = this;
    if (Categories) {
        // Built ahead, before there was a window to show it: its tabs are added at once.
        QStringList names;
        names.reserve(static_cast<qsizetype>(Categories->allcats.size()));
        for (const std::string& name : Categories->allcats) names.append(Q(name));
        cat_Select->SetTabTexts(names);
        FixCatSelectWidth();
    } else {
        BuildCatalogue();
    }
    Config->Init();
    LoadStoredSettings();
    // The icon is not drawn in the window: it reaches the window system once the
    // window is up (or, for a window that starts hidden, before it is first shown).
    setWindowIcon(LoadSvgIcon(QStringLiteral("quantara"), false));
    m_started = true;
    // The tray icon waits until the window has first painted (asking for a tray may reach the
    // session bus); a window that starts hidden has it at once.
    if (m_options.startHidden || !isVisible()) {
        m_trayAsked = true;
        CreateTrayIcon();
    }
    ShowWindow();
    // Typing goes to the input field from the start, also where no window manager hands
    // the new window the keyboard.
    pan->txt_In->setFocus(Qt::ActiveWindowFocusReason);
    activateWindow();
    StartUpdateReminder();
    m_ratesAutomatic = true;
}

void Tfrm_Main::LoadStoredSettings() {
    if (!m_options.useSettingsStore) {
        ApplyDefaultSettings();
        return;
    }
    const std::unique_ptr<TSettingsStore> store =
        m_options.readSettings ? m_options.readSettings() : CreateUserSettingsStore();
    TSettingsTarget target{*Config, *this, *this,
                           LegacySettingsFiles(QCoreApplication::applicationFilePath().toStdString())};
    LoadSettings(*store, target);
    // Told once the window is up; the settings saved at the end no longer need it said.
    if (!target.notice.empty())
        QTimer::singleShot(0, this, [this, text = QString::fromStdString(target.notice)] { ShowMessage(text, QMessageBox::Information); });
}

// Without a store (tests): what loading from an empty store amounts to. The defaults of
// Init, sorted tabs, the window at 4 % from the screen's corner with 80 % of its size, the
// first tab on display.
void Tfrm_Main::ApplyDefaultSettings() {
    if (Config->SortCats && Categories) Categories->SortCats();
    const TWindowRect screen = PrimaryScreen();
    SetBounds({static_cast<int>(0.04 * screen.width), static_cast<int>(0.04 * screen.height),
               static_cast<int>(0.8 * screen.width), static_cast<int>(0.8 * screen.height)});
    ApplyConfig();
    ChangeGroupsByName(std::string());
    ApplyConfig();
    ShowWindow();
}

std::string Tfrm_Main::SaveStoredSettings() {
    if (!m_options.useSettingsStore || !Config) return {};
    try {
        const std::unique_ptr<TSettingsStore> store = CreateUserSettingsStore();
        TSettingsTarget target{*Config, *this, *this,
                               LegacySettingsFiles(QCoreApplication::applicationFilePath().toStdString())};
        // The store keeps its previous content when this fails.
        if (SaveSettings(*store, target)) return {};
        const std::string why = store->FlushError();
        return why.empty() ? std::string("the settings could not be written") : why;
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Ends without a window that could tell (a signal, the session's end): the reason goes to stderr.
static void WarnNotSaved(const std::string& why) {
    qWarning("Quantara: the settings could not be saved to %s: %s", UserSettingsLocation().c_str(), why.c_str());
}

void Tfrm_Main::FormDestroy() {
    if (m_destroyed) return;
    m_destroyed = true;
    if (Config) {
        // A start-up that failed halfway would overwrite good settings with a partial state.
        if (m_started && !m_settingsDone)
            if (const std::string why = SaveStoredSettings(); !why.empty()) WarnNotSaved(why);
        delete Config;
        Config = nullptr;
    }
    delete Categories;
    Categories = nullptr;
    if (MainView == this) MainView = nullptr;
}

void Tfrm_Main::SaveSettingsNow() {
    if (m_destroyed || !m_started || !Config) return;
    if (const std::string why = SaveStoredSettings(); !why.empty()) WarnNotSaved(why);
}

void Tfrm_Main::WMUserActivate() {
    m_options.startHidden = false;
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Tfrm_Main::ConvertWords(const QString& phrase, const QString& category) {
    WMUserActivate();
    WordsBar()->Convert(phrase, category);
}

void Tfrm_Main::LoadToolbarResources() {
    m_darkIcons = IsDarkPalette();
    LoadToolbarIcons(m_actions, m_darkIcons);
    pan->ico_Arrow->SetIcon(LoadSvgIcon(QStringLiteral("arrow"), m_darkIcons));
    pan->SetFavoriteIcon(LoadSvgIcon(QStringLiteral("favorite"), m_darkIcons));
}

void Tfrm_Main::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange && IsDarkPalette() != m_darkIcons) LoadToolbarResources();
    QMainWindow::changeEvent(event);
}

void Tfrm_Main::CreateDefaultFonts() {
    m_defaultFont1 = DefaultPanelFace();
    m_defaultFont2 = DefaultTabFace();
    pan->setFont(m_defaultFont1);
    cat_Select->setFont(m_defaultFont2);
}

// Category tabs and selection.

int Tfrm_Main::TabCount() const { return cat_Select->Count(); }

std::string Tfrm_Main::TabText(int i) const { return cat_Select->TabText(i).toStdString(); }

void Tfrm_Main::AppendTab(const std::string& name) { cat_Select->AppendTab(Q(name)); }

void Tfrm_Main::DeleteTab(const std::string& name) { cat_Select->DeleteTab(Q(name)); }

void Tfrm_Main::SetTabTexts(const std::vector<std::string>& texts) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const std::string& t : texts) list.append(Q(t));
    cat_Select->SetTabTexts(list);
}

int Tfrm_Main::SelectedTab() const { return cat_Select->CurrentIndex(); }

void Tfrm_Main::SelectTab(int i) { cat_Select->SetCurrentIndex(i); }

int Tfrm_Main::CompareText(const std::string& a, const std::string& b) const {
    // Categories sort and match by the names they show.
    return Collated(CategoryCaption(a), CategoryCaption(b));
}

int Tfrm_Main::CompareNames(const std::string& a, const std::string& b) const { return Collated(Q(a), Q(b)); }

int Tfrm_Main::Collated(const QString& a, const QString& b) const {
    // The languages whose collators are known to order plain names by their codes; others
    // (Czech "ch", Danish "aa", Swedish "ä" after "z"...) are always asked.
    if (!m_plainCollation) {
        const QLocale::Language l = QLocale::system().language();
        m_plainCollation = l == QLocale::C || l == QLocale::English || l == QLocale::German || l == QLocale::French ||
                           l == QLocale::Spanish;
    }
    if (*m_plainCollation)
        if (const std::optional<int> plain = PlainCollated(a, b)) return *plain;
    if (!m_collator) {
        m_collator = std::make_unique<QCollator>(QLocale::system());
        m_collator->setCaseSensitivity(Qt::CaseInsensitive);
    }
    return m_collator->compare(a, b);
}

std::optional<int> PlainCollated(const QString& a, const QString& b) {
    // Letters, digits, blanks and hyphens sort the same by their codes, letters taken without
    // their case, as the collators of English, German, French and Spanish order them: blank,
    // hyphen, digits, letters. Names of only these (every built-in English name but a few)
    // are compared without the collator, so its library is not even loaded where no other
    // name needs it.
    const auto plain = [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == ' ' || u == '-';
    };
    const auto lower = [](char16_t u) { return u >= 'A' && u <= 'Z' ? static_cast<char16_t>(u + ('a' - 'A')) : u; };
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (!plain(a[i]) || !plain(b[i])) return std::nullopt;
        const char16_t x = lower(a[i].unicode()), y = lower(b[i].unicode());
        if (x != y) return x < y ? -1 : 1;
    }
    for (qsizetype i = n; i < a.size(); ++i)
        if (!plain(a[i])) return std::nullopt;
    for (qsizetype i = n; i < b.size(); ++i)
        if (!plain(b[i])) return std::nullopt;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Measured in the button's own face, with the room its style needs for margins and arrow,
// so that every name shows whole. The catalogue's build comes here once for every category
// it adds; each name is measured once (textwidths.h).
void Tfrm_Main::FixCatSelectWidth() {
    QStringList captions;
    if (Categories) {
        captions.reserve(Categories->count);
        for (int32_t c = 1; c <= Categories->count; ++c) captions.append(CategoryCaption(Categories->Category(c)));
    }
    mnu_Categories->SetMinWidth(mnu_Categories->WidthForCaption(mnu_Categories->WidestText(captions)));
    // As high as the picture buttons beside it.
    const QWidget* button = toolbar_Main->widgetForAction(m_actions.act_Action_Invert);
    if (button) mnu_Categories->SetMinHeight(button->sizeHint().height());
}

void Tfrm_Main::ChangeGroups(int tab) {
    if (!Categories || tab < 0 || tab >= TabCount()) return;
    const int32_t pos = Categories->GetCatPos(TabText(tab));
    if (pos > 0) Categories->Category(pos).Refresh();
}

void Tfrm_Main::ChangeGroupsByName(const std::string& name) {
    int i = 0;
    for (int k = 0; k < TabCount(); ++k)
        if (CompareText(TabText(k), name) == 0) {
            i = k;
            break;
        }
    SelectTab(i);
    ChangeGroups(i);
}

void Tfrm_Main::cat_SelectChange(int index) { ChangeGroups(index); }

// Refilled at every opening, so the entries follow the current tab order.
void Tfrm_Main::mnu_CategoriesPopup() {
    mnu_Categories->List()->SetEntries(cat_Select->TabTexts(), cat_Select->CurrentIndex(), cat_Select->Captions());
}

void Tfrm_Main::SetCategoryCaption(const std::string& name) { mnu_Categories->SetCaption(CategoryCaption(name)); }

// Keys the window handles before its controls.

bool Tfrm_Main::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason) {
        // A text field drops its selection when it loses the focus, and the menu bar takes
        // the focus when opened from the keyboard (Alt+E). The field keeps its selection
        // for the edit commands of the menu, as it does while a popup menu is open.
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit && edit->window() == this) {
            QFocusEvent asPopup(QEvent::FocusOut, Qt::PopupFocusReason);
            QCoreApplication::sendEvent(edit, &asPopup);
            return true;
        }
    }
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride) {
        // Key events also pass the QWindow on their way; only the widgets' copies count.
        const auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (type == QEvent::ShortcutOverride) {
                // A text field claims keys such as Ctrl+U (delete the line) for itself on some
                // desktops; left unclaimed, the key reaches the command's shortcut.
                if (IsCommandShortcut(key)) {
                    key->ignore();
                    return true;
                }
            } else if (type == QEvent::KeyPress) {
                // The presses are swallowed so that no control acts on them as well (Ctrl+Home
                // in the input field, Ctrl+Page Down in a list); the release does the work.
                if (IsTabSwitchKey(key) || IsDumpKey(key)) {
                    if (!key->isAutoRepeat()) m_heldKey = THeldKey{key->key(), key->modifiers(), key->nativeScanCode()};
                    return true;
                }
                // A release missed (while a menu had the keyboard) must not act on a later key.
                if (!key->isAutoRepeat() && !IsModifierKey(key->key())) m_heldKey.reset();
            } else if (!key->isAutoRepeat()) {
                if (m_heldKey && IsSameKey(*key, m_heldKey->key, m_heldKey->scanCode)) {
                    const THeldKey held = *m_heldKey;
                    m_heldKey.reset();
                    FormKeyUp(held.key, held.modifiers);
                    return true;
                }
                if (FormKeyUp(key->key(), key->modifiers())) return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

bool Tfrm_Main::IsCommandShortcut(const QKeyEvent* key) const {
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    const TMainActions& a = m_actions;
    const QAction* edit[] = {a.act_Edit_Cut,       a.act_Edit_Copy,   a.act_Edit_Paste,
                             a.act_Edit_SelectAll, a.act_Edit_Delete, a.act_Edit_Undo};
    for (const QAction* action : a.All())
        if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed &&
            std::find(std::begin(edit), std::end(edit), action) == std::end(edit))
            return true;
    return false;
}

bool Tfrm_Main::FormKeyUp(int key, Qt::KeyboardModifiers modifiers) {
    if (IsDumpKey(key, modifiers)) {
        if (Categories) RunDump(key == Qt::Key_F11);
        return true;
    }
    if (!IsTabSwitchKey(key, modifiers)) return false;
    const int n = TabCount();
    if (n == 0) return true;
    int t = cat_Select->CurrentIndex();
    switch (key) {
    case Qt::Key_Tab: t += (modifiers & Qt::ShiftModifier) ? -1 : 1; break;
    case Qt::Key_Backtab: t -= 1; break;
    case Qt::Key_PageDown: t += 1; break;
    case Qt::Key_PageUp: t -= 1; break;
    case Qt::Key_End: t = n - 1; break;
    case Qt::Key_Home: t = 0; break;
    default: break;
    }
    if (t < 0) t = n - 1;
    if (t > n - 1) t = 0;
    cat_Select->SetCurrentIndex(t);
    cat_SelectChange(t);
    return true;
}

// Window state for the settings.

TWindowRect Tfrm_Main::PrimaryScreen() const {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? ToWindowRect(s->geometry()) : TWindowRect{0, 0, 951, 475};
}

TWindowRect Tfrm_Main::MonitorOf(const TWindowRect& r) const {
    const QScreen* s = QGuiApplication::screenAt(QPoint(r.left + r.width / 2, r.top + r.height / 2));
    return s ? ToWindowRect(s->geometry()) : PrimaryScreen();
}

TWindowRect Tfrm_Main::AllScreens() const {
    QRect all;
    for (const QScreen* s : QGuiApplication::screens()) all |= s->geometry();
    return all.isEmpty() ? PrimaryScreen() : ToWindowRect(all);
}

// Position and size are the frame's, as the stored values and the minimum size describe
// them; move() places the frame, resize() sizes the client inside it.
TWindowRect Tfrm_Main::Bounds() const {
    const QRect frame = frameGeometry();
    return {frame.x(), frame.y(), frame.width(), frame.height()};
}

void Tfrm_Main::SetBounds(const TWindowRect& r) {
    AdoptFrameMargins();
    const QMargins m = FrameMargins();
    move(r.left, r.top);
    resize(r.width - m.left() - m.right(), r.height - m.top() - m.bottom());
    if (!m_frameKnown) m_wantedFrameSize = QSize(r.width, r.height);
}

QMargins Tfrm_Main::FrameMargins() const {
    const QWindow* w = windowHandle();
    return w ? w->frameMargins() : QMargins();
}

void Tfrm_Main::AdoptFrameMargins() {
    if (m_frameKnown) return;
    const QMargins m = FrameMargins();
    if (m.isNull()) return;
    // Once only: the resize below reports back here and must find nothing more to do.
    m_frameKnown = true;
    const int across = m.left() + m.right(), down = m.top() + m.bottom();
    setMinimumSize(std::max(0, MinFrameWidth - across), std::max(0, MinFrameHeight - down));
    if (m_wantedFrameSize && windowState() == Qt::WindowNoState)
        resize(m_wantedFrameSize->width() - across, m_wantedFrameSize->height() - down);
    m_wantedFrameSize.reset();
}

bool Tfrm_Main::event(QEvent* event) {
    const bool result = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Show: case QEvent::Move: case QEvent::Resize: AdoptFrameMargins(); break;
    case QEvent::Paint:
        if (m_started && !m_tray && !m_trayAsked) {
            m_trayAsked = true;
            QTimer::singleShot(0, this, &Tfrm_Main::CreateTrayIcon);
        }
        break;
    default: break;
    }
    return result;
}

bool Tfrm_Main::IsMaximized() const { return isMaximized(); }

void Tfrm_Main::SetMaximized() { setWindowState(windowState() | Qt::WindowMaximized); }

TFontSpec Tfrm_Main::PanelFont() const { return ToFontInfo(pan->font(), m_panelColor, m_panelCharset); }

void Tfrm_Main::SetPanelFont(const TFontSpec& f) {
    pan->setFont(FromFontInfo(f, pan->font()));
    m_panelColor = f.color;
    m_panelCharset = f.charset;
    ApplyFontColor(pan, f.color);
    FixPanelHeight();
}

void Tfrm_Main::SetFontColors(int64_t panel, int64_t tabs) {
    m_panelColor = panel;
    m_tabColor = tabs;
    ApplyFontColor(pan, panel);
    ApplyFontColor(cat_Select, tabs);
}

TFontSpec Tfrm_Main::TabFont() const { return ToFontInfo(cat_Select->font(), m_tabColor, m_tabCharset); }

void Tfrm_Main::SetTabFont(const TFontSpec& f) {
    cat_Select->setFont(FromFontInfo(f, cat_Select->font()));
    m_tabColor = f.color;
    m_tabCharset = f.charset;
    ApplyFontColor(cat_Select, f.color);
}

TFontSpec Tfrm_Main::DefaultPanelFont() const { return ToFontInfo(m_defaultFont1, SystemWindowText, 1); }

TFontSpec Tfrm_Main::DefaultTabFont() const { return ToFontInfo(m_defaultFont2, SystemWindowText, 1); }

void Tfrm_Main::ShowWindow() {
    if (!m_options.startHidden) show();
}

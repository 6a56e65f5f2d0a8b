/*
 * Builds the Preferences dialog as four tab pages, General, Result Format, Fonts and Category
 * Order, and holds the values the caller loads into it and reads back. Result formats are shown
 * one at a time: SetFormats keeps the general format in m_general and shows it or the category's
 * own, and GeneralFormat and CategoryFormat read the controls back according to
 * chk_CategoryFormat. Fonts and colours are kept in m_font1, m_font2, m_color1 and m_color2, with
 * two sample labels showing them. The category list keeps catalogue names in Qt::UserRole beside
 * the captions; Up, Down, Sort and Default rearrange it and list_CategoriesClick keeps the arrow
 * buttons in step. The help context follows the page shown.
 */
#include "frm_preferences.h"

#include <QCheckBox>
#include <QCollator>
#include <QFontDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "catalog.h"
#include "displaynames.h"
#include "help.h"
#include "numbers.h"

namespace {

// The object name is always set, the accessible name only when one is given, so an empty string
// leaves the widget's own.
template <class T> T* Named(T* widget, const char* objectName, const QString& accessibleName) {
    widget->setObjectName(QLatin1String(objectName));
    if (!accessibleName.isEmpty()) widget->setAccessibleName(accessibleName);
    return widget;
}

// Takes out every mnemonic ampersand and the outer blanks: "&Change..." gives "Change...", and
// "Display   " gives "Display".
QString Plain(const QString& caption) { return QString(caption).remove(QLatin1Char('&')).trimmed(); }

// T must take (caption, parent), as QCheckBox, QRadioButton, QLabel and QPushButton do; the
// accessible name is the caption without its mnemonic.
template <class T> T* Control(QWidget* parent, const char* objectName, const QString& caption) {
    return Named(new T(caption, parent), objectName, Plain(caption));
}

// A group heading: its caption followed by a horizontal line.
QWidget* Heading(QWidget* parent, const QString& caption) {
    auto* heading = new QWidget(parent);
    auto* row = new QHBoxLayout(heading);
    // Four pixels of space above each heading, none at the sides.
    row->setContentsMargins(0, 4, 0, 0);
    auto* label = new QLabel(caption, heading);
    label->setAccessibleName(Plain(caption));
    auto* line = new QFrame(heading);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setAccessibleName(Plain(caption));
    row->addWidget(label);
    row->addWidget(line, 1);
    return heading;
}

// The inner layout is added to the page at once, so it sits below whatever the page held before
// the call, such as the heading just added.
QVBoxLayout* Indented(QVBoxLayout* page) {
    auto* inner = new QVBoxLayout;
    // The 12-pixel indent matches the precision row, the category-format row and the preview
    // label.
    inner->setContentsMargins(12, 0, 0, 0);
    page->addLayout(inner);
    return inner;
}

// The tab caption doubles as the page's accessible name.
QWidget* Page(QTabWidget* tabs, const char* objectName, const QString& caption) {
    auto* page = Named(new QWidget(tabs), objectName, caption);
    tabs->addTab(page, caption);
    return page;
}

// Indexed by tab position, so its order has to match the order in which the constructor adds the
// pages; tab_TabsChange reads it.
constexpr int PageHelp[] = {HelpContext::PreferencesGeneral, HelpContext::PreferencesResultFormat,
                            HelpContext::PreferencesFonts, HelpContext::PreferencesCategoryOrder};

} // namespace

// The value is read as 0x00BBGGRR: the low byte is red, the next green, the next blue. A negative
// value or any bit in the top byte gives the palette's window text colour instead. Example:
// 0x0000FF gives red, 0xFF0000 gives blue.
QColor FontColorOf(int64_t color, const QPalette& palette) {
    if (color < 0 || (color & 0xFF000000) != 0) return palette.color(QPalette::WindowText);
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

Tfrm_Preferences::Tfrm_Preferences(QWidget* owner) : Tfrm_Base(owner) {
    setObjectName(QStringLiteral("frm_Preferences"));
    setWindowTitle(tr("Preferences"));
    // The pages carry their own frame.
    bev_1->setFrameShape(QFrame::NoFrame);
    Body->setContentsMargins(0, 0, 0, 0);
    tab_Tabs = Named(new QTabWidget(bev_1), "tab_Tabs", tr("Preferences"));
    // Every page's caption in full, however long it runs in the language shown: the dialog
    // grows to the tabs rather than hiding some behind scroll arrows.
    tab_Tabs->tabBar()->setUsesScrollButtons(false);
    tab_Tabs->tabBar()->setElideMode(Qt::ElideNone);
    Body->addWidget(tab_Tabs);

    // General
    QWidget* general = Page(tab_Tabs, "tab_General", tr("General"));
    auto* g = new QVBoxLayout(general);
    // The three trailing blanks keep a gap between the caption and the line; Plain trims them from
    // the accessible name.
    g->addWidget(Heading(general, tr("Display") + QStringLiteral("   ")));
    QVBoxLayout* display = Indented(g);
    display->addWidget(chk_ShowTB = Control<QCheckBox>(general, "chk_ShowTB", tr("Show &Toolbar")));
    display->addWidget(chk_AllResults =
                           Control<QCheckBox>(general, "chk_AllResults", tr("Show All &Results")));
    display->addWidget(chk_Multiline = Control<QCheckBox>(general, "chk_Multiline",
                                                          tr("Multiline &Category Selection Index Tabs")));
    display->addWidget(chk_CloseToTray = Control<QCheckBox>(general, "chk_CloseToTray", tr("Close to tra&y")));
    // Created but hidden, so it takes no room in the layout.
    chk_CloseToTray->hide();
    g->addWidget(Heading(general, tr("Sorting") + QStringLiteral("   ")));
    QVBoxLayout* sorting = Indented(g);
    sorting->addWidget(chk_SortUnits =
                           Control<QCheckBox>(general, "chk_SortUnits", tr("Sort &Units Alphabetically")));
    sorting->addWidget(chk_SortCats = Control<QCheckBox>(general, "chk_SortCats",
                                                         tr("Sort C&ategories Alphabetically")));
    g->addWidget(Heading(general, tr("Calculator Program") + QStringLiteral("   ")));
    QVBoxLayout* calc = Indented(g);
#ifdef Q_OS_WIN
    const QString defaultCalc = tr("&Default Windows Calculator");
#else
    const QString defaultCalc = tr("&Default Calculator");
#endif
    calc->addWidget(opt_CalcDefault = Control<QRadioButton>(general, "opt_CalcDefault", defaultCalc));
    auto* other = new QHBoxLayout;
    other->addWidget(opt_CalcOther = Control<QRadioButton>(general, "opt_CalcOther", tr("&Other Program:")));
    file_Calc = Named(new TFileNameEdit(general), "file_Calc", tr("Calculator program file"));
    file_Calc->Edit->setAccessibleName(tr("Calculator program file"));
    file_Calc->DialogTitle = tr("Select Calculator Program");
#ifdef Q_OS_WIN
    file_Calc->Filter = tr("All Programs (*.exe);;All Files (*.*)");
    file_Calc->DefaultSuffix = QStringLiteral("exe");
#else
    // Programs carry no extension here.
    file_Calc->Filter = tr("All Files (*)");
#endif
    other->addWidget(file_Calc, 1);
    calc->addLayout(other);
    g->addWidget(Heading(general, tr("Exchange Rates") + QStringLiteral("   ")));
    QVBoxLayout* rates = Indented(g);
    rates->addWidget(chk_FetchRates = Control<QCheckBox>(general, "chk_FetchRates",
                                                         tr("&Fetch exchange rates when outdated")));
    g->addStretch(1);
    // Default calculator is the starting choice, so the file field starts disabled;
    // opt_CalcOtherClick enables it when Other is checked.
    opt_CalcDefault->setChecked(true);
    file_Calc->setEnabled(false);

    // Result Format
    QWidget* format = Page(tab_Tabs, "tab_ResultFormat", tr("Result Format"));
    auto* f = new QVBoxLayout(format);
    f->addWidget(Heading(format, tr("Result Number Format") + QStringLiteral("   ")));
    QVBoxLayout* formats = Indented(f);
    formats->addWidget(opt_Result0 = Control<QRadioButton>(format, "opt_Result0", tr("&AutoFormat")));
    formats->addWidget(opt_Result1 = Control<QRadioButton>(format, "opt_Result1", tr("&Scientific")));
    formats->addWidget(opt_Result2 = Control<QRadioButton>(format, "opt_Result2", tr("&Fixed")));
    formats->addWidget(opt_Result3 = Control<QRadioButton>(format, "opt_Result3",
                                                           tr("Fixed with &Thousands Separators")));
    f->addWidget(Heading(format, tr("Display Precision") + QStringLiteral("   ")));
    auto* precision = new QHBoxLayout;
    precision->setContentsMargins(12, 0, 0, 0);
    lab_Decimal = Control<QLabel>(format, "lab_Decimal", tr("&Decimal Places to Display:"));
    spin_Decimal = Named(new QSpinBox(format), "spin_Decimal", tr("Decimal Places to Display"));
    // Zero to nine decimal places.
    spin_Decimal->setRange(0, 9);
    // Changed with the arrows only: the number itself cannot be typed over.
    if (auto* edit = spin_Decimal->findChild<QLineEdit*>()) edit->setReadOnly(true);
    lab_Decimal->setBuddy(spin_Decimal);
    precision->addWidget(lab_Decimal);
    precision->addWidget(spin_Decimal);
    precision->addStretch(1);
    f->addLayout(precision);
    chk_CategoryFormat = Control<QCheckBox>(format, "chk_CategoryFormat",
                                            tr("Use for the category on display &only"));
    auto* own = new QHBoxLayout;
    own->setContentsMargins(12, 4, 0, 0);
    own->addWidget(chk_CategoryFormat);
    f->addLayout(own);
    f->addWidget(Heading(format, tr("Preview") + QStringLiteral("   ")));
    // A value label: its text is what a screen reader reads.
    lab_Sample = Named(new QLabel(format), "lab_Sample", QString());
    lab_Sample->setAccessibleDescription(tr("Preview of the result format"));
    // The preview has its own fixed font, whatever is chosen on the Fonts page.
    QFont sampleFont(QStringLiteral("Verdana"));
    sampleFont.setPixelSize(21);
    sampleFont.setBold(true);
    lab_Sample->setFont(sampleFont);
    lab_Sample->setForegroundRole(QPalette::ButtonText);
    lab_Sample->setContentsMargins(12, 0, 0, 0);
    f->addWidget(lab_Sample);
    f->addStretch(1);

    // Fonts
    QWidget* fonts = Page(tab_Tabs, "tab_Fonts", tr("Fonts"));
    auto* n = new QVBoxLayout(fonts);
    // Builds one heading with a row holding a sample label, a Change button and a Default button,
    // and hands the widgets back through the reference parameters so the members are set.
    const auto fontGroup = [&](const QString& heading, QLabel*& sample, const char* sampleName,
                               const QString& description, QPushButton*& change, const char* changeName,
                               const QString& changeCaption, QPushButton*& reset, const char* resetName,
                               const QString& resetCaption) {
        n->addWidget(Heading(fonts, heading));
        auto* row = new QHBoxLayout;
        row->setContentsMargins(12, 0, 0, 0);
        sample = Named(new QLabel(tr("Sample 123.456"), fonts), sampleName, QString());
        sample->setAccessibleDescription(description);
        sample->setMinimumHeight(40);
        change = Control<QPushButton>(fonts, changeName, changeCaption);
        reset = Control<QPushButton>(fonts, resetName, resetCaption);
        // Not auto-default: with focus on them, Enter still goes to the dialog's default button.
        for (QPushButton* b : {change, reset}) b->setAutoDefault(false);
        row->addWidget(sample, 1);
        row->addWidget(change);
        row->addWidget(reset);
        n->addLayout(row);
    };
    fontGroup(tr("Text Fields and Lists") + QStringLiteral("   "), lab_Font1, "lab_Font1",
              tr("Font of the text fields and lists"), cmd_Font1, "cmd_Font1", tr("&Change..."),
              cmd_Default1, "cmd_Default1", tr("&Default"));
    fontGroup(tr("Category Selection Index Tabs") + QStringLiteral("   "), lab_Font2, "lab_Font2",
              tr("Font of the category selection tabs"), cmd_Font2, "cmd_Font2",
              tr("Ch&ange..."), cmd_Default2, "cmd_Default2", tr("D&efault"));
    n->addStretch(1);

    // Category Order
    QWidget* order = Page(tab_Tabs, "tab_CategoryOrder", tr("Category Order"));
    auto* o = new QHBoxLayout(order);
    list_Categories = Named(new QTreeWidget(order), "list_Categories", tr("Category order"));
    list_Categories->setColumnCount(1);
    list_Categories->setHeaderHidden(true);
    list_Categories->setColumnWidth(0, 225);
    list_Categories->setRootIsDecorated(false);
    list_Categories->setUniformRowHeights(true);
    list_Categories->setSelectionMode(QAbstractItemView::SingleSelection);
    list_Categories->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_Categories->setEditTriggers(QAbstractItemView::NoEditTriggers);
    o->addWidget(list_Categories, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(cmd_Up = Control<QPushButton>(order, "cmd_Up", tr("&Up")));
    buttons->addWidget(cmd_Down = Control<QPushButton>(order, "cmd_Down", tr("&Down")));
    buttons->addSpacing(12);
    buttons->addWidget(cmd_Sort = Control<QPushButton>(order, "cmd_Sort", tr("&Sort")));
    buttons->addWidget(cmd_Default = Control<QPushButton>(order, "cmd_Default", tr("De&fault")));
    buttons->addStretch(1);
    for (QPushButton* b : {cmd_Up, cmd_Down, cmd_Sort, cmd_Default}) b->setAutoDefault(false);
    o->addLayout(buttons);
    // Up and Down start off; list_CategoriesClick decides them once a row is selected.
    cmd_Up->setEnabled(false);
    cmd_Down->setEnabled(false);

    // Only the button being checked calls opt_ResultClick; the one being unchecked also emits
    // toggled, and without the test each choice would update twice.
    for (QRadioButton* r : {opt_Result0, opt_Result1, opt_Result2, opt_Result3})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (on) opt_ResultClick();
        });
    connect(spin_Decimal, &QSpinBox::valueChanged, this, &Tfrm_Preferences::UpdateSample);
    connect(chk_CategoryFormat, &QCheckBox::clicked, this, &Tfrm_Preferences::chk_CategoryFormatClick);
    // toggled fires both ways, so choosing the default calculator disables the file field again.
    connect(opt_CalcOther, &QRadioButton::toggled, this, &Tfrm_Preferences::opt_CalcOtherClick);
    connect(chk_SortCats, &QCheckBox::toggled, this, &Tfrm_Preferences::chk_SortCatsClick);
    connect(list_Categories, &QTreeWidget::itemSelectionChanged, this, &Tfrm_Preferences::list_CategoriesClick);
    // After a move the selection sits on the target row, so the buttons are rechecked for its new
    // position.
    connect(cmd_Up, &QPushButton::clicked, this, [this] {
        MoveCat(-1);
        list_CategoriesClick();
    });
    connect(cmd_Down, &QPushButton::clicked, this, [this] {
        MoveCat(1);
        list_CategoriesClick();
    });
    connect(cmd_Sort, &QPushButton::clicked, this, &Tfrm_Preferences::cmd_SortClick);
    connect(cmd_Default, &QPushButton::clicked, this, &Tfrm_Preferences::cmd_DefaultClick);
    connect(cmd_Font1, &QPushButton::clicked, this, [this] { ChangeFont(1); });
    connect(cmd_Font2, &QPushButton::clicked, this, [this] { ChangeFont(2); });
    // Default restores both the font given to SetFonts as the default and the colour
    // WindowTextColor.
    connect(cmd_Default1, &QPushButton::clicked, this, [this] {
        SetFont(1, m_default1);
        SetFontColor(1, WindowTextColor);
    });
    connect(cmd_Default2, &QPushButton::clicked, this, [this] {
        SetFont(2, m_default2);
        SetFontColor(2, WindowTextColor);
    });
    connect(tab_Tabs, &QTabWidget::currentChanged, this, &Tfrm_Preferences::tab_TabsChange);

    SetDesignSize(409, 324);
    // The first addTab emitted currentChanged before this was connected, so the first page's help
    // context is set here.
    tab_TabsChange();
}

void Tfrm_Preferences::SetViewType(int viewType) {
    QRadioButton* const buttons[] = {opt_Result0, opt_Result1, opt_Result2, opt_Result3};
    // Values 1 to 4 check opt_Result0 to opt_Result3; any other value leaves none checked, which
    // ViewType reads back as 1.
    if (viewType >= 1 && viewType <= 4) {
        buttons[viewType - 1]->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its checked button by itself.
    for (QRadioButton* b : buttons) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

TResultFormat Tfrm_Preferences::ShownFormat() const { return {ViewType(), spin_Decimal->value()}; }

// opt_ResultClick is called directly: checking a button that is already checked, or setting the
// value the spin box holds, emits nothing, and the decimals box and preview would stay as they
// were.
void Tfrm_Preferences::ShowFormat(const TResultFormat& format) {
    SetViewType(format.ViewType);
    spin_Decimal->setValue(format.Decimals);
    opt_ResultClick();
}

// With a category format the box is ticked and that format is shown; m_general still holds the
// general one for when the box is unticked.
void Tfrm_Preferences::SetFormats(const TResultFormat& general, const std::optional<TResultFormat>& category) {
    m_general = general;
    chk_CategoryFormat->setChecked(category.has_value());
    ShowFormat(category ? *category : general);
}

// The controls show one format at a time. Checked, what they show is the category's and the
// general format stays as given: a choice made before the box was ticked goes to the
// category, as one made after it does.
void Tfrm_Preferences::chk_CategoryFormatClick() {
    if (!chk_CategoryFormat->isChecked()) ShowFormat(m_general);
}

TResultFormat Tfrm_Preferences::GeneralFormat() const {
    // Ticked, the controls show the category's format, so the general one comes from m_general.
    return chk_CategoryFormat->isChecked() ? m_general : ShownFormat();
}

std::optional<TResultFormat> Tfrm_Preferences::CategoryFormat() const {
    if (!chk_CategoryFormat->isChecked()) return std::nullopt;
    return ShownFormat();
}

// The first checked button wins, counted from 1; with none checked the result is 1, AutoFormat.
int Tfrm_Preferences::ViewType() const {
    const QRadioButton* const buttons[] = {opt_Result0, opt_Result1, opt_Result2, opt_Result3};
    for (int i = 0; i < 4; ++i)
        if (buttons[i]->isChecked()) return i + 1;
    return 1;
}

void Tfrm_Preferences::SetFonts(const QFont& font1, const QFont& font2, const QFont& default1,
                                const QFont& default2) {
    // The defaults are kept for the two Default buttons.
    m_default1 = default1;
    m_default2 = default2;
    SetFont(1, font1);
    SetFont(2, font2);
}

void Tfrm_Preferences::SetFont(int which, const QFont& font) {
    (which == 1 ? m_font1 : m_font2) = font;
    (which == 1 ? lab_Font1 : lab_Font2)->setFont(font);
}

void Tfrm_Preferences::SetFontColors(int64_t color1, int64_t color2) {
    SetFontColor(1, color1);
    SetFontColor(2, color2);
}

// As with SetFont, which other than 1 means the second sample.
void Tfrm_Preferences::SetFontColor(int which, int64_t color) {
    (which == 1 ? m_color1 : m_color2) = color;
    QLabel* sample = which == 1 ? lab_Font1 : lab_Font2;
    QPalette pal = sample->palette();
    // The colour is resolved against the dialog's palette but set on the sample's own copy, so
    // only that label's text changes.
    pal.setColor(QPalette::WindowText, FontColorOf(color, palette()));
    sample->setPalette(pal);
}

// Replaces every row and so drops the selection; cmd_SortClick and cmd_DefaultClick recheck the
// arrow buttons after calling it.
void Tfrm_Preferences::SetCategories(const QStringList& names) {
    list_Categories->clear();
    QList<QTreeWidgetItem*> rows;
    rows.reserve(names.size());
    for (const QString& name : names) {
        // Shown by the name of the language in use, kept by the catalogue's.
        auto* row = new QTreeWidgetItem(QStringList{CategoryCaption(name)});
        row->setData(0, Qt::UserRole, name);
        rows.append(row);
    }
    list_Categories->addTopLevelItems(rows);
}

// Catalogue names in row order, never the captions.
QStringList Tfrm_Preferences::CategoryOrder() const {
    QStringList names;
    for (int i = 0; i < list_Categories->topLevelItemCount(); ++i)
        names.append(list_Categories->topLevelItem(i)->data(0, Qt::UserRole).toString());
    return names;
}

void Tfrm_Preferences::UpdateSample() {
    // ViewType() counts an unchecked group as the first format, as the preview does.
    try {
        lab_Sample->setText(QString::fromStdString(
            FormatValue(SampleValue, ViewType(), spin_Decimal->value(), NumberSeparators)));
    } catch (const ENumberError&) {
        lab_Sample->clear();
    }
}

void Tfrm_Preferences::opt_ResultClick() {
    // AutoFormat takes no decimal count, so the spin box and its label are off for it.
    spin_Decimal->setEnabled(!opt_Result0->isChecked());
    lab_Decimal->setEnabled(spin_Decimal->isEnabled());
    UpdateSample();
}

void Tfrm_Preferences::opt_CalcOtherClick() { file_Calc->setEnabled(opt_CalcOther->isChecked()); }

// AskFont, when set, takes the place of the font dialog; a cancel from either leaves the font
// unchanged. Underline and strike-out are always cleared from the choice.
void Tfrm_Preferences::ChangeFont(int which) {
    const QFont current = which == 1 ? m_font1 : m_font2;
    std::optional<QFont> chosen;
    if (AskFont) {
        chosen = AskFont(current);
    } else {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, current, this);
        if (ok) chosen = font;
    }
    if (!chosen) return;
    chosen->setUnderline(false);
    chosen->setStrikeOut(false);
    SetFont(which, *chosen);
}

// Example: with five rows and row 0 selected, Up is off and Down on; with row 4, Up is on and Down
// off; with no selection (-1) both are off. A disabled list turns both off as well.
void Tfrm_Preferences::list_CategoriesClick() {
    const QList<QTreeWidgetItem*> selected = list_Categories->selectedItems();
    const int row = selected.isEmpty() ? -1 : list_Categories->indexOfTopLevelItem(selected.first());
    const bool enabled = list_Categories->isEnabled();
    cmd_Up->setEnabled(enabled && row > 0);
    cmd_Down->setEnabled(enabled && row >= 0 && row < list_Categories->topLevelItemCount() - 1);
}

// Swaps the caption and stored name of the selected row with its neighbour instead of moving
// items, then makes the neighbour current so the selection follows the moved category. A step past
// either end finds no item and does nothing. Example: rows A, B, C with B selected and step -1
// give B, A, C with the first row selected.
void Tfrm_Preferences::MoveCat(int step) {
    const QList<QTreeWidgetItem*> selected = list_Categories->selectedItems();
    if (selected.isEmpty()) return;
    const int row = list_Categories->indexOfTopLevelItem(selected.first());
    QTreeWidgetItem* target = list_Categories->topLevelItem(row + step);
    if (!target) return;
    const QString caption = selected.first()->text(0);
    const QVariant name = selected.first()->data(0, Qt::UserRole);
    selected.first()->setText(0, target->text(0));
    selected.first()->setData(0, Qt::UserRole, target->data(0, Qt::UserRole));
    target->setText(0, caption);
    target->setData(0, Qt::UserRole, name);
    list_Categories->setCurrentItem(target);
    list_Categories->scrollToItem(target);
}

// Compares the shown captions with the system locale's collation, ignoring case; stable_sort keeps
// equal captions in their present order. The names, not the captions, go back to SetCategories,
// which makes the captions again.
void Tfrm_Preferences::cmd_SortClick() {
    QStringList names = CategoryOrder();
    QCollator collator(QLocale::system());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(),
                     [&collator](const QString& a, const QString& b) {
                         return collator.compare(CategoryCaption(a), CategoryCaption(b)) < 0;
                     });
    SetCategories(names);
    list_CategoriesClick();
}

void Tfrm_Preferences::cmd_DefaultClick() {
    QStringList names;
    // The default order is the catalogue's allcats; with no catalogue the list ends empty.
    if (::Categories)
        for (const std::string& name : ::Categories->allcats) names.append(QString::fromStdString(name));
    SetCategories(names);
    list_CategoriesClick();
}

// Ticked, the categories are sorted alphabetically, so the list and its buttons are disabled; hand
// ordering needs the box unticked. With the selection cleared first, list_CategoriesClick then
// turns Up and Down off again in both cases.
void Tfrm_Preferences::chk_SortCatsClick() {
    list_Categories->clearSelection();
    const bool manual = !chk_SortCats->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{list_Categories, cmd_Up, cmd_Down, cmd_Sort, cmd_Default})
        w->setEnabled(manual);
    list_CategoriesClick();
}

void Tfrm_Preferences::tab_TabsChange() {
    const int page = tab_Tabs->currentIndex();
    // An index outside the four pages gives help context 0.
    SetHelpContext(page >= 0 && page < 4 ? PageHelp[page] : 0);
}

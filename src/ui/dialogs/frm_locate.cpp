/*
 * Builds the Locate dialog and fills its result list from the global catalogue as the user types.
 * Each change of the search text restarts a half-second timer, and only its timeout or a change of
 * search style calls PopulateList. PopulateList clears the list, makes a search key, and has
 * PopulateList_Unit or PopulateList_Category append rows according to Mode. Each row shows
 * display-language captions and keeps the catalogue names in Qt::UserRole for RowName. OK is
 * enabled only while a row is selected; a double click then accepts, and Down in the search field
 * moves focus into the results.
 */
#include "frm_locate.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "catalog.h"
#include "displaynames.h"
#include "help.h"
#include "listtree.h"
#include "names.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The hourglass while the list is rebuilt, restored however the rebuild ends.
class TWaitCursor {
public:
    TWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QApplication::restoreOverrideCursor(); }
    // Not copyable: a copy would restore the override cursor a second time.
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// A row shows the names in the display language and keeps the catalogue's names beside them.
QTreeWidgetItem* Row(const QStringList& captions, const QStringList& names) {
    auto* row = new QTreeWidgetItem(captions);
    // Only as many columns as there are names get data; RowName falls back to the shown text of a
    // column without one.
    for (int i = 0; i < names.size(); ++i) row->setData(i, Qt::UserRole, names[i]);
    return row;
}

// The suffix carries its own leading space: Plural(1, " unit", " units") gives "1 unit", Plural(3,
// ...) gives "3 units".
QString Plural(int n, const char* one, const char* many) {
    return QString::number(n) + QLatin1String(n == 1 ? one : many);
}

} // namespace

Tfrm_Locate::Tfrm_Locate(QWidget* owner) : Tfrm_Base(owner) {
    setObjectName(QStringLiteral("frm_Locate"));
    setWindowTitle(tr("Locate"));

    auto* grid = new QGridLayout;
    lab_Search = new QLabel(tr("&Text to Search For:"), bev_1);
    lab_Search->setObjectName(QStringLiteral("lab_Search"));
    lab_Search->setAccessibleName(tr("Text to Search For:"));
    txt_Search = new QLineEdit(bev_1);
    txt_Search->setObjectName(QStringLiteral("txt_Search"));
    txt_Search->setAccessibleName(tr("Text to Search For"));
    txt_Search->setMaxLength(NameLimit);
    lab_Search->setBuddy(txt_Search);

    lab_Style = new QLabel(tr("&Search Style:"), bev_1);
    lab_Style->setObjectName(QStringLiteral("lab_Style"));
    lab_Style->setAccessibleName(tr("Search Style:"));
    cmb_Style = new QComboBox(bev_1);
    cmb_Style->setObjectName(QStringLiteral("cmb_Style"));
    cmb_Style->setAccessibleName(tr("Search Style"));
    cmb_Style->addItems({tr("Search Entire Name"), tr("Search Start of Name Only")});
    // As wide as its longest choice in the language shown.
    cmb_Style->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lab_Style->setBuddy(cmb_Style);
    grid->addWidget(lab_Search, 0, 0);
    grid->addWidget(txt_Search, 0, 1);
    grid->addWidget(lab_Style, 1, 0);
    grid->addWidget(cmb_Style, 1, 1);
    grid->setColumnStretch(1, 1);
    Body->addLayout(grid);

    lab_Matches = new QLabel(tr("Search &Results:"), bev_1);
    lab_Matches->setObjectName(QStringLiteral("lab_Matches"));
    lab_Matches->setAccessibleName(tr("Search Results:"));
    list_Results = new TListTree(bev_1);
    list_Results->setObjectName(QStringLiteral("list_Results"));
    list_Results->setAccessibleName(tr("Search results"));
    list_Results->setRootIsDecorated(false);
    list_Results->setUniformRowHeights(true);
    list_Results->setSelectionMode(QAbstractItemView::SingleSelection);
    list_Results->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_Results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_Results->setSortingEnabled(false);
    list_Results->header()->setSectionsClickable(false);
    list_Results->header()->setSectionsMovable(false);
    lab_Matches->setBuddy(list_Results);
    Body->addWidget(lab_Matches);
    Body->addWidget(list_Results, 1);

    // A value label: its text is what a screen reader reads.
    lab_Stats = new QLabel(bev_1);
    lab_Stats->setObjectName(QStringLiteral("lab_Stats"));
    lab_Stats->setAccessibleDescription(tr("Search statistics"));
    Body->addWidget(lab_Stats);

    // Used as a one-shot by hand: timer_TimerTimer stops it at its first timeout, and stop()
    // leaves it idle until the first change of the text.
    timer_Timer = new QTimer(this);
    timer_Timer->setObjectName(QStringLiteral("timer_Timer"));
    timer_Timer->setInterval(500);
    timer_Timer->stop();

    // OK starts disabled; list_ResultsClick enables it once a row is selected.
    cmd_OK->setEnabled(false);

    connect(txt_Search, &QLineEdit::textChanged, this, &Tfrm_Locate::txt_SearchChange);
    // A style change refills at once, without waiting for the timer.
    connect(cmb_Style, &QComboBox::currentIndexChanged, this, [this] { PopulateList(); });
    connect(timer_Timer, &QTimer::timeout, this, &Tfrm_Locate::timer_TimerTimer);
    connect(list_Results, &QTreeWidget::itemSelectionChanged, this, &Tfrm_Locate::list_ResultsClick);
    connect(list_Results, &QTreeWidget::itemDoubleClicked, this, &Tfrm_Locate::list_ResultsDblClick);
    // Filtered by eventFilter below, which turns Down into a move to the results.
    txt_Search->installEventFilter(this);

    SetDesignSize(394, 338);
    // SetMode also replaces the title set above and sets the help context.
    SetMode(TLocateMode::lmUnit);
    // The dialog opens on the search field. (As the dialog's focus proxy the field would also
    // catch every Tab that wraps round past the dialog, and Help, OK and Cancel were never reached.)
    txt_Search->setFocus();
}

// The rows are cleared because their columns belong to the old mode; the list stays empty until
// PopulateList runs again.
void Tfrm_Locate::SetMode(TLocateMode mode) {
    Mode = mode;
    list_Results->clear();
    if (mode == TLocateMode::lmUnit) {
        setWindowTitle(tr("Locate Unit"));
        list_Results->setColumnCount(2);
        list_Results->setHeaderLabels({tr("Unit"), tr("Category")});
        list_Results->setColumnWidth(0, 150);
        list_Results->setColumnWidth(1, 150);
        SetHelpContext(HelpContext::LocateUnit);
    } else {
        setWindowTitle(tr("Locate Category"));
        list_Results->setColumnCount(1);
        list_Results->setHeaderLabels({tr("Category")});
        list_Results->setColumnWidth(0, 300);
        SetHelpContext(HelpContext::LocateCategory);
    }
}

void Tfrm_Locate::SetFindStyle(int style) {
    const QSignalBlocker block(cmb_Style);
    // Style 1 selects index 0 and style 2 index 1; any value out of range selects nothing (index
    // -1), which FindStyle reads back as 0. The blocker keeps currentIndexChanged from refilling
    // the list.
    cmb_Style->setCurrentIndex(style >= 1 && style <= cmb_Style->count() ? style - 1 : -1);
}

int Tfrm_Locate::FindStyle() const { return cmb_Style->currentIndex() + 1; }

// Every character at or below 0x20, blanks and control characters alike, is trimmed from both ends
// before AsciiUpper. Example: "  km\t" is trimmed to "km"; text of blanks only gives an empty key,
// which NameMatches takes as matching every name.
std::string Tfrm_Locate::SearchKey(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first).unicode() <= 0x20) ++first;
    while (last > first && text.at(last - 1).unicode() <= 0x20) --last;
    return AsciiUpper(text.mid(first, last - first).toStdString());
}

bool Tfrm_Locate::ShownNameMatches(std::string_view key, const QString& caption, bool startOnly) {
    // A name shown in place of the catalogue's matches also with its accents left out.
    const std::string shown = caption.toStdString();
    return NameMatches(key, shown, startOnly) || NameMatches(AsciiUpper(Unaccented(key)), Unaccented(shown), startOnly);
}

// Falls back to the shown text when the column holds no stored name.
QString Tfrm_Locate::RowName(const QTreeWidgetItem* row, int column) {
    const QVariant name = row->data(column, Qt::UserRole);
    return name.isValid() ? name.toString() : row->text(column);
}

// An empty key matches everything, so an empty search lists every unit or category. Only the name
// is folded here; the key must already be folded, as SearchKey makes it. Example: key "TER"
// against "Meter" (folded "METER") matches an entire-name search but not a start-only one.
bool Tfrm_Locate::NameMatches(std::string_view key, std::string_view name, bool startOnly) {
    if (key.empty()) return true;
    const std::string upper = AsciiUpper(name);
    return startOnly ? upper.starts_with(key) : upper.find(key) != std::string::npos;
}

QString Tfrm_Locate::StatsText(TLocateMode mode, int units, int categories) {
    // A translation brings its language's plural forms; without one the English forms are made here.
    const auto untranslated = [](const QString& text) { return text.contains(QLatin1String("(s)")); };
    QString text;
    if (mode == TLocateMode::lmUnit) {
        // Only the unit mode has a unit part. Example: lmUnit with 1 unit and 1 category,
        // untranslated, gives "1 unit from 1 category is displayed."
        text = tr("%n unit(s) from ", nullptr, units);
        if (untranslated(text)) text = Plural(units, " unit", " units") + QStringLiteral(" from ");
    }
    QString shown = tr("%n category(s) displayed.", nullptr, categories);
    if (untranslated(shown))
        shown = Plural(categories, " category is", " categories are") + QStringLiteral(" displayed.");
    return text + shown;
}

void Tfrm_Locate::PopulateList() {
    // Held to the end of the function, so the cursor comes back however the rebuild ends.
    const TWaitCursor wait;
    list_Results->clear();
    const std::string key = SearchKey(txt_Search->text());
    // Index 1 is start-only; index 0 and an empty choice (-1) both search the entire name.
    const bool startOnly = cmb_Style->currentIndex() == 1;
    QList<QTreeWidgetItem*> rows;
    int categories = 0;
    if (Mode == TLocateMode::lmUnit)
        categories = PopulateList_Unit(key, startOnly, rows);
    else
        categories = PopulateList_Category(key, startOnly, rows);
    // The rows are built off the list and added in one call.
    list_Results->addTopLevelItems(rows);
    // In unit mode rows.size() counts the units found; in category mode it equals the category
    // count.
    lab_Stats->setText(StatsText(Mode, static_cast<int>(rows.size()), categories));
    // Rechecks OK against the refilled list.
    list_ResultsClick();
}

int Tfrm_Locate::PopulateList_Unit(const std::string& key, bool startOnly, QList<QTreeWidgetItem*>& rows) {
    int categories = 0;
    // Catalogue order, not the tab order: the rows come grouped as the catalogue holds them.
    for (int32_t c = 1; Categories && c <= Categories->count; ++c) {
        const TUnits& units = Categories->Category(c);
        const QString category = CategoryCaption(units.name);
        const qsizetype before = rows.size();
        for (int32_t u = 1; u <= units.count; ++u) {
            const std::string& name = units.Unit(u).name;
            const QString caption = UnitCaption(units, u);
            // The caption is tried only when it differs from the catalogue name.
            if (NameMatches(key, name, startOnly) || (caption != Q(name) && ShownNameMatches(key, caption, startOnly)))
                rows.append(Row({caption, category}, {Q(name), Q(units.name)}));
        }
        // A category counts once however many of its units matched: only whether rows grew is
        // checked. Example: three matching units in one category add three rows and one to the
        // count.
        if (rows.size() > before) ++categories;
    }
    return categories;
}

int Tfrm_Locate::PopulateList_Category(const std::string& key, bool startOnly, QList<QTreeWidgetItem*>& rows) {
    for (int32_t c = 1; Categories && c <= Categories->count; ++c) {
        const std::string& name = Categories->Category(c).name;
        const QString caption = CategoryCaption(name);
        if (NameMatches(key, name, startOnly) || (caption != Q(name) && ShownNameMatches(key, caption, startOnly)))
            rows.append(Row({caption}, {Q(name)}));
    }
    // Each row is one category, so the row count is the category count.
    return static_cast<int>(rows.size());
}

void Tfrm_Locate::txt_SearchChange() {
    // Restarting on each change refills the list 500 ms after the last change, not on every
    // keystroke.
    timer_Timer->stop();
    timer_Timer->start();
}

void Tfrm_Locate::timer_TimerTimer() {
    // Stopped first, so the refill runs once per pause in typing.
    timer_Timer->stop();
    PopulateList();
}

void Tfrm_Locate::list_ResultsClick() { cmd_OK->setEnabled(!list_Results->selectedItems().isEmpty()); }

void Tfrm_Locate::list_ResultsDblClick() {
    // A double click accepts only while OK is enabled, that is, while a row is selected.
    if (cmd_OK->isEnabled()) accept();
}

bool Tfrm_Locate::eventFilter(QObject* watched, QEvent* event) {
    // Down leaves the search field for the results, on the row selected there or the first.
    if (watched == txt_Search && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier && list_Results->topLevelItemCount() > 0) {
        // With nothing selected the first row becomes current, and in single selection that also
        // selects it; a row already selected keeps its place.
        if (list_Results->selectedItems().isEmpty()) list_Results->setCurrentItem(list_Results->topLevelItem(0));
        list_Results->scrollToItem(list_Results->currentItem());
        list_Results->setFocus(Qt::TabFocusReason);
        // Consumed, so the line edit never sees this Down.
        return true;
    }
    // Every other event goes on to Tfrm_Base's filter.
    return Tfrm_Base::eventFilter(watched, event);
}

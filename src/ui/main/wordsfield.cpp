/*
 * A toolbar where a conversion is typed as words, a value and one or two units; Return resolves
 * the phrase against unit words read from the catalogue and either applies the chosen category,
 * value and units to the main window, or shows a message with candidate buttons. TWordsPanel
 * places the field, the message, the candidates and Close itself, on one line or stacked, and
 * tells the toolbar when its height changes. TUnitCompleter proposes unit words for the word after
 * the last blank and replaces only that word when one is picked. Open rebuilds the words and fills
 * the completer, so proposals reflect the catalogue as it was when the bar was last opened.
 */
#include "wordsfield.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QToolButton>

#include "catalog.h"
#include "conversionpanel.h"
#include "displaynames.h"
#include "frm_main.h"
#include "messagetext.h"
#include "numbers.h"
#include "parser.h"
#include "symbols.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in this file-level helper, which
// the bar's constructor calls.
static void InitWordsResources() { Q_INIT_RESOURCE(words); }

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The word the user is typing now: what follows the last blank, or nothing while the value
// is still being typed.
QString CurrentWord(const QString& text) {
    // "5 mi" gives "mi", "5 mi " gives an empty word, and "5" gives a null string since no blank
    // has been typed yet.
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    return blank < 0 ? QString() : text.mid(blank + 1);
}

// What the field is for, in the language shown.
QString HelpText() {
    // The context "TWordsBar" puts this text among the bar's own translations.
    return QCoreApplication::translate(
        "TWordsBar", "Type a value and two units, as in \"5 mi to km\", \"100 °F in °C\", \"3.5 GB to MiB\" or "
                     "\"3 dry pt to L\"; a value and one unit (\"12 inches\") shows every unit.");
}

} // namespace

// Only a value holding the other separator is checked, and it is reported only when the parser
// with the current separator also fails on it; with decimal "." a value without any comma returns
// empty at once.
QString SeparatorProblem(const std::string& value, const std::string& decimal) {
    const char other = decimal == "." ? ',' : '.';
    if (value.find(other) == std::string::npos) return {};
    Extended v = 0;
    if (TParser(decimal).Evaluate(value, v)) return {};
    return QCoreApplication::translate("TWordsBar", "\"%1\" is no number here: the decimal separator is \"%2\".")
        .arg(Q(value), Q(decimal));
}

// The bar's one widget: the field, the message, the candidates and Close, on one line where
// they fit, else the field and Close on the first line and the message and the candidates
// (wrapped) on lines of their own. Nothing goes into the toolbar's overflow menu, which
// hides it behind a small button and folds away when the field takes the focus.
class TWordsPanel : public QWidget {
public:
    // Expanding horizontally lets the toolbar hand the panel its spare width.
    TWordsPanel(QWidget* parent) : QWidget(parent) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    }
    QLineEdit* field = nullptr;
    QLabel* message = nullptr;
    QWidget* candidates = nullptr;
    QToolButton* close = nullptr;

    // The preferred width is everything on one line; the height is taken at the present width, or
    // at that one-line width before the panel has been sized.
    QSize sizeHint() const override { return {OneLineWidth(), HeightFor(width() > 0 ? width() : OneLineWidth())}; }
    // At least Close, one spacing and twelve average characters of field; the height is measured
    // at the wider of that and the present width, so a narrow panel reports the stacked height.
    QSize minimumSizeHint() const override {
        const int w = close->sizeHint().width() + Spacing + MinFieldWidth();
        return {w, HeightFor(std::max(width(), w))};
    }
    // The contents changed: place them again, and tell the bar when the height changes.
    void Relayout() {
        // updateGeometry makes the toolbar read the hints again; Place moves the parts at the
        // present width at once.
        updateGeometry();
        Place(width(), true);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // A new width can change the stacked height (a message wrapping onto more lines,
        // candidates onto another row); only then are the hints invalidated, so most resizes do
        // not lay the toolbar out again.
        const int before = m_height;
        Place(width(), true);
        if (m_height != before) updateGeometry();
    }

private:
    static constexpr int Spacing = 4;

    int MinFieldWidth() const { return fontMetrics().averageCharWidth() * 12; }
    // Hidden buttons take no room: ClearCandidates hides the buttons it deletes later, and they
    // must not count before they are gone.
    QList<QWidget*> Buttons() const {
        QList<QWidget*> shown;
        for (QToolButton* b : candidates->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
            if (!b->isHidden()) shown.append(b);
        return shown;
    }
    int MessageWidth() const {
        if (message->text().isEmpty()) return 0;
        const QMargins m = message->contentsMargins();
        // The message is measured as one unwrapped line plus the label's side margins; the
        // one-line layout gives the label exactly this width.
        return message->fontMetrics().horizontalAdvance(message->text()) + m.left() + m.right() + 1;
    }
    int ButtonsWidth() const {
        int w = 0;
        for (QWidget* b : Buttons()) w += b->sizeHint().width() + Spacing;
        return w;
    }
    int LineHeight() const { return std::max(field->sizeHint().height(), close->sizeHint().height()); }
    int OneLineWidth() const {
        // The field counts at its minimum width because the one-line layout gives it just that;
        // any extra width is left between the candidates and Close.
        return field->minimumWidth() + Spacing + MessageWidth() + Spacing + ButtonsWidth() + close->sizeHint().width();
    }
    // Place with apply false only measures and sets no geometry, so the const size hints can use
    // it through const_cast.
    int HeightFor(int width) const { return const_cast<TWordsPanel*>(this)->Place(width, false); }

    // Lays the candidates out from the left within width, wrapping; returns their height.
    int FlowButtons(int width, bool apply) {
        int x = 0, y = 0, line = 0;
        for (QWidget* b : Buttons()) {
            const QSize hint = b->sizeHint();
            // A button that would cross width starts a new row unless it is first on its row, and
            // a lone button wider than width is cut to width. With width 100 and buttons 60 and 50
            // wide: the first goes at x 0, then x is 64 and 64 + 50 > 100, so the second goes to y
            // = 0 + 60's height + 4.
            if (x > 0 && x + hint.width() > width) {
                x = 0;
                y += line + Spacing;
                line = 0;
            }
            if (apply) b->setGeometry(x, y, std::min(hint.width(), width), hint.height());
            x += hint.width() + Spacing;
            line = std::max(line, hint.height());
        }
        // Zero when no button is shown, so the stacked layout adds no spacing for an empty row.
        return line > 0 ? y + line : 0;
    }

    // Places the parts for width (only measures unless apply); returns the height they take.
    int Place(int width, bool apply) {
        const int lineHeight = LineHeight();
        const int closeWidth = close->sizeHint().width();
        const auto centred = [lineHeight](QWidget* w, int x, int top, int width) {
            const int h = std::min(w->sizeHint().height(), lineHeight);
            w->setGeometry(x, top + (lineHeight - h) / 2, width, h);
        };
        int height = 0;
        // One line when everything fits at its preferred width; otherwise the field and Close
        // share the first line and the message and candidates follow below, each preceded by
        // Spacing only when present.
        if (width >= OneLineWidth()) {
            height = lineHeight;
            if (apply) {
                int x = 0;
                field->setGeometry(x, 0, field->minimumWidth(), lineHeight);
                x += field->minimumWidth() + Spacing;
                message->setGeometry(x, 0, MessageWidth(), lineHeight);
                x += MessageWidth() + Spacing;
                candidates->setGeometry(x, 0, ButtonsWidth(), lineHeight);
                // The width given is more than the buttons' row needs, so none wraps here.
                FlowButtons(ButtonsWidth() + Spacing, true);
                // Close sits against the right edge whatever width is left over.
                centred(close, width - closeWidth, 0, closeWidth);
            }
        } else {
            height = lineHeight;
            if (apply) {
                // The field takes all width left of Close and one spacing, never below zero.
                field->setGeometry(0, 0, std::max(0, width - Spacing - closeWidth), lineHeight);
                centred(close, width - closeWidth, 0, closeWidth);
            }
            if (!message->text().isEmpty()) {
                // The word-wrapping label's heightForWidth gives the height of the lines the
                // message needs at the full width.
                const int h = message->heightForWidth(width);
                if (apply) message->setGeometry(0, height + Spacing, width, h);
                height += Spacing + h;
            } else if (apply) {
                // An empty message is given zero height rather than hidden, so it takes no room.
                message->setGeometry(0, height, width, 0);
            }
            // Measured first, so the candidates' spacing is added only when there is a row.
            const int buttons = FlowButtons(width, false);
            if (apply) candidates->setGeometry(0, height + (buttons > 0 ? Spacing : 0), width, buttons);
            if (buttons > 0) {
                if (apply) FlowButtons(width, true);
                height += Spacing + buttons;
            }
        }
        // Only an applied placing records the height resizeEvent compares against.
        if (apply) m_height = height;
        return height;
    }

    int m_height = 0;
};

TWordsBar::TWordsBar(Tfrm_Main* window) : QToolBar(tr("Convert Words"), window), m_window(window) {
    InitWordsResources();
    setObjectName(QStringLiteral("bar_Words"));
    setAccessibleName(tr("Convert Words"));
    setMovable(false);
    setFloatable(false);

    m_panel = new TWordsPanel(this);
    m_panel->setObjectName(QStringLiteral("pan_Words"));
    txt_Words = new QLineEdit(m_panel);
    txt_Words->setObjectName(QStringLiteral("txt_Words"));
    txt_Words->setAccessibleName(tr("Conversion in words"));
    txt_Words->setPlaceholderText(tr("5 mi to km"));
    txt_Words->setMaxLength(1024);
    // Measured in the toolbar's font; this minimum is also the width the one-line layout gives the
    // field.
    txt_Words->setMinimumWidth(fontMetrics().averageCharWidth() * 28);
    // The filter sees Escape before the line edit does; see eventFilter.
    txt_Words->installEventFilter(this);

    lab_WordsMessage = new QLabel(HelpText(), m_panel);
    lab_WordsMessage->setObjectName(QStringLiteral("lab_WordsMessage"));
    lab_WordsMessage->setAccessibleDescription(tr("What the conversion in words found"));
    lab_WordsMessage->setTextFormat(Qt::PlainText);
    lab_WordsMessage->setWordWrap(true);
    lab_WordsMessage->setContentsMargins(6, 0, 6, 0);
    lab_WordsMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);

    pan_WordsCandidates = new QWidget(m_panel);
    pan_WordsCandidates->setObjectName(QStringLiteral("pan_WordsCandidates"));
    pan_WordsCandidates->setAccessibleName(tr("Candidates"));

    cmd_WordsClose = new QToolButton(m_panel);
    cmd_WordsClose->setObjectName(QStringLiteral("cmd_WordsClose"));
    cmd_WordsClose->setText(tr("Close"));
    cmd_WordsClose->setAccessibleName(tr("Close"));
    cmd_WordsClose->setToolTip(tr("Close (Esc)"));
    cmd_WordsClose->setAutoRaise(true);

    m_panel->field = txt_Words;
    m_panel->message = lab_WordsMessage;
    m_panel->candidates = pan_WordsCandidates;
    m_panel->close = cmd_WordsClose;
    addWidget(m_panel);

    m_completer = new TUnitCompleter(txt_Words);
    // The popup is placed to keep the whole panel in sight, not only the field.
    m_completer->KeepInSight(m_panel);

    connect(txt_Words, &QLineEdit::returnPressed, this, &TWordsBar::txt_WordsReturn);
    // Emptying the field in any way restores the help and drops candidates; other changes keep the
    // message until Return.
    connect(txt_Words, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty()) {
            ClearCandidates();
            ShowMessage(HelpText());
        }
    });
    connect(cmd_WordsClose, &QToolButton::clicked, this, &TWordsBar::Close);

    // The break puts the bar on a row of its own in the top area; it stays hidden until Open.
    window->addToolBarBreak(Qt::TopToolBarArea);
    window->addToolBar(Qt::TopToolBarArea, this);
    hide();
}

TWordsBar::~TWordsBar() = default;

void TWordsBar::Open() {
    // The clear button's icon comes from the icon theme, a search through its folders that
    // costs more than building the rest of the window: it is looked up when the bar opens.
    txt_Words->setClearButtonEnabled(true);
    // Read again on every open so the completer offers units added or renamed since; it is filled
    // only when words exist.
    RebuildWords();
    if (m_words) m_completer->Fill(*m_words);
    show();
    // Selecting all lets a new phrase replace the last one typed.
    txt_Words->setFocus(Qt::ShortcutFocusReason);
    txt_Words->selectAll();
}

void TWordsBar::Close() {
    m_completer->Hide();
    hide();
    // Focus goes back to the main panel's input field.
    m_window->Panel()->txt_In->setFocus(Qt::OtherFocusReason);
}

void TWordsBar::RebuildWords() {
    // Custom units come and go, and dialogs rename them in place: the words are read afresh.
    if (Categories) m_words = DisplayUnitWords();
}

bool TWordsBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txt_Words && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Escape closes the bar and is consumed, so the line edit never handles it.
        Close();
        return true;
    }
    return QToolBar::eventFilter(watched, event);
}

TUnitCompleter::TUnitCompleter(QLineEdit* field) : QObject(field), m_field(field) {
    m_model = new QStandardItemModel(this);
    m_completer = new QCompleter(m_model, this);
    // Matching uses the bare word in UserRole, while the popup shows the display text with unit
    // and category.
    m_completer->setCompletionRole(Qt::UserRole);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setMaxVisibleItems(12);
    m_completer->setWidget(field);
    m_completer->popup()->setAccessibleName(QCoreApplication::translate("TWordsBar", "Unit words"));
    // textEdited rather than textChanged: text put in by Chosen or setText does not reopen the
    // popup.
    connect(field, &QLineEdit::textEdited, this, &TUnitCompleter::Edited);
    // The QModelIndex overload is picked since activated is overloaded; the bare word is read from
    // UserRole.
    connect(m_completer, QOverload<const QModelIndex&>::of(&QCompleter::activated), this,
            [this](const QModelIndex& index) { Chosen(index.data(Qt::UserRole).toString()); });
}

void TUnitCompleter::Fill(const TUnitWords& words) {
    // The model is emptied first, so rows from earlier fills do not pile up.
    m_model->clear();
    const bool english = DisplayLanguage() == TLanguage::English;
    for (const TUnitWords::TCompletion& c : words.Completions()) {
        const QString word = Q(c.word);
        // The unit and its category as the window names them.
        QString name = Q(c.unit);
        // Outside English the unit is shown by the window's caption; English, no catalogue, or a
        // category position not above zero keep the unit's own name.
        const int32_t cat = !Categories || english ? -1 : Categories->GetCatPos(c.category);
        if (cat > 0) name = UnitCaption(Categories->Category(cat), Categories->Category(cat).GetUnitPos(c.unit));
        const QString unit = name + QStringLiteral(" (") + CategoryCaption(c.category) + QLatin1Char(')');
        // When the word is the unit or its caption, the row shows only "unit (category)";
        // otherwise "word — unit (category)".
        auto* item = new QStandardItem(c.word == c.unit || word == name ? unit : word + QStringLiteral(" \u2014 ") + unit);
        item->setData(word, Qt::UserRole);
        m_model->appendRow(item);
    }
}

void TUnitCompleter::Hide() { m_completer->popup()->hide(); }

// Running Edited again recomputes the prefix and the popup's place; a hidden popup stays hidden.
void TUnitCompleter::PlaceAgain() {
    if (m_completer->popup()->isVisible()) Edited(m_field->text());
}

void TUnitCompleter::Edited(const QString& text) {
    const QString word = CurrentWord(text);
    // A trailing blank or no blank at all gives no word, so nothing is proposed while the value is
    // typed.
    if (word.isEmpty()) {
        m_completer->popup()->hide();
        return;
    }
    m_completer->setCompletionPrefix(word);
    if (m_completer->completionCount() == 0) {
        m_completer->popup()->hide();
        return;
    }
    if (!m_keep) {
        m_completer->complete();
        return;
    }
    // The kept widget's rectangle is mapped into the field's coordinates and united with the
    // field's own, and the popup is placed against that area.
    const QRect keep(m_field->mapFromGlobal(m_keep->mapToGlobal(QPoint(0, 0))), m_keep->size());
    m_completer->complete(keep.united(m_field->rect()));
}

void TUnitCompleter::Chosen(const QString& word) {
    const QString text = m_field->text();
    // Everything up to and including the last blank stays; with no blank lastIndexOf gives -1,
    // left(0) keeps nothing and the word replaces the whole field.
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    m_field->setText(text.left(blank + 1) + word);
}

void TWordsBar::txt_WordsReturn() {
    if (!Categories) return;
    // Words are read again so the phrase is resolved against the units as they are now.
    RebuildWords();
    const TPhraseResult r = m_words->Resolve(txt_Words->text().toStdString(), NumberSeparators.decimal);
    // The last phrase's candidates go before any outcome is shown.
    ClearCandidates();
    switch (r.status) {
    case TPhraseResult::TStatus::Empty: ShowMessage(HelpText()); return;
    case TPhraseResult::TStatus::Ambiguous:
        // An ambiguous value holding the wrong separator reports that instead of candidates, since
        // the value fails whichever is chosen.
        if (const QString problem = SeparatorProblem(r.value, NumberSeparators.decimal); !problem.isEmpty()) {
            ShowMessage(problem);
            return;
        }
        ShowMessage(PhraseMessageShown(r.message));
        ShowCandidates(r);
        return;
    case TPhraseResult::TStatus::Unknown:
    case TPhraseResult::TStatus::Mismatch:
    case TPhraseResult::TStatus::Incomplete: ShowMessage(PhraseMessageShown(r.message)); return;
    case TPhraseResult::TStatus::Resolved: break;
    }
    // The other separator would reach the input field as an expression that fails there.
    if (const QString problem = SeparatorProblem(r.value, NumberSeparators.decimal); !problem.isEmpty()) {
        ShowMessage(problem);
        return;
    }
    Apply(r.choice, r);
    // A mixed answer, or a unit the catalogue lacks: the lists show the unit it is made of,
    // the answer stands beside the field.
    QString message = PhraseNoteShown(r);
    // For a composed result the computed answer comes first, and any note follows after a dash.
    if (r.Composed()) {
        std::string answer;
        PhraseAnswer(*Categories, r, {r.pressureIn, r.pressureOut}, answer);
        message = ResultShown(answer) + (message.isEmpty() ? QString() : QStringLiteral(" \u2014 ") + message);
    }
    ShowMessage(message);
    txt_Words->selectAll();
}

// Opens the bar with phrase; when it is ambiguous and a candidate's category has the raw catalogue
// name category, that candidate is applied directly, and every other case goes through
// txt_WordsReturn as if Return were pressed.
void TWordsBar::Convert(const QString& phrase, const QString& category) {
    Open();
    txt_Words->setText(phrase);
    if (!Categories || !m_words || category.isEmpty()) {
        txt_WordsReturn();
        return;
    }
    const TPhraseResult r = m_words->Resolve(phrase.toStdString(), NumberSeparators.decimal);
    if (r.status == TPhraseResult::TStatus::Ambiguous)
        for (const TPhraseChoice& c : r.candidates)
            if (c.cat >= 1 && c.cat <= Categories->count && Q(Categories->Category(c.cat).name) == category) {
                ClearCandidates();
                ShowMessage(QString());
                Apply(c, r);
                txt_Words->selectAll();
                return;
            }
    txt_WordsReturn();
}

void TWordsBar::ShowMessage(const QString& text) {
    lab_WordsMessage->setText(text);
    // The message's width decides between one line and the stacked layout, so the panel is placed
    // again.
    m_panel->Relayout();
}

QList<QToolButton*> TWordsBar::CandidateButtons() const {
    return pan_WordsCandidates->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
}

void TWordsBar::ClearCandidates() {
    // Buttons are hidden at once so Buttons() skips them in the relayout, and deleted later since
    // a click handler of one of them may be running this.
    for (QToolButton* b : CandidateButtons()) {
        b->hide();
        b->deleteLater();
    }
    m_panel->Relayout();
}

void TWordsBar::ShowCandidates(const TPhraseResult& r) {
    for (const TPhraseChoice& c : r.candidates) {
        auto* b = new QToolButton(pan_WordsCandidates);
        const QString caption = ChoiceCaption(c);
        b->setObjectName(QStringLiteral("cmd_WordsCandidate"));
        // A single & would be read as a mnemonic marker, so it is doubled on the button; the
        // accessible name keeps the plain caption.
        b->setText(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
        b->setAccessibleName(caption);
        b->show();
        // c and r are copied into the lambda, so the button can apply them after the result that
        // made it is gone.
        connect(b, &QToolButton::clicked, this, [this, c, r] {
            ClearCandidates();
            ShowMessage(QString());
            Apply(c, r);
        });
    }
    m_panel->Relayout();
}

void TWordsBar::Apply(const TPhraseChoice& c, const TPhraseResult& r) {
    // Categories are numbered 1 to count; a choice outside that range does nothing.
    if (!Categories || c.cat < 1 || c.cat > Categories->count) return;
    m_window->ChangeGroupsByName(Categories->Category(c.cat).name);
    // When the active category is not c.cat after the switch, the value and units are left alone.
    if (Categories->activecat != c.cat) return;
    m_window->SetInputText(r.value);
    // Only the pressure category takes the phrase's pressure indexes.
    if (c.cat == PressureCat) m_window->SetPressureIndexes(r.pressureIn, r.pressureOut);
    // Through the rows the units have now, showing a hidden one again; converts at the end.
    m_window->SelectUnits(c.from > 0 ? c.from : -1, c.to > 0 ? c.to : -1);
}

#include "wordsfield.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCoreApplication>
#include <QCompleter>
#include <QHBoxLayout>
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
#include "symbols.h"

static void InitWordsResources() { Q_INIT_RESOURCE(words); }

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The word the user is typing now: what follows the last blank, or nothing while the value
// is still being typed.
QString CurrentWord(const QString& text) {
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    return blank < 0 ? QString() : text.mid(blank + 1);
}

// What the field is for, in the language shown.
QString HelpText() {
    return QCoreApplication::translate(
        "TWordsBar", "Type a value and two units, as in \"5 mi to km\", \"100 °F in °C\", \"3.5 GB to MiB\" or "
                     "\"3 dry pt to L\"; a value and one unit (\"12 inches\") shows every unit.");
}

} // namespace

TWordsBar::TWordsBar(Tfrm_Main* window) : QToolBar(tr("Convert Words"), window), m_window(window) {
    InitWordsResources();
    setObjectName(QStringLiteral("bar_Words"));
    setAccessibleName(tr("Convert Words"));
    setMovable(false);
    setFloatable(false);

    txt_Words = new QLineEdit(this);
    txt_Words->setObjectName(QStringLiteral("txt_Words"));
    txt_Words->setAccessibleName(tr("Conversion in words"));
    txt_Words->setPlaceholderText(tr("5 mi to km"));
    txt_Words->setMaxLength(1024);
    txt_Words->setMinimumWidth(fontMetrics().averageCharWidth() * 28);
    txt_Words->installEventFilter(this);
    addWidget(txt_Words);

    lab_WordsMessage = new QLabel(HelpText(), this);
    lab_WordsMessage->setObjectName(QStringLiteral("lab_WordsMessage"));
    lab_WordsMessage->setAccessibleDescription(tr("What the conversion in words found"));
    lab_WordsMessage->setTextFormat(Qt::PlainText);
    lab_WordsMessage->setContentsMargins(6, 0, 6, 0);
    lab_WordsMessage->setTextInteractionFlags(Qt::TextSelectableByMouse);
    addWidget(lab_WordsMessage);

    pan_WordsCandidates = new QWidget(this);
    pan_WordsCandidates->setObjectName(QStringLiteral("pan_WordsCandidates"));
    pan_WordsCandidates->setAccessibleName(tr("Candidates"));
    m_candidateLayout = new QHBoxLayout(pan_WordsCandidates);
    m_candidateLayout->setContentsMargins(0, 0, 0, 0);
    addWidget(pan_WordsCandidates);

    auto* spacer = new QWidget(this);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(spacer);
    cmd_WordsClose = new QToolButton(this);
    cmd_WordsClose->setObjectName(QStringLiteral("cmd_WordsClose"));
    cmd_WordsClose->setText(tr("Close"));
    cmd_WordsClose->setAccessibleName(tr("Close"));
    cmd_WordsClose->setToolTip(tr("Close (Esc)"));
    cmd_WordsClose->setAutoRaise(true);
    addWidget(cmd_WordsClose);

    m_completer = new TUnitCompleter(txt_Words);

    connect(txt_Words, &QLineEdit::returnPressed, this, &TWordsBar::txt_WordsReturn);
    connect(txt_Words, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.isEmpty()) {
            ClearCandidates();
            ShowMessage(HelpText());
        }
    });
    connect(cmd_WordsClose, &QToolButton::clicked, this, &TWordsBar::Close);

    window->addToolBarBreak(Qt::TopToolBarArea);
    window->addToolBar(Qt::TopToolBarArea, this);
    hide();
}

TWordsBar::~TWordsBar() = default;

void TWordsBar::Open() {
    // The clear button's icon comes from the icon theme, a search through its folders that
    // costs more than building the rest of the window: it is looked up when the bar opens.
    txt_Words->setClearButtonEnabled(true);
    RebuildWords();
    if (m_words) m_completer->Fill(*m_words);
    show();
    txt_Words->setFocus(Qt::ShortcutFocusReason);
    txt_Words->selectAll();
}

void TWordsBar::Close() {
    m_completer->Hide();
    hide();
    m_window->Panel()->txt_In->setFocus(Qt::OtherFocusReason);
}

void TWordsBar::RebuildWords() {
    // Custom units come and go, and dialogs rename them in place: the words are read afresh.
    if (Categories) m_words = DisplayUnitWords();
}

bool TWordsBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txt_Words && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        Close();
        return true;
    }
    return QToolBar::eventFilter(watched, event);
}

TUnitCompleter::TUnitCompleter(QLineEdit* field) : QObject(field), m_field(field) {
    m_model = new QStandardItemModel(this);
    m_completer = new QCompleter(m_model, this);
    m_completer->setCompletionRole(Qt::UserRole);
    m_completer->setCaseSensitivity(Qt::CaseInsensitive);
    m_completer->setMaxVisibleItems(12);
    m_completer->setWidget(field);
    m_completer->popup()->setAccessibleName(QCoreApplication::translate("TWordsBar", "Unit words"));
    connect(field, &QLineEdit::textEdited, this, &TUnitCompleter::Edited);
    connect(m_completer, QOverload<const QModelIndex&>::of(&QCompleter::activated), this,
            [this](const QModelIndex& index) { Chosen(index.data(Qt::UserRole).toString()); });
}

void TUnitCompleter::Fill(const TUnitWords& words) {
    m_model->clear();
    const bool english = DisplayLanguage() == TLanguage::English;
    for (const TUnitWords::TCompletion& c : words.Completions()) {
        const QString word = Q(c.word);
        // The unit and its category as the window names them.
        QString name = Q(c.unit);
        const int32_t cat = !Categories || english ? -1 : Categories->GetCatPos(c.category);
        if (cat > 0) name = UnitCaption(Categories->Category(cat), Categories->Category(cat).GetUnitPos(c.unit));
        const QString unit = name + QStringLiteral(" (") + CategoryCaption(c.category) + QLatin1Char(')');
        auto* item = new QStandardItem(c.word == c.unit || word == name ? unit : word + QStringLiteral(" \u2014 ") + unit);
        item->setData(word, Qt::UserRole);
        m_model->appendRow(item);
    }
}

void TUnitCompleter::Hide() { m_completer->popup()->hide(); }

void TUnitCompleter::Edited(const QString& text) {
    const QString word = CurrentWord(text);
    if (word.isEmpty()) {
        m_completer->popup()->hide();
        return;
    }
    m_completer->setCompletionPrefix(word);
    if (m_completer->completionCount() == 0) {
        m_completer->popup()->hide();
        return;
    }
    m_completer->complete();
}

void TUnitCompleter::Chosen(const QString& word) {
    const QString text = m_field->text();
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    m_field->setText(text.left(blank + 1) + word);
}

void TWordsBar::txt_WordsReturn() {
    if (!Categories) return;
    RebuildWords();
    const TPhraseResult r = m_words->Resolve(txt_Words->text().toStdString(), NumberSeparators.decimal);
    ClearCandidates();
    switch (r.status) {
    case TPhraseResult::TStatus::Empty: ShowMessage(HelpText()); return;
    case TPhraseResult::TStatus::Ambiguous:
        ShowMessage(PhraseMessageShown(r.message));
        ShowCandidates(r);
        return;
    case TPhraseResult::TStatus::Unknown:
    case TPhraseResult::TStatus::Mismatch:
    case TPhraseResult::TStatus::Incomplete: ShowMessage(PhraseMessageShown(r.message)); return;
    case TPhraseResult::TStatus::Resolved: break;
    }
    Apply(r.choice, r);
    // A mixed answer, or a unit the catalogue lacks: the lists show the unit it is made of,
    // the answer stands beside the field.
    QString message = PhraseMessageShown(r.note);
    if (r.Composed()) {
        std::string answer;
        PhraseAnswer(*Categories, r, {r.pressureIn, r.pressureOut}, answer);
        message = ResultShown(answer) + (message.isEmpty() ? QString() : QStringLiteral(" \u2014 ") + message);
    }
    ShowMessage(message);
    txt_Words->selectAll();
}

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

void TWordsBar::ShowMessage(const QString& text) { lab_WordsMessage->setText(text); }

QList<QToolButton*> TWordsBar::CandidateButtons() const {
    return pan_WordsCandidates->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
}

void TWordsBar::ClearCandidates() {
    for (QToolButton* b : CandidateButtons()) {
        b->hide();
        b->deleteLater();
    }
}

void TWordsBar::ShowCandidates(const TPhraseResult& r) {
    for (const TPhraseChoice& c : r.candidates) {
        auto* b = new QToolButton(pan_WordsCandidates);
        const QString caption = ChoiceCaption(c);
        b->setObjectName(QStringLiteral("cmd_WordsCandidate"));
        b->setText(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
        b->setAccessibleName(caption);
        m_candidateLayout->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, c, r] {
            ClearCandidates();
            ShowMessage(QString());
            Apply(c, r);
        });
    }
}

void TWordsBar::Apply(const TPhraseChoice& c, const TPhraseResult& r) {
    if (!Categories || c.cat < 1 || c.cat > Categories->count) return;
    m_window->ChangeGroupsByName(Categories->Category(c.cat).name);
    if (Categories->activecat != c.cat) return;
    m_window->SetInputText(r.value);
    if (c.cat == PressureCat) m_window->SetPressureIndexes(r.pressureIn, r.pressureOut);
    // Through the rows the units have now, showing a hidden one again; converts at the end.
    m_window->SelectUnits(c.from > 0 ? c.from : -1, c.to > 0 ? c.to : -1);
}

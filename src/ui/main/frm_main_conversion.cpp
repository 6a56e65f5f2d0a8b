// The conversion interaction of the main window: typing, selecting units and pressure kinds,
// the conversion commands and the standard edit commands.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QSignalBlocker>
#include <QToolBar>
#include <QTreeWidget>

#include "catalog.h"
#include "categorytabs.h"
#include "config.h"
#include "conversionpanel.h"
#include "displaynames.h"
#include "frm_main.h"
#include "inputfilter.h"
#include "numbers.h"
#include "messagetext.h"
#include "resulttext.h"

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

// A result of "Numbers" that can be typed back: its digits are ASCII digits and letters.
// Anything else is an error text, which as input would only fail again.
bool IsNumeral(const QString& text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'))) return false;
    return true;
}
} // namespace

void Tfrm_Main::ConnectConversion() {
    connect(pan->txt_In, &QLineEdit::textChanged, this, [this] { MainChange(); });
    for (QComboBox* kind : {pan->cmb_PressureIn, pan->cmb_PressureOut})
        connect(kind, &QComboBox::currentIndexChanged, this, [this] { MainChange(); });
    for (QTreeWidget* list : {pan->list_In, pan->list_Out})
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this](const QItemSelection& selected) { list_SelectItem(!selected.isEmpty()); });

    pan->txt_In->installEventFilter(new TInputFilter(
        [] { return Categories && NumbersCat > 0 && Categories->activecat == NumbersCat; },
        [] { return Q(NumberSeparators.decimal); }, this));

    const TMainActions& a = m_actions;
    connect(a.act_Action_Invert, &QAction::triggered, this, &Tfrm_Main::act_Action_InvertExecute);
    connect(a.act_Action_ClearInput, &QAction::triggered, this, &Tfrm_Main::act_Action_ClearInputExecute);
    connect(a.act_Action_ClearMemory, &QAction::triggered, this, &Tfrm_Main::act_Action_ClearMemoryExecute);
    connect(a.act_Edit_CopyConversion, &QAction::triggered, this, &Tfrm_Main::act_Edit_CopyConversionExecute);
    connect(a.act_SortABC, &QAction::triggered, this, &Tfrm_Main::act_SortABCExecute);
    connect(a.act_AllResults, &QAction::triggered, this, &Tfrm_Main::act_AllResultsExecute);
    connect(a.act_Action_Exit, &QAction::triggered, this, &Tfrm_Main::act_Action_ExitExecute);
}

bool Tfrm_Main::IsCategory(int pos) const { return Categories && pos >= 1 && pos <= Categories->count; }

void Tfrm_Main::MainChange() {
    if (Refreshing || !Categories || !IsCategory(Categories->activecat)) return;
    TUnits& c = Categories->Category(Categories->activecat);
    c.recent.txt1 = InputText();
    c.recent.lst1 = SelectedUnitName(true);
    c.recent.lst2 = SelectedUnitName(false);
    if (OutputIndex() >= 0 && (InputIndex() >= 0 || Categories->activecat == FractionsCat)) {
        // The values reach the list with its model quiet and are announced as one change: a
        // signal for each cell cost more than the conversions.
        QAbstractItemModel* model = pan->list_Out->model();
        {
            const QSignalBlocker quiet(model);
            Categories->DoConversion();
        }
        if (const int rows = model->rowCount(); rows > 0 && Config && Config->AllResults) {
            emit model->dataChanged(model->index(0, 1), model->index(rows - 1, 1), {Qt::DisplayRole});
            pan->ValuesChanged();
        }
    } else
        pan->txt_Out->clear();
}

int32_t Tfrm_Main::SelectedUnit(bool input) const {
    if (!Categories) return -1;
    return input ? Categories->InputUnit(InputIndex()) : Categories->OutputUnit(OutputIndex());
}

std::string Tfrm_Main::SelectedUnitName(bool input) const {
    const int32_t pos = SelectedUnit(input);
    return pos > 0 && IsCategory(Categories->activecat) ? Categories->Category(Categories->activecat).Unit(pos).name
                                                        : std::string();
}

void Tfrm_Main::list_SelectItem(bool selected) {
    if (selected) MainChange();
}

void Tfrm_Main::FixPanelHeight() { pan->On_Resize(); }

void Tfrm_Main::ApplyConfig() {
    if (!Config) return;
    cat_Select->SetMultiline(Config->Multiline);
    toolbar_Main->setVisible(Config->Toolbar);
    m_actions.act_SortABC->setChecked(Config->SortUnits);
    m_actions.act_AllResults->setChecked(Config->AllResults);
    // The favorites alone make a list of all results only.
    m_actions.act_FavoritesOnly->setChecked(Config->FavoritesOnly);
    m_actions.act_FavoritesOnly->setEnabled(Config->AllResults);
    if (Categories) {
        if (Categories->sorted != Config->SortUnits) Categories->Sort(Config->SortUnits);
        Categories->Refresh();
    }
    FixPanelHeight();
}

std::string Tfrm_Main::InputText() const { return pan->txt_In->text().toStdString(); }

void Tfrm_Main::SetInputText(const std::string& text) {
    {
        const QSignalBlocker block(pan->txt_In);
        pan->txt_In->setText(Q(text));
    }
    UpdateEditActions();
}

void Tfrm_Main::SetOutputText(const std::string& text) {
    pan->txt_Out->setText(ResultShown(text));
    // Shown in the language of the window, an error text is told from a value by this mark.
    pan->txt_Out->setProperty("conversionError", IsConversionErrorText(text));
    // Long results read from their first digit.
    pan->txt_Out->setCursorPosition(0);
}

int Tfrm_Main::InputIndex() const { return TConversionPanel::SelectedRow(pan->list_In); }

int Tfrm_Main::OutputIndex() const { return TConversionPanel::SelectedRow(pan->list_Out); }

int Tfrm_Main::PressureInIndex() const { return pan->cmb_PressureIn->currentIndex(); }

int Tfrm_Main::PressureOutIndex() const { return pan->cmb_PressureOut->currentIndex(); }

void Tfrm_Main::SetPressureIndexes(int in, int out) {
    const QSignalBlocker blockIn(pan->cmb_PressureIn);
    const QSignalBlocker blockOut(pan->cmb_PressureOut);
    pan->cmb_PressureIn->setCurrentIndex(in);
    pan->cmb_PressureOut->setCurrentIndex(out);
}

void Tfrm_Main::SetUnitLists(const std::vector<TListRow>& in, const std::vector<TListRow>& out, int inSel,
                             int outSel) {
    // The rows name their units in the display language; they stand for the units by position.
    if (DisplayLanguage() == TLanguage::English || !Categories || !IsCategory(Categories->activecat)) {
        pan->SetUnits(in, out, inSel, outSel);
        return;
    }
    const TUnits& cat = Categories->Category(Categories->activecat);
    auto shown = [&cat](std::vector<TListRow> rows) {
        for (TListRow& row : rows) row.name = UnitCaption(cat, row.unit).toStdString();
        return rows;
    };
    pan->SetUnits(shown(in), shown(out), inSel, outSel);
}

void Tfrm_Main::SetCategoryKind(bool fractions, bool pressure) {
    pan->SetKind(fractions, pressure, ShowsCurrency());
    if (ShowsCurrency()) ShowCurrencyKind();
}

void Tfrm_Main::SetValueCell(int i, const std::string& text) {
    // The column widens for numbers (ValuesChanged); long messages are cut to it, and the
    // tooltip has them whole.
    if (QTreeWidgetItem* item = pan->list_Out->topLevelItem(i)) item->setText(1, ResultShown(text));
}

void Tfrm_Main::act_Action_InvertExecute() {
    if (!Categories || !IsCategory(Categories->activecat)) return;
    const int32_t c = Categories->activecat;
    if (c == FractionsCat) {
        ShowMessage(tr("You cannot invert conversions in this category."), QMessageBox::Information);
        return;
    }
    QString text;
    if (c == NumbersCat) {
        if (IsNumeral(pan->txt_Out->text())) text = pan->txt_Out->text();
    } else {
        // A result that is no number (an error text, nothing) leaves an empty input.
        try {
            const std::string plain = StripThousands(pan->txt_Out->text().toStdString(), NumberSeparators.thousands);
            text = Q(FormatGeneral(TextToFactor(plain, NumberSeparators.decimal), NumberSeparators.decimal));
        } catch (const std::exception&) {
            text.clear();
        }
    }
    pan->txt_In->setText(text);
    if (c == PressureCat) SetPressureIndexes(PressureOutIndex(), PressureInIndex());
    // The units change sides, wherever each list shows them. An output list of favorites
    // may lack the former input unit; its first row stands in.
    const int32_t in = SelectedUnit(true), out = SelectedUnit(false);
    const int inRow = Categories->InputRow(out), outRow = Categories->OutputRow(in);
    TConversionPanel::SelectRow(pan->list_In, inRow);
    TConversionPanel::SelectRow(pan->list_Out, outRow >= 0 || in < 0 ? outRow : 0);
    // The selections above convert only when they change; with the same unit on both sides,
    // or an unchanged text, the swapped pressure kinds would otherwise not show.
    MainChange();
}

void Tfrm_Main::act_Action_ClearInputExecute() {
    pan->txt_In->clear();
    pan->txt_In->setFocus();
}

void Tfrm_Main::act_Action_ClearMemoryExecute() {
    if (!Categories) return;
    Categories->ClearDataVars();
    if (TabCount() > 0) {
        cat_Select->SetCurrentIndex(0);
        cat_SelectChange(0);
    }
    TConversionPanel::SelectRow(pan->list_In, 0);
    TConversionPanel::SelectRow(pan->list_Out, 0);
    pan->txt_In->clear();
    pan->txt_In->setFocus();
}

void Tfrm_Main::act_Edit_CopyConversionExecute() {
    if (!Categories) return;
    const QString input = pan->txt_In->text();
    if (input.isEmpty() || InputIndex() < 0 || OutputIndex() < 0) return;
    const QString result = pan->txt_Out->text();
    // An error is no conversion worth keeping.
    if (result.isEmpty() || pan->txt_Out->property("conversionError").toBool()) return;
    const QString line =
        Categories->activecat == FractionsCat
            ? input + QStringLiteral(" = ") + result
            : input + QLatin1Char(' ') + Q(SelectedUnitName(true)) + QStringLiteral(" = ") + result +
                  QLatin1Char(' ') + Q(SelectedUnitName(false));
    QGuiApplication::clipboard()->setText(line);
}

void Tfrm_Main::act_SortABCExecute() {
    if (!Config) return;
    Config->SortUnits = !Config->SortUnits;
    ApplyConfig();
}

void Tfrm_Main::act_AllResultsExecute() {
    if (!Config) return;
    Config->AllResults = !Config->AllResults;
    ApplyConfig();
}

void Tfrm_Main::act_Action_ExitExecute() {
    // Closing the window saves the settings on the way out. A window hidden in the tray is no
    // last window to close, and the quick popup may still show: the program is ended here.
    if (close()) QCoreApplication::quit();
}

// The standard edit commands act on whichever of the two text fields has the focus.

QLineEdit* Tfrm_Main::FocusedEdit() const {
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus == menuBar()) focus = m_editBeforeMenu;
    auto* edit = qobject_cast<QLineEdit*>(focus);
    return edit && edit->window() == this ? edit : nullptr;
}

void Tfrm_Main::ConnectEditActions() {
    const TMainActions& a = m_actions;
    connect(a.act_Edit_Cut, &QAction::triggered, this, [this] { if (QLineEdit* e = FocusedEdit()) e->cut(); });
    connect(a.act_Edit_Copy, &QAction::triggered, this, [this] { if (QLineEdit* e = FocusedEdit()) e->copy(); });
    connect(a.act_Edit_Paste, &QAction::triggered, this, [this] { if (QLineEdit* e = FocusedEdit()) e->paste(); });
    connect(a.act_Edit_SelectAll, &QAction::triggered, this,
            [this] { if (QLineEdit* e = FocusedEdit()) e->selectAll(); });
    connect(a.act_Edit_Delete, &QAction::triggered, this, [this] {
        if (QLineEdit* e = FocusedEdit(); e && e->hasSelectedText()) e->del();
    });
    connect(a.act_Edit_Undo, &QAction::triggered, this, [this] { if (QLineEdit* e = FocusedEdit()) e->undo(); });

    m_appConnections << connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now && now == menuBar()) {
            auto* edit = qobject_cast<QLineEdit*>(old);
            m_editBeforeMenu = edit && edit->window() == this ? edit : nullptr;
        }
        UpdateEditActions();
    });
    m_appConnections << connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
                                [this] { UpdateEditActions(); });
    for (QLineEdit* edit : {pan->txt_In, pan->txt_Out}) {
        connect(edit, &QLineEdit::selectionChanged, this, [this] { UpdateEditActions(); });
        connect(edit, &QLineEdit::textChanged, this, [this] { UpdateEditActions(); });
    }
    UpdateEditActions();
}

void Tfrm_Main::UpdateEditActions() {
    const TMainActions& a = m_actions;
    QLineEdit* e = FocusedEdit();
    const bool selection = e && e->hasSelectedText();
    const bool writable = e && !e->isReadOnly();
    bool clipboardText = false;
    if (writable) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        clipboardText = data && data->hasText();
    }
    a.act_Edit_Cut->setEnabled(selection && writable);
    a.act_Edit_Copy->setEnabled(selection);
    a.act_Edit_Paste->setEnabled(writable && clipboardText);
    a.act_Edit_SelectAll->setEnabled(e && !e->text().isEmpty());
    a.act_Edit_Delete->setEnabled(selection && writable);
    a.act_Edit_Undo->setEnabled(writable && e->isUndoAvailable());
}

// The catalogue dump and messages.

std::optional<std::string> Tfrm_Main::AskDumpFileName() {
    if (DumpFileNameProvider) return DumpFileNameProvider();
    QFileDialog dialog(this, tr("Save Dump File As"), QString(), tr("Text Files (*.txt)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

void Tfrm_Main::RunDump(bool factors) {
    try {
        Categories->Dump(factors);
    } catch (const std::exception& e) {
        ShowError(e.what());
    }
}

void Tfrm_Main::ShowError(const std::string& message) { ShowMessage(Q(message), QMessageBox::Critical); }

void Tfrm_Main::ShowMessage(const QString& text, QMessageBox::Icon icon) {
    if (MessageHook) {
        MessageHook(text, icon);
        return;
    }
    QMessageBox box(icon, QStringLiteral("Quantara"), text, QMessageBox::Ok, this);
    box.exec();
}

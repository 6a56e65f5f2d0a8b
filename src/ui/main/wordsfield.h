#pragma once
// bar_Words: the quick conversion. A bar under the toolbar with a field that takes a
// conversion in words ("5 mi to km"); Enter shows it in the conversion panel, so the result,
// the memory and all-results mode work as if the user had picked the units. Errors and
// ambiguities are shown beside the field, the candidates as buttons that resolve them; where
// the window is too narrow for one line, they go on lines of their own below it.
#include <QObject>
#include <QPointer>
#include <QToolBar>

#include <memory>
#include <string>
#include <vector>

#include "phrase.h"

class QCompleter;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QToolButton;
class Tfrm_Main;

// What is wrong with the value of a phrase that carries the other one of full stop and comma
// than the decimal separator in use ("2.5" where the separator is a comma); empty when
// nothing is, or the value evaluates as it is.
QString SeparatorProblem(const std::string& value, const std::string& decimal);

// Completes the unit word being typed into a field (what follows its last blank) from the
// words of the catalogue; a chosen word replaces it.
class TUnitCompleter : public QObject {
public:
    explicit TUnitCompleter(QLineEdit* field);
    // Offers the words of words from now on.
    void Fill(const TUnitWords& words);
    void Hide();
    // The list of words opens below area (or above it where the screen has no room below),
    // never over it: what the field's window shows there stays in sight.
    void KeepInSight(QWidget* area) { m_keep = area; }
    // Places the open list again, after that area changed its size.
    void PlaceAgain();

private:
    void Edited(const QString& text);
    void Chosen(const QString& word);

    QLineEdit* m_field;
    QCompleter* m_completer;
    QStandardItemModel* m_model;
    QPointer<QWidget> m_keep;
};

class TWordsBar : public QToolBar {
    Q_OBJECT
public:
    explicit TWordsBar(Tfrm_Main* window);
    ~TWordsBar() override;

    QLineEdit* txt_Words;
    QLabel* lab_WordsMessage;
    QWidget* pan_WordsCandidates;
    QToolButton* cmd_WordsClose;

    // Shows the bar and puts the keyboard into the field (Ctrl+K).
    void Open();
    // Reads the field and shows the conversion, or tells what is wrong (Enter).
    void txt_WordsReturn();
    // Opens the bar on phrase and reads it; where it has several readings, the one in the
    // category named category (when there is one) is shown.
    void Convert(const QString& phrase, const QString& category);
    // The candidate buttons now on display.
    QList<QToolButton*> CandidateButtons() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Close();
    void RebuildWords();
    void ShowMessage(const QString& text);
    void ShowCandidates(const TPhraseResult& r);
    void ClearCandidates();
    void Apply(const TPhraseChoice& choice, const TPhraseResult& r);

    Tfrm_Main* m_window;
    std::unique_ptr<TUnitWords> m_words;
    TUnitCompleter* m_completer = nullptr;
    class TWordsPanel* m_panel = nullptr;
};

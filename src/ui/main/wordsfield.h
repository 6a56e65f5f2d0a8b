#pragma once
// bar_Words: the quick conversion. A bar under the toolbar with a field that takes a
// conversion in words ("5 mi to km"); Enter shows it in the conversion panel, so the result,
// the memory and all-results mode work as if the user had picked the units. Errors and
// ambiguities are shown beside the field, the candidates as buttons that resolve them.
#include <QToolBar>

#include <memory>
#include <string>
#include <vector>

#include "phrase.h"

class QCompleter;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QToolButton;
class Tfrm_Main;

class TWordsBar : public QToolBar {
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
    // The candidate buttons now on display.
    QList<QToolButton*> CandidateButtons() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Close();
    void RebuildWords();
    void txt_WordsEdited(const QString& text);
    void CompletionChosen(const QString& word);
    void ShowMessage(const QString& text);
    void ShowCandidates(const TPhraseResult& r);
    void ClearCandidates();
    void Apply(const TPhraseChoice& choice, const TPhraseResult& r);

    Tfrm_Main* m_window;
    std::unique_ptr<TUnitWords> m_words;
    QCompleter* m_completer = nullptr;
    QStandardItemModel* m_model = nullptr;
    QHBoxLayout* m_candidateLayout = nullptr;
};

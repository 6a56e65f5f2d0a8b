#pragma once
// pop_Quick: the quick conversion from anywhere. A small popup window with a field for a
// conversion in words and its live result; it takes the keyboard, closes on a click outside
// and on Esc, and Enter copies the conversion ("5 mile = 8.04672 kilometer") and closes it.
#include <QFrame>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class TUnitCompleter;
class TUnitWords;

// What a text amounts to: the text shown as its result, and the line to copy (empty when
// there is no conversion to copy).
struct TQuickAnswer {
    QString shown;
    QString copy;
};

// What the quick conversion makes of text: read with words and converted in the pressure
// kinds the text names. The window and what it shows take no part.
TQuickAnswer QuickAnswer(const TUnitWords& words, const QString& text);

class TQuickConvert : public QFrame {
    Q_OBJECT
public:
    explicit TQuickConvert(QWidget* owner = nullptr);

    QLineEdit* txt_Quick;
    QLabel* lab_QuickResult;
    // The unit words the field offers as they are typed, as the words field does.
    TUnitCompleter* Completer;

    std::function<TQuickAnswer(const QString& text)> Resolve;

    // Opens at the mouse pointer where the window system tells it (X11), else centred on the
    // primary screen; always whole on the screen. The field keeps its last text, selected.
    void Popup();
    // Enter: copies the conversion and closes; nothing happens while there is none.
    void txt_QuickReturn();

signals:
    void closed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void txt_QuickChange(const QString& text);
    QString m_copy;
};

#pragma once
// The key filter of the input field: which typed characters reach it in which category.
#include <QObject>
#include <QString>

#include <functional>

// Returns true when c may be typed into the input field. In the "Numbers" category only
// control characters (and DEL) and ASCII letters and digits pass; elsewhere control
// characters, the characters of an expression ( ) * + - / ^ E e, digits and the decimal
// separator.
bool AcceptInputChar(char32_t c, bool numbersCategory, const QString& decimalSeparator);

// Drops the key presses (and input-method commits) whose text holds a refused character.
// Pasting is not filtered: it is the one way to bring other characters in.
class TInputFilter : public QObject {
public:
    // isNumbers tells whether the "Numbers" category is on display; decimal gives the separator.
    TInputFilter(std::function<bool()> isNumbers, std::function<QString()> decimal, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Accepts(const QString& text) const;

    std::function<bool()> m_isNumbers;
    std::function<QString()> m_decimal;
};

#include "inputfilter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>

bool AcceptInputChar(char32_t c, bool numbersCategory, const QString& decimalSeparator) {
    // DEL is no typed character either: the Delete key carries it on some platforms.
    if (c < 32 || c == 127) return true;
    if (numbersCategory)
        return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
    if (c >= U'0' && c <= U'9') return true;
    switch (c) {
    case U'(': case U')': case U'*': case U'+': case U'-': case U'/': case U'E': case U'^': case U'e':
        return true;
    default:
        break;
    }
    // The separator is accepted whatever its code: a locale whose separator lies above 255
    // would otherwise leave no way to type a decimal number.
    const QList<uint> sep = decimalSeparator.toUcs4();
    return sep.size() == 1 && sep.front() == c;
}

TInputFilter::TInputFilter(std::function<bool()> isNumbers, std::function<QString()> decimal, QObject* parent)
    : QObject(parent), m_isNumbers(std::move(isNumbers)), m_decimal(std::move(decimal)) {}

bool TInputFilter::Accepts(const QString& text) const {
    const bool numbers = m_isNumbers();
    const QString decimal = m_decimal();
    for (const uint c : text.toUcs4())
        if (!AcceptInputChar(c, numbers, decimal)) return false;
    return true;
}

bool TInputFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // With Ctrl (and Shift) a key is a shortcut such as Ctrl+V, whatever text it carries;
        // the field never inserts that text. Keys without text (arrows, Home) have nothing to refuse.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)) return false;
        if (!key->text().isEmpty() && !Accepts(key->text())) return true;
    } else if (event->type() == QEvent::InputMethod) {
        auto* im = static_cast<QInputMethodEvent*>(event);
        if (!im->commitString().isEmpty() && !Accepts(im->commitString())) {
            // Keep the composition going, only without the refused commit.
            QInputMethodEvent stripped(im->preeditString(), im->attributes());
            QCoreApplication::sendEvent(watched, &stripped);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

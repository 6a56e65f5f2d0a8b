#include "messagetext.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include "resulttext.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Tr(const char* text) { return QCoreApplication::translate("Messages", text); }

// The conversions' error texts, as the core writes them.
constexpr const char* ErrorTexts[] = {
    QT_TRANSLATE_NOOP("Messages", "invalid or incomplete expression"),
    QT_TRANSLATE_NOOP("Messages", "result too large"),
    QT_TRANSLATE_NOOP("Messages", "error finding atmospheric value"),
    QT_TRANSLATE_NOOP("Messages", "source value must be >= 0 and <= 100 percent"),
    QT_TRANSLATE_NOOP("Messages", "source value must be >= 0 and < 90 degrees"),
    QT_TRANSLATE_NOOP("Messages", "invalid binary number"),
    QT_TRANSLATE_NOOP("Messages", "invalid octal number"),
    QT_TRANSLATE_NOOP("Messages", "invalid decimal number"),
    QT_TRANSLATE_NOOP("Messages", "invalid hexadecimal number"),
    QT_TRANSLATE_NOOP("Messages", "invalid Roman numeral"),
};

// A word or name the user typed or the catalogue holds, in the language's quotation marks.
QString Quote(const QString& text) { return QCoreApplication::translate("Messages", "\"%1\"").arg(text); }

// "\"a\", \"b\" or \"c\"": each name quoted again, the list joined in the language.
QString QuotedList(const QString& list) {
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    QStringList names;
    for (auto it = quoted.globalMatch(list); it.hasNext();) names.append(Quote(it.next().captured(1)));
    if (names.size() < 2) return names.value(0, list);
    const QString last = names.takeLast();
    return names.join(QCoreApplication::translate("Messages", ", ")) +
           QCoreApplication::translate("Messages", " or ") + last;
}

// The words reader's messages by form; what the pattern captures fills %1, %2... in turn.
struct TForm {
    const char* pattern;
    const char* text;
    bool example = false; // %1 is the example phrase, in the language shown
};

const TForm Forms[] = {
    {"^unknown unit \"(.*)\"; did you mean (.*)\\?$",
     QT_TRANSLATE_NOOP("Messages", "unknown unit %1; did you mean %2?")},
    {"^unknown unit \"(.*)\"$", QT_TRANSLATE_NOOP("Messages", "unknown unit %1")},
    {"^a value converts without a unit only into \"(.*)\" or \"(.*)\": \"(.*)\" is in (.*)$",
     QT_TRANSLATE_NOOP("Messages", "a value converts without a unit only into %1 or %2: %3 is in %4")},
    {"^\"(.*)\" \\((.*)\\) and \"(.*)\" \\((.*)\\) share no category$",
     QT_TRANSLATE_NOOP("Messages", "%1 (%2) and %3 (%4) share no category")},
    {"^\"(.*)\" is ambiguous; it can be:$", QT_TRANSLATE_NOOP("Messages", "%1 is ambiguous; it can be:")},
    {"^read \"(.*)\" as \"(.*)\"; for \"(.*)\" write \"(.*)\"$",
     QT_TRANSLATE_NOOP("Messages", "read %1 as %2; for %3 write %4")},
    {"^read as \"(.*)\"; for \"(.*)\" write \"(.*)\"$", QT_TRANSLATE_NOOP("Messages", "read as %1; for %2 write %3")},
    {"^a unit is missing: type a value and a unit, as in \"(.*)\"$",
     QT_TRANSLATE_NOOP("Messages", "a unit is missing: type a value and a unit, as in %1"), true},
};

// Puts args in place of %1, %2... in one pass: a name holding "%2" stays as it is.
QString Fill(const QString& pattern, const QStringList& args) {
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'%' && i + 1 < pattern.size() && pattern[i + 1].isDigit()) {
            const qsizetype n = pattern[i + 1].digitValue();
            if (n >= 1 && n <= args.size()) {
                out += args[n - 1];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

QString ResultShown(const std::string& text) {
    if (!IsConversionErrorText(text)) return Q(text);
    for (const char* e : ErrorTexts)
        if (text == e) return Tr(e);
    static const QRegularExpression base(QStringLiteral("^invalid base-(\\d+) number$"));
    if (const QRegularExpressionMatch m = base.match(Q(text)); m.hasMatch())
        return QCoreApplication::translate("Messages", "invalid base-%1 number").arg(m.captured(1));
    return Q(text);
}

QString PhraseMessageShown(const std::string& text) {
    const QString english = Q(text);
    if (english.isEmpty()) return english;
    for (const TForm& form : Forms) {
        const QRegularExpression re(QString::fromLatin1(form.pattern));
        const QRegularExpressionMatch m = re.match(english);
        if (!m.hasMatch()) continue;
        QStringList args;
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
            const QString part = m.captured(i);
            if (form.example)
                args.append(Quote(QCoreApplication::translate("TWordsBar", "5 mi to km")));
            else if (part.startsWith(QLatin1Char('"'))) // a list of names, quoted already
                args.append(QuotedList(part));
            else
                args.append(Quote(part));
        }
        return Fill(Tr(form.text), args);
    }
    return english;
}

#include "messagetext.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include "catalog.h"
#include "catalogue_names.h"
#include "currency.h"
#include "displaynames.h"
#include "phrase.h"
#include "resulttext.h"
#include "translations.h"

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

// What a name in a message is: a category's or a unit's name in the catalogue, shown by the
// name of the language in use, or words as typed.
enum class TNameKind { Words, Category, Unit };

// The shown name of the catalogue's unit of that name: the first one of the catalogue spelled
// exactly so (the names of a unit in several categories are the same); a name of the
// language in use, or any other word, as it is.
QString UnitNameShown(const QString& name) {
    if (!Categories) return name;
    const std::string n = name.toStdString();
    for (int32_t c = 1; c <= Categories->count; ++c) {
        const TUnits& cat = Categories->Category(c);
        for (int32_t u = 1; u <= cat.count; ++u)
            if (cat.Unit(u).name == n) return UnitCaption(cat, u);
    }
    return name;
}

QString NameShown(const QString& name, TNameKind kind) {
    return kind == TNameKind::Category ? CategoryCaption(name) : kind == TNameKind::Unit ? UnitNameShown(name) : name;
}

// "\"a\", \"b\" or \"c\"": each name quoted again and shown as kind says, the list joined in
// the language.
QString QuotedList(const QString& list, TNameKind kind) {
    static const QRegularExpression quoted(QStringLiteral("\"([^\"]*)\""));
    QStringList names;
    for (auto it = quoted.globalMatch(list); it.hasNext();) names.append(Quote(NameShown(it.next().captured(1), kind)));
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
    unsigned categories = 0; // bit n set: capture n holds names of categories
    unsigned units = 0;      // bit n set: capture n holds names of units
};

const TForm Forms[] = {
    {"^unknown unit \"(.*)\"; did you mean (.*)\\?$",
     QT_TRANSLATE_NOOP("Messages", "unknown unit %1; did you mean %2?"), false, 0, 1u << 2},
    {"^unknown unit \"(.*)\"$", QT_TRANSLATE_NOOP("Messages", "unknown unit %1")},
    {"^a value converts without a unit only into \"(.*)\" or \"(.*)\": \"(.*)\" is in (.*)$",
     QT_TRANSLATE_NOOP("Messages", "a value converts without a unit only into %1 or %2: %3 is in %4"), false,
     1u << 1 | 1u << 2 | 1u << 4},
    {"^\"(.*)\" \\((.*)\\) and \"(.*)\" \\((.*)\\) share no category$",
     QT_TRANSLATE_NOOP("Messages", "%1 (%2) and %3 (%4) share no category"), false, 1u << 2 | 1u << 4},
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

// The name of the command that fetches the rates, as the Action menu shows it.
QString UpdateRatesCommand() {
    return QCoreApplication::translate("TMainActions", "Update &Exchange Rates").remove(QLatin1Char('&'));
}

// A day of the rates as the language shown writes it: "11 Dec 2026", "11. Dez. 2026".
QString DateShown(const QDate& date) {
    const QString format = QCoreApplication::translate("Messages", "d MMM yyyy", "the day of exchange rates");
    return QLocale(InstalledLanguage()).toString(date, format);
}

QString DateShown(const std::chrono::year_month_day& d) {
    return DateShown(QDate(static_cast<int>(d.year()), static_cast<int>(static_cast<unsigned>(d.month())),
                           static_cast<int>(static_cast<unsigned>(d.day()))));
}

// "2026-12-11" as the day it names; any other text as it is.
QString IsoDateShown(const QString& text) {
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() ? DateShown(date) : text;
}

// The reasons of a failed fetch of the rates, as the program and its network module write
// them; what a pattern captures fills %1, %2... in turn.
struct TReason {
    const char* pattern;
    const char* text;
    enum class TArgs { Plain, Dates, Quoted } args = TArgs::Plain; // Dates: ISO dates, shown as the language writes days
};

const TReason Reasons[] = {
    {"^exchange rates are being fetched already$",
     QT_TRANSLATE_NOOP("Messages", "exchange rates are being fetched already")},
    {"^the rates' address (.*) is no web address$",
     QT_TRANSLATE_NOOP("Messages", "the rates' address %1 is no web address")},
    {"^the network module is missing$", QT_TRANSLATE_NOOP("Messages", "the network module is missing")},
    {"^no answer within (\\d+) s$", QT_TRANSLATE_NOOP("Messages", "no answer within %1 s")},
    {"^the exchange was broken off$", QT_TRANSLATE_NOOP("Messages", "the exchange was broken off")},
    {"^the server sent a redirect that is not followed$",
     QT_TRANSLATE_NOOP("Messages", "the server sent a redirect that is not followed")},
    {"^this system offers no secure connections$",
     QT_TRANSLATE_NOOP("Messages", "this system offers no secure connections")},
    {"^the reply's head is too large$", QT_TRANSLATE_NOOP("Messages", "the reply's head is too large")},
    {"^the reply is no web page$", QT_TRANSLATE_NOOP("Messages", "the reply is no web page")},
    {"^the server answered with status (\\d+)$", QT_TRANSLATE_NOOP("Messages", "the server answered with status %1")},
    {"^the reply is larger than (\\d+) bytes$", QT_TRANSLATE_NOOP("Messages", "the reply is larger than %1 bytes")},
    {"^the reply is broken$", QT_TRANSLATE_NOOP("Messages", "the reply is broken")},
    {"^the reply was cut short$", QT_TRANSLATE_NOOP("Messages", "the reply was cut short")},
    {"^the connection failed$", QT_TRANSLATE_NOOP("Messages", "the connection failed")},
    {"^the answer is too large for a rates file$",
     QT_TRANSLATE_NOOP("Messages", "the answer is too large for a rates file")},
    {"^the rates' date \"(.*)\" is not a date$", QT_TRANSLATE_NOOP("Messages", "the rates' date %1 is not a date"),
     TReason::TArgs::Quoted},
    {"^the answer lists a currency code that is none$",
     QT_TRANSLATE_NOOP("Messages", "the answer lists a currency code that is none")},
    {"^the rate of (.*) is not a positive number$",
     QT_TRANSLATE_NOOP("Messages", "the rate of %1 is not a positive number")},
    {"^the answer lists too many currencies$", QT_TRANSLATE_NOOP("Messages", "the answer lists too many currencies")},
    {"^the answer lists (.*) twice$", QT_TRANSLATE_NOOP("Messages", "the answer lists %1 twice")},
    {"^the answer holds no dated rates$", QT_TRANSLATE_NOOP("Messages", "the answer holds no dated rates")},
    {"^the answer is incomplete$", QT_TRANSLATE_NOOP("Messages", "the answer is incomplete")},
    {"^the answer holds no rates$", QT_TRANSLATE_NOOP("Messages", "the answer holds no rates")},
    {"^no exchange rates have been fetched yet$", QT_TRANSLATE_NOOP("Messages", "no exchange rates have been fetched yet")},
    {"^the answer is dated (\\d{4}-\\d{2}-\\d{2}), which has not come yet$",
     QT_TRANSLATE_NOOP("Messages", "the answer is dated %1, which has not come yet"), TReason::TArgs::Dates},
    {"^the answer \\((\\d{4}-\\d{2}-\\d{2})\\) is older than the rates kept \\((\\d{4}-\\d{2}-\\d{2})\\)$",
     QT_TRANSLATE_NOOP("Messages", "the answer (%1) is older than the rates kept (%2)"), TReason::TArgs::Dates},
    {"^(.*) is no rates file$", QT_TRANSLATE_NOOP("Messages", "%1 is no rates file")},
    {"^(.*) cannot be read$", QT_TRANSLATE_NOOP("Messages", "%1 cannot be read")},
    {"^(.*) could not be written$", QT_TRANSLATE_NOOP("Messages", "%1 could not be written")},
};

// The language's word for the other category of a note that agrees with the unit it goes
// with: in number with the value, in gender (French, Spanish) with the unit's shown name, by
// its ending (French "pinte", Spanish "pinta"; French "litre" is masculine, as are the other
// names in "-tre"). Nothing when the language has no word for that category.
const TPhraseLanguage::TQualifier* AgreeingQualifier(const TPhraseLanguage& language, const TPhraseResult& r) {
    using TForm = TPhraseLanguage::TQualifier::TForm;
    const std::string& other = r.noteParts.other;
    const bool plural = r.value != "1";
    bool feminine = false;
    const int32_t c = Categories->GetCatPos(other);
    if (c >= 1 && r.choice.cat >= 1 && r.choice.cat <= Categories->count && r.choice.from >= 1 &&
        r.choice.from <= Categories->Category(r.choice.cat).count) {
        const TUnits& cat = Categories->Category(c);
        const int32_t pos = cat.GetUnitPos(Categories->Category(r.choice.cat).Unit(r.choice.from).name);
        const QString name = pos > 0 ? UnitCaption(cat, pos).section(QLatin1Char(' '), 0, 0) : QString();
        if (DisplayLanguage() == TLanguage::French)
            feminine = name.endsWith(QLatin1Char('e')) && !name.endsWith(QLatin1String("tre"));
        else if (DisplayLanguage() == TLanguage::Spanish)
            feminine = name.endsWith(QLatin1Char('a'));
    }
    const TForm wanted = plural ? (feminine ? TForm::FemininePlural : TForm::Plural)
                                : (feminine ? TForm::FeminineSingular : TForm::Singular);
    const TForm plain = plural ? TForm::Plural : TForm::Singular;
    const TPhraseLanguage::TQualifier* found = nullptr;
    for (const TPhraseLanguage::TQualifier& q : language.qualifiers) {
        if (q.category != other) continue;
        if (q.form == wanted || q.form == TForm::Any) return &q;
        if (!found && q.form == plain) found = &q;
    }
    return found;
}

} // namespace

QString PhraseNoteShown(const TPhraseResult& r) {
    const TPhraseResult::TNoteParts& n = r.noteParts;
    if (r.note.empty() || n.taken.empty() || !Categories) return PhraseMessageShown(r.note);
    const QString alternative = Q(r.alternative);
    if (!n.word.empty()) {
        // A word with an everyday reading: the units by the names the lists show.
        if (r.choice.cat < 1 || r.choice.cat > Categories->count) return PhraseMessageShown(r.note);
        const TUnits& cat = Categories->Category(r.choice.cat);
        const auto unit = [&cat](const std::string& name) {
            const int32_t pos = cat.GetUnitPos(name);
            return pos > 0 ? UnitCaption(cat, pos) : Q(name);
        };
        return Fill(Tr(QT_TRANSLATE_NOOP("Messages", "read %1 as %2; for %3 write %4")),
                    {Quote(Q(n.word)), Quote(unit(n.taken)), Quote(unit(n.other)), Quote(alternative)});
    }
    // The other category asked for by the language's own word where it has one, placed where
    // the language puts it: "3 trockene pt nach l", "3 pintes sèches en litres".
    QString asked = alternative;
    const TPhraseLanguage language = PhraseLanguage(DisplayLanguage());
    if (const TPhraseLanguage::TQualifier* q = AgreeingQualifier(language, r)) {
        const std::string side = q->after ? n.side + ' ' + q->word : q->word + ' ' + n.side;
        asked = Q(r.value + ' ' + side + (n.rest.empty() ? std::string() : ' ' + n.rest));
    }
    return Fill(Tr(QT_TRANSLATE_NOOP("Messages", "read as %1; for %2 write %3")),
                {Quote(CategoryCaption(n.taken)), Quote(CategoryCaption(n.other)), Quote(asked)});
}

QString RatesCaptionShown() {
    const std::optional<TExchangeRates>& rates = AppliedRates();
    if (!rates) return Fill(Tr(QT_TRANSLATE_NOOP("Messages", "No exchange rates yet: use %1")), {UpdateRatesCommand()});
    return Fill(Tr(QT_TRANSLATE_NOOP("Messages", "Rates of %1, %2")),
                {DateShown(rates->date), Tr(QT_TRANSLATE_NOOP("Messages", "European Central Bank"))});
}

QString RatesReasonShown(const std::string& text) {
    const QString english = Q(text);
    for (const TReason& reason : Reasons) {
        const QRegularExpression re(QString::fromLatin1(reason.pattern));
        const QRegularExpressionMatch m = re.match(english);
        if (!m.hasMatch()) continue;
        QStringList args;
        for (int i = 1; i <= m.lastCapturedIndex(); ++i) {
            const QString part = m.captured(i);
            args.append(reason.args == TReason::TArgs::Dates    ? IsoDateShown(part)
                        : reason.args == TReason::TArgs::Quoted ? Quote(part)
                                                                : part);
        }
        return Fill(Tr(reason.text), args);
    }
    // "host: reason", "file: reason": the place as it is, the reason in the language shown.
    if (const qsizetype colon = english.lastIndexOf(QLatin1String(": ")); colon > 0)
        return english.left(colon + 2) + RatesReasonShown(text.substr(static_cast<std::size_t>(colon) + 2));
    return english;
}

QString ResultShown(const std::string& text) {
    if (text == "no exchange rates yet: use Update Exchange Rates")
        return Fill(Tr(QT_TRANSLATE_NOOP("Messages", "no exchange rates yet: use %1")), {UpdateRatesCommand()});
    // Every result passes here, from the first one shown at start: the pattern is looked at only
    // where the text can be the message, as matching once draws in the expression compiler
    // (some 400 KiB of resident memory).
    if (text.starts_with("no rate for this currency")) {
        static const QRegularExpression noRate(QStringLiteral("^no rate for this currency in the rates of (\\d{4}-\\d{2}-\\d{2})$"));
        if (const QRegularExpressionMatch m = noRate.match(Q(text)); m.hasMatch())
            return Fill(Tr(QT_TRANSLATE_NOOP("Messages", "no rate for this currency in the rates of %1")),
                        {IsoDateShown(m.captured(1))});
    }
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
            const TNameKind kind = (form.categories >> i & 1u) != 0 ? TNameKind::Category
                                   : (form.units >> i & 1u) != 0    ? TNameKind::Unit
                                                                    : TNameKind::Words;
            if (form.example)
                args.append(Quote(QCoreApplication::translate("TWordsBar", "5 mi to km")));
            else if (part.startsWith(QLatin1Char('"'))) // a list of names, quoted already
                args.append(QuotedList(part, kind));
            else
                args.append(Quote(NameShown(part, kind)));
        }
        return Fill(Tr(form.text), args);
    }
    return english;
}

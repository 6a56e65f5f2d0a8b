#include "quickconvert.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

#include "catalog.h"
#include "displaynames.h"
#include "messagetext.h"
#include "numbers.h"
#include "phrase.h"
#include "wordsfield.h"

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

TQuickAnswer QuickAnswer(const TUnitWords& words, const QString& text) {
    if (!Categories) return {};
    const TPhraseResult r = words.Resolve(text.toStdString(), NumberSeparators.decimal);
    if (r.status == TPhraseResult::TStatus::Empty) return {};
    if (r.status != TPhraseResult::TStatus::Resolved) return {PhraseMessageShown(r.message), {}};
    if (const QString problem = SeparatorProblem(r.value, NumberSeparators.decimal); !problem.isEmpty())
        return {problem, {}};
    const TPhraseChoice& c = r.choice;
    if (c.cat < 1 || c.cat > Categories->count) return {};
    const TUnits& cat = Categories->Category(c.cat);
    if (c.to < 1 || c.to > cat.count)
        return {QCoreApplication::translate("Tfrm_Main", "Name the unit to convert to, as in \"5 mi to km\"."), {}};
    // The pressure kinds the phrase names, whatever the window shows.
    std::string answer;
    const bool ok = PhraseAnswer(*Categories, r, {r.pressureIn, r.pressureOut}, answer, UnitCaption(cat, c.to).toStdString());
    if (!ok || answer.empty()) return {ResultShown(answer), {}};
    // The units as the window names them.
    const QString from = c.from > 0 && c.from <= cat.count ? QLatin1Char(' ') + UnitCaption(cat, c.from) : QString();
    return {Q(answer), Q(r.value) + from + QStringLiteral(" = ") + Q(answer)};
}

TQuickConvert::TQuickConvert(QWidget* owner) : QFrame(owner, Qt::Popup) {
    setObjectName(QStringLiteral("pop_Quick"));
    setAccessibleName(tr("Quick Convert"));
    setWindowTitle(tr("Quick Convert"));
    setFrameShape(QFrame::StyledPanel);
    // Closing the popup must not end a program that has no other window on display.
    setAttribute(Qt::WA_QuitOnClose, false);

    txt_Quick = new QLineEdit(this);
    txt_Quick->setObjectName(QStringLiteral("txt_Quick"));
    txt_Quick->setAccessibleName(tr("Conversion in words"));
    txt_Quick->setPlaceholderText(tr("5 mi to km"));
    txt_Quick->setMinimumWidth(320);
    Completer = new TUnitCompleter(txt_Quick);
    // The suggestions open below the popup, leaving the result line in sight.
    Completer->KeepInSight(this);
    lab_QuickResult = new QLabel(this);
    lab_QuickResult->setObjectName(QStringLiteral("lab_QuickResult"));
    lab_QuickResult->setAccessibleDescription(tr("Result"));
    lab_QuickResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lab_QuickResult->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(txt_Quick);
    layout->addWidget(lab_QuickResult);

    connect(txt_Quick, &QLineEdit::textChanged, this, &TQuickConvert::txt_QuickChange);
    connect(txt_Quick, &QLineEdit::returnPressed, this, &TQuickConvert::txt_QuickReturn);
}

void TQuickConvert::txt_QuickChange(const QString& text) {
    const TQuickAnswer a = Resolve ? Resolve(text) : TQuickAnswer{};
    lab_QuickResult->setText(a.shown);
    m_copy = a.copy;
    // A message longer than the field wraps: the popup takes the height of all its lines.
    if (isVisible() && layout()->hasHeightForWidth()) {
        layout()->activate();
        const int height = layout()->totalHeightForWidth(width());
        if (height != this->height()) {
            resize(width(), height);
            // The field tells of an edit before its text changes: suggestions open meanwhile
            // move below the popup's new bottom.
            Completer->PlaceAgain();
        }
    }
}

void TQuickConvert::Popup() {
    txt_QuickChange(txt_Quick->text());
    adjustSize();
    QScreen* screen = QGuiApplication::primaryScreen();
    QPoint at;
    // Only X11 tells every client where the pointer is; elsewhere the position may be stale.
    const bool pointerKnown = QGuiApplication::platformName() == QLatin1String("xcb");
    if (pointerKnown) {
        at = QCursor::pos();
        if (QScreen* s = QGuiApplication::screenAt(at)) screen = s;
    }
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    if (!pointerKnown) at = avail.center() - QPoint(width() / 2, height() / 2);
    at.setX(qBound(avail.left(), at.x(), qMax(avail.left(), avail.right() - width())));
    at.setY(qBound(avail.top(), at.y(), qMax(avail.top(), avail.bottom() - height())));
    move(at);
    show();
    raise();
    activateWindow();
    txt_Quick->setFocus(Qt::PopupFocusReason);
    txt_Quick->selectAll();
}

void TQuickConvert::txt_QuickReturn() {
    if (m_copy.isEmpty()) return;
    QGuiApplication::clipboard()->setText(m_copy);
    close();
}

void TQuickConvert::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QFrame::keyPressEvent(event);
}

void TQuickConvert::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    emit closed();
}

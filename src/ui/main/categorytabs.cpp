#include "categorytabs.h"

#include <QtMath>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QStylePainter>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "displaynames.h"
#include "textwidths.h"

// A tab bar whose captions are measured once (textwidths.h). A tab bar lays out all its tabs
// again for every tab added, measuring every caption each time, which made adding the
// categories cost more at start-up than building the rest of the window.
class TCategoryTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

    // Adds, removes and renames tabs as one change: while it runs the layouts that every
    // single change asks for measure nothing, and the bar is laid out once afterwards.
    template <typename F> void Batch(F&& change) {
        m_batch = true;
        change();
        m_batch = false;
        // Any change of the elide mode lays the tabs out again (at once when shown, else
        // when next needed).
        setElideMode(elideMode());
    }

protected:
    QSize tabSizeHint(int index) const override { return m_batch ? QSize() : MeasureTab(index); }

    // At every paint the bar fills the option of each of its tabs, measuring the caption
    // to elide it, and then passes over those scrolled out of sight. Those get their option
    // without the caption, which nothing draws.
    void initStyleOption(QStyleOptionTab* option, int index) const override {
        const QRect r = isMovable() || !isVisible() ? QRect() : tabRect(index);
        if (!r.isValid() || (r.right() >= 0 && r.left() <= width())) {
            QTabBar::initStyleOption(option, index);
            return;
        }
        FillPlainOption(option, index);
        if (!isTabEnabled(index)) option->state &= ~QStyle::State_Enabled;
        option->rect = r;
        option->row = 0;
    }

private:
    // The option of tab index as the bar fills it, without caption, place and icon.
    void FillPlainOption(QStyleOptionTab* option, int index) const {
        option->initFrom(this);
        option->state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        if (index == currentIndex()) option->state |= QStyle::State_Selected;
        if (isActiveWindow()) option->state |= QStyle::State_Active;
        option->shape = shape();
        option->iconSize = iconSize();
        option->documentMode = documentMode();
        option->tabIndex = index;
        option->position = count() == 1 ? QStyleOptionTab::OnlyOneTab
                           : index == 0 ? QStyleOptionTab::Beginning
                           : index == count() - 1 ? QStyleOptionTab::End
                                                  : QStyleOptionTab::Middle;
    }

    // What QTabBar::tabSizeHint works out for a tab with a caption and nothing else, with the
    // caption measured along one line: the bar's own measure lays the caption out as a
    // paragraph, which costs twice as much.
    QSize MeasureTab(int index) const {
        // The option as the bar fills it for measuring; its public initStyleOption also elides
        // the caption, one more layout of it.
        QStyleOptionTab opt;
        FillPlainOption(&opt, index);
        opt.text = tabText(index);
        const TTextWidth w = m_widths.Of(tabText(index).replace(QStringLiteral("&&"), QStringLiteral("&")));
        // A last letter that reaches past its advance widens the line by that much.
        const int text = qCeil(w.advance + std::max<qreal>(0, -w.lastBearing));
        const int hframe = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &opt, this);
        const int vframe = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &opt, this);
        const QSize contents(text + hframe, opt.fontMetrics.height() + vframe);
        return style()->sizeFromContents(QStyle::CT_TabBarTab, &opt, contents, this);
    }

    TTextWidths m_widths{this};
    bool m_batch = false;
};

namespace {

QString Escaped(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

// The framed client area of the tabs.
class TTabPane : public QWidget {
public:
    explicit TTabPane(QWidget* parent) : QWidget(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(2, 2, 2, 2);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter p(this);
        QStyleOptionTabWidgetFrame opt;
        opt.initFrom(this);
        opt.shape = QTabBar::RoundedSouth;
        opt.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
        p.drawPrimitive(QStyle::PE_FrameTabWidget, opt);
    }
};

} // namespace

// Tabs on as many rows as the width needs, each row stretched to the full width. The row of
// the selected tab lies next to the panel (on top, as the tabs hang below it); the rows after
// it follow, and those before it wrap round to the far side, keeping their cyclic order.
class TTabRows : public QWidget {
public:
    explicit TTabRows(TCategoryTabs* owner) : QWidget(owner), m_owner(owner) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setFocusPolicy(Qt::NoFocus);
    }

    QSize sizeHint() const override { return {200, heightForWidth(width() > 0 ? width() : 200)}; }
    QSize minimumSizeHint() const override { return {0, RowHeight()}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override {
        return std::max<int>(1, static_cast<int>(Rows(w).size())) * RowHeight();
    }

    QRect TabRect(int i) const {
        for (const auto& row : Place(width()))
            for (const auto& [index, rect] : row)
                if (index == i) return rect;
        return {};
    }

    void Changed() {
        updateGeometry();
        update();
    }

protected:
    // Drawn by hand: the styles draw tab shapes for a single row only.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QPalette& pal = palette();
        for (const auto& row : Place(width()))
            for (const auto& [i, rect] : row) {
                const bool selected = i == m_owner->CurrentIndex();
                const QRect r = rect.adjusted(0, 0, -1, -1);
                p.fillRect(r, selected ? pal.color(QPalette::Window) : pal.color(QPalette::Button).darker(106));
                p.setPen(pal.color(QPalette::Mid));
                p.drawRect(r);
                if (selected) p.fillRect(QRect(r.left() + 1, r.bottom() - 2, r.width() - 1, 3), pal.color(QPalette::Highlight));
                p.setPen(pal.color(selected ? QPalette::WindowText : QPalette::ButtonText));
                p.drawText(r, Qt::AlignCenter, m_owner->Caption(i));
            }
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        for (const auto& row : Place(width()))
            for (const auto& [index, rect] : row)
                if (rect.contains(e->position().toPoint())) {
                    m_owner->UserSelect(index);
                    return;
                }
    }

private:
    int RowHeight() const { return fontMetrics().height() + 10; }
    int TabWidth(int i) const { return m_widths.Advance(m_owner->Caption(i)) + 20; }

    std::vector<std::vector<int>> Rows(int w) const {
        std::vector<std::vector<int>> rows;
        int used = 0;
        for (int i = 0; i < m_owner->Count(); ++i) {
            const int tw = TabWidth(i);
            if (rows.empty() || (used + tw > w && !rows.back().empty())) {
                rows.emplace_back();
                used = 0;
            }
            rows.back().push_back(i);
            used += tw;
        }
        return rows;
    }

    std::vector<std::vector<std::pair<int, QRect>>> Place(int w) const {
        const auto rows = Rows(w);
        std::vector<std::vector<std::pair<int, QRect>>> placed(rows.size());
        const int h = RowHeight();
        const std::size_t count = rows.size();
        std::size_t selectedRow = 0;
        for (std::size_t r = 0; r < count; ++r)
            if (std::find(rows[r].begin(), rows[r].end(), m_owner->CurrentIndex()) != rows[r].end()) selectedRow = r;
        for (std::size_t r = 0; r < count; ++r) {
            int total = 0;
            for (int i : rows[r]) total += TabWidth(i);
            const int extra = std::max(0, w - total);
            const int n = static_cast<int>(rows[r].size());
            const int y = static_cast<int>((r + count - selectedRow) % count) * h;
            int x = 0;
            for (int k = 0; k < n; ++k) {
                const int i = rows[r][static_cast<std::size_t>(k)];
                const int tw = TabWidth(i) + extra / n + (k < extra % n ? 1 : 0);
                placed[r].push_back({i, QRect(x, y, tw, h)});
                x += tw;
            }
        }
        return placed;
    }

    TCategoryTabs* m_owner;
    TTextWidths m_widths{this};
};

TCategoryTabs::TCategoryTabs(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_pane = new TTabPane(this);
    m_layout->addWidget(m_pane, 1);

    m_bar = m_tabBar = new TCategoryTabBar(this);
    m_bar->setObjectName(QStringLiteral("cat_SelectBar"));
    m_bar->setShape(QTabBar::RoundedSouth);
    m_bar->setExpanding(false);
    m_bar->setUsesScrollButtons(true);
    m_bar->setElideMode(Qt::ElideNone);
    m_bar->setDrawBase(false);
    m_bar->setFocusPolicy(Qt::NoFocus);
    // Its scroll arrows would be Tab stops of their own; the tabs are reached by Ctrl+Tab.
    for (QToolButton* arrow : m_bar->findChildren<QToolButton*>()) arrow->setFocusPolicy(Qt::NoFocus);
    m_layout->addWidget(m_bar);
    connect(m_bar, &QTabBar::currentChanged, this, [this](int i) {
        if (!m_syncing) UserSelect(i);
    });

    m_rows = new TTabRows(this);
    m_rows->setObjectName(QStringLiteral("cat_SelectRows"));
    m_rows->hide();
    m_layout->addWidget(m_rows);
}

QString TCategoryTabs::Caption(int i) const { return CategoryCaption(m_texts.value(i)); }

QStringList TCategoryTabs::Captions() const {
    QStringList captions;
    captions.reserve(m_texts.size());
    for (const QString& text : m_texts) captions.append(CategoryCaption(text));
    return captions;
}

void TCategoryTabs::SetPage(QWidget* page) { m_pane->layout()->addWidget(page); }

QWidget* TCategoryTabs::Bar() const { return m_multiline ? static_cast<QWidget*>(m_rows) : m_bar; }

QRect TCategoryTabs::TabRect(int i) const { return m_multiline ? m_rows->TabRect(i) : m_bar->tabRect(i); }

void TCategoryTabs::AppendTab(const QString& text) {
    m_texts.append(text);
    m_syncing = true;
    m_tabBar->Batch([&] { m_bar->addTab(Escaped(CategoryCaption(text))); });
    m_syncing = false;
    if (m_current < 0) m_current = 0;
    SyncBar();
}

void TCategoryTabs::DeleteTab(const QString& text) {
    const int i = static_cast<int>(m_texts.indexOf(text));
    if (i < 0) return;
    m_texts.removeAt(i);
    m_syncing = true;
    m_bar->removeTab(i);
    m_syncing = false;
    if (m_current >= Count()) m_current = Count() - 1;
    else if (m_current > i) --m_current;
    SyncBar();
}

void TCategoryTabs::SetTabTexts(const QStringList& texts) {
    m_syncing = true;
    m_tabBar->Batch([&] {
        while (m_bar->count() > texts.size()) m_bar->removeTab(m_bar->count() - 1);
        for (int i = 0; i < texts.size(); ++i) {
            const QString caption = Escaped(CategoryCaption(texts[i]));
            if (i < m_bar->count()) m_bar->setTabText(i, caption);
            else m_bar->addTab(caption);
        }
    });
    m_syncing = false;
    m_texts = texts;
    if (m_current >= Count()) m_current = Count() - 1;
    if (m_current < 0 && Count() > 0) m_current = 0;
    SyncBar();
}

void TCategoryTabs::SetCurrentIndex(int i) {
    if (i < 0 || i >= Count()) return;
    m_current = i;
    SyncBar();
}

void TCategoryTabs::SetMultiline(bool on) {
    if (on == m_multiline) return;
    m_multiline = on;
    m_bar->setVisible(!on);
    m_rows->setVisible(on);
    SyncBar();
}

void TCategoryTabs::UserSelect(int i) {
    if (i < 0 || i >= Count() || i == m_current) return;
    m_current = i;
    SyncBar();
    emit tabSelected(i);
}

void TCategoryTabs::SyncBar() {
    m_syncing = true;
    if (m_current >= 0 && m_bar->currentIndex() != m_current) m_bar->setCurrentIndex(m_current);
    m_syncing = false;
    m_rows->Changed();
}

#pragma once
// cat_Select: the category tabs along the bottom edge of the window, around the conversion
// panel. On one row a QTabBar with scroll buttons shows them; with several rows (Multiline)
// a small bar of its own wraps them, since QTabBar cannot. The tabs are not a tab stop.
#include <QStringList>
#include <QWidget>

class QTabBar;
class QVBoxLayout;
class TCategoryTabBar;
class TTabRows;

class TCategoryTabs : public QWidget {
    Q_OBJECT
public:
    explicit TCategoryTabs(QWidget* parent = nullptr);

    // The widget shown in the tabs' client area (the conversion panel).
    void SetPage(QWidget* page);

    int Count() const { return static_cast<int>(m_texts.size()); }
    // A tab's text is its category's catalogue name; its caption is the name shown.
    QString TabText(int i) const { return m_texts.value(i); }
    QString Caption(int i) const;
    QStringList Captions() const;
    const QStringList& TabTexts() const { return m_texts; }
    void AppendTab(const QString& text);
    void DeleteTab(const QString& text);           // the first tab with exactly that caption
    void SetTabTexts(const QStringList& texts);    // keeps the selected position

    int CurrentIndex() const { return m_current; }
    void SetCurrentIndex(int i);                   // by program: emits nothing

    bool Multiline() const { return m_multiline; }
    void SetMultiline(bool on);

    // The bar on display: the QTabBar on one row, the wrapping bar on several.
    QWidget* Bar() const;
    // Where tab i is drawn, in the coordinates of Bar().
    QRect TabRect(int i) const;

signals:
    // The user selected another tab (click or wheel).
    void tabSelected(int index);

private:
    friend class TTabRows;
    void UserSelect(int i);
    void SyncBar();

    QStringList m_texts;
    int m_current = -1;
    bool m_multiline = false;
    bool m_syncing = false;
    QVBoxLayout* m_layout = nullptr;
    QWidget* m_pane = nullptr;
    QTabBar* m_bar = nullptr;
    TCategoryTabBar* m_tabBar = nullptr; // the same bar
    TTabRows* m_rows = nullptr;
};

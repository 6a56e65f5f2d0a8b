#pragma once
// mnu_Categories: the toolbar's category drop-down. A tool button that drops down the list of
// categories, is never narrower than MinWidth nor lower than MinHeight, and whose caption is
// the category on display.
#include <QListWidget>
#include <QToolButton>

#include "textwidths.h"

// The dropped-down list: one entry per category, the current one marked. It opens below the
// button (above when there is more room there) and scrolls when the screen has no room for
// all entries, so it never covers the button or the toolbar.
class TCategoryList : public QListWidget {
    Q_OBJECT
public:
    explicit TCategoryList(QWidget* parent = nullptr);

    // Fills the list with names in order and marks entry current (-1: none).
    // The entries show captions (the names themselves when there are none); chosen() gives
    // the name of the entry chosen.
    void SetEntries(const QStringList& names, int current, const QStringList& captions = {});
    // The entry that carries the mark, or -1.
    int MarkedRow() const { return m_marked; }

signals:
    void chosen(const QString& name);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void Choose(QListWidgetItem* item);
    QIcon MarkIcon() const;
    int m_marked = -1;
};

class TCategoryButton : public QToolButton {
    Q_OBJECT
public:
    explicit TCategoryButton(QWidget* parent = nullptr);

    int MinWidth() const { return m_minWidth; }
    int MinHeight() const { return m_minHeight; }
    // Changing either re-measures the button and lays the toolbar out again.
    void SetMinWidth(int w);
    void SetMinHeight(int h);
    // The width the button needs to show a caption textWidth pixels wide beside its arrow.
    int WidthForCaption(int textWidth) const;
    // The width of text in the button's face, and of the widest of texts.
    int TextWidth(const QString& text) const { return m_widths.Advance(text); }
    int WidestText(const QStringList& texts) const { return m_widths.Widest(texts); }

    void SetCaption(const QString& caption);
    QString Caption() const { return m_caption; }
    // The caption as drawn: cut with "…" when the button is too narrow for it.
    QString ShownCaption() const;
    // The drop-down list, made when first needed.
    TCategoryList* List();

    // Drops the list down; aboutToShow is emitted first, for the entries to be filled.
    void ShowList();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void aboutToShow();
    // The user chose an entry of the list.
    void chosen(const QString& name);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int ArrowSize() const;
    int Margin() const;
    QRect CaptionRect() const;

    TCategoryList* m_list = nullptr;
    QString m_caption;
    // The toolbar's layout asks for the button's size many times between two captions.
    TTextWidths m_widths{this};
    int m_minWidth = 150;
    int m_minHeight = 22;
};

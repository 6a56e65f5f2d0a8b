#pragma once
// The item delegate of the unit lists. Rows are as high as the style makes the items of an
// ordinary list with small icons. Painting keeps each caption's shaped line, so a list
// redrawn with captions it has shown before (a category switched back to, a scroll, a
// repaint) does not shape its text again; what reaches the screen is what the style draws.
// A row's size is likewise measured once per caption.
#include <QFont>
#include <QHash>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <memory>

class TUnitItemDelegate : public QStyledItemDelegate {
public:
    // keepLines false paints every row through the style alone (for comparison).
    explicit TUnitItemDelegate(QObject* parent, bool keepLines = true);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Lines and sizes kept, for tests.
    qsizetype KeptLines() const { return m_lines.size(); }
    qsizetype KeptSizes() const { return m_sizes.size(); }

private:
    struct TLineKey {
        QString text;
        int width;
        bool operator==(const TLineKey&) const = default;
    };
    friend size_t qHash(const TLineKey& key, size_t seed) { return qHashMulti(seed, key.text, key.width); }
    struct TSizeKey {
        QString text;
        int features;
        QSize decoration;
        bool icon;
        bool operator==(const TSizeKey&) const = default;
    };
    friend size_t qHash(const TSizeKey& key, size_t seed) {
        return qHashMulti(seed, key.text, key.features, key.decoration.width(), key.decoration.height(), key.icon);
    }
    // The caption as the style shows it in a line width wide: cut with "..." where it does
    // not fit, laid out once.
    const QTextLayout& Line(const QString& text, const QFont& font, int width) const;

    bool m_keepLines;
    mutable QFont m_font;
    mutable QHash<TLineKey, std::shared_ptr<QTextLayout>> m_lines;
    // Sizes as measured, for one face, style and resolution: a list laid out again (refilled, or its
    // current row set) asks its first row's size every time, which measured its text anew.
    mutable QFont m_sizeFont;
    mutable const QStyle* m_sizeStyle = nullptr;
    mutable int m_sizeDpi = 0;
    mutable QHash<TSizeKey, QSize> m_sizes;
};

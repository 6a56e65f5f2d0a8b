#pragma once
// mnu_Categories: the toolbar's category drop-down. A tool button that drops its menu down,
// is never narrower than MinWidth nor lower than MinHeight, and whose caption is the category
// on display.
#include <QToolButton>

class QMenu;

class TCategoryButton : public QToolButton {
public:
    explicit TCategoryButton(QWidget* parent = nullptr);

    int MinWidth() const { return m_minWidth; }
    int MinHeight() const { return m_minHeight; }
    // Changing either re-measures the button and lays the toolbar out again.
    void SetMinWidth(int w);
    void SetMinHeight(int h);

    void SetCaption(const QString& caption);
    QString Caption() const { return m_caption; }
    QMenu* Menu() const { return m_menu; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QMenu* m_menu;
    QString m_caption;
    int m_minWidth = 150;
    int m_minHeight = 22;
};

#include "categorybutton.h"

#include <QMenu>

TCategoryButton::TCategoryButton(QWidget* parent) : QToolButton(parent), m_menu(new QMenu(this)) {
    m_menu->setObjectName(QStringLiteral("mnu_CategoriesMenu"));
    setMenu(m_menu);
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void TCategoryButton::SetMinWidth(int w) {
    if (w == m_minWidth) return;
    m_minWidth = w;
    updateGeometry();
}

void TCategoryButton::SetMinHeight(int h) {
    if (h == m_minHeight) return;
    m_minHeight = h;
    updateGeometry();
}

void TCategoryButton::SetCaption(const QString& caption) {
    m_caption = caption;
    setText(QString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
}

QSize TCategoryButton::sizeHint() const {
    return QToolButton::sizeHint().expandedTo(QSize(m_minWidth, m_minHeight));
}

QSize TCategoryButton::minimumSizeHint() const {
    return QToolButton::minimumSizeHint().expandedTo(QSize(m_minWidth, m_minHeight));
}

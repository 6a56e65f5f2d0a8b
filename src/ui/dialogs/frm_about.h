#pragma once
// Tfrm_About: the About box. Black, with the maker's logo on the left and the product's name,
// version, notice and the maker's addresses on the right. The name, the logo and the two
// addresses are links; a click anywhere else, or Esc, closes it.
#include <QDialog>
#include <QLabel>

class QFrame;

// A label that is a link: hand cursor, and a left click on it says clicked() instead of
// reaching the window below.
class TLinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLinkLabel(QWidget* parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A link label whose text has a drop shadow.
class TShadowLabel : public TLinkLabel {
    Q_OBJECT
public:
    using TLinkLabel::TLinkLabel;
    QColor ShadowColor = Qt::white;
    int ShadowSize = 2;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Tfrm_About : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_About(QWidget* owner = nullptr);

    // Fills the texts from the product information, in white.
    void Fill();
    // The resource of the logo shown: the 256-colour one on screens of at most 8 bits.
    QString LogoResource() const { return m_logo; }

    TLinkLabel* img_Logo = nullptr;
    TShadowLabel* lab_Title = nullptr;
    QLabel* lab_Version = nullptr;
    QLabel* lab_Copyright = nullptr;
    QFrame* bev_1 = nullptr;
    TLinkLabel* lab_Email = nullptr;
    TLinkLabel* lab_Web = nullptr;
    QFrame* bev_2 = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void img_LogoClick();
    void lab_TitleClick();
    void lab_EmailClick();
    void lab_WebClick();

    QString m_logo;
    bool m_pressed = false;
};

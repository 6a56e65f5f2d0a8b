#pragma once
// The application's style as the platform chose it, with the pictures of the toolbar's and
// the menu bar's overflow buttons fetched when first drawn. Fetching them opens image files
// through the image plug-ins, which cost more than building the rest of the window, for
// buttons that show only when the window is too narrow for its bars.
#include <QProxyStyle>

class TDeferredIconStyle : public QProxyStyle {
public:
    // key: the name of the style to wrap (QStyleFactory).
    explicit TDeferredIconStyle(const QString& key);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

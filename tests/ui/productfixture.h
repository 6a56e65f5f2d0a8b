#pragma once
// The product of the examples: version 1.4.0.12, built 2010-03-05 14:20:00, with the
// maker's addresses under the example domain.
#include "productinfo.h"

inline TProductInfo ExampleProduct(bool preRelease = false,
                                   const QString& lastCompiled = QStringLiteral("2010-03-05 14:20:00")) {
    TProductInfo p;
    p.major = 1;
    p.minor = 4;
    p.build = 12;
    p.preRelease = preRelease;
    p.lastCompiled = lastCompiled;
    p.makerEmail = QStringLiteral("support@corvane.example");
    p.makerWebSite = QStringLiteral("https://corvane.example");
    return p;
}

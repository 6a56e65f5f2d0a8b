#pragma once
// Icons drawn from the program's SVG resources, rendered at the size each screen asks for,
// with the ink lightened and outlined paper darkened when the palette is dark.
#include <QIcon>
#include <QString>

// Returns true when the palette's text is lighter than its background.
bool IsDarkPalette();

// The icon of resources/icons/<name>.svg, in the variant for a dark or a light palette.
QIcon LoadSvgIcon(const QString& name, bool dark);

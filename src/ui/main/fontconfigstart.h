#pragma once
// Fontconfig reads its configuration (a tree of XML files) and font caches the first time any
// program asks it for a font: most of what the font database costs a Qt program at start-up.
// The work needs no display and no Qt, so it can run before the application object exists.

// Has fontconfig read its configuration; does nothing where Qt does not use fontconfig.
void StartFontconfig();

/*
 * Starts fontconfig when the build has it; otherwise does nothing.
 */
#include "fontconfigstart.h"

#ifdef QUANTARA_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>

void StartFontconfig() { FcInit(); }
#else
void StartFontconfig() {}
#endif

#pragma once
// Icons rendered from their SVG at build time, in the pixel sizes a screen at one or two device
// pixels per point asks for: showing them needs neither the SVG renderer nor its tables.
#include <cstdint>

struct TRasterIcon {
    const char* name;          // resources/icons/<name>.svg
    bool dark;                 // the variant for a dark palette
    int size;                  // width and height in pixels
    const std::uint32_t* argb; // premultiplied 0xAARRGGBB, row by row
};

extern const TRasterIcon RasterIcons[];
extern const int RasterIconCount;

// The rendering of name in that variant and size, or nullptr when there is none.
const TRasterIcon* FindRasterIcon(const char* name, bool dark, int size);

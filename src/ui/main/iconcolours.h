#pragma once
// The icons' colours on a dark palette, shared by the program and the build step that
// renders the icons ahead.
#include <QByteArray>

#include <utility>

// On a dark palette the dark grey outlines turn light, and outlined paper (white sheets, light
// grey parts) turns dark so the light lines drawn on it stay visible. Unoutlined white marks on a
// coloured disc stay white; the disc gets a light rim instead. Blue and red lines turn to their
// lighter shades. Paper goes first, before its outline colour has been replaced.
inline constexpr std::pair<const char*, const char*> DarkSwaps[] = {
    {"fill=\"#ffffff\" stroke=\"#2e3436\"", "fill=\"#3c4143\" stroke=\"#e6e6e6\""},
    {"fill=\"#d3d7cf\" stroke=\"#2e3436\"", "fill=\"#5a5f61\" stroke=\"#e6e6e6\""},
    {"\"#2e3436\"", "\"#e6e6e6\""},
    {"fill=\"#3465a4\" stroke=\"#3465a4\"", "fill=\"#729fcf\" stroke=\"#729fcf\""},
    {"stroke=\"#3465a4\"", "stroke=\"#729fcf\""},
    {"stroke=\"#cc0000\"", "stroke=\"#ef2929\""},
    {"<circle cx=\"8\" cy=\"8\" r=\"7\" fill=\"#3465a4\"/>", "<circle cx=\"8\" cy=\"8\" r=\"7\" fill=\"#3465a4\" stroke=\"#729fcf\"/>"},
};

inline QByteArray DarkVariant(QByteArray svg) {
    for (const auto& [from, to] : DarkSwaps) svg.replace(from, to);
    return svg;
}

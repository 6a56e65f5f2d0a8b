#pragma once
// The words that read one way only (TUnitWords::PlainWords), written into a table when the
// program is built: a phrase of two of them converts without reading the whole catalogue.
#include <cstddef>

struct TPlainWordEntry {
    const char* word;
    const char* category;
    const char* unit;
};

// Sorted by word (byte order).
extern const TPlainWordEntry kPlainWords[];
extern const std::size_t kPlainWordCount;

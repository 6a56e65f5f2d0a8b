// Input to the "Numbers" category: digits of any base from 2 to 36 and Roman numerals,
// converted to any other of its units. The first two bytes pick the units.
#include <cstddef>
#include <cstdint>
#include <string>

#include "formulas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    // Unit codes 1 to 40 and a few outside them.
    const int32_t in = data[0] % 44 - 1, out = data[1] % 44 - 1;
    const std::string text(reinterpret_cast<const char*>(data) + 2, size - 2);
    std::string result;
    (void)NumberBaseConvert(0, text, 0, 0, 0, 0, in, out, result);
    return 0;
}

// The fraction text: any 80-bit value (the first byte 0 and ten raw bytes), or any input
// text of the "Fractions" category in each of its output forms.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "formulas.h"
#include "numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    if (data[0] == 0) {
        if (size < 11) return 0;
        Extended v = 0;
        std::memcpy(&v, data + 1, 10);
        for (const bool mixed : {false, true}) {
            try {
                (void)FractionText(mixed, v);
            } catch (const EDecimalTooPrecise&) {
            }
        }
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string result;
    (void)FractionConvert(0, text, 0, 0, 0, 0, 0, data[0] % 4, result);
    return 0;
}

// The expression evaluator of the input field, with either decimal separator the program
// may be given.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const TParser point("."), comma(",");
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    Extended value = 0;
    (void)(data[0] & 1 ? comma : point).Evaluate(text, value);
    return 0;
}

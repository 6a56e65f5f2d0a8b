// Conversions typed as words, read against the built-in catalogue and its spellings, with
// the decimal separator picked by the first byte. A reading must name units that exist.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalog.h"
#include "phrase.h"
#include "session.h"
#include "symbols.h"

namespace {
// The catalogue and the words are only read, so one of each serves every input.
const TUnitWords& Words() {
    static const TSession session;
    static const TUnitWords words(*Categories, BuiltinSpellings());
    return words;
}

void Check(const TPhraseChoice& c) {
    if (c.cat < 1 || c.cat > Categories->count) __builtin_trap();
    const int32_t units = Categories->Category(c.cat).count;
    if (c.from != -1 && (c.from < 1 || c.from > units)) __builtin_trap();
    if (c.to != -1 && (c.to < 1 || c.to > units)) __builtin_trap();
    (void)DescribeChoice(*Categories, c);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const TUnitWords& words = Words();
    const std::string decimal = data[0] & 1 ? "," : ".";
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const TPhraseResult r = words.Resolve(text, decimal);
    if (r.status == TPhraseResult::TStatus::Resolved) Check(r.choice);
    for (const TPhraseChoice& c : r.candidates) Check(c);
    return 0;
}

// The legacy settings file: any text read by the INI reader and imported by the settings load.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "legacyini.h"
#include "session.h"
#include "store.h"

namespace {
std::string TempFile() {
    char path[] = "/tmp/quantara-fuzz-ini-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) __builtin_trap();
    close(fd);
    return path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = TempFile();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)ParseLegacyInteger(text);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) __builtin_trap();
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    TMemoryStore store;
    TSession session;
    session.legacyFiles = {path};
    session.Load(store);
    return 0;
}

// The settings load from a store holding anything: custom categories and units, tab order,
// every category's memory and the main values, with arbitrary names, kinds and values.
// The load must not fail, and what it loaded must save again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "session.h"
#include "storetext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TMemoryStore store;
    // Sorting hundreds of units by the collation costs most of a run; an input that wants it
    // says so, and the rest get through many times faster.
    store.WriteInteger("", "SortUnits", 0);
    store.WriteInteger("", "SortCategories", 0);
    FillStore(store, std::string_view(reinterpret_cast<const char*>(data), size));
    TSession session;
    session.Load(store);
    TMemoryStore saved;
    if (!session.Save(saved)) __builtin_trap();
    return 0;
}

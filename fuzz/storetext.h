#pragma once
// A settings store written as text, one value a line: key TAB name TAB kind TAB value, where
// kind is "i" for an integer and anything else for a string. Lines that do not fit are
// skipped, so every input fills some store.
#include <cstdlib>
#include <string>
#include <string_view>

#include "store.h"

inline void FillStore(TSettingsStore& store, std::string_view text) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        std::string_view fields[4];
        int n = 0;
        for (; n < 3; ++n) {
            const std::size_t tab = line.find('\t');
            if (tab == std::string_view::npos) break;
            fields[n] = line.substr(0, tab);
            line.remove_prefix(tab + 1);
        }
        if (n < 3) continue;
        fields[3] = line;
        const std::string key(fields[0]), name(fields[1]), value(fields[3]);
        if (fields[2] == "i")
            store.WriteInteger(key, name, static_cast<int32_t>(std::strtoll(value.c_str(), nullptr, 10)));
        else
            store.WriteString(key, name, value);
    }
}

inline std::string StoreText(const TMemoryStore& store) {
    std::string text;
    for (const auto& [path, v] : store.Dump()) {
        const std::size_t slash = path.rfind('/');
        const std::string key = slash == std::string::npos ? "" : path.substr(0, slash);
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        text += key + '\t' + name + '\t' + (v.kind == TValueKind::Integer ? "i" : "s") + '\t' +
                (v.kind == TValueKind::Integer ? std::to_string(v.integer) : v.text) + '\n';
    }
    return text;
}

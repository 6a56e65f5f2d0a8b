/*
 * Implements the key tree behind the settings stores, the typed reads and writes over it, and a
 * staged replace of a whole key. Keys are slash-separated paths, and user-given names pass through
 * KeyName so that each stays one component. Between BeginReplace and CommitReplace, writes under
 * the replaced key go to a sibling whose name has ".new" appended. CommitReplace marks that copy
 * complete, deletes the original and copies the staged key over it; Recover, which both Qt-backed
 * stores run when they open, finishes a marked copy or drops an unmarked one. TMemoryStore holds
 * the tree in nested maps and flattens it with Dump.
 */
#include "store.h"

#include <charconv>

namespace {

const char* const StagingSuffix = ".new";
// Written last into the staged copy: its presence means the copy is complete.
const char* const CompleteMark = ".complete";

// Empty components are dropped: "a//b/" gives {"a", "b"}, while "" and "/" give none, which
// callers take as the root.
std::vector<std::string> SplitKey(const std::string& key) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= key.size()) {
        const std::size_t slash = key.find('/', start);
        const std::size_t end = slash == std::string::npos ? key.size() : slash;
        if (end > start) parts.push_back(key.substr(start, end - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return parts;
}

std::string Join(const std::string& key, const std::string& name) { return key.empty() ? name : key + "/" + name; }

// Stricter than the legacy parser: a leading '+' is allowed, but no blanks or hexadecimal, and
// from_chars rejects values outside int32_t.
std::optional<int32_t> ParseInteger(std::string_view s) {
    if (s.empty()) return std::nullopt;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    if (*first == '+') ++first;
    int32_t v = 0;
    const auto r = std::from_chars(first, last, v);
    if (r.ec != std::errc() || r.ptr != last) return std::nullopt;
    return v;
}

bool SameAscii(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

} // namespace

// Keeps a user's name as one key component, since QSettings treats both slashes as separators; '%'
// is escaped as well so decoding is unambiguous: "m/s" becomes "m%2Fs" and a literal "%2F" becomes
// "%252F".
std::string KeyName(std::string_view name) {
    std::string r;
    r.reserve(name.size());
    for (const char c : name) {
        switch (c) {
        case '%': r += "%25"; break;
        case '/': r += "%2F"; break;
        case '\\': r += "%5C"; break;
        default: r += c;
        }
    }
    return r;
}

// Reverses KeyName; the hex letters may be either case, and any other %-sequence stays as written,
// so "%41" is kept.
std::string KeyNameText(std::string_view component) {
    std::string r;
    r.reserve(component.size());
    for (std::size_t i = 0; i < component.size(); ++i) {
        if (component[i] == '%' && i + 2 < component.size()) {
            const std::string_view code = component.substr(i + 1, 2);
            if (SameAscii(code, "25")) { r += '%'; i += 2; continue; }
            if (SameAscii(code, "2F")) { r += '/'; i += 2; continue; }
            if (SameAscii(code, "5C")) { r += '\\'; i += 2; continue; }
        }
        r += component[i];
    }
    return r;
}

// Empty parts are skipped, so KeyPath({"a", "", "b"}) is "a/b" and no double slash appears.
std::string KeyPath(std::initializer_list<std::string_view> parts) {
    std::string r;
    for (const std::string_view p : parts) {
        if (p.empty()) continue;
        if (!r.empty()) r += '/';
        r += p;
    }
    return r;
}

bool TSettingsStore::ReadBool(const std::string& key, const std::string& name, bool def) const {
    const auto v = Value(key, name);
    if (!v) return def;
    if (v->kind == TValueKind::Integer) return v->integer != 0;
    // Text values come from INI files: "true" or "false" in any case, or an integer, are accepted;
    // anything else gives def.
    if (SameAscii(v->text, "true")) return true;
    if (SameAscii(v->text, "false")) return false;
    if (const auto i = ParseInteger(v->text)) return *i != 0;
    return def;
}

int32_t TSettingsStore::ReadInteger(const std::string& key, const std::string& name, int32_t def) const {
    const auto v = Value(key, name);
    if (!v) return def;
    if (v->kind == TValueKind::Integer) return v->integer;
    return ParseInteger(v->text).value_or(def);
}

std::string TSettingsStore::ReadString(const std::string& key, const std::string& name, const std::string& def) const {
    const auto v = Value(key, name);
    if (!v) return {};
    if (v->kind == TValueKind::Text) return v->text;
    return def;
}

void TSettingsStore::WriteBool(const std::string& key, const std::string& name, bool v) {
    // Writes go through Target so that during a replace they land in the staged copy; reads are
    // not redirected and still see the original.
    PutValue(Target(key), name, TStoredValue::Integer(v ? 1 : 0));
}

void TSettingsStore::WriteInteger(const std::string& key, const std::string& name, int32_t v) {
    PutValue(Target(key), name, TStoredValue::Integer(v));
}

void TSettingsStore::WriteString(const std::string& key, const std::string& name, const std::string& v) {
    PutValue(Target(key), name, TStoredValue::Text(v));
}

// With replacing_ "Units", "Units" maps to "Units.new" and "Units/Mass" to "Units.new/Mass";
// "UnitsX" is unchanged because the prefix must end at a slash.
std::string TSettingsStore::Target(const std::string& key) const {
    if (replacing_.empty()) return key;
    if (key == replacing_) return replacing_ + StagingSuffix;
    if (key.size() > replacing_.size() && key.compare(0, replacing_.size(), replacing_) == 0 &&
        key[replacing_.size()] == '/')
        return replacing_ + StagingSuffix + key.substr(replacing_.size());
    return key;
}

void TSettingsStore::BeginReplace(const std::string& key) {
    replacing_ = key;
    // A staged copy left by an earlier, unfinished replace is deleted so that its values do not
    // mix with the new ones.
    DeleteKey(key + StagingSuffix);
    CreateKey(key + StagingSuffix);
}

void TSettingsStore::CommitReplace() {
    if (replacing_.empty()) return;
    const std::string key = replacing_;
    const std::string staged = key + StagingSuffix;
    replacing_.clear();
    // The mark is written before the original is deleted. If the run stops after this point,
    // Recover copies the staged key over; if it stops before, Recover drops the staged key and the
    // original stays.
    PutValue(staged, CompleteMark, TStoredValue::Integer(1));
    DeleteKey(key);
    CopyKey(staged, key);
    DeleteKey(staged);
}

void TSettingsStore::Recover() {
    replacing_.clear();
    const std::string suffix = StagingSuffix;
    for (const std::string& sub : SubKeys("")) {
        if (sub.size() <= suffix.size() || sub.compare(sub.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string key = sub.substr(0, sub.size() - suffix.size());
        // A marked copy is complete, so it replaces whatever remains of the original, even when
        // the original was already deleted.
        if (Value(sub, CompleteMark)) {
            DeleteKey(key);
            CopyKey(sub, key);
        }
        DeleteKey(sub);
    }
}

// Adds to the destination without clearing it, so callers delete it first; the completion mark is
// never copied.
void TSettingsStore::CopyKey(const std::string& from, const std::string& to) {
    CreateKey(to);
    for (const std::string& name : ValueNames(from)) {
        if (name == CompleteMark) continue;
        if (const auto v = Value(from, name)) PutValue(to, name, *v);
    }
    for (const std::string& sub : SubKeys(from)) CopyKey(Join(from, sub), Join(to, sub));
}

const TMemoryStore::TNode* TMemoryStore::Find(const std::string& key) const {
    const TNode* node = &root_;
    for (const std::string& part : SplitKey(key)) {
        const auto it = node->keys.find(part);
        if (it == node->keys.end()) return nullptr;
        node = &it->second;
    }
    return node;
}

TMemoryStore::TNode& TMemoryStore::Make(const std::string& key) {
    rootCreated_ = true;
    TNode* node = &root_;
    for (const std::string& part : SplitKey(key)) node = &node->keys[part];
    return *node;
}

bool TMemoryStore::KeyExists(const std::string& key) const {
    // The root exists once created or once it holds anything; any other key exists as soon as its
    // node does, even when empty.
    if (SplitKey(key).empty()) return rootCreated_ || !root_.values.empty() || !root_.keys.empty();
    return Find(key) != nullptr;
}

void TMemoryStore::CreateKey(const std::string& key) { Make(key); }

void TMemoryStore::DeleteKey(const std::string& key) {
    const std::vector<std::string> parts = SplitKey(key);
    if (parts.empty()) {
        root_ = TNode{};
        rootCreated_ = false;
        return;
    }
    TNode* node = &root_;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const auto it = node->keys.find(parts[i]);
        if (it == node->keys.end()) return;
        node = &it->second;
    }
    node->keys.erase(parts.back());
}

std::vector<std::string> TMemoryStore::SubKeys(const std::string& key) const {
    std::vector<std::string> r;
    if (const TNode* node = Find(key))
        for (const auto& [name, sub] : node->keys) r.push_back(name);
    return r;
}

std::vector<std::string> TMemoryStore::ValueNames(const std::string& key) const {
    std::vector<std::string> r;
    if (const TNode* node = Find(key))
        for (const auto& [name, v] : node->values) r.push_back(name);
    return r;
}

std::optional<TStoredValue> TMemoryStore::Value(const std::string& key, const std::string& name) const {
    const TNode* node = Find(key);
    if (!node) return std::nullopt;
    const auto it = node->values.find(name);
    if (it == node->values.end()) return std::nullopt;
    return it->second;
}

void TMemoryStore::PutValue(const std::string& key, const std::string& name, const TStoredValue& v) {
    Make(key).values[name] = v;
}

std::map<std::string, TStoredValue> TMemoryStore::Dump() const {
    std::map<std::string, TStoredValue> r;
    // A value's full path joins its key path and name, so value "w" under "Window/Main" becomes
    // "Window/Main/w"; the lambda recurses by calling itself through self.
    auto walk = [&r](auto& self, const TNode& node, const std::string& path) -> void {
        for (const auto& [name, v] : node.values) r[Join(path, name)] = v;
        for (const auto& [name, sub] : node.keys) self(self, sub, Join(path, name));
    };
    walk(walk, root_, "");
    return r;
}

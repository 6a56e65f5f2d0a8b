#pragma once
// A per-user key-value store laid out like a registry hive: keys nested by "/", values of
// two kinds (32-bit integers and strings; Booleans are integers 0 or 1), and reads that never
// fail. Backends: TMemoryStore (here), the QSettings stores (qsettingsstore.h).
#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

enum class TValueKind { Integer, Text };

struct TStoredValue {
    TValueKind kind = TValueKind::Text;
    int32_t integer = 0;
    std::string text;

    static TStoredValue Integer(int32_t v) { return {TValueKind::Integer, v, {}}; }
    static TStoredValue Text(std::string v) { return {TValueKind::Text, 0, std::move(v)}; }
    bool operator==(const TStoredValue&) const = default;
};

// A name made safe to be one component of a key path: "%" becomes "%25", "/" "%2F" and
// "\" "%5C", so that a category called "km/h" stays one key. KeyNameText undoes it.
std::string KeyName(std::string_view name);
std::string KeyNameText(std::string_view component);

// Joins key path parts with "/"; each part must already be a key path (or escaped name).
std::string KeyPath(std::initializer_list<std::string_view> parts);

class TSettingsStore {
public:
    virtual ~TSettingsStore() = default;

    // Key paths are components joined by "/", relative to the store's root; "" is the root.
    // The root exists once the store holds anything.
    virtual bool KeyExists(const std::string& key) const = 0;
    virtual void CreateKey(const std::string& key) = 0;
    // Removes the key with all its values and subkeys; nothing happens when it does not exist.
    virtual void DeleteKey(const std::string& key) = 0;
    virtual std::vector<std::string> SubKeys(const std::string& key) const = 0;
    virtual std::vector<std::string> ValueNames(const std::string& key) const = 0;
    virtual std::optional<TStoredValue> Value(const std::string& key, const std::string& name) const = 0;
    // Makes everything written so far durable. False when that failed; then what the
    // backend held before the unsaved writes is still there.
    virtual bool Flush() { return true; }
    // Why the last Flush failed, in words for the user; empty after one that did not fail.
    virtual std::string FlushError() const { return {}; }
    // Why the stored settings could not be read when the store was opened; empty when they
    // could. The store then starts empty.
    virtual std::string ReadError() const { return {}; }

    // Reads that never fail: the default when the value is missing or has another type
    // that cannot stand for the asked one. Text counts as an integer when it is one ("12",
    // "-3"), as a Boolean when it is an integer (non-zero is true) or "true"/"false".
    bool ReadBool(const std::string& key, const std::string& name, bool def) const;
    int32_t ReadInteger(const std::string& key, const std::string& name, int32_t def) const;
    // A missing value reads as ""; the default comes back only for a value of another kind.
    std::string ReadString(const std::string& key, const std::string& name, const std::string& def) const;
    bool ValueExists(const std::string& key, const std::string& name) const { return Value(key, name).has_value(); }

    void WriteBool(const std::string& key, const std::string& name, bool v);
    void WriteInteger(const std::string& key, const std::string& name, int32_t v);
    void WriteString(const std::string& key, const std::string& name, const std::string& v);

    // Replacing a top-level key all at once: after BeginReplace the writes below key build
    // its new content aside (in key + ".new"), while key keeps the old content; CommitReplace
    // marks the new content complete and puts it in place of the old. An interruption before
    // the mark leaves the old content, after it the new one (Recover finishes the swap).
    void BeginReplace(const std::string& key);
    void CommitReplace();
    // Finishes or discards a replacement that an earlier run left half done. Backends call
    // it when they open their storage.
    void Recover();

protected:
    virtual void PutValue(const std::string& key, const std::string& name, const TStoredValue& v) = 0;

private:
    std::string Target(const std::string& key) const;
    void CopyKey(const std::string& from, const std::string& to);

    std::string replacing_; // the key being replaced, empty when none
};

// Keeps everything in memory; for tests, and as the working copy of a file-backed store.
class TMemoryStore : public TSettingsStore {
public:
    bool KeyExists(const std::string& key) const override;
    void CreateKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    std::vector<std::string> SubKeys(const std::string& key) const override;
    std::vector<std::string> ValueNames(const std::string& key) const override;
    std::optional<TStoredValue> Value(const std::string& key, const std::string& name) const override;

    // Every value as "key/name" (key path and value name joined), for comparisons in tests.
    std::map<std::string, TStoredValue> Dump() const;

protected:
    void PutValue(const std::string& key, const std::string& name, const TStoredValue& v) override;

private:
    struct TNode {
        std::map<std::string, TStoredValue> values;
        std::map<std::string, TNode> keys;
    };
    const TNode* Find(const std::string& key) const;
    TNode& Make(const std::string& key);

    TNode root_;
    bool rootCreated_ = false;
};

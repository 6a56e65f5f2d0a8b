/*
 * Checks a TMemoryStore-based settings store: how names are escaped into single key components,
 * when reads fall back to their defaults, how keys are created and deleted with their subtrees,
 * and how BeginReplace and CommitReplace swap a whole subtree. The crash test runs Replace once on
 * a counting store to learn how many value writes it makes. It then repeats Replace on fresh
 * stores that throw at each write in turn, calls Recover, and compares the "Cats" entries of Dump
 * with those of an untouched store and a fully replaced one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "store.h"

// Percent is escaped too, as %25, so a name that already looks escaped, such as "%2F", becomes
// "%252F" and still decodes to itself; each row is checked in both directions.
TEST(KeyName, EscapesSeparatorsReversibly) {
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"Length", "Length"},
        {"km/h", "km%2Fh"},
        {"a\\b", "a%5Cb"},
        {"100%", "100%25"},
        {"%2F", "%252F"},
        {"/\\%", "%2F%5C%25"},
        {"50% /x\\", "50%25 %2Fx%5C"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyName(c.name), c.key) << c.name;
        EXPECT_EQ(KeyNameText(KeyName(c.name)), c.name) << c.name;
    }
    EXPECT_EQ(KeyPath({"Categories", "Data", KeyName("km/h")}), "Categories/Data/km%2Fh");
}

TEST(KeyName, EscapedNameStaysOneKey) {
    TMemoryStore s;
    s.WriteString(KeyPath({"Data", KeyName("a/b")}), "Value", "1");
    // The name is stored as one subkey in its escaped form, and no key "a" is created on the way.
    EXPECT_EQ(s.SubKeys("Data"), std::vector<std::string>{"a%2Fb"});
    EXPECT_FALSE(s.KeyExists("Data/a"));
}

TEST(StoreReads, NeverFailAndFollowTheRegistrySemantics) {
    TMemoryStore s;
    s.WriteInteger("k", "int", 12);
    s.WriteInteger("k", "neg", -2147483640);
    s.WriteString("k", "text", "hello");
    s.WriteString("k", "empty", "");
    s.WriteString("k", "numtext", "12");
    s.WriteString("k", "booltext", "true");
    s.WriteString("k", "falsetext", "False");
    s.WriteBool("k", "bool", true);

    // A missing string is empty, not the default; a string of another kind is the default.
    EXPECT_EQ(s.ReadString("k", "missing", "def"), "");
    EXPECT_EQ(s.ReadString("nokey", "text", "def"), "");
    EXPECT_EQ(s.ReadString("k", "int", "def"), "def");
    EXPECT_EQ(s.ReadString("k", "text", "def"), "hello");
    EXPECT_EQ(s.ReadString("k", "empty", "def"), "");

    EXPECT_EQ(s.ReadInteger("k", "missing", 7), 7);
    EXPECT_EQ(s.ReadInteger("k", "int", 7), 12);
    EXPECT_EQ(s.ReadInteger("k", "neg", 7), -2147483640);
    EXPECT_EQ(s.ReadInteger("k", "numtext", 7), 12);
    EXPECT_EQ(s.ReadInteger("k", "text", 7), 7);
    EXPECT_EQ(s.ReadInteger("k", "empty", 7), 7);

    EXPECT_TRUE(s.ReadBool("k", "missing", true));
    EXPECT_FALSE(s.ReadBool("k", "missing", false));
    EXPECT_TRUE(s.ReadBool("k", "bool", false));
    // An integer and numeric text both read as true here, and the capitalised "False" reads as
    // false.
    EXPECT_TRUE(s.ReadBool("k", "int", false));
    EXPECT_TRUE(s.ReadBool("k", "numtext", false));
    EXPECT_TRUE(s.ReadBool("k", "booltext", false));
    EXPECT_FALSE(s.ReadBool("k", "falsetext", true));
    EXPECT_TRUE(s.ReadBool("k", "text", true));
    EXPECT_FALSE(s.ReadBool("k", "text", false));
}

// 2147483648 is one past the largest 32-bit integer and falls back to the default, while
// 2147483647 itself is accepted; a leading plus is allowed, a leading blank is not.
TEST(StoreReads, TextIntegersOutside32BitsReadAsDefault) {
    TMemoryStore s;
    s.WriteString("", "big", "2147483648");
    s.WriteString("", "max", "2147483647");
    s.WriteString("", "plus", "+5");
    s.WriteString("", "spaces", " 5");
    EXPECT_EQ(s.ReadInteger("", "big", 1), 1);
    EXPECT_EQ(s.ReadInteger("", "max", 1), 2147483647);
    EXPECT_EQ(s.ReadInteger("", "plus", 1), 5);
    EXPECT_EQ(s.ReadInteger("", "spaces", 1), 1);
}

TEST(MemoryStore, KeysExistOnceCreatedAndDeleteWithTheirSubtree) {
    TMemoryStore s;
    // An empty store has not even a root key; writing "A/B/C" creates every key along that path,
    // the root included.
    EXPECT_FALSE(s.KeyExists(""));
    s.WriteString("A/B/C", "v", "x");
    s.WriteString("A", "w", "y");
    EXPECT_TRUE(s.KeyExists(""));
    EXPECT_TRUE(s.KeyExists("A/B"));
    s.DeleteKey("A/B");
    EXPECT_FALSE(s.KeyExists("A/B"));
    EXPECT_FALSE(s.ValueExists("A/B/C", "v"));
    EXPECT_EQ(s.ReadString("A", "w", ""), "y");
    // Deleting a path that does not exist does nothing, and deleting the root empties the store,
    // root key included.
    s.DeleteKey("A/nothing/here");
    s.DeleteKey("");
    EXPECT_FALSE(s.KeyExists(""));
}

namespace {

// Stops, as a crash would, at a chosen write.
class TCrashingStore : public TMemoryStore {
public:
    int crashAt = -1; // the write that does not happen, counted from 0; -1: never
    int writes = 0;

protected:
    // The post-increment compares the count from before this write, so with crashAt = n exactly n
    // writes land and the next one throws before anything is stored.
    void PutValue(const std::string& key, const std::string& name, const TStoredValue& v) override {
        if (writes++ == crashAt) throw std::runtime_error("power cut");
        TMemoryStore::PutValue(key, name, v);
    }
};

// Keeps the Dump entries whose key starts with prefix, so the subtrees of two stores can be
// compared as whole maps.
std::map<std::string, TStoredValue> Under(const TMemoryStore& s, const std::string& prefix) {
    std::map<std::string, TStoredValue> r;
    for (const auto& [k, v] : s.Dump())
        if (k.compare(0, prefix.size(), prefix) == 0) r[k] = v;
    return r;
}

void WriteOld(TSettingsStore& s) {
    s.WriteString("Top", "keep", "me");
    s.WriteString("Cats/Custom", "001", "Widgets");
    s.WriteInteger("Cats/Custom", "Count", 1);
    s.WriteString("Cats/Data/Widgets", "Value", "12");
}

// The old "Widgets" data is not written again, so the commit has to drop it rather than merge it
// with the new data.
void Replace(TSettingsStore& s) {
    s.BeginReplace("Cats");
    s.WriteString("Cats/Custom", "001", "Gadgets");
    s.WriteString("Cats/Custom", "002", "Gizmos");
    s.WriteInteger("Cats/Custom", "Count", 2);
    s.WriteString("Cats/Data/Gadgets", "Value", "3");
    s.WriteString("Cats", "rootvalue", "r");
    s.CommitReplace();
}

} // namespace

TEST(StoreReplace, CommitPutsTheNewSubtreeInPlaceAndLeavesTheRestAlone) {
    TMemoryStore s;
    WriteOld(s);
    Replace(s);
    // SubKeys lists in sorted order, and after the commit no extra key is left beside "Cats" and
    // "Top".
    EXPECT_EQ(s.SubKeys(""), (std::vector<std::string>{"Cats", "Top"}));
    EXPECT_EQ(s.ReadString("Top", "keep", ""), "me");
    EXPECT_EQ(s.ReadString("Cats/Custom", "002", ""), "Gizmos");
    EXPECT_EQ(s.ReadString("Cats", "rootvalue", ""), "r");
    EXPECT_FALSE(s.KeyExists("Cats/Data/Widgets"));
    EXPECT_EQ(s.ValueNames("Cats"), std::vector<std::string>{"rootvalue"});
}

TEST(StoreReplace, AnInterruptionAtAnyWriteLeavesTheOldOrTheNewSubtreeWhole) {
    TMemoryStore before, after;
    WriteOld(before);
    WriteOld(after);
    Replace(after);
    const auto oldCats = Under(before, "Cats"), newCats = Under(after, "Cats");

    TCrashingStore probe;
    WriteOld(probe);
    probe.writes = 0;
    Replace(probe);
    const int total = probe.writes;
    // Replace makes five value writes of its own, so this demands further writes from BeginReplace
    // or CommitReplace, which the loop then also interrupts.
    ASSERT_GT(total, 5);

    int sawOld = 0, sawNew = 0;
    for (int n = 0; n < total; ++n) {
        TCrashingStore s;
        WriteOld(s);
        s.writes = 0;
        s.crashAt = n;
        EXPECT_THROW(Replace(s), std::runtime_error) << n;
        // The crash is disarmed before Recover so that the recovery's own writes are not
        // interrupted.
        s.crashAt = -1;
        s.Recover();
        const auto cats = Under(s, "Cats");
        if (cats == oldCats) ++sawOld;
        else if (cats == newCats) ++sawNew;
        else ADD_FAILURE() << "mixed state after a crash at write " << n;
        EXPECT_EQ(s.SubKeys(""), (std::vector<std::string>{"Cats", "Top"})) << n;
    }
    // Both outcomes must occur: some crash points roll back to the old subtree and some roll
    // forward to the new one.
    EXPECT_GT(sawOld, 0);
    EXPECT_GT(sawNew, 0);
}

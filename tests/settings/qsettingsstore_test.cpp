/*
 * Exercises TSettingsFileStore, which keeps settings in a QSettings-style INI file, and
 * TQSettingsStore, which wraps a live QSettings object. Values are written and read directly, and
 * whole sessions go through TSession's Load and Save. Flush and Save first write a ".new" file
 * beside the target and then put it in the target's place. beforeReplace is a hook run between
 * these two steps, so a test can abandon the save or kill the process there. TTempDir gives each
 * test its own folder, and TConfigHome points the user's configuration folder at that folder.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <future>
#include <optional>
#include <sstream>

#include "../settings/session.h"
#include "qsettingsstore.h"
#include "store.h"

namespace fs = std::filesystem;

namespace {

// The constructor empties and recreates the folder. The destructor removes it and ignores errors,
// so it never throws.
struct TTempDir {
    fs::path path;
    TTempDir() {
        // Named after the test and the build it runs from, so that two builds' suites running at
        // once never share a folder, while a death test's child finds its parent's.
        std::error_code ec;
        // The executable path is hashed rather than copied into the name, which keeps the name
        // short and free of slashes. If the link cannot be read, ec is set and the empty path
        // still hashes to a fixed value.
        const std::string build = fs::read_symlink("/proc/self/exe", ec).string();
        path = fs::temp_directory_path() /
               ("quantara-qsettings-" + std::to_string(std::hash<std::string>{}(build)) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TTempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    // This is the same layout that UserSettingsLocation gives under the configuration folder, as
    // LiveInTheUsersConfigurationFolder checks. Tests that write the file themselves must create
    // the "Quantara" folder first.
    std::string File() const { return (path / "Quantara" / "Quantara.conf").string(); }
};

// A file that cannot be opened reads as empty text.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Every value as text: a file keeps no kinds, so integers come back as their digits.
std::map<std::string, std::string> AsText(const TMemoryStore& s) {
    std::map<std::string, std::string> r;
    // Only Integer values are turned into digits, so the dump of a memory store can be compared
    // with the dump of a reopened file.
    for (const auto& [k, v] : s.Dump()) r[k] = v.kind == TValueKind::Integer ? std::to_string(v.integer) : v.text;
    return r;
}

// Each text collides with some piece of the INI syntax QSettings uses: commas for lists, a leading
// '@', quotes, padding, ';', '#', '=', brackets, backslashes, control characters, percent signs
// and slashes. Others look like a boolean or a number. Every one must come back unchanged.
const char* const TrickyTexts[] = {
    "",           "plain",       "a, b",        "a,b,c",      "@at",          "@Variant(x)", "\"quoted\"",
    " padded ",   "semi;colon",  "key=value",   "#hash",      "m\xC2\xB2 \xE2\x82\xAC", "true", "12",
    "back\\slash", "tab\there",   "line\nbreak", "[section]",  "%25 percent", "slash/in/value",
};

// Index 12 gives the key "T12".
std::string TextName(std::size_t i) {
    std::string name = std::to_string(i);
    name.insert(name.begin(), 'T');
    return name;
}

} // namespace

TEST(SettingsFile, ValuesComeBackWithTheirMeaning) {
    TTempDir dir;
    {
        TSettingsFileStore s(dir.File());
        // A store over a file that does not exist yet reports no root key.
        EXPECT_FALSE(s.KeyExists(""));
        s.WriteInteger("", "Int", 12);
        s.WriteInteger("", "Negative", static_cast<int32_t>(0x80000008u));
        s.WriteBool("", "Yes", true);
        s.WriteBool("", "No", false);
        for (std::size_t i = 0; i < std::size(TrickyTexts); ++i)
            s.WriteString("Texts", TextName(i), TrickyTexts[i]);
        // KeyName escapes a name so that '/', '\\' and '%' in it do not split the key path.
        // SubKeys later shows them stored as %2F, %5C and %25.
        s.WriteString(KeyPath({"Categories", "Data", KeyName("km/h \\ 100%")}), "Value", "x");
        s.WriteString(KeyPath({"Categories", "Data", "General"}), "Value", "g");
        ASSERT_TRUE(s.Flush());
    }
    // Nothing but the settings file is left behind.
    std::vector<std::string> files;
    // After Flush the folder holds only the settings file: no ".new" file and no lock stay behind.
    for (const auto& entry : fs::directory_iterator(fs::path(dir.File()).parent_path()))
        files.push_back(entry.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{"Quantara.conf"});

    TSettingsFileStore s(dir.File());
    EXPECT_TRUE(s.KeyExists(""));
    EXPECT_EQ(s.ReadInteger("", "Int", 0), 12);
    EXPECT_EQ(s.ReadInteger("", "Negative", 0), static_cast<int32_t>(0x80000008u));
    EXPECT_TRUE(s.ReadBool("", "Yes", false));
    EXPECT_FALSE(s.ReadBool("", "No", true));
    for (std::size_t i = 0; i < std::size(TrickyTexts); ++i)
        EXPECT_EQ(s.ReadString("Texts", TextName(i), "<missing>"), TrickyTexts[i]) << TrickyTexts[i];
    EXPECT_EQ(s.SubKeys("Categories/Data"), (std::vector<std::string>{"General", "km%2Fh %5C 100%25"}));
    EXPECT_EQ(s.ReadString("Categories/Data/General", "Value", ""), "g");
}

// The file is written in QSettings' own syntax. "true" and "false" read as booleans, just as 1
// does. The unquoted comma makes CalcProgram a list, which ReadString joins without the space. A
// non-number gives the default. [General] answers the root path "", and Custom\\Count under
// [Categories] answers the path "Categories/Custom".
TEST(SettingsFile, ReadsAHandWrittenFile) {
    TTempDir dir;
    fs::create_directories(fs::path(dir.File()).parent_path());
    std::ofstream(dir.File()) << "[General]\nViewType=12\nSortUnits=true\nShowToolbar=false\nIsMaximized=1\n"
                                 "CalcProgram=calc, --x\nFontSize=big\n\n[Categories]\nCustom\\Count=2\n";
    TSettingsFileStore s(dir.File());
    EXPECT_EQ(s.ReadInteger("", "ViewType", 0), 12);
    EXPECT_TRUE(s.ReadBool("", "SortUnits", false));
    EXPECT_FALSE(s.ReadBool("", "ShowToolbar", true));
    EXPECT_TRUE(s.ReadBool("", "IsMaximized", false));
    EXPECT_EQ(s.ReadString("", "CalcProgram", ""), "calc,--x");
    EXPECT_EQ(s.ReadInteger("", "FontSize", 5), 5);
    EXPECT_EQ(s.ReadInteger("Categories/Custom", "Count", 0), 2);
}

// One session is saved both to the file and to a memory store, and every key must have the same
// text in both. A second session then loads the file and must get the edited values back.
TEST(SettingsFile, HoldsEverythingTheProgramSaves) {
    TTempDir dir;
    TMemoryStore memory;
    {
        TSettingsFileStore file(dir.File());
        TSession a;
        a.Load(file);
        a.config.CalcProg = "calc, \"x\"";
        a.config.SortCats = false;
        TUnits& c = Categories->Category(Categories->Add("km/h, fast"));
        c.custom = true;
        // A third cannot be written exactly. The factor comes back as the value of its written
        // text, which is why it is compared against TextToFactor.
        c.Unit(c.Add("1/3 unit", "", 1.0L / 3)).custom = true;
        c.recent = {"1,5", "@x", ""};
        TSession::Cat("Length").recent = {"  2 ", "meter", "foot"};
        ASSERT_TRUE(a.Save(file));
        ASSERT_TRUE(a.Save(memory));
    }
    TSettingsFileStore reopened(dir.File());
    EXPECT_EQ(AsText(reopened), AsText(memory));

    TSession b;
    b.Load(reopened);
    EXPECT_EQ(b.config.CalcProg, "calc, \"x\"");
    EXPECT_FALSE(b.config.SortCats);
    TUnits* c = TSession::Find("km/h, fast");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->recent.txt1, "1,5");
    EXPECT_EQ(c->Unit(c->GetUnitPos("1/3 unit")).factor, TextToFactor("0.333333333333333", "."));
    EXPECT_EQ(TSession::Cat("Length").recent.txt1, "  2 ");
}

// When beforeReplace returns false, the save is abandoned after the new content is written but
// before it replaces the file. Save returns false, the old file stays byte for byte, and the
// ".new" file is removed.
TEST(SettingsFile, AnAbandonedSaveLeavesThePreviousFile) {
    TTempDir dir;
    {
        TSettingsFileStore file(dir.File());
        TSession a;
        a.Load(file);
        Categories->Category(Categories->Add("Widgets")).custom = true;
        a.config.ViewType = 3;
        ASSERT_TRUE(a.Save(file));
    }
    const std::string before = ReadAll(dir.File());
    {
        TSettingsFileStore file(dir.File());
        TSession b;
        b.Load(file);
        Categories->Remove(Categories->GetCatPos("Widgets"));
        b.config.ViewType = 2;
        file.beforeReplace = [] { return false; };
        EXPECT_FALSE(b.Save(file));
    }
    EXPECT_EQ(ReadAll(dir.File()), before);
    EXPECT_FALSE(fs::exists(dir.File() + ".new"));
}

TEST(SettingsFile, AProcessKilledDuringTheSaveLeavesThePreviousSettings) {
    // In this style the child process runs this test again from its start. TTempDir's naming leads
    // the child to the same folder as its parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TTempDir dir;
    {
        TSettingsFileStore file(dir.File());
        TSession a;
        a.Load(file);
        Categories->Category(Categories->Add("Widgets")).custom = true;
        TSession::Cat("Widgets").recent.txt1 = "old";
        ASSERT_TRUE(a.Save(file));
    }
    {
        TSettingsFileStore file(dir.File());
        TSession b;
        b.Load(file);
        TSession::Cat("Widgets").recent.txt1 = "new";
        file.beforeReplace = [] {
            // _Exit ends the process at once, without destructors or flushing, just as a kill
            // between writing the new file and replacing the old one would. The return is never
            // reached but gives the lambda its bool type.
            std::_Exit(3);
            return true;
        };
        EXPECT_EXIT(b.Save(file), ::testing::ExitedWithCode(3), "");
    }
    // The new file was complete but never took the old one's place.
    EXPECT_TRUE(fs::exists(dir.File() + ".new"));
    {
        // Loading uses the old file, not the leftover ".new" file, whose entry says "new". The
        // next successful save then removes the leftover.
        TSettingsFileStore file(dir.File());
        TSession c;
        c.Load(file);
        ASSERT_NE(TSession::Find("Widgets"), nullptr);
        EXPECT_EQ(TSession::Cat("Widgets").recent.txt1, "old");
        TSession::Cat("Widgets").recent.txt1 = "newer";
        ASSERT_TRUE(c.Save(file));
    }
    TSettingsFileStore file(dir.File());
    EXPECT_EQ(file.ReadString("Categories/Data/Widgets", "Value", ""), "newer");
    EXPECT_FALSE(fs::exists(dir.File() + ".new"));
}

TEST(SettingsFile, KeepsItsPermissions) {
    TTempDir dir;
    TSettingsFileStore s(dir.File());
    s.WriteInteger("", "A", 1);
    ASSERT_TRUE(s.Flush());
    // Permissions narrowed between two saves must survive the second save, even though that save
    // puts a new file in place of the old one.
    fs::permissions(dir.File(), fs::perms::owner_read | fs::perms::owner_write);
    s.WriteInteger("", "A", 2);
    ASSERT_TRUE(s.Flush());
    EXPECT_EQ(fs::status(dir.File()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// Opening a named pipe would wait for a writer forever; a folder or a looping link cannot
// be read either. None of them is replaced by a save.
TEST(SettingsFile, WhatIsNotARegularFileIsNeitherReadNorReplaced) {
    const struct {
        const char* what;
        void (*make)(const fs::path& file);
    } cases[] = {
        {"named pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"link to a named pipe",
         [](const fs::path& f) {
             ASSERT_EQ(::mkfifo((f.string() + ".fifo").c_str(), 0600), 0);
             fs::create_symlink(f.filename().string() + ".fifo", f);
         }},
        {"folder", [](const fs::path& f) { fs::create_directory(f); }},
        {"link to itself", [](const fs::path& f) { fs::create_symlink(f.filename(), f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TTempDir dir;
        const fs::path file = dir.File();
        fs::create_directories(file.parent_path());
        c.make(file);
        // The type is taken before the store is used, so a later comparison can show that the
        // failed save left the thing in place.
        const fs::file_type kind = fs::symlink_status(file).type();

        TSettingsFileStore store(file.string());
        EXPECT_NE(store.ReadError().find(file.string()), std::string::npos) << store.ReadError();
        TSession s;
        ::testing::internal::CaptureStderr();
        // Loading still goes ahead: the built-in defaults apply (Decimals 4, the window shown
        // once), and a warning naming the path goes to stderr.
        s.Load(store);
        const std::string warning = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(warning.find("settings cannot be read"), std::string::npos) << warning;
        EXPECT_NE(warning.find(file.string()), std::string::npos) << warning;
        EXPECT_EQ(s.config.Decimals, 4);
        EXPECT_EQ(s.window.shown, 1);

        s.config.Decimals = 7;
        // Save fails, FlushError is filled, and nothing at the path is replaced.
        EXPECT_FALSE(s.Save(store));
        EXPECT_FALSE(store.FlushError().empty());
        EXPECT_EQ(fs::symlink_status(file).type(), kind);
        EXPECT_FALSE(fs::exists(file.string() + ".new"));
    }
}

// A settings file kept elsewhere (a repository of dotfiles) and linked in stays linked: the
// save replaces the file the link points to.
TEST(SettingsFile, ALinkStaysALinkAndItsTargetIsReplaced) {
    const struct {
        const char* what;
        bool targetExists;
        bool twoLinks;
    } cases[] = {
        {"link to a file", true, false},
        {"link to a link to a file", true, true},
        {"link to a file not yet there", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TTempDir dir;
        const fs::path file = dir.File();
        const fs::path dotfiles = dir.path / "dotfiles";
        fs::create_directories(file.parent_path());
        fs::create_directories(dotfiles);
        const fs::path target = dotfiles / "Quantara.conf";
        if (c.targetExists) std::ofstream(target) << "[General]\nPrecision=2\n";
        // The link is relative and resolves from the link's own folder. It must come back exactly
        // as written.
        fs::path linked = "../dotfiles/Quantara.conf";
        if (c.twoLinks) {
            fs::create_symlink("Quantara.conf", dotfiles / "current.conf");
            linked = "../dotfiles/current.conf";
        }
        fs::create_symlink(linked, file);

        TSettingsFileStore store(file.string());
        EXPECT_EQ(store.ReadError(), "");
        // A link to a target that is not there yet reads as an empty file without error, and the
        // save creates the target.
        EXPECT_EQ(store.ReadInteger("", "Precision", 0), c.targetExists ? 2 : 0);
        store.WriteInteger("", "Precision", 8);
        ASSERT_TRUE(store.Flush()) << store.FlushError();

        EXPECT_TRUE(fs::is_symlink(file));
        EXPECT_EQ(fs::read_symlink(file), linked);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
        EXPECT_NE(ReadAll(target.string()).find("Precision=8"), std::string::npos);
        // The ".new" file is made beside the final target, and neither folder keeps one after the
        // save.
        EXPECT_FALSE(fs::exists(target.string() + ".new"));
        EXPECT_FALSE(fs::exists(file.string() + ".new"));
    }
}

// A run killed during its save can leave the lock of the new file behind, empty or with
// something that is not a lock in it. The next save passes it without the half-minute wait
// that a lock of unknown owner would otherwise get; ten seconds is a generous bound.
TEST(SettingsFile, AStaleLockDelaysTheSaveOnlyBriefly) {
    for (const char* content : {"", "garbage\n"}) {
        SCOPED_TRACE(content);
        TTempDir dir;
        fs::create_directories(fs::path(dir.File()).parent_path());
        // The lock's path is the ".new" file's path with ".lock" added.
        std::ofstream(dir.File() + ".new.lock") << content;
        TSettingsFileStore store(dir.File());
        store.WriteInteger("", "Precision", 8);
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(store.Flush()) << store.FlushError();
        // elapsed is in milliseconds.
        EXPECT_LT(timer.elapsed(), 10000);
        EXPECT_NE(ReadAll(dir.File()).find("Precision=8"), std::string::npos);
        EXPECT_FALSE(fs::exists(dir.File() + ".new.lock"));
    }
}

// Points the user's configuration folder at a folder for the time of a test: XDG_CONFIG_HOME,
// and QSettings' own idea of it, which it takes from there only once per process.
class TConfigHome {
public:
    explicit TConfigHome(const fs::path& folder) {
        // The old value is saved only if the variable was set, so the destructor knows whether to
        // restore it or unset it.
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) m_old = old;
        ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(folder.string()));
    }
    ~TConfigHome() {
        if (m_old)
            ::setenv("XDG_CONFIG_HOME", m_old->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }
    TConfigHome(const TConfigHome&) = delete;
    TConfigHome& operator=(const TConfigHome&) = delete;

private:
    // Empty when XDG_CONFIG_HOME was unset before the object was built.
    std::optional<std::string> m_old;
};

TEST(UserSettings, LiveInTheUsersConfigurationFolder) {
    TTempDir dir;
    const TConfigHome home(dir.path);
    EXPECT_EQ(UserSettingsLocation(), dir.File());
    {
        auto store = CreateUserSettingsStore();
        // A fresh configuration folder has no settings, so the root key is absent until the first
        // save.
        EXPECT_FALSE(store->KeyExists(""));
        TSession a;
        a.Load(*store);
        a.config.Decimals = 8;
        ASSERT_TRUE(a.Save(*store));
    }
    EXPECT_NE(ReadAll(dir.File()).find("Precision=8"), std::string::npos);
    auto store = CreateUserSettingsStore();
    TSession b;
    b.Load(*store);
    EXPECT_EQ(b.config.Decimals, 8);
}

// Finding the file must not open it: a named pipe in its place would wait for a writer.
TEST(UserSettings, ANamedPipeInPlaceOfTheFileDoesNotHoldTheStart) {
    TTempDir dir;
    const TConfigHome home(dir.path);
    fs::create_directories(fs::path(dir.File()).parent_path());
    ASSERT_EQ(::mkfifo(dir.File().c_str(), 0600), 0);
    // The store is created on another thread, so an open blocked on the pipe cannot hang the test
    // itself.
    auto opened = std::async(std::launch::async, [] {
        auto store = CreateUserSettingsStore();
        return store->KeyExists("");
    });
    const bool done = opened.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!done) {
        // A writer end releases the reader that waits, so that the test can end.
        const int fd = ::open(dir.File().c_str(), O_WRONLY);
        if (fd >= 0) ::close(fd);
    }
    ASSERT_TRUE(done);
    // The pipe counts as no settings, and it is left as a pipe rather than replaced.
    EXPECT_FALSE(opened.get());
    EXPECT_EQ(fs::symlink_status(dir.File()).type(), fs::file_type::fifo);
}

TEST(LiveQSettingsStore, SavesAndLoadsAndFinishesAnInterruptedSwap) {
    TTempDir dir;
    const QString path = QString::fromStdString((dir.path / "live.ini").string());
    {
        // The store takes ownership of its QSettings.
        TQSettingsStore store(std::make_unique<QSettings>(path, QSettings::IniFormat));
        TSession a;
        a.Load(store);
        Categories->Category(Categories->Add("Widgets")).custom = true;
        TSession::Cat("Widgets").recent.txt1 = "w";
        ASSERT_TRUE(a.Save(store));
        // A save writes the categories into a "Categories.new" subtree and then swaps that subtree
        // in, so none of it stays after a save that succeeds.
        EXPECT_FALSE(store.KeyExists("Categories.new"));
    }
    {
        // A swap cut short after the new content was complete: the old subtree is half gone.
        QSettings raw(path, QSettings::IniFormat);
        raw.setValue("Categories.new/Custom/001", "Gadgets");
        raw.setValue("Categories.new/Custom/Count", 1);
        // This marker records that the new subtree was written in full. On opening, the store
        // therefore finishes the swap instead of discarding the subtree.
        raw.setValue("Categories.new/.complete", 1);
        raw.remove("Categories/Custom");
    }
    TQSettingsStore store(std::make_unique<QSettings>(path, QSettings::IniFormat));
    // Building the store completes the swap. Only "Gadgets" from the new subtree is loaded, and
    // "Widgets" from the old one is gone.
    EXPECT_FALSE(store.KeyExists("Categories.new"));
    TSession b;
    b.Load(store);
    EXPECT_NE(TSession::Find("Gadgets"), nullptr);
    EXPECT_EQ(TSession::Find("Widgets"), nullptr);
}

#pragma once
// The user's settings store: HKEY_CURRENT_USER\Software\Quantara on Windows, the file
// Quantara/Quantara.conf in the user's configuration folder elsewhere.
#include <functional>
#include <memory>
#include <string>

#include "store.h"

class QSettings;

// A settings file in QSettings' INI layout, read whole when opened and written whole by
// Flush: into a new file beside it, synced to disk, then renamed over it, so that the file
// always holds either the previous or the new settings. A settings file that is a symbolic
// link stays one: the new file is written beside the link's target and renamed over it.
// Anything but a regular file (a named pipe, a folder) is neither read nor replaced.
class TSettingsFileStore : public TMemoryStore {
public:
    explicit TSettingsFileStore(std::string path);

    const std::string& Path() const { return path_; }
    bool Flush() override;
    std::string FlushError() const override { return flushError_; }
    std::string ReadError() const override { return readError_; }

    // Runs after the new file is written and synced, before it replaces the old one;
    // returning false abandons the save. Lets tests interrupt a save at its worst moment.
    std::function<bool()> beforeReplace;

private:
    bool Fail(std::string reason);

    std::string path_;
    std::string readError_;
    std::string flushError_;
};

// Reads and writes a QSettings object directly (the registry on Windows, where each write
// lands at once and Flush only syncs).
class TQSettingsStore : public TSettingsStore {
public:
    explicit TQSettingsStore(std::unique_ptr<QSettings> settings);
    ~TQSettingsStore() override;

    bool KeyExists(const std::string& key) const override;
    void CreateKey(const std::string& key) override;
    void DeleteKey(const std::string& key) override;
    std::vector<std::string> SubKeys(const std::string& key) const override;
    std::vector<std::string> ValueNames(const std::string& key) const override;
    std::optional<TStoredValue> Value(const std::string& key, const std::string& name) const override;
    bool Flush() override;
    std::string FlushError() const override;

protected:
    void PutValue(const std::string& key, const std::string& name, const TStoredValue& v) override;

private:
    std::unique_ptr<QSettings> settings_;
};

// Where the current user's settings live: a file path, or the registry key's path.
std::string UserSettingsLocation();

// Opens the current user's settings store.
std::unique_ptr<TSettingsStore> CreateUserSettingsStore();

/*
 * Backs the settings store with Qt's QSettings in two ways. TSettingsFileStore loads an INI file
 * into its inherited memory tree when constructed. On Flush it writes the whole tree to a ".new"
 * file beside the link-resolved target, syncs it on non-Windows systems and renames it over the
 * target, keeping the reason for any failure for FlushError. TQSettingsStore forwards each call to
 * one QSettings object whose slash-separated groups are the store's keys. Both constructors end
 * with Recover, so a staged replace left by an interrupted run is settled before anything is read.
 */
#include "qsettingsstore.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#ifndef Q_OS_WIN
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

const char* const OrganizationName = "Quantara";
const char* const ApplicationName = "Quantara";
const char* const RegistryKey = "HKEY_CURRENT_USER\\Software\\Quantara";

QString Q(const std::string& s) { return QString::fromStdString(s); }

QString Join(const std::string& key, const std::string& name) { return Q(key.empty() ? name : key + "/" + name); }

// An invalid variant gives nothing, so the entry counts as absent.
std::optional<TStoredValue> FromVariant(const QVariant& v) {
    if (!v.isValid()) return std::nullopt;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // Integers keep their low 32 bits, so an unsigned 4294967295 reads back as -1.
        return TStoredValue::Integer(static_cast<int32_t>(static_cast<uint32_t>(v.toLongLong())));
    case QMetaType::Bool:
        // Bools become 1 or 0, which ReadBool and ReadInteger then treat like any stored integer.
        return TStoredValue::Integer(v.toBool() ? 1 : 0);
    case QMetaType::QStringList:
        // Only a hand-edited file has these: an unquoted value with commas.
        return TStoredValue::Text(v.toStringList().join(QLatin1Char(',')).toStdString());
    default:
        // Any other type, including the plain strings QSettings returns for INI values, is kept as
        // text for the typed readers to parse.
        return TStoredValue::Text(v.toString().toStdString());
    }
}

QVariant ToVariant(const TStoredValue& v) {
    if (v.kind == TValueKind::Integer) return QVariant(static_cast<int>(v.integer));
    return QVariant(Q(v.text));
}

#ifndef Q_OS_WIN
bool SyncPath(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}
#endif

// The file that path names once its symbolic links are followed (it need not exist);
// nothing when they loop or cannot be read.
std::optional<fs::path> FollowLinks(fs::path path, std::error_code& ec) {
    // A relative link target is taken relative to the folder holding the link; running out of hops
    // is reported as a loop.
    for (int hops = 0; hops < 40; ++hops) {
        const fs::file_status st = fs::symlink_status(path, ec);
        if (!fs::is_symlink(st)) {
            ec.clear();
            return path;
        }
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) return std::nullopt;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return std::nullopt;
}

// QSettings locks the file it writes with file + ".lock". A lock left behind by a run that
// was killed during its save is held by no living process, yet QSettings would wait half a
// minute for it to age; here it counts as stale after half a second.
void ClearStaleLock(const std::string& file) {
    QLockFile lock(Q(file) + QStringLiteral(".lock"));
    lock.setStaleLockTime(500);
    // tryLock removes a lock older than the stale time and takes it; releasing it at once leaves
    // the path free for QSettings.
    if (lock.tryLock(1000)) lock.unlock();
}

} // namespace

TSettingsFileStore::TSettingsFileStore(std::string path) : path_(std::move(path)) {
    std::error_code ec;
    const fs::file_status st = fs::status(path_, ec);
    if (fs::is_regular_file(st)) {
        QSettings file(Q(path_), QSettings::IniFormat);
        for (const QString& full : file.allKeys()) {
            const std::optional<TStoredValue> v = FromVariant(file.value(full));
            if (!v) continue;
            const std::string s = full.toStdString();
            // QSettings returns full keys such as "a/b/c": the part after the last slash is the
            // value name and the rest is its key.
            const std::size_t slash = s.rfind('/');
            if (slash == std::string::npos) PutValue("", s, *v);
            else PutValue(s.substr(0, slash), s.substr(slash + 1), *v);
        }
    } else if (st.type() != fs::file_type::not_found) {
        // A missing file gives an empty store with no error; any other non-regular path is
        // reported here, and Flush will not replace it.
        readError_ = ec ? path_ + ": " + ec.message() : path_ + " is not a regular file";
    }
    // Runs after the load, so a staged copy found in the file is committed or dropped before the
    // caller reads anything.
    Recover();
}

bool TSettingsFileStore::Fail(std::string reason) {
    flushError_ = std::move(reason);
    return false;
}

bool TSettingsFileStore::Flush() {
    // Cleared first so FlushError describes only this attempt.
    flushError_.clear();
    std::error_code ec;
    // The rename below replaces the file the link points to, so a symbolic link stays in place.
    const std::optional<fs::path> resolved = FollowLinks(path_, ec);
    if (!resolved) return Fail(ec.message());
    const fs::path& target = *resolved;
    const fs::file_status old = fs::status(target, ec);
    if (old.type() != fs::file_type::not_found && !fs::is_regular_file(old))
        return Fail(ec ? ec.message() : "it is not a regular file");

    // The temp file sits in the target's folder, so the rename stays on one file system.
    const std::string temp = target.string() + ".new";
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec) return Fail(target.parent_path().string() + ": " + ec.message());
    }
    fs::remove(temp, ec);
    // A lock left over from an interrupted save would otherwise hold up QSettings when it writes
    // the temp file.
    ClearStaleLock(temp);
    {
        // Opening with QFile first yields a readable reason on failure, which QSettings' status
        // does not, and leaves the file empty.
        QFile probe(Q(temp));
        if (!probe.open(QIODevice::WriteOnly)) return Fail(temp + ": " + probe.errorString().toStdString());
    }
    // Each failure from here on removes the temp file, so no partial copy stays beside the
    // settings.
    const auto abandon = [&](std::string reason) {
        std::error_code ignored;
        fs::remove(temp, ignored);
        return Fail(std::move(reason));
    };
    {
        QSettings file(Q(temp), QSettings::IniFormat);
        // clear discards anything QSettings read from the temp file, so it holds exactly the dump.
        file.clear();
        for (const auto& [path, v] : Dump()) file.setValue(Q(path), ToVariant(v));
        file.sync();
        if (file.status() != QSettings::NoError) return abandon(temp + " could not be written");
    }
    // Keep the permissions the user gave the file.
    if (fs::exists(old)) fs::permissions(temp, old.permissions(), ec);
#ifndef Q_OS_WIN
    // Synced before the rename, so the file that takes the settings' name already has its data on
    // disk.
    if (!SyncPath(temp, O_RDONLY)) return abandon(temp + " could not be written to the disk");
#endif
    if (beforeReplace && !beforeReplace()) return abandon("the save was abandoned");
    // rename replaces an existing target in one step, so the path names either the old file or the
    // new one.
    fs::rename(temp, target, ec);
    if (ec) return abandon(ec.message());
#ifndef Q_OS_WIN
    // Makes the rename itself durable; the data is safe either way.
    SyncPath(target.has_parent_path() ? target.parent_path().string() : std::string("."), O_RDONLY | O_DIRECTORY);
#endif
    return true;
}

TQSettingsStore::TQSettingsStore(std::unique_ptr<QSettings> settings) : settings_(std::move(settings)) { Recover(); }

TQSettingsStore::~TQSettingsStore() = default;

bool TQSettingsStore::KeyExists(const std::string& key) const {
    // The empty key is the whole store, which exists once any value does.
    if (key.empty()) return !settings_->allKeys().isEmpty();
    settings_->beginGroup(Q(key));
    // The group is state on the shared QSettings object, so every beginGroup is matched by
    // endGroup before returning.
    const bool exists = !settings_->childKeys().isEmpty() || !settings_->childGroups().isEmpty();
    settings_->endGroup();
    return exists;
}

void TQSettingsStore::CreateKey(const std::string&) {
    // QSettings has no empty keys; a key appears with its first value.
}

void TQSettingsStore::DeleteKey(const std::string& key) {
    if (key.empty()) settings_->clear();
    else settings_->remove(Q(key));
}

std::vector<std::string> TQSettingsStore::SubKeys(const std::string& key) const {
    std::vector<std::string> r;
    settings_->beginGroup(Q(key));
    for (const QString& g : settings_->childGroups()) r.push_back(g.toStdString());
    settings_->endGroup();
    return r;
}

std::vector<std::string> TQSettingsStore::ValueNames(const std::string& key) const {
    std::vector<std::string> r;
    settings_->beginGroup(Q(key));
    for (const QString& k : settings_->childKeys()) r.push_back(k.toStdString());
    settings_->endGroup();
    return r;
}

std::optional<TStoredValue> TQSettingsStore::Value(const std::string& key, const std::string& name) const {
    const QString full = Join(key, name);
    if (!settings_->contains(full)) return std::nullopt;
    return FromVariant(settings_->value(full));
}

void TQSettingsStore::PutValue(const std::string& key, const std::string& name, const TStoredValue& v) {
    settings_->setValue(Join(key, name), ToVariant(v));
}

bool TQSettingsStore::Flush() {
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

std::string TQSettingsStore::FlushError() const {
    switch (settings_->status()) {
    case QSettings::NoError: return {};
    case QSettings::AccessError: return "access was denied";
    default: return "the settings could not be written";
    }
}

std::string UserSettingsLocation() {
#if defined(Q_OS_WIN)
    return RegistryKey;
#elif defined(Q_OS_DARWIN)
    return QSettings(QSettings::IniFormat, QSettings::UserScope, OrganizationName, ApplicationName).fileName().toStdString();
#else
    // Where QSettings keeps a user's file on a desktop that follows the XDG rules, found
    // without a QSettings: that reads the file at once, and a named pipe there would hold
    // the start-up forever before the store could pass it over.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Falls back to ~/.config when Qt reports no configuration folder.
    if (folder.isEmpty()) folder = QDir::homePath() + QStringLiteral("/.config");
    return (folder + QStringLiteral("/%1/%2.conf").arg(QLatin1String(OrganizationName), QLatin1String(ApplicationName)))
        .toStdString();
#endif
}

std::unique_ptr<TSettingsStore> CreateUserSettingsStore() {
#ifdef Q_OS_WIN
    return std::make_unique<TQSettingsStore>(std::make_unique<QSettings>(RegistryKey, QSettings::NativeFormat));
#else
    return std::make_unique<TSettingsFileStore>(UserSettingsLocation());
#endif
}

#include "platform/settings/SettingsStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <map>
#include <set>

#include "platform/base/Log.h"
#include "platform/base/PerLaunch.h"
#include "platform/settings/Database.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

namespace fs = std::filesystem;

constexpr const char* fileName = "settings.db";
constexpr int framesBetweenTries = frame::perSecond;

/// Keeps other copies of the game out of a folder. The system lets go when the process ends, however it
/// ends, and no file is needed, so a read-only folder can be held too.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : descriptor(::open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(descriptor);
            throw Fault{"another copy of the game is already running on the data in {}", folder.string()};
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (descriptor >= 0) close(descriptor);
    }

private:
    int descriptor;
};

class Store {
public:
    ~Store() { save(); }

    void open(const fs::path& dataFolder) {
        std::error_code showsAtFirstWrite;
        fs::create_directories(dataFolder, showsAtFirstWrite);
        lock.emplace(dataFolder);
        file = dataFolder / fileName;
        try {
            if (fs::exists(file, showsAtFirstWrite)) load();
        } catch (const DatabaseError& error) {
            if (error.busy) throw Fault{"another program is using {}", file.string()};
            setAside(error);
        }
    }

    const Database::Value* find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }

    void set(std::string_view key, Database::Value value) {
        if (const auto* old = find(key); old && *old == value) return;
        values.insert_or_assign(std::string{key}, std::move(value));
        unsaved.emplace(key);
    }

    void remove(std::string_view key) {
        if (values.erase(std::string{key}) > 0) unsaved.emplace(key);
    }

    void stopSaving() { file.clear(); }

    void endFrame() {
        if (framesToNextTry == 0 || --framesToNextTry == 0) save();
    }

private:
    void load() {
        Database database{file};
        const Database::Row verdict = database.run("PRAGMA quick_check(1)").at(0);
        if (verdict != Database::Row{"ok"}) throw DatabaseError{"its pages do not fit together", false};
        // A first launch that was cut short leaves a file without tables.
        if (database.run("SELECT name FROM sqlite_master").empty()) return;
        for (Database::Row& row : database.run("SELECT CAST(key AS TEXT), value FROM settings")) {
            values.insert_or_assign(std::get<std::string>(row[0]), std::move(row[1]));
        }
    }

    void setAside(const DatabaseError& cause) {
        std::error_code failure;
        const auto aside = Database::setAside(file, failure);
        if (!aside) {
            log::warning("cannot read {} ({}) or set it aside ({}); nothing will be saved", file.string(),
                         cause.what(), failure.message());
            file.clear();
            return;
        }
        log::warning("cannot read {} ({}); it was set aside as {}", file.string(), cause.what(),
                     aside->string());
    }

    /// Connects anew each time: writes are rare, and a file that has become writable again is seen to be.
    void save() {
        if (unsaved.empty() || file.empty()) return;
        try {
            Database database{file};
            database.transaction([&] { writeUnsaved(database); });
            unsaved.clear();
            failing = false;
        } catch (const DatabaseError& error) {
            if (!failing)
                log::warning("cannot save to {} ({}); will keep trying", file.string(), error.what());
            failing = true;
            framesToNextTry = framesBetweenTries;
        }
    }

    void writeUnsaved(Database& database) const {
        database.run("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
        for (const std::string& key : unsaved) {
            if (const auto* value = find(key)) {
                database.run("REPLACE INTO settings VALUES (?, ?)", {key, *value});
            } else {
                database.run("DELETE FROM settings WHERE key = ?", {key});
            }
        }
    }

    std::optional<FolderLock> lock;
    fs::path file;  ///< Empty when there is nowhere to save.
    std::map<std::string, Database::Value, std::less<>> values;
    std::set<std::string> unsaved;
    bool failing = false;
    int framesToNextTry = 0;
};

PerLaunch<Store> store;

}  // namespace

int SettingsStore::getInt(std::string_view key, int fallback) {
    const auto* number = std::get_if<std::int64_t>(store->find(key));
    return number ? static_cast<int>(*number) : fallback;
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) {
    const auto* text = std::get_if<std::string>(store->find(key));
    return text ? *text : std::string{fallback};
}

std::optional<std::string> SettingsStore::asText(std::string_view key) {
    if (!has(key)) return std::nullopt;
    return getString(key, std::to_string(getInt(key)));
}

void SettingsStore::setInt(std::string_view key, int value) { store->set(key, std::int64_t{value}); }

void SettingsStore::setString(std::string_view key, std::string_view value) {
    store->set(key, std::string{value});
}

bool SettingsStore::has(std::string_view key) { return store->find(key) != nullptr; }

void SettingsStore::remove(std::string_view key) { store->remove(key); }

void SettingsStore::open(const std::filesystem::path& folder) { store->open(folder); }

void SettingsStore::stopSaving() { store->stopSaving(); }

void SettingsStore::commit() { store->endFrame(); }

}  // namespace ridgerun

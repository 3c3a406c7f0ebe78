#include "platform/settings/SettingsStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/PerLaunch.h"
#include "platform/settings/Database.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

namespace fs = std::filesystem;

constexpr const char* fileName = "settings.db";
constexpr const char* lockName = "settings.lock";
constexpr int framesBetweenTries = frame::perSecond;

/// Keeps other copies of the game out of a folder while it is held: a lock on a file in it, which the system
/// lets go when the process ends, however it ends. The file itself means nothing: it stays, and the next copy
/// takes the lock on it. Saving needs a folder that may be written, where the file can always be made, and a
/// read-only one can still be held once the file is there. As a lock needs no more than reading, anyone who
/// may read the folder's files may take it, whoever made the file.
class FolderLock {
public:
    enum class Outcome { held, heldByAnother, unavailable };

    explicit FolderLock(const fs::path& folder) : file(folder / lockName) {}
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (descriptor >= 0) close(descriptor);
    }

    /// Logs why, the first time it cannot be had.
    Outcome take() {
        if (descriptor >= 0) return Outcome::held;
        descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (descriptor < 0) descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) return refused(errno);
        if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return Outcome::held;
        const int error = errno;
        close(descriptor);
        descriptor = -1;
        return refused(error);
    }

    bool isHeld() const { return descriptor >= 0; }

private:
    Outcome refused(int error) {
        if (error == EWOULDBLOCK) return Outcome::heldByAnother;
        if (!isLogged)
            log::warning("cannot lock {} ({}); nothing will be saved until it can be", file.string(),
                         std::strerror(error));
        isLogged = true;
        return Outcome::unavailable;
    }

    fs::path file;
    int descriptor = -1;
    bool isLogged = false;
};

using Values = std::map<std::string, Database::Value, std::less<>>;

/// Whether anything is at `path`. A link that leads nowhere is neither there nor missing: what it stood
/// for may come back, so it throws a blocked `DatabaseError` rather than be written over or through.
bool isThere(const fs::path& path) {
    std::error_code failure;
    if (fs::symlink_status(path, failure).type() == fs::file_type::not_found) return false;
    if (!failure && fs::status(path, failure).type() == fs::file_type::not_found)
        throw DatabaseError{"it is a link that leads nowhere", DatabaseError::Kind::blocked};
    if (failure) throw DatabaseError{failure.message(), DatabaseError::Kind::blocked};
    return true;
}

/// Puts `bytes` in `file`: a kill leaves the old file or the new one, never a part. Throws `DatabaseError`.
void writeWhole(const fs::path& file, std::string_view bytes) {
    const fs::path partial = file.string() + ".partial";
    const int descriptor = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::size_t done = 0;
    while (descriptor >= 0 && done < bytes.size()) {
        const ssize_t wrote = write(descriptor, bytes.data() + done, bytes.size() - done);
        if (wrote <= 0) break;
        done += wrote;
    }
    const bool isWritten = descriptor >= 0 && done == bytes.size() && fsync(descriptor) == 0;
    const int failure = errno;
    if (descriptor >= 0) close(descriptor);
    std::error_code renaming;
    if (isWritten) fs::rename(partial, file, renaming);
    if (isWritten && !renaming) return;
    std::error_code ignored;
    fs::remove(partial, ignored);
    const int cause = renaming ? renaming.value() : failure;
    throw DatabaseError{std::strerror(cause),
                        cause == ENOSPC ? DatabaseError::Kind::full : DatabaseError::Kind::blocked};
}

/// What `file` holds. Throws `DatabaseError`.
Values load(const fs::path& file, Database::Access access = Database::Access::readWrite) {
    Values loaded;
    if (!isThere(file)) return loaded;
    Database database{file, access};
    database.verify();
    // A first launch that was cut short leaves a file without tables.
    if (database.run("SELECT name FROM sqlite_master").empty()) return loaded;
    for (Database::Row& row : database.run("SELECT CAST(key AS TEXT), value FROM settings")) {
        loaded.insert_or_assign(std::get<std::string>(row[0]), std::move(row[1]));
    }
    return loaded;
}

/// What `file` holds, read from a copy in a folder of our own. With a journal beside it SQLite must write
/// before it reads, and the file or its folder may be read-only. Throws `DatabaseError`.
Values loadThroughCopy(const fs::path& file) {
    std::error_code failure;
    std::string folder = (fs::temp_directory_path(failure) / "ridgerun-settings-XXXXXX").string();
    if (failure || !mkdtemp(folder.data()))
        throw DatabaseError{"no room for a copy", DatabaseError::Kind::blocked};
    const fs::path copy = fs::path{folder} / fileName;
    for (const char* suffix : {"", "-journal"}) {
        if (!failure) fs::copy_file(file.string() + suffix, copy.string() + suffix, failure);
        if (!failure)
            fs::permissions(copy.string() + suffix, fs::perms::owner_read | fs::perms::owner_write, failure);
    }
    std::error_code ignored;
    if (failure) {
        fs::remove_all(folder, ignored);
        throw DatabaseError{failure.message(), DatabaseError::Kind::blocked};
    }
    try {
        Values loaded = load(copy);
        fs::remove_all(folder, ignored);
        return loaded;
    } catch (const DatabaseError&) {
        fs::remove_all(folder, ignored);
        throw;
    }
}

class Store {
public:
    ~Store() {
        save();
        if (trouble == Trouble::cannotWrite && failure == DatabaseError::Kind::full) giveUpCopyToSave();
    }

    void open(const fs::path& folder) {
        dataFolder = folder;
        std::error_code showsAtFirstWrite;
        fs::create_directories(dataFolder, showsAtFirstWrite);
        lock.emplace(dataFolder);
        if (lock->take() == FolderLock::Outcome::heldByAnother)
            throw Fault{"another copy of the game is already running on the data in {}", dataFolder.string()};
        file = dataFolder / fileName;
        read([&](const DatabaseError& error) {
            if (error.kind == DatabaseError::Kind::busy)
                throw Fault{"another program is using {}", file.string()};
        });
        if (trouble == Trouble::none && isHeld()) {
            keepCopy();
            // A new file left by a launch killed before it set aside a damaged file: that file now reads, and
            // wins.
            std::error_code absent;
            fs::remove(nextFile(), absent);
        }
    }

    const Database::Value* find(std::string_view key) const {
        const auto found = values.find(key);
        return found == values.end() ? nullptr : &found->second;
    }

    /// Nothing if `key` holds no number that an `int` can hold. The file may hold any 64-bit one.
    std::optional<int> findInt(std::string_view key) {
        const auto* number = std::get_if<std::int64_t>(find(key));
        if (!number) return std::nullopt;
        if (std::in_range<int>(*number)) return static_cast<int>(*number);
        if (refused.emplace(key).second)
            log::warning("{} holds {} in {}, which is out of range; it is read as absent", key, *number,
                         file.string());
        return std::nullopt;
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
        if (framesToNextTry > 0 && --framesToNextTry > 0) return;
        if (!file.empty() && !isHeld()) holdAtLast();
        if (trouble == Trouble::cannotRead) read();
        save();
    }

    /// Where the file can be read but not the lock had, the lock is what the player can mend.
    SettingsStore::Trouble currentTrouble() const {
        if (file.empty()) return SettingsStore::Trouble::none;
        if (trouble == Trouble::cannotRead || isHeld()) return trouble;
        return SettingsStore::Trouble::cannotLock;
    }

    SettingsStore::News currentNews() const { return news; }

    const fs::path& folder() const { return dataFolder; }

private:
    /// With `cannotRead` what the file holds is not in memory, so it is never written over; with
    /// `cannotWrite` memory holds all that the file does, and more.
    using Trouble = SettingsStore::Trouble;

    bool isHeld() const { return lock && lock->isHeld(); }

    /// Takes the lock that could not be had before. Meanwhile another copy may have saved, so what memory
    /// holds stands only if the file still holds what it did when it was read; otherwise the file is read
    /// anew.
    void holdAtLast() {
        if (lock->take() != FolderLock::Outcome::held) {
            framesToNextTry = framesBetweenTries;
            return;
        }
        const Values wasRead = std::exchange(readUnheld, {});
        if (trouble == Trouble::cannotRead) return;
        try {
            if (readFile() == wasRead) return;
        } catch (const DatabaseError&) {
        }
        log::warning("{} changed while it was not held", file.string());
        trouble = Trouble::cannotRead;
    }

    /// Fills memory from the file, or from the last good copy where the file is damaged. `onError` may throw
    /// to stop the launch.
    void read(const std::function<void(const DatabaseError&)>& onError = {}) {
        try {
            values = readFile();
            if (!isHeld()) readUnheld = values;
            if (trouble == Trouble::cannotRead && !unsaved.empty()) {
                log::warning(
                    "read {} at last; what changed in this launch before it could be read is dropped",
                    file.string());
                news = SettingsStore::News::changesDropped;
            }
            unsaved.clear();
            trouble = Trouble::none;
        } catch (const DatabaseError& error) {
            if (onError) onError(error);
            if (error.kind == DatabaseError::Kind::damaged && isHeld() && replaceDamaged(error)) return;
            if (trouble != Trouble::cannotRead)
                log::warning(
                    "cannot read {} ({}); it is left as it is, and nothing will be saved until it can be read",
                    file.string(), error.what());
            trouble = Trouble::cannotRead;
            framesToNextTry = framesBetweenTries;
        }
    }

    Values readFile() const {
        try {
            Values loaded = load(file);
            // A copy is made only of a file that holds something, and only damage empties one. Nor is the
            // file missing beside its copy, or beside a whole new file, unless a launch was killed as it put
            // one in the place of a damaged file.
            std::error_code absent;
            if (loaded.empty() && (fs::exists(lastGood(), absent) || loadNext()))
                throw DatabaseError{isThere(file) ? "it has lost what it held" : "it is missing",
                                    DatabaseError::Kind::damaged};
            return loaded;
        } catch (const DatabaseError& error) {
            std::error_code absent;
            if (error.kind != DatabaseError::Kind::blocked || !fs::exists(file.string() + "-journal", absent))
                throw;
            try {
                return loadThroughCopy(file);
            } catch (const DatabaseError&) {
                throw error;
            }
        }
    }

    /// Puts the newest sound state in the place of the damaged file: the new file that a launch cut short
    /// left whole, else the last good copy. False, with nothing changed, if that cannot be done.
    bool replaceDamaged(const DatabaseError& cause) {
        std::optional<Values> restored = loadNext();
        const bool isNewest = restored.has_value();
        if (!restored) {
            try {
                restored = load(lastGood(), Database::Access::readOnly);
            } catch (const DatabaseError& error) {
                log::warning("cannot read the copy {} either ({})", lastGood().string(), error.what());
                if (error.kind != DatabaseError::Kind::damaged) return false;
                restored.emplace();
            }
        }
        std::optional<fs::path> aside;
        try {
            // A copy that holds nothing is damaged too: set aside, it is not tried again at every launch.
            std::error_code absent;
            if (restored->empty() && fs::exists(lastGood(), absent)) setAside(lastGood());
            aside = putInPlace(*restored, isNewest);
        } catch (const DatabaseError& error) {
            log::warning("cannot set {} aside ({})", file.string(), error.what());
            return false;
        } catch (const fs::filesystem_error& error) {
            log::warning("cannot set {} aside ({})", file.string(), error.what());
            return false;
        }
        values = std::move(*restored);
        unsaved.clear();
        trouble = Trouble::none;
        const std::string start = isNewest ? "the whole new file that a launch left when it was killed"
                                  : values.empty() ? "nothing"
                                                   : "the copy of the launch before";
        log::warning("cannot read {} ({}); {}, and the game starts from {}", file.string(), cause.what(),
                     aside ? "it was set aside as " + aside->string() : "nothing was there to set aside",
                     start);
        if (!isNewest)
            news = values.empty() ? SettingsStore::News::startedAfresh : SettingsStore::News::restored;
        return true;
    }

    /// Puts `all` in the file's place: written whole to a new file first (unless `isWritten`), then whatever
    /// is in that place is set aside, and the new file renamed into it. A kill at any instant leaves the new
    /// file whole, or in place. Returns where the file that was there went. Throws `DatabaseError`.
    std::optional<fs::path> putInPlace(const Values& all, bool isWritten = false) const {
        const fs::path next = nextFile();
        if (!all.empty() && !isWritten) {
            std::error_code absent;
            fs::remove(next, absent);
            fs::remove(next.string() + "-journal", absent);
            std::set<std::string> keys;
            for (const auto& entry : all) keys.insert(entry.first);
            Database database{next};
            writeTo(database, all, keys);
        }
        try {
            const bool wasThere = fs::exists(fs::symlink_status(file));
            const fs::path aside = setAside(file);
            if (!all.empty()) fs::rename(next, file);
            return wasThere ? std::optional{aside} : std::nullopt;
        } catch (const fs::filesystem_error& error) {
            throw DatabaseError{error.what(), DatabaseError::Kind::blocked};
        }
    }

    /// What a launch that was killed before it put its new file in place left in it, if that is whole.
    std::optional<Values> loadNext() const {
        try {
            if (Values loaded = load(nextFile()); !loaded.empty()) return loaded;
        } catch (const DatabaseError&) {
        }
        return std::nullopt;
    }

    /// Copies a file that has just been read and checked, so that damage to it later costs one launch at
    /// most.
    void keepCopy() const {
        std::error_code absent;
        if (values.empty() || !fs::exists(file, absent)) return;
        try {
            Database{file, Database::Access::readOnly}.copyTo(lastGood());
        } catch (const DatabaseError& error) {
            log::warning("cannot keep a copy of {} ({})", file.string(), error.what());
        }
    }

    /// Leaving, the room that the copy takes is worth more than the copy, if it is room enough to store what
    /// was earned since: the next launch copies the file anew. If it is not, the copy is put back.
    void giveUpCopyToSave() {
        std::ifstream reading{lastGood(), std::ios::binary};
        const std::string copy{std::istreambuf_iterator<char>{reading}, {}};
        // Open, it would keep its room.
        reading.close();
        std::error_code absent;
        if (copy.empty() || copy.size() != fs::file_size(lastGood(), absent) ||
            !fs::remove(lastGood(), absent))
            return;
        save();
        if (trouble == Trouble::none) return;
        try {
            writeWhole(lastGood(), copy);
        } catch (const DatabaseError& error) {
            log::warning("cannot put back the copy {} ({})", lastGood().string(), error.what());
        }
    }

    fs::path lastGood() const { return file.string() + ".last-good"; }
    fs::path nextFile() const { return file.string() + ".new"; }

    /// Connects anew each time: writes are rare, and a file that has become writable again is seen to be.
    void save() {
        if (unsaved.empty() || file.empty() || trouble == Trouble::cannotRead || !isHeld()) return;
        try {
            try {
                if (isThere(file)) {
                    Database database{file};
                    writeTo(database, values, unsaved);
                } else {
                    // Gone while the game runs: memory holds all that it held.
                    putInPlace(values);
                }
            } catch (const DatabaseError& error) {
                if (error.kind != DatabaseError::Kind::damaged) throw;
                // Damage found while the game runs is set aside as at launch; but memory holds all that the
                // file held, and more, so nothing needs to be put back from the copy.
                const auto aside = putInPlace(values);
                log::warning(
                    "{} was damaged ({}); it was set aside as {}, and what the game holds was written in its place",
                    file.string(), error.what(), aside ? aside->string() : "nothing");
            }
            unsaved.clear();
            trouble = Trouble::none;
        } catch (const DatabaseError& error) {
            if (trouble != Trouble::cannotWrite)
                log::warning("cannot save to {} ({}); will keep trying", file.string(), error.what());
            trouble = Trouble::cannotWrite;
            failure = error.kind;
            framesToNextTry = framesBetweenTries;
        }
    }

    /// Stores `keys` as `from` holds them, in one transaction: a key that it lacks is deleted.
    static void writeTo(Database& database, const Values& from, const std::set<std::string>& keys) {
        database.transaction([&] {
            database.run(
                "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)");
            for (const std::string& key : keys) {
                if (const auto found = from.find(key); found != from.end()) {
                    database.run("REPLACE INTO settings VALUES (?, ?)", {key, found->second});
                } else {
                    database.run("DELETE FROM settings WHERE key = ?", {key});
                }
            }
        });
    }

    std::optional<FolderLock> lock;
    fs::path dataFolder;
    fs::path file;  ///< Empty when there is nowhere to save.
    Values values;
    Values readUnheld;  ///< What the file held when it was read without the lock.
    std::set<std::string> unsaved;
    std::set<std::string, std::less<>> refused;  ///< Keys whose numbers were out of range, told once.
    Trouble trouble = Trouble::none;
    DatabaseError::Kind failure{};  ///< Why the last save failed.
    SettingsStore::News news = SettingsStore::News::none;
    int framesToNextTry = 0;
};

PerLaunch<Store> store;

}  // namespace

int SettingsStore::getInt(std::string_view key, int fallback) {
    return store->findInt(key).value_or(fallback);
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

SettingsStore::Trouble SettingsStore::trouble() { return store->currentTrouble(); }

SettingsStore::News SettingsStore::news() { return store->currentNews(); }

std::filesystem::path SettingsStore::folder() { return store->folder(); }

}  // namespace ridgerun

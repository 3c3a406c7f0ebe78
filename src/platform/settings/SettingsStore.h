#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ridgerun {

/// All that the game remembers between launches: ints and strings under string keys.
///
/// Reads and writes go to memory, and `commit` stores the writes of a whole frame together. A key has
/// one type at a time: read as the other type, it gives the fallback. Until `open` nothing is stored.
///
/// A damaged file is set aside, and the game starts from the copy that each launch keeps of the file it
/// has read and checked; found damaged while the game runs, it is set aside too, and memory, which holds all
/// that it did, takes its place whole. A file that cannot be read, or written, is left as it is.
class SettingsStore {
public:
    /// A number in the file that an `int` cannot hold is damage: it reads as `fallback`, and is logged.
    static int getInt(std::string_view key, int fallback = 0);
    static std::string getString(std::string_view key, std::string_view fallback = {});
    static void setInt(std::string_view key, int value);
    static void setString(std::string_view key, std::string_view value);
    static bool has(std::string_view key);
    static void remove(std::string_view key);

    /// The value as text, whichever its type.
    static std::optional<std::string> asText(std::string_view key);

    /// Loads the settings kept in `folder` and holds the folder until the launch ends: where it cannot be
    /// held, nothing is saved. Throws `Fault` if another copy of the game holds it.
    static void open(const std::filesystem::path& folder);

    /// For the rest of the launch, writes stay in memory.
    static void stopSaving();

    /// Ends a frame. Writes that cannot be stored stay in memory and are tried again a second later. A file
    /// that could not be read is tried again too, and is never written over meanwhile.
    static void commit();

    /// What keeps the player's progress from being saved now.
    enum class Trouble {
        none,
        cannotRead,   ///< The file is there but cannot be read: nothing is written until it can be.
        cannotWrite,  ///< Writes fail: a full disk, a read-only file or folder. They wait in memory.
        cannotLock,   ///< The folder cannot be held against a second copy of the game: nothing is saved in
                      ///< this launch, so that neither copy writes over what the other stored.
    };
    /// None while saving is stopped.
    static Trouble trouble();

    /// What happened to the saved progress that the player should hear of.
    enum class News {
        none,
        restored,       ///< At `open`, a damaged file was set aside and the last good copy took its place.
        startedAfresh,  ///< At `open`, a damaged file was set aside, with no good copy to take its place.
        /// The file that could not be read, or held, is read at last, and the game goes on from it: what
        /// changed in memory meanwhile was built on something else, so it is dropped.
        changesDropped,
    };
    static News news();

    /// The folder given to `open`, for the player to look into when there is trouble.
    static std::filesystem::path folder();
};

}  // namespace ridgerun

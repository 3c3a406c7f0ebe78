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
/// has read and checked. A file that cannot be read, or written, is left as it is.
class SettingsStore {
public:
    static int getInt(std::string_view key, int fallback = 0);
    static std::string getString(std::string_view key, std::string_view fallback = {});
    static void setInt(std::string_view key, int value);
    static void setString(std::string_view key, std::string_view value);
    static bool has(std::string_view key);
    static void remove(std::string_view key);

    /// The value as text, whichever its type.
    static std::optional<std::string> asText(std::string_view key);

    /// Loads the settings kept in `folder` and holds the folder until the launch ends.
    /// Throws `Fault` if another copy of the game holds it.
    static void open(const std::filesystem::path& folder);

    /// For the rest of the launch, writes stay in memory.
    static void stopSaving();

    /// Ends a frame. Writes that cannot be stored stay in memory and are tried again a second later. A file
    /// that could not be read is tried again too, and is never written over meanwhile.
    static void commit();

    /// Words for the player while their progress cannot be saved; empty while all is well.
    static std::string trouble();

    /// Words for the player when a damaged file was set aside at `open`; empty otherwise.
    static std::string news();
};

}  // namespace ridgerun

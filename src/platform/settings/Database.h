#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace ridgerun {

/// Whatever goes wrong in a `Database`.
class DatabaseError : public std::runtime_error {
public:
    enum class Kind {
        busy,     ///< Another program holds the file; nothing is wrong with the file itself.
        damaged,  ///< The file is not a sound database: set it aside, for nothing can mend it.
        blocked,  ///< The file or its folder cannot be read or written now: permissions, a link to nothing.
        full,     ///< The disk has no room for what is written.
    };

    DatabaseError(const std::string& message, Kind kind) : std::runtime_error(message), kind(kind) {}

    Kind kind;
};

/// One SQLite file. Every failure throws `DatabaseError`.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Row = std::vector<Value>;

    enum class Access { readWrite, readOnly };

    /// Creates the file if there is none and `access` allows. Damage shows at the first statement, not here.
    explicit Database(const std::filesystem::path& file, Access access = Access::readWrite);

    /// Runs one statement with `parameters` in the place of its question marks, and returns its rows.
    /// A column that is not a whole number comes back as text.
    std::vector<Row> run(std::string_view sql, const Row& parameters = {});

    /// Stores all that `statements` writes, or none of it if anything throws.
    void transaction(const std::function<void()>& statements);

    /// Reads every page, and throws a damaged `DatabaseError` unless they all fit together.
    void verify();

    /// Copies the whole database to `file` while it stays open, replacing what `file` held only once the
    /// copy is complete.
    void copyTo(const std::filesystem::path& file);

private:
    void check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

/// Renames a damaged database file to "NAME.damaged-N" beside it, with every file that SQLite keeps beside
/// it (a journal, a write-ahead log and its index), and returns the new name. Whichever of them are there
/// move, the file itself first; none is changed, so what they held can still be looked at. Throws
/// `std::filesystem_error`.
std::filesystem::path setAside(const std::filesystem::path& file);

}  // namespace ridgerun

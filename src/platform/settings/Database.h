#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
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
    DatabaseError(const std::string& message, bool busy) : std::runtime_error(message), busy(busy) {}

    bool busy;  ///< Another program holds the file; nothing is wrong with the file itself.
};

/// One SQLite file. Every failure throws `DatabaseError`.
class Database {
public:
    using Value = std::variant<std::int64_t, std::string>;
    using Row = std::vector<Value>;

    /// Creates the file if there is none. Damage shows at the first statement, not here.
    explicit Database(const std::filesystem::path& file);

    /// Runs one statement with `parameters` in the place of its question marks, and returns its rows.
    /// A column that is not a whole number comes back as text.
    std::vector<Row> run(std::string_view sql, const Row& parameters = {});

    /// Stores all that `statements` writes, or none of it if anything throws.
    void transaction(const std::function<void()>& statements);

    /// Moves a damaged file, with its journal, to the first free name of "FILE.damaged-N", so that a new one
    /// can take its place and nothing is lost. Gives that name, or nothing if the file could not be moved.
    static std::optional<std::filesystem::path> setAside(const std::filesystem::path& file,
                                                         std::error_code& failure);

private:
    void check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
};

}  // namespace ridgerun

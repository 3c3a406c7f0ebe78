#include "platform/settings/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace ridgerun {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

int bindParameter(sqlite3_stmt* statement, int position, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, position, *number);
    }
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Value readColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
        return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

}  // namespace

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    check(result);
}

std::vector<Database::Row> Database::run(std::string_view sql, const Row& parameters) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
    const Statement statement(prepared, sqlite3_finalize);

    int position = 1;
    for (const Value& parameter : parameters) check(bindParameter(prepared, position++, parameter));

    std::vector<Row> rows;
    int result = sqlite3_step(prepared);
    for (; result == SQLITE_ROW; result = sqlite3_step(prepared)) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            row.push_back(readColumn(prepared, column));
        }
    }
    check(result);
    return rows;
}

void Database::transaction(const std::function<void()>& statements) {
    run("BEGIN IMMEDIATE");
    try {
        statements();
        run("COMMIT");
    } catch (...) {
        // After some errors SQLite has rolled back by itself, so this one may fail harmlessly.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    throw DatabaseError(sqlite3_errmsg(connection.get()), result == SQLITE_BUSY);
}

std::optional<std::filesystem::path> Database::setAside(const std::filesystem::path& file,
                                                        std::error_code& failure) {
    std::filesystem::path aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, failure); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    std::filesystem::rename(file, aside, failure);
    if (failure) return {};
    // Left here, its journal would be played into the new file.
    std::error_code noJournal;
    std::filesystem::rename(file.string() + "-journal", aside.string() + "-journal", noJournal);
    return aside;
}

}  // namespace ridgerun

/*
 * Wraps one SQLite connection. `run` prepares, binds and steps a statement and collects its rows,
 * and failing result codes go through `check`, which throws a `DatabaseError` of a matching kind.
 * `transaction` and `verify` are built on `run`, while `copyTo` opens a second `Database` for
 * SQLite's backup. `setAside` needs no connection and only renames files.
 */
#include "platform/settings/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>

namespace ridgerun {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

int bindParameter(sqlite3_stmt* statement, int position, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, position, *number);
    }
    const auto& text = std::get<std::string>(value);
    // `SQLITE_STATIC` means that SQLite keeps no copy, so the text must outlive the statement; in
    // `run` the caller's parameters do.
    return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Only integers stay numbers. A real such as 2.5 comes back as text, and NULL as an empty string,
// no different from empty text.
Database::Value readColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
        return static_cast<std::int64_t>(sqlite3_column_int64(statement, column));
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

DatabaseError::Kind kindOf(int result) {
    // The low byte is the primary code: the extended code 517 gives 5, `SQLITE_BUSY`.
    switch (result & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return DatabaseError::Kind::busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return DatabaseError::Kind::damaged;
    case SQLITE_FULL: return DatabaseError::Kind::full;
    default: return DatabaseError::Kind::blocked;
    }
}

}  // namespace

Database::Database(const fs::path& file, Access access) : connection(nullptr, sqlite3_close) {
    const int flags =
        access == Access::readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    // Stored before the check, because a failed open usually still yields a handle, which holds
    // the message and must be closed.
    connection.reset(opened);
    check(result);
}

std::vector<Database::Row> Database::run(std::string_view sql, const Row& parameters) {
    sqlite3_stmt* prepared = nullptr;
    // Only the first statement in `sql` is compiled; text after it is ignored.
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
    // The loop also ends on an error, and then the rows read so far are dropped.
    check(result);
    return rows;
}

void Database::transaction(const std::function<void()>& statements) {
    // Takes the write lock at once, so a busy database fails here and not halfway through
    // `statements`. Transactions cannot nest: an inner BEGIN throws, and the outer one rolls back.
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

void Database::verify() {
    if (run("PRAGMA integrity_check(1)") != std::vector<Row>{{"ok"}})
        throw DatabaseError{"its pages do not fit together", DatabaseError::Kind::damaged};
}

void Database::copyTo(const fs::path& file) {
    // The copy grows under another name beside the target, so `file` is replaced only by a whole
    // copy. Leftovers of an interrupted attempt go first, as an old journal could be played into
    // the new file.
    const fs::path partial = file.string() + ".partial";
    std::error_code absent;
    fs::remove(partial.string() + "-journal", absent);
    fs::remove(partial, absent);
    try {
        Database target{partial};
        sqlite3_backup* backup =
            sqlite3_backup_init(target.connection.get(), "main", connection.get(), "main");
        if (!backup) target.check(sqlite3_errcode(target.connection.get()));
        const bool isWhole = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
        const int result = sqlite3_backup_finish(backup);
        // `sqlite3_backup_finish` reports OK even if the step stopped because a database was busy.
        // Then `isWhole` is false and `result` is OK, so `SQLITE_ERROR` is passed on and the
        // partial copy is removed.
        target.check(isWhole || result != SQLITE_OK ? result : SQLITE_ERROR);
    } catch (const DatabaseError&) {
        fs::remove(partial, absent);
        throw;
    }
    std::error_code failure;
    // `target` has been closed by the end of its block, before the file is renamed.
    fs::rename(partial, file, failure);
    if (failure) {
        fs::remove(partial, absent);
        throw DatabaseError{failure.message(), DatabaseError::Kind::blocked};
    }
}

void Database::check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    // The message is that of the connection's latest call, so check a result before making
    // another.
    throw DatabaseError(sqlite3_errmsg(connection.get()), kindOf(result));
}

fs::path setAside(const fs::path& file) {
    // Left here, a journal or a log would be played into the next file of this name.
    constexpr std::array<const char*, 4> parts{"", "-journal", "-wal", "-shm"};
    const auto isThere = [](const std::string& path) { return fs::exists(fs::symlink_status(path)); };
    fs::path aside;
    // Looks for a number that is free for all four names: if only "x.damaged-1-wal" exists, "x"
    // still moves to "x.damaged-2". A dangling link counts as taken.
    for (int number = 1; aside.empty(); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
        for (const char* part : parts) {
            if (isThere(aside.string() + part)) aside.clear();
        }
    }
    for (const char* part : parts) {
        if (isThere(file.string() + part)) fs::rename(file.string() + part, aside.string() + part);
    }
    return aside;
}

}  // namespace ridgerun

/*
 * Keeps objects as JSON rows in an SQLite file that is opened anew for each request. `write` and
 * `read` both go through `runOnFile`, which creates the table and index if they are missing and
 * turns a database error into text in `reply`. If the file then proves damaged, it is set aside
 * and the reply says so.
 */
#include "platform/clients/DeviceCloudStore.h"

#include <fmt/format.h>

#include "platform/app/Application.h"
#include "platform/base/Log.h"
#include "platform/settings/Database.h"

namespace ridgerun {
namespace {

std::filesystem::path fileOfObjects() { return application::dataFolder() / "objects.db"; }

/// A full disk or a locked file fails too, and those are no reason to set the file aside.
bool isDamaged(const std::filesystem::path& path) {
    try {
        // Opening is inside the `try` as well, since a damaged file may be noticed before `verify`
        // runs.
        Database{path}.verify();
        return false;
    } catch (const DatabaseError& error) {
        return error.kind == DatabaseError::Kind::damaged;
    }
}

void setAsideFile(const std::filesystem::path& path, CloudReply& reply) {
    std::filesystem::path aside;
    try {
        aside = setAside(path);
    } catch (const std::filesystem::filesystem_error& failure) {
        // `reply` keeps the database's own error here, and its failure stays as it was.
        return log::warning("cannot set the damaged {} aside ({})", path.string(), failure.what());
    }
    // Logged before `reply.error` is overwritten, as it still holds the database's message.
    log::warning("{} was damaged ({}); it was set aside as {}", path.string(), reply.error, aside.string());
    reply.error = fmt::format("the file was damaged, and was set aside as {}", aside.filename().string());
    reply.failure = CloudReply::Failure::setAside;
}

/// Runs one statement whose first three parameters are the key. A failure goes into `reply`.
std::vector<Database::Row> runOnFile(std::string_view sql, const CloudKey& key, Database::Value fourth,
                                     CloudReply& reply) {
    const std::filesystem::path path = fileOfObjects();
    try {
        Database file{path};
        file.run(
            "CREATE TABLE IF NOT EXISTS objects"
            " (id INTEGER PRIMARY KEY, class TEXT, field TEXT, value TEXT, json TEXT NOT NULL)");
        file.run("CREATE INDEX IF NOT EXISTS objectsByKey ON objects (class, field, value)");
        return file.run(sql, {key.className, key.field, key.value, std::move(fourth)});
    } catch (const DatabaseError& error) {
        reply.error = error.what();
        // Unwinding has destroyed `file` by now, so the path is no longer held by it when it is
        // checked and set aside. A busy file is not examined at all.
        if (error.kind != DatabaseError::Kind::busy && isDamaged(path)) setAsideFile(path, reply);
        return {};
    }
}

}  // namespace

Routine DeviceCloudStore::write(const CloudKey& key, const CloudObject& object, CloudReply& reply) {
    // One statement, so that two saves cannot both find the key free.
    const auto added = runOnFile(
        "INSERT INTO objects (class, field, value, json) SELECT ?1, ?2, ?3, ?4 WHERE NOT EXISTS"
        " (SELECT 1 FROM objects WHERE class = ?1 AND field = ?2 AND value = ?3) RETURNING id",
        key, object.toJson(), reply);
    // RETURNING gives a row only if one was inserted, so no row and no error means that the key
    // was taken. A failed statement gives no rows either, hence the second test.
    if (added.empty() && reply.error.empty()) {
        reply.error = "the key holds an object already";
        reply.failure = CloudReply::Failure::taken;
    }
    // Nothing is awaited; this is what makes the function a coroutine.
    co_return;
}

Routine DeviceCloudStore::read(const CloudKey& key, CloudReply& reply) {
    // SQLite numbers a new row above the largest id present, so ordering by id puts the first
    // saved first.
    const auto firstSaved =
        runOnFile("SELECT json FROM objects WHERE class = ? AND field = ? AND value = ? ORDER BY id LIMIT ?",
                  key, std::int64_t{maxFound}, reply);
    for (const auto& row : firstSaved)
        reply.objects.push_back(CloudObject::fromJson(std::get<std::string>(row.front())));
    co_return;
}

}  // namespace ridgerun

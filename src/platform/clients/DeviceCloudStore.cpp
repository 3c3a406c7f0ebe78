#include "platform/clients/DeviceCloudStore.h"

#include "platform/app/Application.h"
#include "platform/settings/Database.h"

namespace ridgerun {
namespace {

/// Runs one statement whose first three parameters are the key. A failure goes into `reply`.
std::vector<Database::Row> runOnFile(std::string_view sql, const CloudKey& key, Database::Value fourth,
                                     CloudReply& reply) {
    try {
        Database file{application::dataFolder() / "objects.db"};
        file.run(
            "CREATE TABLE IF NOT EXISTS objects"
            " (id INTEGER PRIMARY KEY, class TEXT, field TEXT, value TEXT, json TEXT NOT NULL)");
        file.run("CREATE INDEX IF NOT EXISTS objectsByKey ON objects (class, field, value)");
        return file.run(sql, {key.className, key.field, key.value, std::move(fourth)});
    } catch (const DatabaseError& error) {
        reply.error = error.what();
        return {};
    }
}

}  // namespace

Routine DeviceCloudStore::write(const CloudKey& key, const CloudObject& object, CloudReply& reply) {
    runOnFile("INSERT INTO objects (class, field, value, json) VALUES (?, ?, ?, ?)", key, object.toJson(),
              reply);
    co_return;
}

Routine DeviceCloudStore::read(const CloudKey& key, CloudReply& reply) {
    const auto newestFirst = runOnFile(
        "SELECT json FROM objects WHERE class = ? AND field = ? AND value = ? ORDER BY id DESC LIMIT ?", key,
        std::int64_t{maxFound}, reply);
    for (auto row = newestFirst.rbegin(); row != newestFirst.rend(); ++row) {
        reply.objects.push_back(CloudObject::fromJson(std::get<std::string>(row->front())));
    }
    co_return;
}

}  // namespace ridgerun

/*
 * Holds what the stores share: the JSON form of an object, the choice of store, and the checks
 * before a request. `save` and `find` wait a frame, then put a bad key or a missing network into
 * `reply.error`; only without such an error do they await the chosen store's `write` or `read`.
 * Either way `done` comes last, with the same `reply`.
 */
#include "platform/clients/CloudStore.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/clients/Clients.h"
#include "platform/clients/DeviceCloudStore.h"
#include "platform/clients/ServerCloudStore.h"
#include "platform/net/Web.h"
#include "platform/resources/Product.h"

namespace ridgerun {
namespace {

// Compares plain ASCII ranges, so the locale has no say. The server store builds a path from these
// words, so "a/b" must not pass.
bool isPlainWord(std::string_view text) {
    const auto isPlain = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    return !text.empty() && std::all_of(text.begin(), text.end(), isPlain);
}

/// Why a request cannot even be made; empty if it can.
std::string obstacleTo(const CloudKey& key) {
    if (!isPlainWord(key.className) || !isPlainWord(key.field) || !isPlainWord(key.value)) {
        return "a key may hold only letters and digits";
    }
    return web::isReachable() ? "" : "there is no network";
}

}  // namespace

std::string CloudObject::get(std::string_view name) const {
    for (const auto& [field, value] : fields) {
        if (field == name) return value;
    }
    return {};
}

void CloudObject::set(std::string name, std::string value) {
    // Erasing first keeps a name from occurring twice; a field that is set again moves to the end.
    std::erase_if(fields, [&](const auto& field) { return field.first == name; });
    fields.emplace_back(std::move(name), std::move(value));
}

std::string CloudObject::toJson() const {
    auto json = nlohmann::ordered_json::object();
    for (const auto& [field, value] : fields) json[field] = value;
    // The `replace` handler writes U+FFFD for invalid UTF-8, where the default one would throw.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

CloudObject CloudObject::fromJson(std::string_view text) {
    CloudObject object;
    // With exceptions turned off, malformed text gives a discarded value, which is no object
    // either.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return object;
    for (const auto& [field, value] : json.items()) {
        if (value.is_string()) object.fields.emplace_back(field, value.get<std::string>());
    }
    return object;
}

CloudStore& CloudStore::current() {
    static DeviceCloudStore device;
    static ServerCloudStore server;
    if (const auto& other = *clients::replacement<CloudStore>) return *other;
    if (product::host().empty()) return device;
    return server;
}

Routine CloudStore::save(CloudKey key, CloudObject object, Completion done) {
    co_await nextFrame();
    CloudReply reply{.error = obstacleTo(key)};
    // `key` and `object` were taken by value, so they live in this coroutine and the references
    // stay valid while `write` is suspended.
    if (reply.error.empty()) co_await write(key, object, reply);
    done(reply);
}

Routine CloudStore::find(CloudKey key, Completion done) {
    co_await nextFrame();
    CloudReply reply{.error = obstacleTo(key)};
    if (reply.error.empty()) co_await read(key, reply);
    done(reply);
}

}  // namespace ridgerun

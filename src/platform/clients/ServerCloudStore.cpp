#include "platform/clients/ServerCloudStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/net/Web.h"
#include "platform/time/WallClock.h"

namespace ridgerun {
namespace {

constexpr int notFound = 404;
constexpr int conflict = 409;
constexpr std::size_t idDigits = 20;
constexpr std::string_view extension = ".json";
constexpr web::Limits limits{.bytes = 1 << 20};

std::string folderOf(const CloudKey& key) {
    return fmt::format("/objects/{}/{}/{}/", key.className, key.field, key.value);
}

/// The server refuses a second object under a key, whatever its name, so the name only has to be well formed.
/// Older servers took more than one; what they hold sorts by time. The digits after it do not come from the
/// game's random source, which two devices may share.
std::string newFileName() {
    std::random_device chance;
    return fmt::format("{:012}{:08}{}", wallClock::utcNow().time_since_epoch().count(),
                       chance() % 100'000'000, extension);
}

bool isObjectFile(std::string_view name) {
    return name.find_first_not_of("0123456789") == idDigits && name.substr(idDigits) == extension;
}

}  // namespace

std::optional<std::vector<std::string>> ServerCloudStore::filesIn(std::string_view listing) {
    const auto entries = nlohmann::json::parse(listing, nullptr, false);
    if (!entries.is_array()) return {};
    std::vector<std::string> names;
    for (const auto& entry : entries) {
        const auto name = entry.find("name");
        if (name == entry.end() || !name->is_string()) continue;
        if (isObjectFile(name->get_ref<const std::string&>())) names.push_back(*name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

Routine ServerCloudStore::write(const CloudKey& key, const CloudObject& object, CloudReply& reply) {
    const web::Request request = web::put(folderOf(key) + newFileName(), object.toJson(), limits);
    const web::Response answer = co_await request;
    reply.error = answer.error;
    if (answer.status == conflict) reply.failure = CloudReply::Failure::taken;
}

Routine ServerCloudStore::read(const CloudKey& key, CloudReply& reply) {
    const std::string folder = folderOf(key);
    const web::Request listRequest = web::get(folder, limits);
    const web::Response listing = co_await listRequest;
    if (listing.status == notFound) co_return;

    const auto names = filesIn(listing.body);
    if (!listing.ok() || !names) {
        reply.error = listing.ok() ? "the server sent no listing" : listing.error;
        co_return;
    }
    // A server that takes a key once holds one file in it. An older one may hold more, under names that their
    // uploaders chose, so the first by name is the best guess at the first saved.
    for (std::size_t i = 0; i < std::min(names->size(), maxFound); ++i) {
        const web::Request request = web::get(folder + (*names)[i], limits);
        const web::Response file = co_await request;
        if (!file.ok()) {
            reply = {.error = file.error};
            co_return;
        }
        reply.objects.push_back(CloudObject::fromJson(file.body));
    }
}

}  // namespace ridgerun

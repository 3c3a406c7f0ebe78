#pragma once

#include <optional>

#include "platform/clients/CloudStore.h"

namespace ridgerun {

/// Keeps each object as a file on the product's server, `/objects/CLASS/FIELD/VALUE/ID.json`, and searches by
/// listing that folder. deploy/nginx.conf is the other end.
class ServerCloudStore final : public CloudStore {
public:
    /// The object files in a folder's listing, oldest first; nothing if the text is no listing.
    static std::optional<std::vector<std::string>> filesIn(std::string_view listing);

    bool isShared() const override { return true; }

private:
    Routine write(const CloudKey& key, const CloudObject& object, CloudReply& reply) override;
    Routine read(const CloudKey& key, CloudReply& reply) override;
};

}  // namespace ridgerun

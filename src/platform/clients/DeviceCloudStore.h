#pragma once

#include "platform/clients/CloudStore.h"

namespace ridgerun {

/// Keeps the objects in an SQLite file beside the settings.
class DeviceCloudStore final : public CloudStore {
public:
    bool isShared() const override { return false; }

private:
    Routine write(const CloudKey& key, const CloudObject& object, CloudReply& reply) override;
    Routine read(const CloudKey& key, CloudReply& reply) override;
};

}  // namespace ridgerun

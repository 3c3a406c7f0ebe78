#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Fixes when its renderer's materials are drawn, for all who share them. Does nothing without `queues`.
class SetRenderQueue final : public Behaviour {
public:
    static void describe(Schema<SetRenderQueue>& schema);

private:
    void onStart() override;

    int queue = 1;  ///< For the first material; the first of `queues` then takes its place.
    std::vector<int> queues;
};

}  // namespace ridgerun

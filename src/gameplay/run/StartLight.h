#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The lamp at a level's start line: it shows stop while a race counts down, and go from its "Go" on, and
/// in every ride that has no count.
class StartLight final : public Behaviour {
public:
    static void describe(Schema<StartLight>& schema);

    Ref<Object> stop, go;  ///< The lamp lit each way.

private:
    void onUpdate() override;
};

}  // namespace ridgerun

#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The world page.
class SelectWorld_KN final : public Behaviour {
public:
    static void describe(Schema<SelectWorld_KN>& schema);

    static inline PerLaunch<int> selectedWorld{
        1};  ///< 1 and 2 are the campaign, 3 to 5 the multiplayer worlds.
};

}  // namespace ridgerun

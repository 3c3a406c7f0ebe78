#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Marks the root of a level and knows where its ride begins.
class Levelhandler final : public Behaviour {
public:
    static void describe(Schema<Levelhandler>& schema);

    Ref<Object> BikeStartPos;
};

}  // namespace ridgerun

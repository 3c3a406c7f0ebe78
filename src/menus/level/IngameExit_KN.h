#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The answers to "give up this run?". Showing and hiding the question is left to its buttons.
class IngameExit_KN final : public Behaviour {
public:
    static void describe(Schema<IngameExit_KN>& schema);

    /// Ends a race, or fails a level as a crash would; after the finish it does nothing.
    void ExitYes();
    void ExitNo() {}
};

}  // namespace ridgerun

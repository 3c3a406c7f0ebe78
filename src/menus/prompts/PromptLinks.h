#pragma once

#include "platform/scene/Component.h"

namespace ridgerun {

/// Where the buttons of the menu's prompts lead. A scene cannot bind to the services hub, which may be
/// absent.
class PromptLinks {
public:
    static void describe(Schema<PromptLinks>& schema);

    static void rate();
    static void share();
    static void follow();
    static void moreGames();
};

}  // namespace ridgerun

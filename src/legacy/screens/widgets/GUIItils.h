#pragma once

#include <string_view>

#include "core/fit/SharedFit.h"
#include "platform/scene/Component.h"

namespace ridgerun {

/// A twin of `Guitexscale` that finds its texture by name.
class GUIItils : public SharedFit<GUIItils> {
public:
    static void describe(Schema<GUIItils>& schema);

    static Ref<ScreenTexture> FindAndFit(std::string_view buttonName);
};

}  // namespace ridgerun

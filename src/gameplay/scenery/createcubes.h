#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Puts a falling 3D body back where it started, at rest, every five seconds.
class createcubes final : public Behaviour {
public:
    static void describe(Schema<createcubes>& schema);

private:
    void onStart() override;
    void putBack();

    Vec3 startpos{};
};

}  // namespace ridgerun

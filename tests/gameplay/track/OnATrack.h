#pragma once

#include "gameplay/bike/RBike.h"
#include "platform/physics2d/Body2D.h"
#include "platform/time/Frame.h"
#include "support/Launch.h"

namespace ridgerun {

/// The real bike at x = 0 on a short level. The words under test begin at x = 20.
class OnATrack : public Launch {
protected:
    static constexpr float topSpeed = 17;

    void lay(std::string_view words) {
        build(fmt::format(R"(<object name="Level" use="track/Level">
                               <Track from="-10 0"><straight length="30"/>{}<straight length="120"/></Track>
                             </object>
                             <object use="bike/BikeSet"/>)",
                          words));
        frames(2);
    }

    static Vec3 position() { return RBike::obj->object().position(); }
    static float speed() { return RBike::obj->body->velocity().x; }
    static bool isRiding() { return RBike::obj->holded == RBike::riding; }

    /// Rides at about that speed until the bike is past `x`, has crashed or has had 20 seconds.
    void rideTo(float x, float pace = 2 * topSpeed) {
        for (int left = 20 * frame::perSecond; left > 0 && position().x < x && isRiding(); --left) {
            play(speed() < pace ? "hold ForwardInput 0.017" : "wait 0.017");
            highest = std::max(highest, position().y);
        }
    }

    /// Rolls gently up to `x` and brakes there.
    void stopAt(float x) {
        rideTo(x - 1, 3);
        play("wait 0.017");
        while (speed() > 0.5f && isRiding()) play("hold BackwardInput 0.017");
        play("wait 0.017");
    }

    float highest = 0;
};

}  // namespace ridgerun

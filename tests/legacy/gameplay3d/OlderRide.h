#pragma once

#include <fmt/core.h>

#include "legacy/gameplay3d/Motorcycle_Controller.h"
#include "platform/physics3d/Body3D.h"
#include "support/Launch.h"

namespace ridgerun {

/// The real older bike in the real frame of an older level, on a track of the test's choosing.
class OlderRide : public Launch {
protected:
    /// `words` begin at x = 50, by when the bike has reached its top speed, and 100 units of flat follow.
    void lay(std::string_view words = {}) {
        build(fmt::format(R"(
            <include file="templates/older/Level" number="1" title="" scenery="Canyon" sky="CanyonDawn" targetTime="30"/>
            <object name="Course" tag="Ground">
              <Track from="-12 0"><straight length="62"/>{}<straight length="100"/><OlderFinish/></Track>
            </object>)",
                          words));
        play("wait 0.3\ntap Skip\nwait 0.2");
    }

    void hold(std::string_view buttons, float seconds) { play(fmt::format("hold {} {}", buttons, seconds)); }

    /// On the throttle; it gives up at a crash, or after 20 seconds. Gives the greatest height on the way.
    float rideTo(float x) {
        float highest = position().y;
        for (int tries = 0; tries < 400 && position().x < x && !hasCrashed(); ++tries) {
            hold("Accel", 0.05f);
            highest = std::max(highest, position().y);
        }
        return highest;
    }

    /// Comes to rest with the middle of the bike there.
    void parkAt(float x) {
        rideTo(x - 5.2f);
        hold("Brake", 1.2f);
    }

    static Vec3 position() { return object("body").position(); }
    static Vec3 velocity() { return component<Body3D>("body").velocity(); }
    /// Degrees; positive is nose up.
    static float pitchOf(std::string_view name) { return turnBetween(0, object(name).euler().z); }
    static bool hasCrashed() { return Motorcycle_Controller::crash; }
};

}  // namespace ridgerun

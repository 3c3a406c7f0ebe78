#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "driver/Script.h"
#include "driver/Session.h"
#include "platform/scene/Scene.h"
#include "support/Files.h"

namespace ridgerun {

/// A launch of the real game on a fresh device, with no scene loaded and the clock at 2027-01-31 09:00.
/// A fault that the test doesn't expect fails it.
class Launch : public testing::Test {
protected:
    explicit Launch(Session::Options options = {});
    ~Launch() override;

    /// Adds the objects in `xml`, written as in a scene file, and gives the first. They start in the next
    /// frame.
    Object& build(std::string_view xml);
    void load(std::string_view sceneName) { session.game().loadScene(sceneName); }
    void frames(int count) { session.passFrames(count); }
    /// Unscaled seconds.
    void wait(float seconds);
    /// Runs lines of the playtest language; one that fails ends the test.
    void play(const std::string& lines);
    /// A new launch on the same device.
    void relaunch() { script.runLine("relaunch"); }

    /// Active or not; the test ends if there is none.
    static Object& object(std::string_view path);
    template <class T>
    static T& component(std::string_view path) {
        return *object(path).getInTree<T>(Among::all);
    }
    /// The clip that the sound source at `path` is playing or waiting to play; empty if it is silent.
    static std::string playing(std::string_view path);
    /// The left channel of the loopback device's mix over the next frames.
    std::vector<float> listen(int frameCount);
    /// The root mean square of the mix, after a frame for the mixer to glide to new volumes.
    float loudness(int frameCount = 5);

    /// Passes if faults were reported since the last look, and each of them contains `text`.
    void expectFault(const std::string& text);
    bool logged(std::string_view text) const { return session.hasLogged(text); }

    Session session;
    Script script{session};
};

MATCHER_P2(IsNear, wanted, tolerance, "") { return glm::distance(arg, wanted) <= tolerance; }
inline auto IsNear(Vec3 wanted) { return IsNear(wanted, 1e-3f); }

}  // namespace ridgerun

namespace glm {
void PrintTo(const vec3& value, std::ostream* out);
}

#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/tween/Ease.h"

namespace ridgerun {

/// A page whose parts fly, grow or fade in when it opens. Each part is first put back where the scene has
/// it, so a page that was closed in the middle of its entrance comes back whole. Put a part in one list only.
class AnimatedPage : public Behaviour {
public:
    static void describe(Schema<AnimatedPage>& schema);

protected:
    using Parts = std::vector<Ref<Object>>;

    struct Timing {
        float time = 0.5f;
        float delay = 0;
        float stagger = 0;  ///< Each part waits this much longer than the one before.
        Ease ease = Ease::easeOutExpo;
        bool realTime = false;
    };

    explicit AnimatedPage(float slideDistance = 0) : val(slideDistance) {}

    /// From `offset` away from their places, in interface units.
    void slideIn(const Parts& parts, Vec2 offset, const Timing& timing);
    /// All from the same `x`, each at its own height.
    void slideInFromX(const Parts& parts, float x, const Timing& timing);
    /// From `factor` times their size.
    void growIn(const Parts& parts, const Timing& timing, Vec3 factor = Vec3{0});
    void fadeIn(const Parts& parts, const Timing& timing);

    Parts objectsType1;
    Parts objectsType2;
    Parts objectsType3;
    float val;  ///< How far the parts slide.

private:
    struct Place {
        Ref<Object> part;
        Vec3 position;
        Vec3 scale;
    };

    /// Calls `start(Object&, tween::Options)` for each part, once it is at rest in its place.
    template <class Start>
    void enter(const Parts& parts, const Timing& timing, Start start);
    void putBack(Object& part);

    std::vector<Place> places;
};

}  // namespace ridgerun

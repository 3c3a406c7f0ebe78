#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Slides something along x, a step for each sideways swipe.
class Swiper : public Behaviour {
public:
    static void describe(Schema<Swiper>& schema);

protected:
    explicit Swiper(float step) : change(step) {}

    /// Aims one step from `base` if the pointer lies sideways of where it went down.
    void aimFrom(const Object& base);
    /// The same for a swipe that ends in this frame.
    void followSwipes();

    float speed = 0.05f;
    float val = 0;  ///< The x that it is heading for.
    Vec2 firstPressPos{};
    Vec2 secondPressPos{};
    Vec2 currentSwipe{};  ///< The direction from the first to the second.

private:
    float change;
};

/// Slides its own object between x = -20 and 0.
class swipeDetection final : public Swiper {
public:
    swipeDetection() : Swiper(50) {}

private:
    void onUpdate() override;
};

/// Slides another object while the finger is still down.
class swipeHorizontal final : public Swiper {
public:
    static void describe(Schema<swipeHorizontal>& schema);
    swipeHorizontal() : Swiper(20) {}
    void swipingisOut() { swipingisOn = false; }

private:
    void onUpdate() override;
    void dragTarget();

    Ref<Object> targ;
    std::string ObjtoHave;  ///< The name of a screen texture over which a drag doesn't count.
    float minLimit = 0;
    float maxLimit = 0;
    bool swipingisOn = false;
    bool firstTouch = false;   ///< The present press has been noted,
    float firstTouchPosX = 0;  ///< at this x.
};

}  // namespace ridgerun

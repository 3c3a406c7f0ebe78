#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// During a ride, switches off the pieces that are too far from the camera to be seen, along the level or
/// above or below it, so that a large level costs little more than a small one.
class RideWindow final : public Behaviour {
public:
    /// From the camera to the origin of a piece that stays on. They allow for the furthest that any part of a
    /// piece reaches from its origin, whichever way it is turned (a ferry's deck at the end of its run, about
    /// 21), and for what the widest screen shows. So the window is 85 wide and 70 high: five by four squares
    /// of 20, and within each the crowding rule lets pieces weigh at most 24 and the weight of one
    /// (`LevelDocument::crowds`). Whatever its shape, a level never has more than a weight of 640 on at once.
    static constexpr float behind = 25;
    static constexpr float ahead = 60;
    static constexpr float aboveOrBelow = 35;

private:
    struct Piece {
        Ref<Object> object;
        float x;
        float y;
    };

    void onCreate() override;
    void onLateUpdate() override;
    void gather();
    void showAll();

    bool riding = false;
    std::vector<Piece> pieces;  ///< From left to right.
    std::size_t first = 0;      ///< Those that are on lie from here
    std::size_t end = 0;        ///< to just before here.
};

}  // namespace ridgerun

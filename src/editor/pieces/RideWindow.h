#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// During a ride, switches off the pieces that are too far along the level to be seen, so that a large level
/// costs little more than a small one.
class RideWindow final : public Behaviour {
private:
    struct Piece {
        Ref<Object> object;
        float x;
    };

    void onCreate() override;
    void onLateUpdate() override;
    void gather();
    void showAll();

    bool riding = false;
    std::vector<Piece> pieces;  ///< From left to right.
    std::size_t first = 0;      ///< The active ones are those from here
    std::size_t end = 0;        ///< to just before here.
};

}  // namespace ridgerun

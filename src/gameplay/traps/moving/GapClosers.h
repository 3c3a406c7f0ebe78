#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// At each touch, slides a piece of track along one world axis until it is level with a marker.
class TrackFill final : public Behaviour {
public:
    static void describe(Schema<TrackFill>& schema);

private:
    void onTriggerEnter2D(const Contact&) override { slide(); }
    void onCollisionEnter2D(const Contact&) override;
    void slide();

    std::string axisToMove;  ///< "x", "y" or "z"; with anything else it does nothing.
    Ref<Object> objectToMove;
    Ref<Object> refObject;
    float timeTravel = 1;
};

/// The same for a row of pieces, each with its own marker, one after another.
class TrackFill3 final : public Behaviour {
public:
    static void describe(Schema<TrackFill3>& schema);

private:
    void onTriggerEnter2D(const Contact&) override;

    std::string axisToMove;
    std::vector<Ref<Object>> objectToMove;
    std::vector<Ref<Object>> refObject;
    float timeTravel = 1;
};

}  // namespace ridgerun

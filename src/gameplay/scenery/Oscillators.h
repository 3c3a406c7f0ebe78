#pragma once

#include "platform/scene/Behaviour.h"

/// Scenery that follows a sine of game time.
namespace ridgerun {

/// Sways a position or a set of angles between two offsets from what it was at the start.
class Oscillator : public Behaviour {
public:
    static void describe(Schema<Oscillator>& schema);

    bool isTriggerControled = false;  ///< Holds it still.

private:
    virtual Vec3 value() const = 0;
    virtual void setValue(Vec3 value) = 0;

    void onStart() override;
    void onUpdate() override;

    float speed = 1.5f;  ///< Radians a second.
    float factor = 1;    ///< Above 1 it rests at each end; below 1 it never gets there.
    Vec3 qStart{};
    Vec3 qEnd{};
    Vec3 startPos{};
    Vec3 endPos{};
};

class pingPongMove final : public Oscillator {
    Vec3 value() const override { return object().position(); }
    void setValue(Vec3 value) override { object().setPosition(value); }
};

class pingpongrot final : public Oscillator {
    Vec3 value() const override { return object().euler(); }
    void setValue(Vec3 value) override { object().setEuler(value); }
};

/// Bobs and rolls on the waves.
class Boat final : public Behaviour {
public:
    static void describe(Schema<Boat>& schema);

private:
    void onStart() override { orgY = object().position().y; }
    void onUpdate() override;

    float orgY = 0;
};

}  // namespace ridgerun

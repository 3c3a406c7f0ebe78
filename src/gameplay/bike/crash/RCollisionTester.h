#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Template;

/// On a collider of the rider: ends the player's ride when it hits something, in slow motion, or falls into
/// water.
class RCollisionTester final : public Behaviour {
public:
    static void describe(Schema<RCollisionTester>& schema);

    /// Ends the slow motion.
    void makefast();
    /// Lets the camera stop following.
    void camoff();

    bool collided = false;             ///< While it is set, hits are ignored.
    std::shared_ptr<Template> splash;  ///< Shown where the rider goes under. May be empty.

private:
    void onStart() override { collided = false; }
    void onPhysicsStep() override;
    void onCollisionEnter2D(const Contact& contact) override;
    void onTriggerEnter2D(const Contact& contact) override;
    void onDestroy() override { endSlowMotion(); }
    void endSlowMotion();

    bool isSlowingTime = false;
};

/// Whether either side of a contact belongs to the opponent, which has no crashes.
bool involvesOpponent(const Contact& contact);
constexpr int opponentLayer = 22;

}  // namespace ridgerun

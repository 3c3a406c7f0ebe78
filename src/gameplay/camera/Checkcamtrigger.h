#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// A zone that the front wheel sets off. Its tag picks a camera view or the boost, and one whose name begins
/// with "Fire_trigger" lights the particles on the object named like it with an "a" added.
class Checkcamtrigger final : public Behaviour {
public:
    static void describe(Schema<Checkcamtrigger>& schema);

private:
    void onStart() override;
    void onTriggerEnter2D(const Contact& contact) override;
    void switchView() const;
    void lightFire();

    std::string orginalName;  ///< The zone's name when it was last entered.
};

}  // namespace ridgerun

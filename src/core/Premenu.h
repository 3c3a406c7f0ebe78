#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// The older generation's splash, which leads to the older menu.
class Premenu final : public Behaviour {
public:
    static void describe(Schema<Premenu>& schema);
    void Menu();

    static inline PerLaunch<bool> runWithOutStop{true};  ///< Cleared while the update pop-up is open.

private:
    void onStart() override;
};

}  // namespace ridgerun

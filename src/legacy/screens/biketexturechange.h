#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// Gives a part of the older bike the texture of the equipped or the viewed bike. The name of its
/// renderer's material tells which part it is.
class biketexturechange final : public Behaviour {
public:
    /// Raised by the shop: every part soon changes to the viewed bike.
    static inline PerLaunch<bool> isbikeclicked;

    static void describe(Schema<biketexturechange>& schema);

    /// Takes the texture of the viewed bike.
    void changebiketexture();
    /// The same, and lowers the flag.
    void False();

private:
    void onStart() override;
    void onUpdate() override;
    void paintAs(int bike);
};

}  // namespace ridgerun

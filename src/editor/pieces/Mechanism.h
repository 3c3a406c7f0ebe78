#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Template;

/// Holds all of a piece that a ride can move, break or use up, so that the piece itself stays as it was
/// placed. The works stand still until a ride comes near, and are made anew when the editor takes over again.
class Mechanism final : public Behaviour {
public:
    static void describe(Schema<Mechanism>& schema);

private:
    void onCreate() override;
    void onUpdate() override;
    /// Movers do not survive being switched off.
    void onDisable() override { spent = running; }
    void assemble();
    void restore();

    std::shared_ptr<Template> works;
    Ref<Object> assembled;
    std::vector<Ref<Component>> held;  ///< Switched off until the works are let go.
    bool running = false;
    bool spent = false;
};

}  // namespace ridgerun

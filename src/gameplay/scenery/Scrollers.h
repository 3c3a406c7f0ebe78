#pragma once

#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Behaviour.h"

/// Scenery that runs on in one direction.
namespace ridgerun {

/// Moves by `val` along its own axes in every frame, whatever the time scale.
class MovingTrain final : public Behaviour {
public:
    static void describe(Schema<MovingTrain>& schema);

private:
    void onUpdate() override { object().moveBy(val); }

    Vec3 val{};
};

/// An endless belt: its pieces run towards -x, and the first eight start again at the far end.
/// Eight pieces join up when each is 160.35 long.
class LoopTrack final : public Behaviour {
public:
    static void describe(Schema<LoopTrack>& schema);

private:
    void onUpdate() override;
    void wrapPieces();

    std::vector<Ref<Object>> Objects;
};

/// Scrolls the texture of that name in one material of its renderer.
class MaterialMover final : public Behaviour {
public:
    static void describe(Schema<MaterialMover>& schema);

private:
    void onLateUpdate() override;

    int materialIndex = 0;
    Vec2 uvAnimationRate{1, 0};  ///< Texture widths a second.
    std::string textureName{Material::mainTexture};
    Vec2 uvOffset{};
};

}  // namespace ridgerun

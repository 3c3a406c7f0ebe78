#pragma once

#include <memory>

#include "platform/physics/Layers.h"
#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Camera;
struct Material;
struct RenderTexture;

/// Gives a water material a live picture of what the plane through this object mirrors.
/// The water itself belongs on layer 4, which is never mirrored.
class MirrorReflection final : public Behaviour {
public:
    static void describe(Schema<MirrorReflection>& schema);
    /// The scene's mirror; empty if it has none.
    static Ref<MirrorReflection> instance();

    /// One picture serves every mirror.
    static inline PerLaunch<std::shared_ptr<RenderTexture>> m_ReflectionTexture;

    std::shared_ptr<Material> oceanMaterial;  ///< Its renderer's, unless set.
    bool enableMirrorReflection = true;
    float alpha = 1;

private:
    void onCreate() override;
    void onLateUpdate() override;
    void onDisable() override;

    void chooseDetail();
    void createMirrorObjects();
    void aimReflectionCamera();

    static Ref<MirrorReflection> _instance;

    Layers m_ReflectLayers = Layers::all();
    Ref<Camera> m_ReflectionCamera;
    Ref<Camera> cam;  ///< The main camera, unless set.
};

/// Sits on a reflection camera: has it draw into the mirrors' picture, with front and back faces swapped.
class ReflectionCameraControl final : public Component {
    void onEnable() override;
    void onDisable() override;
};

}  // namespace ridgerun

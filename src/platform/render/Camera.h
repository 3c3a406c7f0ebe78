#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/physics/Layers.h"
#include "platform/render/pipeline/Upload.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ridgerun {

/// A square picture that a camera draws and a material shows.
struct RenderTexture {
    std::string name{};
    int size = 0;            ///< The side, in pixels.
    int sizeInSoftware = 0;  ///< The side where the processor draws, where less will do; 0 for `size`.
    Upload uploaded{};
};

/// What a camera wipes before it draws. `depth` lays its view over those of earlier cameras.
enum class Clear { sky, color, depth, nothing };
constexpr std::string_view namesOf(Clear) { return "sky color depth nothing"; }

/// Looks along its object's +z. Screen points are pixels from the bottom left, viewport points fractions
/// of the screen; the z of both is the distance in front of the camera, in world units.
class Camera final : public Component {
public:
    /// Makes a camera show what `source` sees in a mirror, and nothing that lies behind the glass.
    struct Mirror {
        Ref<Camera> source;
        Vec3 point{0};
        Vec3 normal{0, 1, 0};
    };

    static void describe(Schema<Camera>& schema);

    /// The enabled camera of an active object tagged "MainCamera"; empty if there is none.
    static Ref<Camera> main();
    /// The live cameras, in drawing order.
    static std::vector<Camera*> all();

    float aspect() const;
    /// The vertical field of view on this screen, in degrees.
    float verticalView() const;
    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;
    bool sees(int layer) const { return layers.has(layer); }

    Vec3 worldToViewport(Vec3 point) const;
    Vec3 worldToScreen(Vec3 point) const;
    Vec3 viewportToWorld(Vec3 point) const;
    Vec3 screenToWorld(Vec3 point) const;
    /// Starts on the near plane.
    Ray rayThrough(Vec2 screenPoint) const;

    float fieldOfView = 60;  ///< Vertical, in degrees.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view.
    /// On a screen narrower than this aspect ratio, the view grows up and down until it shows as much across
    /// as it would at this one, so that what a scene sets at its sides stays there. 0 holds the height.
    float narrowestAspect = 0;
    float nearPlane = 0.3f;
    float farPlane = 2000;
    float depth = 0;  ///< Cameras draw in rising order.
    Clear clear = Clear::sky;
    Color background{0.1f, 0.11f, 0.14f, 1};  ///< Also stands in for a missing sky.
    Layers layers = Layers::all();

    std::shared_ptr<RenderTexture> target;  ///< Drawn into in place of the screen.
    std::optional<Mirror> mirror;
    bool invertCulling = false;  ///< A mirrored view needs this: it turns every triangle over.

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace ridgerun

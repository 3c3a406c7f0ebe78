#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace ridgerun {

enum class CanvasSpace {
    screen,  ///< Covers the screen. World positions below it are pixels from the bottom left.
    world,   ///< Stands in the scene, for every camera that sees its layer. Nothing hides it, and it takes no
             ///< touches.
};
constexpr std::string_view namesOf(CanvasSpace) { return "screen world"; }

/// The root of an interface. Objects are drawn in file order, later ones on top.
/// A screen canvas is at least 1280 x 720 units and grows along the axis on which the screen has room.
class Canvas final : public Component {
public:
    static constexpr Vec2 designSize{1280, 720};
    /// From this order up a canvas also lies over the screen textures and the GUI.
    static constexpr int overlayOrder = 100;

    static void describe(Schema<Canvas>& schema);

    /// Pixels to a unit on a screen canvas.
    static float scaleFactor();

    /// The live canvases, lowest first.
    static std::vector<Canvas*> stacked();
    /// Puts everything on every canvas in its place. The frame does this after the late updates.
    static void layOutAll();

    /// True for a screen canvas that is not inside another.
    bool fillsScreen() const;

    int sortOrder = 0;  ///< Higher lies on top. A canvas inside another is sorted by its own order.
    CanvasSpace space = CanvasSpace::screen;

private:
    void onEnable() override;
    void onDisable() override;
    void layOut();

    Vec2 laidOutFor{0};  ///< The screen's size when the hidden objects were last placed too.
};

}  // namespace ridgerun

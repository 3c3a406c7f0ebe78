#pragma once

#include <map>
#include <optional>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/Model.h"

namespace ridgerun {

class Landscape;
class Random;

/// Strews copies of a few models over a strip along x, merged into slices that are each built when a camera
/// first comes within `reach`. They stand on the `Landscape` of the same object, if it has one. A pair of
/// numbers is a range to pick from.
class Scatter final : public Drawable {
public:
    static void describe(Schema<Scatter>& schema);

    void submit(DrawList& list) override;

private:
    int placesPerSlice() const;
    void fill(Model& slice, int number) const;
    /// Empty where the ground is too steep or too low.
    std::optional<Vec3> footAt(Vec2 place, const Landscape* ground) const;
    void place(Model& slice, Vec3 foot, const Landscape* ground, Random& random) const;
    void addShadow(Model& slice, const Bounds& of, Vec3 foot, const Landscape& ground) const;

    std::vector<std::shared_ptr<Model>> models;  ///< Name one twice to see more of it.
    float from = 0;
    float to = 100;
    float spacing = 10;  ///< Along x, on average.
    float jitter = 1;    ///< 0 keeps the spacing exact.
    float clump = 0;     ///< From 0, even, to 1, where half the strip stays bare.
    Vec2 z{0};
    Vec2 y{0};            ///< Added to the ground's height.
    float lowest = -1e6;  ///< Ground below this, such as a river bed, stays bare.
    float steepest = 35;  ///< So does ground that slopes by more degrees than this.
    Vec2 scale{1};
    Vec2 stretch{1};  ///< Of the height alone.
    Vec2 turn{0, 360};
    float vary = 0.06f;          ///< Brightness, copy by copy.
    std::vector<Color> palette;  ///< Each copy is tinted by one of these.
    float reach = 1e6;           ///< How far along x from the camera they are still worth drawing.
    float shadow = 0;            ///< The darkness of a patch on the landscape behind each copy.
    int seed = 0;
    std::map<int, Model> slices;
};

}  // namespace ridgerun

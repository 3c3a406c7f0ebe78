#pragma once

#include <array>
#include <optional>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/Model.h"

namespace ridgerun {

/// Faceted ground or water along x, given by its cross-section: a list of contour lines from near to
/// far, each of which wanders and rises by noise. Contours with the same `wave` and `seed` move together,
/// which is what makes a cliff or a river bank. Nothing is built until it is first drawn.
class Landscape final : public Drawable {
public:
    struct Contour {
        static void describe(Schema<Contour>& schema);

        float z = 0;
        float y = 0;
        float wander = 0;  ///< How far z may stray.
        float rise = 0;    ///< How far y may stray.
        float wave = 60;   ///< Along x, from one bend or hill to the next.
        int seed = 0;
        float rough = 0;               ///< How far each point strays on its own.
        Color color;                   ///< Of the band from here to the next contour.
        std::optional<Color> patches;  ///< A second colour that the band turns to here and there.
    };

    /// A point of the surface, in the object's coordinates.
    struct Spot {
        float height;
        Vec3 normal;
    };

    static void describe(Schema<Landscape>& schema);

    /// The highest surface over (x, z); empty outside the landscape.
    std::optional<Spot> spotAt(Vec2 place) const;

    void prepare() override;
    void submit(DrawList& list) override;

private:
    int columnCount() const;
    // `index` is that of a contour.
    Vec3 makePoint(int column, std::size_t index) const;
    Vec3 pointAt(int column, std::size_t index) const;
    /// The two triangles between a column and a contour and the next of each.
    std::array<std::array<Vec3, 3>, 2> cellAt(int column, std::size_t index) const;
    Color colorOf(std::size_t index, Vec3 where) const;
    void addCell(Mesh& mesh, int column, std::size_t index) const;

    float from = 0;
    float to = 100;
    float step = 8;
    int seed = 0;
    float vary = 0.03f;    ///< Brightness, face by face.
    bool blended = false;  ///< Colours belong to the contours and blend between them, as water wants.
    std::shared_ptr<Material> material;
    std::vector<Contour> contour;
    mutable std::vector<Vec3> points;  ///< Column after column; made when first asked for.
    std::vector<Model> slices;         ///< Along x, so that a camera draws only those it sees.
};

}  // namespace ridgerun

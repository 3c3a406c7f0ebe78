/*
 * Builds a model by walking a tree of elements, each of which yields a model that its parent
 * appends to its own. Colour, material and bones are handed down the tree, while placing,
 * roughening, painting, texturing and mirroring are applied on the way up. A group therefore gets
 * these steps over its finished contents, in the same order as a single shape. The bones are
 * collected from the top level before any shape is built, since shapes refer to them by number.
 */
#include "platform/render/formats/ModelReader.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/render/Renderer.h"
#include "platform/render/formats/ShapeKind.h"
#include "platform/render/procedural/Noise.h"
#include "platform/render/procedural/Shapes.h"
#include "platform/resources/Element.h"
#include "platform/scene/Scene.h"

namespace ridgerun {
namespace {

constexpr std::string_view commonAttributes =
    "pos rot scale mirror color material top bottom vary mottle rough seed smooth uvScale uvSide uvRect bones";

/// What a shape takes from the groups round it unless it says otherwise.
struct Surroundings {
    Color color = colors::white;
    std::shared_ptr<Material> material = Material::plain();
    std::map<std::string, std::shared_ptr<Material>, std::less<>> localMaterials{};
    std::span<const Model::Bone> bones{};
};

template <class Change>
void eachVertex(Model& model, Change change) {
    for (Model::Part& part : model.parts) {
        for (Vertex& vertex : part.mesh.vertices) change(vertex);
    }
}

Color brightened(Color color, float amount) { return Color::of({color.rgb() * (1 + amount), color.a}); }

/// Hands the listed bones out evenly along the shape's v, which on a tube is one for each point of the path.
void bind(Model& model, const Element& element, std::span<const Model::Bone> bones) {
    const auto numberOf = [&](std::string_view name) {
        const auto found =
            std::find_if(bones.begin(), bones.end(), [&](auto& bone) { return bone.name == name; });
        if (found == bones.end()) element.fail("the model has no bone \"{}\"", name);
        return static_cast<std::uint8_t>(found - bones.begin());
    };
    // A lone name fills both places, so that the average which `Skin` takes of the two is that one
    // bone.
    std::vector<std::array<std::uint8_t, 2>> carriers;
    for (const std::string& item : element.get("bones", std::vector<std::string>{})) {
        const auto names = strings::words(item);
        if (names.empty() || names.size() > 2) element.fail("bones: name one or two between commas");
        carriers.push_back({numberOf(names.front()), numberOf(names.back())});
    }
    // Without the attribute the vertices keep their carriers, so a group does not undo what its
    // children have bound. With it, a group binds all its contents anew.
    if (carriers.empty()) return;
    const auto last = static_cast<float>(carriers.size() - 1);
    eachVertex(model, [&](Vertex& vertex) {
        // With three entries `last` is 2, and a v of 0.6 gives 1.2, which rounds to entry 1. The
        // clamp keeps a v outside 0 to 1 from reaching past the list.
        vertex.bones = carriers[static_cast<std::size_t>(std::lround(clamp01(vertex.uv.y) * last))];
    });
}

void place(Model& model, const Element& element) {
    if (!element.has("pos") && !element.has("rot") && !element.has("scale")) return;
    const Vec3 angles =
        element.place.blame("rot", [&] { return anglesFrom(element.get<std::string>("rot", "0")); });
    const Mat4 matrix =
        compose(element.get("pos", Vec3{0}), fromEuler(angles), element.get("scale", Vec3{1}));
    for (Model::Part& part : model.parts) part.mesh.transform(matrix);
}

/// Noise at a point, from an attribute of the form "strength wavelength".
float noiseAt(Vec3 point, Vec2 setting, int seed) {
    // The floor keeps a wavelength of 0 from dividing by zero.
    return setting.x * noise::layered(point / std::max(setting.y, 1e-3f), seed, 2);
}

void roughenAndShade(Model& model, const Element& element) {
    if (element.has("rough")) {
        const auto rough = element.get<Vec2>("rough");
        const int seed = element.get("seed", 1);
        eachVertex(model, [&](Vertex& vertex) {
            // All three reads use the point as it was before the shift. The different seeds give
            // each axis noise of its own; with one seed, each vertex would move along the same
            // diagonal.
            const Vec3 at = vertex.position;
            vertex.position +=
                Vec3{noiseAt(at, rough, seed), noiseAt(at, rough, seed + 10), noiseAt(at, rough, seed + 20)};
        });
    }
    // Roughening moves vertices, so it shades the mesh anew even where `smooth` is not given, with
    // 0 in its place.
    if (!element.has("rough") && !element.has("smooth")) return;
    for (Model::Part& part : model.parts) part.mesh.shade(element.get("smooth", 0.0f));
}

/// Gives each face a brightness of its own. Faces in one plane share theirs, so a box's sides stay whole.
void varyFaces(Mesh& mesh, float amount, int seed) {
    // Each triangle gets three vertices of its own, because a shared vertex could carry only one
    // brightness. The mesh ends up with as many vertices as indices.
    Mesh varied;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto at = [&](std::size_t i) { return mesh.vertices[mesh.indices[first + i]]; };
        const Vec3 normal =
            directionOf(glm::cross(at(1).position - at(0).position, at(2).position - at(0).position));
        // The product is the same for every point of a plane, and rounding it below absorbs small
        // errors. The shift tells opposite sides apart: the sides of a box at x = 1 and x = -1
        // give 2.3 and -0.3, where both would give 1 without it.
        const float plane = glm::dot(normal, at(0).position + Vec3{1.3f, 2.9f, 4.7f});
        const float change = amount * noise::pick(static_cast<int>(std::lround(plane * 97)), seed);
        for (std::size_t i = 0; i < 3; ++i) {
            varied.indices.push_back(static_cast<std::uint32_t>(varied.vertices.size()));
            varied.vertices.emplace_back(at(i)).color = brightened(at(i).color, change);
        }
    }
    mesh = std::move(varied);
}

void fadeTowards(Model& model, Color color, bool upwards) {
    const Bounds bounds = model.bounds();
    eachVertex(model, [&](Vertex& vertex) {
        // Runs from 0 at the lowest vertex to 1 at the highest, over all parts together. The floor
        // is for a flat model, whose height is 0.
        const float height = (vertex.position.y - bounds.min.y) / std::max(bounds.size().y, 1e-6f);
        vertex.color = blend(vertex.color, color, upwards ? height : 1 - height);
    });
}

void paint(Model& model, const Element& element) {
    const int seed = element.get("seed", 1);
    if (element.has("top")) fadeTowards(model, element.get<Color>("top"), true);
    // Works on what `top` has left, so where the two overlap the order matters.
    if (element.has("bottom")) fadeTowards(model, element.get<Color>("bottom"), false);
    if (element.has("mottle")) {
        const auto mottle = element.get<Vec2>("mottle");
        eachVertex(model, [&](Vertex& vertex) {
            vertex.color = brightened(vertex.color, noiseAt(vertex.position, mottle, seed));
        });
    }
    // Comes last because it splits the vertices; the steps before it have fewer to visit and see
    // the mesh still joined.
    if (element.has("vary")) {
        for (Model::Part& part : model.parts) varyFaces(part.mesh, element.get<float>("vary"), seed);
    }
}

void mapTexture(Model& model, const Element& element) {
    if (element.has("uvScale")) {
        const auto repeat = element.get<Vec2>("uvScale");
        eachVertex(model, [&](Vertex& vertex) {
            // A larger `uvScale` stretches the texture, as it is the length that one repeat
            // covers.
            vertex.uv = shapes::seenAlong(vertex.normal, vertex.position) / repeat;
        });
    }
    if (element.has("uvSide")) {
        const auto covered = element.get<Rect>("uvSide");
        eachVertex(model, [&](Vertex& vertex) {
            // Lays the texture over the x-y plane, with v running down while y runs up. If the
            // rect starts at 0, 0 and is 2 by 4, the point 1, 1 is at 0.5, 0.25 and gets the uv
            // 0.5, 0.75.
            const Vec2 along = (Vec2{vertex.position} - covered.corner()) / covered.size();
            vertex.uv = {along.x, 1 - along.y};
        });
    }
    if (element.has("uvRect")) {
        const auto region = element.get<Rect>("uvRect");
        // Works on the uv that the steps above have left, so it can be combined with either. A
        // region from 0.5, 0 of size 0.5, 1 takes the uv 0.5, 0.5 to 0.75, 0.5.
        eachVertex(model, [&](Vertex& vertex) { vertex.uv = region.corner() + vertex.uv * region.size(); });
    }
}

void mirror(Model& model, const Element& element) {
    const auto axes = element.get<std::string>("mirror", "");
    for (const std::string_view axis : strings::words(axes)) {
        const int index = element.place.blame("mirror", [&] { return indexAmong("x y z", axis); });
        Mat4 flip{1};
        flip[index][index] = -1;
        // Each axis doubles all that is there so far, so "x z" gives four copies. The copy is
        // needed because `append` changes the model that it would be reading.
        model.append(Model{model}, flip);
    }
}

std::shared_ptr<Material> materialOf(const Element& element, const Surroundings& around) {
    if (!element.has("material")) return around.material;
    // A material defined in the model hides a shared one of the same name.
    const auto local = around.localMaterials.find(element.get("material"));
    if (local != around.localMaterials.end()) return local->second;
    const auto shared = element.get<std::shared_ptr<Material>>("material");
    return shared ? shared : Material::plain();
}

/// Adds what the renderers of `object` and of its switched-on descendants show.
void gather(Model& model, const Object& object) {
    const Ref<Renderer> renderer = object.get<Renderer>();
    for (std::size_t i = 0; renderer && renderer->isEnabled() && i < renderer->materialCount(); ++i) {
        model.meshOf(renderer->sharedMaterial(i)).append(renderer->meshOf(i), object.matrix());
    }
    // Whether `object` itself is switched on is not asked; the test is for what lies below it.
    for (const Ref<Object>& child : object.children()) {
        if (child->isActive()) gather(model, *child);
    }
}

/// The template is built under an inactive parent, so none of its behaviours ever runs.
Model likenessOf(const std::shared_ptr<Template>& original) {
    Object& holder = scene::create("Likeness");
    holder.setActive(false);
    // Asked for before the building starts, so that a fault in it leaves no holder behind. The
    // holder is still used as a parent below, which relies on the destruction not happening at
    // once.
    holder.destroy();
    Model model;
    gather(model, scene::instantiate(original, {.parent = holder}));
    return model;
}

Model sourceOf(const Element& part) {
    if (const auto original = part.get<std::shared_ptr<Template>>("template", nullptr))
        return likenessOf(original);
    const auto model = part.get<std::shared_ptr<Model>>("model");
    // Returns a copy, so the tint and materials that `borrowed` sets do not reach the shared
    // model.
    return model ? *model : Model{};
}

/// Another model, tinted by the colour in force. What was of the plain material takes the one in force; a
/// material on the part itself replaces them all.
Model borrowed(const Element& element, const Surroundings& around) {
    Model model = sourceOf(element);
    for (Model::Part& part : model.parts) {
        part.mesh.tint(around.color);
        // Materials are compared by address, so one that merely looks plain is kept. `node` has
        // already put the part's own material into `around`, which is why one assignment serves
        // both cases.
        if (part.material == Material::plain() || element.has("material")) part.material = around.material;
    }
    return model;
}

// Declared ahead because groups nest: `contents` calls `node`, which calls `body`, which calls
// `contents`.
Model contents(const Element& element, Surroundings around);

Model body(const Element& element, const Surroundings& around) {
    const auto allow = [&](std::string_view own) {
        element.allowOnly(fmt::format("{} {}", own, commonAttributes));
    };
    if (element.name == "group") {
        allow("name");
        // The children have taken the group's colour from `around`, so the result is not tinted
        // again.
        return contents(element, around);
    }
    if (!element.children.empty()) element.fail("<{}> cannot hold anything", element.name);
    if (element.name == "part") {
        allow("model template");
        return borrowed(element, around);
    }
    const ShapeKind* kind = ShapeKind::named(element.name);
    if (!kind) element.fail("there is no shape <{}>", element.name);
    allow(kind->attributes);
    Model model;
    model.meshOf(around.material) = kind->make(element);
    model.parts.front().mesh.tint(around.color);
    return model;
}

// `around` is a copy, so what an element sets holds for itself and its contents but not for its
// siblings.
Model node(const Element& element, Surroundings around) {
    around.color = element.get("color", around.color);
    around.material = materialOf(element, around);
    Model model = body(element, around);
    bind(model, element, around.bones);
    // The order matters. Placing comes first, so noise, fades and texture lengths are measured in
    // the parent's space and not stretched by `scale`. Mirroring comes last, so the copies repeat
    // the finished surface. Binding has to precede them all, as it reads the shape's own uv, which
    // `mapTexture` may replace.
    for (const auto step : {place, roughenAndShade, paint, mapTexture, mirror}) step(model, element);
    return model;
}

Model contents(const Element& element, Surroundings around) {
    Model model;
    for (const Element& child : element.children) {
        if (child.name == "material") {
            // Known from here on, to later siblings and what they hold; a shape that stands before
            // its material does not find it.
            around.localMaterials[child.get("name")] = Material::fromElement(child);
        } else if (child.name != "bone") {
            model.append(node(child, around));
        }
    }
    return model;
}

}  // namespace

Model readModel(const Element& element) {
    std::vector<Model::Bone> bones;
    for (const Element& child : element.children) {
        if (child.name != "bone") continue;
        // Vertices store a bone's number in one byte, so 256 bones fit, numbered 0 to 255, and the
        // next one fails.
        if (bones.size() > UINT8_MAX) child.fail("too many bones");
        bones.push_back({child.get("name"), child.get<Vec3>("pos")});
    }
    // The shapes see `bones` through a span, so the vector must neither grow nor be moved from
    // until they are built.
    Model model = contents(element, {.bones = bones});
    model.bones = std::move(bones);
    for (Model::Part& part : model.parts) part.mesh.vertices.shrink_to_fit();
    return model;
}

}  // namespace ridgerun

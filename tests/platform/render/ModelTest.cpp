/*
 * Turns snippets of model markup into meshes and checks them by geometry: volume, the way faces
 * and normals point, colours, parts and bounds. Most tests build a model with make(), which
 * follows the path from XML through markup expansion to Model::fromElement. Others go through
 * Model::load to see sharing by path and what happens to unknown or self-containing models.
 */
#include "platform/render/Model.h"

#include "platform/resources/Markup.h"
#include "support/Launch.h"

namespace ridgerun {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Models : public Launch {
protected:
    static Model make(std::string_view shapes) {
        // Returns a copy, so tests keep a model of their own. Wrapping adds no line break, so a
        // line number in a mistake counts from the start of `shapes`.
        return *Model::fromElement(
            markup::expand(Element::fromXml(fmt::format("<model>{}</model>", shapes), "made.xml")));
    }
};

/// Only a closed surface whose faces all look outwards gives the solid's volume.
float volumeOf(const Mesh& mesh) {
    float volume = 0;
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto at = [&](std::size_t i) {
            // The shift leaves a closed surface's volume as it is but changes that of an open one.
            // Without it, a missing face in a plane through the origin would add nothing and go
            // unnoticed.
            return mesh.vertices[mesh.indices[first + i]].position + Vec3{1, 2, 3};
        };
        // The signed volume of the tetrahedron from the origin to this triangle. A face turned
        // inwards takes away what it should add.
        volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
    }
    return volume;
}

bool normalsAgreeWithFaces(const Mesh& mesh) {
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const auto at = [&](std::size_t i) { return mesh.vertices[mesh.indices[first + i]]; };
        const Vec3 front = glm::cross(at(1).position - at(0).position, at(2).position - at(0).position);
        // Written as a negation so that a triangle without area, or a normal that is not a number,
        // fails as well.
        if (!(glm::dot(front, at(0).normal) > 0)) return false;
    }
    return true;
}

TEST_F(Models, SolidsAreClosedAndFaceOutwards) {
    // Volumes by hand: four sides at radius 1 make a square of area 2, so height 2 gives 4. The
    // bevelled box loses 1.5 along its edges and 5/6 at its corners, 8 - 7/3 = 17/3. Negative
    // scale and mirroring must not turn faces inwards, and the last outline runs the other way
    // round with repeated points.
    const std::pair<const char*, float> solids[] = {
        {R"(<box size="1 2 3"/>)", 6},
        {R"(<box size="2" bevel="0.5"/>)", 17.0f / 3},
        {R"(<box scale="-1 2 1" rot="10 20 30"/>)", 2},
        {R"(<box pos="2 0 2" mirror="x z"/>)", 4},
        {R"(<cylinder radius="1" height="2" sides="4"/>)", 4},
        {R"(<cone radius="1" from="0 0 0" to="0 0 3" sides="4"/>)", 2},
        {R"(<sphere radius="1" sides="64" rings="64"/>)", 4.18f},
        {R"(<torus radius="2" thickness="0.5" sides="64" rings="64"/>)", 9.84f},
        {R"(<tube path="0 0, 2 0, 2 2, 2 2 2" section="-1 -1, 1 -1, 1 1, -1 1" radius="0.5"/>)", 6},
        {R"(<extrude outline="0 0, 3 0, 3 3, 2 3, 2 1, 1 1, 1 3, 0 3" depth="2"/>)", 14},
        {R"(<extrude outline="0 0, 0 2, 2 2, 2 2, 2 0, 1 0, 0 0" depth="2" bevel="0.5"/>)", 19.0f / 3},
        {R"(<rock size="2" roughness="0" detail="4"/>)", 4.18f},
    };
    for (const auto& [shape, volume] : solids) {
        const Mesh mesh = make(shape).parts.at(0).mesh;
        EXPECT_NEAR(volumeOf(mesh), volume, 0.02f) << shape;
        EXPECT_TRUE(normalsAgreeWithFaces(mesh)) << shape;
    }
}

TEST_F(Models, SheetsFaceUpOrTheViewer) {
    EXPECT_THAT(make("<plane/>").parts[0].mesh.vertices[0].normal, IsNear(yAxis));
    const Mesh quad = make("<quad/>").parts[0].mesh;
    EXPECT_TRUE(normalsAgreeWithFaces(quad));
    for (const Vertex& vertex : quad.vertices) {
        EXPECT_THAT(vertex.normal, IsNear(-zAxis));
        // v runs downwards: the corner at (-0.5, 0.5) has (0, 0).
        EXPECT_EQ(vertex.uv, Vec2(0.5f + vertex.position.x, 0.5f - vertex.position.y));
    }
}

TEST_F(Models, SmoothingJoinsFacesUpToTheCrease) {
    // Faces of a box meet at 90 degrees. A crease of 89 keeps them apart, with 6 times 4 vertices;
    // 91 joins them, and the normals then point away from the centre.
    EXPECT_EQ(make(R"(<box smooth="89"/>)").parts[0].mesh.vertices.size(), 24u);
    const Model rounded = make(R"(<box smooth="91"/>)");
    for (const Vertex& vertex : rounded.parts[0].mesh.vertices) {
        EXPECT_THAT(vertex.normal, IsNear(glm::normalize(vertex.position)));
    }
}

TEST_F(Models, ColoursShareOneMeshAndMaterialsGetTheirOwn) {
    const Model model = make(R"(
        <material name="glow" blend="additive"/>
        <group color="#ff0000" pos="0 5 0"><box top="#0000ff"/><box color="#00ff00" pos="3 0 0"/></group>
        <box material="glow" pos="0 5 0"/>)");
    ASSERT_EQ(model.parts.size(), 2u);
    EXPECT_EQ(model.parts[1].material->drawQueue(), Material::transparentQueue);
    EXPECT_THAT(model.bounds().max, IsNear(Vec3{3.5, 5.5, 0.5}));
    for (const Vertex& vertex : model.parts[0].mesh.vertices) {
        // `top` colours the upper corners, those of the side faces included, so height alone
        // decides between blue and the group's red. The box at x = 3 has its own colour, which
        // wins over the group's.
        const Color first = vertex.position.y > 5 ? Color{0, 0, 1} : colors::red;
        EXPECT_EQ(vertex.color, vertex.position.x > 1 ? colors::green : first);
    }
}

TEST_F(Models, AreSharedByPathAndParameters) {
    // Compares pointers: the same path and parameters give the same model, not an equal one.
    EXPECT_EQ(Model::load("bike/Wheel; rear=1"), Model::load("bike/Wheel; rear=1"));
    EXPECT_GT(Model::load("bike/Wheel; rear=1")->bounds().size().z,
              Model::load("bike/Wheel")->bounds().size().z);
    EXPECT_EQ(Model::load("bike/Sidecar"), nullptr);
}

TEST_F(Models, APartCanShowATemplateWithoutLeavingItInTheScene) {
    const int objects = scene::top().childCount();
    const Model model = make(R"(<part template="bike/Showroom"/>)");
    EXPECT_EQ(model.triangleCount(),
              Model::load("bike/Whole")->triangleCount() + Model::load("rider/Whole")->triangleCount());
    EXPECT_NEAR(model.bounds().min.y, 0, 0.02f);
    // Destroyed objects leave at the end of a frame, so the count is compared after one.
    frames(1);
    EXPECT_EQ(scene::top().childCount(), objects);
}

TEST_F(Models, OneThatContainsItselfIsAFault) {
    EXPECT_THAT([] { Model::load("test/Nested; inside=test/Nested"); },
                ThrowsMessage<Fault>(HasSubstr("contains itself")));
}

TEST_F(Models, MistakesNameTheirLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"<bux/>", "bux"},
        {R"(<box radius="1"/>)", "radius"},
        {R"(<sphere sides="2"/>)", "sides"},
        {R"(<tube path="0 0, 1 1" radii="1 2 3"/>)", "3 radii"},
        {R"(<box material="velvet"/>)", "velvet"},
        {R"(<box bones="Tail"/>)", "Tail"},
    };
    for (const auto& mistake : mistakes) {
        // The line break puts the mistake on the second line, and the message must also name the
        // word at fault.
        EXPECT_THAT([&] { make(fmt::format("\n{}", mistake.first)); },
                    ThrowsMessage<ContentFault>(AllOf(HasSubstr(".xml:2:"), HasSubstr(mistake.second))));
    }
}

}  // namespace
}  // namespace ridgerun

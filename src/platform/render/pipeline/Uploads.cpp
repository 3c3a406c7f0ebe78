/*
 * Makes the renderer's copy of a mesh, picture or render texture when it is first asked for, and
 * hands back the same one from then on. The copy lives in the owner's `Upload` without its type,
 * so `keptIn` creates it and the code that asks must name the right type to cast it to. A kept
 * copy is not compared with its owner again, so changes made in place afterwards do not reach it.
 */
#include "platform/render/pipeline/Uploads.h"

#include <glm/gtc/packing.hpp>

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Texture.h"

namespace ridgerun {
namespace {

// Bounds are taken at once and the triangles only in `trianglesOf`, so a mesh can be tested
// against a view before anything of it is sent to GL.
struct MeshCopy {
    explicit MeshCopy(const Mesh& mesh) : bounds(mesh.bounds()) {}

    Bounds bounds;
    std::optional<gl::Triangles> triangles;
};

/// A vertex as the graphics side keeps it: 32 bytes where a `Vertex` takes 52. Ten bits an axis are enough to
/// light a face, and a half float keeps a colour, which may exceed 1, to a part in 2,000.
struct PackedVertex {
    Vec3 position;
    std::uint32_t normal;  ///< Three signed fractions of ten bits, x lowest.
    Vec2 uv;
    std::uint64_t color;  ///< Four half floats, red lowest.
};
static_assert(sizeof(PackedVertex) == 32);

std::vector<PackedVertex> packed(const std::vector<Vertex>& vertices) {
    std::vector<PackedVertex> packed(vertices.size());
    std::ranges::transform(vertices, packed.begin(), [](const Vertex& vertex) {
        return PackedVertex{.position = vertex.position,
                            .normal = glm::packSnorm3x10_1x2(Vec4(vertex.normal, 0)),
                            .uv = vertex.uv,
                            .color = glm::packHalf4x16(vertex.color.rgba())};
    });
    return packed;
}

// The cast is unchecked, so one kind of owner must go with one `Copy`: a mesh with `MeshCopy`, a
// render texture with `gl::Target`, a texture with `gl::Image`. The arguments count only on the
// call that makes the copy.
template <class Copy, class... Arguments>
Copy& keptIn(const Upload& upload, const Arguments&... arguments) {
    if (!upload.data) upload.data = std::make_shared<Copy>(arguments...);
    return *static_cast<Copy*>(upload.data.get());
}

}  // namespace

const Bounds& uploads::boundsOf(const Mesh& mesh) { return keptIn<MeshCopy>(mesh.uploaded, mesh).bounds; }

const gl::Triangles& uploads::trianglesOf(const Mesh& mesh) {
    auto& triangles = keptIn<MeshCopy>(mesh.uploaded, mesh).triangles;
    if (triangles) return *triangles;
    triangles.emplace(
        sizeof(PackedVertex),
        std::initializer_list<gl::Attribute>{
            {.components = 3, .offset = offsetof(PackedVertex, position)},
            {.components = 4, .type = GL_INT_2_10_10_10_REV, .offset = offsetof(PackedVertex, normal)},
            {.components = 2, .offset = offsetof(PackedVertex, uv)},
            {.components = 4, .type = GL_HALF_FLOAT, .offset = offsetof(PackedVertex, color)},
        });
    const std::vector<PackedVertex> vertices = packed(mesh.vertices);
    // With 65,536 vertices the highest index is 65,535, which still fits sixteen bits, so only a
    // larger mesh needs its wide indices.
    if (vertices.size() > std::numeric_limits<std::uint16_t>::max() + 1) {
        triangles->upload(std::as_bytes(std::span(vertices)), mesh.indices, GL_STATIC_DRAW);
    } else {
        const std::vector<std::uint16_t> indices(mesh.indices.begin(), mesh.indices.end());
        triangles->upload(std::as_bytes(std::span(vertices)), indices, GL_STATIC_DRAW);
    }
    return *triangles;
}

int uploads::sideOf(const RenderTexture& texture) {
    const bool smaller = display::drawsInSoftware() && texture.sizeInSoftware > 0;
    return std::max(smaller ? texture.sizeInSoftware : texture.size, 1);
}

const gl::Target& uploads::targetOf(const RenderTexture& texture) {
    return keptIn<gl::Target>(texture.uploaded, sideOf(texture), sideOf(texture));
}

const gl::Image& uploads::imageOf(const Texture& texture) {
    constexpr bool repeats = true;
    constexpr bool mipmaps = true;
    if (!texture.uploaded.data) {
        const auto& pixels = texture.image();
        keptIn<gl::Image>(texture.uploaded, pixels.width, pixels.height, pixels.rgba.data(), repeats,
                          mipmaps);
        // The upload reads the pixels, so it has to come before this. Later calls find the copy
        // and skip the whole block.
        texture.dropPixels();
    }
    return *static_cast<const gl::Image*>(texture.uploaded.data.get());
}

void gl::bind(const Texture& texture, int unit) { uploads::imageOf(texture).bind(unit); }

}  // namespace ridgerun

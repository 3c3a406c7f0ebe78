#include "platform/render/pipeline/Uploads.h"

#include <algorithm>
#include <optional>

#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Texture.h"

namespace ridgerun {
namespace {

struct MeshCopy {
    explicit MeshCopy(const Mesh& mesh) : bounds(mesh.bounds()) {}

    Bounds bounds;
    std::optional<gl::Triangles> triangles;
};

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
    triangles.emplace(sizeof(Vertex), std::initializer_list<gl::Attribute>{
                                          {.components = 3, .offset = offsetof(Vertex, position)},
                                          {.components = 3, .offset = offsetof(Vertex, normal)},
                                          {.components = 2, .offset = offsetof(Vertex, uv)},
                                          {.components = 4, .offset = offsetof(Vertex, color)},
                                      });
    triangles->upload(std::as_bytes(std::span(mesh.vertices)), mesh.indices, GL_STATIC_DRAW);
    return *triangles;
}

int uploads::sideOf(const RenderTexture& texture) {
    // Drawing it is a second pass over much of the scene. Where the processor draws, a quarter of the pixels
    // will do: the game's one such picture is a water's mirror, whose ripples hide the detail lost.
    return display::drawsInSoftware() ? std::max(texture.size / 2, 1) : texture.size;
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
        texture.dropPixels();
    }
    return *static_cast<const gl::Image*>(texture.uploaded.data.get());
}

void gl::bind(const Texture& texture, int unit) { uploads::imageOf(texture).bind(unit); }

}  // namespace ridgerun

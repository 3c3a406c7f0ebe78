#pragma once

#include "platform/render/Mesh.h"
#include "platform/render/pipeline/Gl.h"

namespace ridgerun {

struct RenderTexture;
class Texture;

/// What the renderer keeps with a mesh or a render texture, made on first use.
namespace uploads {

/// Needs no GL, so a mesh that is never seen is never uploaded.
const Bounds& boundsOf(const Mesh& mesh);
const gl::Triangles& trianglesOf(const Mesh& mesh);
/// Uploads the picture on first use and lets its pixels in memory go.
const gl::Image& imageOf(const Texture& texture);
const gl::Target& targetOf(const RenderTexture& texture);
/// The side in pixels that `targetOf` gives the texture, as it asks for where this device draws.
int sideOf(const RenderTexture& texture);

}  // namespace uploads
}  // namespace ridgerun

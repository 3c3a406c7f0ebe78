#pragma once

#include "platform/render/pipeline/Gl.h"

namespace ridgerun {

/// One shader draws every surface; these bits say what a draw needs, and those that change its pixels choose
/// the pieces that are compiled in. Whatever can be worked out at the vertices is, because a software
/// rasteriser pays dearly for each instruction per pixel. `glossy`, `lamps`, `lit`, `hazy` and `additive` are
/// carried by uniforms instead, since they change only what the vertices pass on: each program costs a
/// software driver more than a megabyte, and each of these would double the programs.
namespace feature {
enum : unsigned {
    lit = 1 << 0,
    glossy = 1 << 1,
    lamps = 1 << 2,
    hazy = 1 << 3,
    textured = 1 << 4,
    cutout = 1 << 5,
    additive = 1 << 6,
    water = 1 << 7,
    mirror = 1 << 8,
    sky = 1 << 9,
};
}

struct SurfaceProgram : gl::Program {
    /// Compiled on first use.
    static SurfaceProgram& with(unsigned features);

    explicit SurfaceProgram(unsigned features);

    const GLint model = uniform("model");
    const GLint normalMatrix = uniform("normalMatrix");
    const GLint tint = uniform("tint");
    const GLint emissionAndGloss = uniform("emissionAndGloss");
    const GLint tilingAndOffset = uniform("tilingAndOffset");
    const GLint waterSettings = uniform("waterSettings");
    const GLint lampCount = uniform("lampCount");
    const GLint shading = uniform("shading");

    /// The pass whose view and lighting the other uniforms hold.
    unsigned long preparedFor = 0;
};

}  // namespace ridgerun

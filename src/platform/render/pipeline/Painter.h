#pragma once

#include "platform/render/Drawable.h"
#include "platform/render/Render.h"
#include "platform/render/pipeline/Lighting.h"
#include "platform/render/pipeline/View.h"

namespace ridgerun {

struct SurfaceProgram;
namespace gl {
class Image;
}

/// Issues the GL calls of one camera's pass, into whatever target is bound.
class Painter {
public:
    Painter(const View& view, const Lighting& lighting, render::Statistics& statistics);
    /// Leaves depth test, culling and blending off.
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// `bounds` is the item's, in the world.
    void draw(const DrawList::Item& item, const Bounds& bounds);
    /// Behind everything drawn so far.
    void drawSky(const Sky& sky);
    /// Triangles that lie on surfaces drawn before, in the world's coordinates.
    void drawDecal(const Mesh& mesh, const gl::Image& image);

    /// Whether a surface lets what is behind it show, by its blend or by a faded colour.
    static bool blends(const Material& material);

private:
    unsigned featuresOf(const Material& material, const Bounds& bounds) const;
    SurfaceProgram& use(unsigned features);
    void prepare(const SurfaceProgram& program, const Mat4& worldToClip) const;
    void send(const Mesh& mesh, const Material& material, const Mat4& pose, unsigned features);

    const View& view;
    const Lighting& lighting;
    render::Statistics& statistics;
    unsigned long pass;
};

}  // namespace ridgerun

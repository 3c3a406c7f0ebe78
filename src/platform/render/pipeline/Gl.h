#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <span>
#include <string_view>

#include "platform/base/Math.h"

namespace ridgerun {
class Texture;
}

/// Owning wrappers over OpenGL ES 3, for the platform's own drawing code only. Create them only
/// while a frame is being drawn. The context lasts as long as the process, so they may be statics.
namespace ridgerun::gl {

/// A linked shader program. Sources come without a version or precision line.
class Program {
public:
    /// `defines` is put in front of both sources. Throws a `Fault` with the compiler's message.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void use() const;
    /// -1 for a uniform that the program does not use; setting that one does nothing.
    GLint uniform(const char* name) const;

private:
    GLuint id;
};

/// Lets the driver free its shader compiler, which is several megabytes, if a program has been made since the
/// last call. The next program made brings it back, at the cost of a few milliseconds.
void releaseCompiler();

/// These set a uniform of the program in use.
void set(GLint uniform, int value);
void set(GLint uniform, float value);
void set(GLint uniform, Vec2 value);
void set(GLint uniform, Vec3 value);
void set(GLint uniform, Vec4 value);
void set(GLint uniform, const Mat4& value);

/// One field of a vertex; its place in the list is its `layout(location)`.
struct Attribute {
    int components = 0;
    /// GL_FLOAT or GL_HALF_FLOAT; GL_UNSIGNED_BYTE for values from 0 to 1; GL_INT_2_10_10_10_REV for three
    /// from -1 to 1, in four components.
    GLenum type = GL_FLOAT;
    std::size_t offset = 0;
};

/// Indexed triangles: a vertex array with its two buffers.
class Triangles {
public:
    Triangles(std::size_t vertexSize, std::initializer_list<Attribute> attributes);
    ~Triangles();
    Triangles(const Triangles&) = delete;
    Triangles& operator=(const Triangles&) = delete;

    /// Replaces the contents. `usage` is GL_STATIC_DRAW, or GL_STREAM_DRAW for one frame's worth.
    void upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage);
    /// The same, for fewer than 65,536 vertices, in half the room.
    void upload(std::span<const std::byte> vertices, std::span<const std::uint16_t> indices, GLenum usage);
    void draw() const { draw(0, indexCount); }
    void draw(std::size_t firstIndex, std::size_t count) const;

private:
    template <class Index>
    void uploadIndexed(std::span<const std::byte> vertices, std::span<const Index> indices, GLenum usage);

    GLuint array = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    std::size_t indexCount = 0;
    GLenum indexType = GL_UNSIGNED_INT;
};

/// An RGBA picture on the graphics device. Its first row of pixels is at v = 0.
class Image {
public:
    /// `rgba` may be null, for a picture that is filled in later.
    Image(int width, int height, const void* rgba, bool repeats = false, bool mipmaps = false);
    /// A white square with one byte of alpha to a pixel, which `write` fills in.
    explicit Image(int side);
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    void write(int x, int y, int width, int height, const void* pixels);
    void bind(int unit = 0) const;
    GLuint name() const { return id; }
    /// Unlike names, never given to two pictures in one process.
    std::uint64_t serial() const { return number; }

private:
    GLuint id = 0;
    std::uint64_t number;
    GLenum format = GL_RGBA;
};

/// Binds a texture, uploading it on first use. Its top row is at v = 0.
void bind(const Texture& texture, int unit = 0);

/// Something to draw into other than the window, with a depth buffer unless it is `flat`.
class Target {
public:
    /// With more than one sample there is no `image`; `copyTo` resolves it.
    Target(int width, int height, int samples = 1, bool flat = false);
    ~Target();
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    /// Also sets the viewport.
    void bind() const;
    /// Copies the colours to a target of the same size (null for the window), and leaves that one bound.
    void copyTo(const Target* other) const;

    const int width;
    const int height;
    const int samples;
    const Image image;

private:
    GLuint framebuffer = 0;
    GLuint colourBuffer = 0;
    GLuint depthBuffer = 0;
};

}  // namespace ridgerun::gl

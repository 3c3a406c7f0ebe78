/*
 * Wraps the OpenGL ES objects used for drawing: shader programs, indexed triangles, textures and
 * framebuffers. Constructors create the GL names and destructors delete them, so both need a
 * current context. Binding changes state that all of GL shares: most methods bind what they work
 * on and leave it bound, while making a `Target` puts the framebuffer back. A multisampled target
 * keeps its colours in a renderbuffer, and `copyTo` resolves them into another framebuffer.
 */
#include "platform/render/pipeline/Gl.h"

#include <array>
#include <string>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Memory.h"

namespace ridgerun::gl {
namespace {

bool compilerInUse = false;

// Everything is highp: software rasterisers emulate mediump with half floats, at a cost.
constexpr std::string_view preamble = "#version 300 es\nprecision highp float;\n";

void attachShader(GLuint program, GLenum kind, std::string_view defines, std::string_view source) {
    // GLSL wants `#version` ahead of everything else, and the source can test the defines only if
    // they precede it. Nothing is put between the parts, so `defines` must bring its own line
    // ends.
    const std::string text = std::string(preamble).append(defines).append(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // Lives on for as long as it is attached.

    GLint compiled = 0;
    // The shader can still be queried after its deletion because it was attached first.
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    std::array<char, 1024> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw Fault{"A shader does not compile: {}", message.data()};
}

// Tells the vertex setup to normalise integer attributes, so that an unsigned byte of 255 reaches
// the shader as 1.0.
bool isFixedPoint(GLenum type) { return type != GL_FLOAT && type != GL_HALF_FLOAT; }

// Works on the framebuffer that is bound at the time. A sample count of 0 asks GL for ordinary
// storage, which is what 1 or less means here.
GLuint attachBuffer(GLenum attachment, GLenum format, int width, int height, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : id(glCreateProgram()) {
    // Set before compiling, so a shader that fails still leaves the compiler marked for release.
    compilerInUse = true;
    attachShader(id, GL_VERTEX_SHADER, defines, vertexSource);
    attachShader(id, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(id);

    GLint linked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> message{};
    glGetProgramInfoLog(id, message.size(), nullptr, message.data());
    throw Fault{"A shader does not link: {}", message.data()};
}

Program::~Program() { glDeleteProgram(id); }

// Does nothing unless a program was built since the last call, so it can be called often. GL
// brings the compiler back when a later program needs it.
void releaseCompiler() {
    if (!std::exchange(compilerInUse, false)) return;
    glReleaseShaderCompiler();
    returnFreePages();
}

void Program::use() const { glUseProgram(id); }
GLint Program::uniform(const char* name) const { return glGetUniformLocation(id, name); }

// The `set` functions write to the program in use, so `use` must come first. GL ignores location
// -1, which `uniform` returns for a name the linked program does not have.
void set(GLint uniform, int value) { glUniform1i(uniform, value); }
void set(GLint uniform, float value) { glUniform1f(uniform, value); }
void set(GLint uniform, Vec2 value) { glUniform2fv(uniform, 1, &value.x); }
void set(GLint uniform, Vec3 value) { glUniform3fv(uniform, 1, &value.x); }
void set(GLint uniform, Vec4 value) { glUniform4fv(uniform, 1, &value.x); }
void set(GLint uniform, const Mat4& value) { glUniformMatrix4fv(uniform, 1, GL_FALSE, &value[0].x); }

Triangles::Triangles(std::size_t vertexSize, std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &array);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The vertex array remembers this binding, which is why it has to be bound first. The vertex
    // buffer is remembered through the attribute pointers instead.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);

    // Locations are numbered in the order of the list, so that order must agree with the shader's
    // inputs.
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.components, attribute.type, isFixedPoint(attribute.type),
                              static_cast<GLsizei>(vertexSize),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

Triangles::~Triangles() {
    glDeleteVertexArrays(1, &array);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

template <class Index>
void Triangles::uploadIndexed(std::span<const std::byte> vertices, std::span<const Index> indices,
                              GLenum usage) {
    // Also brings back the index buffer, which is why only the vertex buffer is bound by hand.
    // Uploading without this would overwrite the indices of whichever array was bound last.
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 usage);
    indexCount = indices.size();
    // Kept for `draw`, which needs the width of an index to find its starting byte.
    indexType = sizeof(Index) == sizeof(std::uint16_t) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
}

void Triangles::upload(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices,
                       GLenum usage) {
    uploadIndexed(vertices, indices, usage);
}

void Triangles::upload(std::span<const std::byte> vertices, std::span<const std::uint16_t> indices,
                       GLenum usage) {
    uploadIndexed(vertices, indices, usage);
}

// Both numbers count indices, not triangles. Starting at index 6 means byte 12 with short indices
// and byte 24 with long ones.
void Triangles::draw(std::size_t firstIndex, std::size_t count) const {
    glBindVertexArray(array);
    const std::size_t indexSize =
        indexType == GL_UNSIGNED_SHORT ? sizeof(std::uint16_t) : sizeof(std::uint32_t);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), indexType,
                   reinterpret_cast<const void*>(firstIndex * indexSize));
}

Image::Image(int width, int height, const void* rgba, bool repeats, bool mipmaps) {
    // GL may reuse the name of a deleted texture, but this number is not given out twice, so it
    // can tell two images apart.
    static std::uint64_t made = 0;
    number = ++made;
    glGenTextures(1, &id);
    bind();
    // With null `rgba` the storage is reserved and its contents are undefined until written.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Has to be set even without mipmaps: GL's default filter expects them, and a texture lacking
    // them would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

// Replaces the 1 x 1 picture with a square of one byte per pixel. Reads as white with the byte as
// alpha, so 128 gives (1, 1, 1, 0.5). `write` then expects single bytes, because `format` has
// changed.
Image::Image(int side) : Image(1, 1, nullptr) {
    format = GL_RED;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, side, side, 0, format, GL_UNSIGNED_BYTE, nullptr);
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
}

Image::~Image() { glDeleteTextures(1, &id); }

void Image::write(int x, int y, int width, int height, const void* pixels) {
    bind();
    // Rows of single bytes may have any length. With GL's default alignment of 4, a row 5 wide
    // would be read as 8 bytes and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, format, GL_UNSIGNED_BYTE, pixels);
}

// Leaves `unit` active, so later texture calls act on it.
void Image::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);
}

// With several samples the colours go to a renderbuffer, and `image` shrinks to a single pixel
// that is not drawn to.
Target::Target(int width, int height, int samples, bool flat)
    : width(width),
      height(height),
      samples(samples),
      image(samples > 1 ? 1 : width, samples > 1 ? 1 : height, nullptr) {
    // A picture is often first needed in the middle of drawing another, which must go on where it was.
    GLint drawing = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (samples > 1)
        colourBuffer = attachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
    else
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image.name(), 0);
    // Takes the same sample count as the colours, without which the framebuffer would be
    // incomplete.
    if (!flat) depthBuffer = attachBuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, samples);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
}

Target::~Target() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colourBuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
}

void Target::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport is not part of a framebuffer, so it has to follow each change of target.
    glViewport(0, 0, width, height);
}

// Null stands for the default framebuffer. Copies colour alone and without scaling; resolving
// several samples requires equal rectangles and a destination with single samples. Afterwards the
// destination is bound for both reading and drawing, but the viewport is left as it was.
void Target::copyTo(const Target* other) const {
    const GLuint destination = other ? other->framebuffer : 0;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

}  // namespace ridgerun::gl

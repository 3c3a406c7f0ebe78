#pragma once

#include <map>
#include <tuple>

#include "platform/render/Display.h"
#include "platform/render/pipeline/Gl.h"

namespace ridgerun {

class Font;

/// The characters drawn so far, each at the sizes it was needed in, packed in rows on one picture.
class GlyphAtlas {
public:
    struct Request {
        const Font* font = nullptr;
        char32_t character = 0;
        int pixelsPerEm = 0;
        int outline = 0;

        auto fields() const { return std::tie(font, character, pixelsPerEm, outline); }
        bool operator<(const Request& other) const { return fields() < other.fields(); }
    };

    struct Glyph {
        Rect quad{};  ///< In ems from the pen, y upwards.
        Rect uv{};    ///< y downwards.
    };

    /// Null when there is no room for it until `clear`.
    const Glyph* find(const Request& request);
    void clear();
    void bind() const { image.bind(); }
    /// How many times it has been cleared: glyphs found in another were drawn from other pixels.
    int clearings() const { return cleared; }

private:
    const int side = display::height() <= 800 ? 1024 : 2048;

    gl::Image image{side};
    std::map<Request, Glyph> glyphs;
    glm::ivec2 cursor{0};
    int rowHeight = 0;
    int cleared = 0;
};

}  // namespace ridgerun

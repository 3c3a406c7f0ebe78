#pragma once

#include <string>

#include "platform/sprites/Looks.h"
#include "platform/ui/Graphic.h"

namespace ridgerun {

/// A Material Design icon in the middle of its object's area: `<Icon glyph="play_arrow"/>`.
class Icon final : public Graphic {
public:
    static void describe(Schema<Icon>& schema);

    const std::string& glyph() const { return glyphName; }
    /// An unknown name is a fault; an empty one shows nothing.
    void setGlyph(std::string name);

    void draw(SpriteBatch& batch, Rect area) const override;

    float size = 0;    ///< Zero for the shorter side of the area.
    float weight = 0;  ///< Thickens its strokes on each side by this share of its size.
    Vec2 shadow{0};
    Color shadowColor{0, 0, 0, 0.4f};

private:
    std::string glyphName;
    char32_t character = 0;
};

}  // namespace ridgerun

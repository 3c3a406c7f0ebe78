#pragma once

#include <string>

#include "platform/sprites/Looks.h"
#include "platform/ui/Graphic.h"

namespace ridgerun {

/// A text in its object's area. It shrinks to fit unless told otherwise; in an area without a size
/// it is aligned about the object's position.
class Text final : public Graphic, public TextLook {
public:
    static void describe(Schema<Text>& schema);
    Text() { shrink = true; }

    void draw(SpriteBatch& batch, Rect area) const override;

    std::string text;  ///< UTF-8.
};

}  // namespace ridgerun

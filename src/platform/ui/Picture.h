#pragma once

#include <memory>

#include "platform/sprites/Looks.h"
#include "platform/sprites/PictureFit.h"
#include "platform/ui/Graphic.h"

namespace ridgerun {

class Texture;

/// An image. Without a texture it draws nothing.
class Picture final : public Graphic {
public:
    static void describe(Schema<Picture>& schema);
    Picture() { blocksTouches = true; }

    void draw(SpriteBatch& batch, Rect area) const override;

    std::shared_ptr<Texture> texture;
    PictureFit fit = PictureFit::inside;
    float radius = 0;  ///< Rounds the corners, and
    float slant = 0;   ///< cuts the sides at an angle, as on a panel.
    Fill fill = Fill::rightwards;
    float fillAmount = 1;
};

}  // namespace ridgerun

/*
 * Draws a texture through a window in the object's area. The window is what shows, while the
 * rectangle of the whole image is worked out apart from it and may differ in size.
 */
#include "platform/ui/Picture.h"

#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"
#include "platform/sprites/Affine.h"
#include "platform/sprites/Paint.h"

namespace ridgerun {
namespace {

const Registration<Picture> registration{"Picture"};

}  // namespace

void Picture::describe(Schema<Picture>& schema) {
    schema.inherit<Graphic>()
        .field("texture", &Picture::texture)
        .field("fit", &Picture::fit)
        .field("radius", &Picture::radius)
        .field("slant", &Picture::slant)
        .field("fill", &Picture::fill)
        .field("fillAmount", &Picture::fillAmount);
}

void Picture::draw(SpriteBatch& batch, Rect area) const {
    if (!texture) return;
    const Rect window = fit == PictureFit::inside ? paint::fitted(texture->size(), area) : area;
    // A slant of 0.5 at a height of 100 asks for 25 units more in width, so that the image also
    // reaches under the slanted corners.
    const Rect withCorners = grown(window, {std::abs(slant) * window.height / 2, 0});
    const Rect whole =
        fit == PictureFit::stretch ? withCorners : paint::fitted(texture->size(), withCorners, true);
    paint::picture(batch, *texture, {whole, window, radius, slant, {fill, fillAmount}}, color);
}

}  // namespace ridgerun

/*
 * Describes the fields that graphics share and splits a tint, its alpha going to `opacity` while
 * `color` keeps its own.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/Schema.h"

namespace ridgerun {

void Graphic::describe(Schema<Graphic>& schema) {
    schema.field("color", &Graphic::color)
        .field("opacity", &Graphic::opacity)
        .field("blocksTouches", &Graphic::blocksTouches);
}

void Graphic::setTint(Color tint) {
    color = tint.withAlpha(color.a);
    opacity = tint.a;
}

}  // namespace ridgerun

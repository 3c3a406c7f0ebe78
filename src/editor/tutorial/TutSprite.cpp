/*
 * Puts one numbered help page on screen by copying its picture and words into three widgets.
 */
#include "editor/tutorial/TutSprite.h"

#include "platform/render/Texture.h"
#include "platform/scene/Schema.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {
const Registration<TutSprite> registration{"TutSprite"};
}

void TutSprite::describe(Schema<TutSprite>& schema) {
    schema.field("tutImages", &TutSprite::tutImages)
        .field("headings", &TutSprite::headings)
        .field("captions", &TutSprite::captions)
        .field("picture", &TutSprite::picture)
        .field("heading", &TutSprite::heading)
        .field("caption", &TutSprite::caption);
}

// Page 1 is index 0. `at` throws for 0 or for a number past the end, so all three lists need an
// entry for it.
void TutSprite::show(int number) {
    picture->texture = tutImages.at(number - 1);
    heading->text = headings.at(number - 1);
    caption->text = captions.at(number - 1);
}

}  // namespace ridgerun

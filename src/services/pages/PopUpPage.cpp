/*
 * Plays the entry of pop-ups: a panel drops into place, or a button grows in after a delay.
 */
#include "services/pages/PopUpPage.h"

#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace ridgerun {

void popUp::slideIn(const Ref<Object>& panel) {
    // A tween left from an earlier opening would go on moving the panel against the new one.
    tween::stop(panel);
    panel->setLocalPosition({});
    tween::moveFrom(panel, {.y = 1000},
                    {.time = 0.4f, .ease = Ease::spring, .local = true, .realTime = true});
}

void popUp::springIn(const Ref<Object>& button, float delay, float time) {
    tween::stop(button);
    // The tween grows towards the scale the button has now, so one stopped halfway must be put
    // back to full size first.
    button->setLocalScale(Vec3{1});
    tween::scaleFrom(button, {.x = 0, .y = 0},
                     {.time = time, .delay = delay, .ease = Ease::spring, .realTime = true});
}

void PopUpPage::describe(Schema<PopUpPage>& schema) {
    schema.field("PopUp", &PopUpPage::PopUp).operation("Close", &PopUpPage::Close);
}

void PopUpPage::show() {
    object().setActive(true);
    popUp::slideIn(PopUp);
}

}  // namespace ridgerun

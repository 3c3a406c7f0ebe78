/*
 * Shows a note by lowering it into view and fading it in, then fades it out and parks it higher
 * up. Only the height changes; x and z stay as the scene placed them.
 */
#include "gameplay/run/InfoText.h"

#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

const Registration<InfoText> registration{"InfoText"};

constexpr float shownSeconds = 1.5f;
constexpr float shownHeight = 4.27f;
constexpr float parkedHeight = 6;

}  // namespace

void InfoText::describe(Schema<InfoText>& schema) {
    schema.field("obj", &obj)
        .field("pos", &InfoText::pos)
        .operation("ShowText", &InfoText::ShowText)
        .operation("Showw", &InfoText::Showw)
        .operation("Hidee", &InfoText::Hidee)
        .operation("ResetVal", &InfoText::ResetVal);
}

void InfoText::onStart() {
    pos = object().localPosition();
    obj = this;
    // At once: a note that faded out as the level began would look like a payment.
    tween::setAlpha(object(), 0);
}

void InfoText::ShowText() {
    Showw();
    // Drops the hiding still due from an earlier coin. With a second coin after 1 second, the note
    // hides at 2.5 seconds instead of 1.5.
    cancel(&InfoText::Hidee);
    after(shownSeconds, &InfoText::Hidee);
}

void InfoText::Showw() {
    object().setLocalPosition({pos.x, shownHeight, pos.z});
    tween::fadeTo(object(), 1);
}

// The note is parked only when the fade has ended, or it would jump away while still visible.
void InfoText::Hidee() { tween::fadeTo(object(), 0, {.onComplete = {this, &InfoText::ResetVal}}); }

void InfoText::ResetVal() { object().setLocalPosition({pos.x, parkedHeight, pos.z}); }

}  // namespace ridgerun

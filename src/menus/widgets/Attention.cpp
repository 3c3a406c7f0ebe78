/*
 * Keeps menu items in motion through two unrelated behaviours whose names differ only in the case
 * of one letter. PingPong runs a single looping tween, started by its timer or by the
 * `TweenButton` operation, and starts it again when its object is enabled after a first pulse.
 * Pingpong loops no tween: its two blink steps schedule each other by timer.
 */
#include "menus/widgets/Attention.h"

#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

const Registration<PingPong> pulse{"PingPong"};
const Registration<Pingpong> blink{"Pingpong"};

constexpr Ease quiver = Ease::easeOutElasticQuorvel;

}  // namespace

void PingPong::describe(Schema<PingPong>& schema) {
    schema.field("X", &PingPong::X)
        .field("Y", &PingPong::Y)
        .field("time", &PingPong::time)
        .field("effectType", &PingPong::effectType)
        .field("startAfter", &PingPong::startAfter)
        .operation("TweenButton", &PingPong::TweenButton);
}

void PingPong::TweenButton() {
    // Recorded once and put back before each start, so that a pulse cut off half-way doesn't
    // become the size that the next one grows from.
    if (!restingScale) restingScale = object().localScale();
    object().setLocalScale(*restingScale);
    tween::scaleBy(object(), {.x = X, .y = Y}, {.time = time, .ease = effectType, .loop = Loop::pingPong});
}

/// Closing its page stopped the tween.
void PingPong::onEnable() {
    if (restingScale) TweenButton();
}

void Pingpong::describe(Schema<Pingpong>& schema) {
    schema.operation("youBlink1", &Pingpong::youBlink1)
        .operation("youBlink2", &Pingpong::youBlink2)
        .operation("OnComplete", &Pingpong::OnComplete);
    schema.operation("OnComplete1", &Pingpong::OnComplete);
}

void Pingpong::onStart() {
    tween::scaleTo(object(), {.x = -0.08f, .y = -0.04f}, {.time = 0.5f, .ease = Ease::linear});
    tween::fadeTo(object(), 1, {.time = 0.5f, .ease = Ease::linear});
    after(1, &Pingpong::youBlink1);
}

void Pingpong::youBlink1() {
    tween::scaleTo(object(), tween::all({}), {.time = 2, .ease = quiver});
    // The other step is due after 1 second, while this tween of 2 seconds is still under way.
    after(1, &Pingpong::youBlink2);
}

void Pingpong::youBlink2() {
    tween::scaleTo(object(), tween::all({-0.02f, -0.01f, 0}), {.time = 2, .ease = quiver});
    after(1, &Pingpong::youBlink1);
}

void Pingpong::OnComplete() {
    tween::scaleTo(object(), tween::all({}), {.time = 0.8f, .delay = 1, .ease = quiver});
    tween::fadeTo(object(), 1, {.time = 0.2f, .delay = 1, .ease = Ease::easeInCubic});
}

}  // namespace ridgerun

/*
 * Runs an endless chain of fades in which the end of each one sends the name of the operation that
 * starts the opposite one. After a first rest of 0.1 seconds, a cycle takes 0.5: 0.2 fading out,
 * 0.1 hidden and 0.2 fading in.
 */
#include "core/fit/tweenTexture.h"

#include "platform/scene/Describe.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

const Registration<tweenTexture> registration{"tweenTexture"};

constexpr float yLimit = 0.04f;
constexpr float fadeSeconds = 0.2f;
constexpr float restSeconds = 0.1f;

}  // namespace

void tweenTexture::describe(Schema<tweenTexture>& schema) {
    schema.field("mee", &mee)
        .field("moveto", &tweenTexture::moveto)
        .field("actualPos", &tweenTexture::actualPos)
        .operation("tweenagain", &tweenTexture::tweenagain)
        .operation("tweenagain2", &tweenTexture::tweenagain2);
    describeConstants(schema, {{"yLimit", yLimit}});
}

void tweenTexture::onStart() {
    mee = this;
    actualPos = object().position().y;
    moveto = actualPos - yLimit;
    log::debug(" move {}", moveto);
    log::debug(" actualPoas {}", actualPos);
    fade(0, restSeconds, "tweenagain");
}

void tweenTexture::tweenagain() { fade(1, restSeconds, "tweenagain2"); }
void tweenTexture::tweenagain2() { fade(0, 0, "tweenagain"); }

void tweenTexture::fade(float alpha, float delay, std::string_view next) {
    // Looked up afresh for each fade. The next step is sent to this target, not called on this
    // component, so the names passed as next must match the operations registered in describe.
    const Ref<Object> target = scene::find(object().name);
    const Callback<> goOn{this, [target, next] { target->send(next); }};
    tween::fadeTo(target, alpha, {.time = fadeSeconds, .delay = delay, .onComplete = goOn});
}

}  // namespace ridgerun

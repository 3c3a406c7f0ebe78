/*
 * Turns pointer movement into a per-frame offset for the level strip and applies it only while
 * isReady is set. StripLink reads the same offset and onpress, and calls moveTo itself once the
 * strip has slowed down.
 */
#include "menus/selection/SliderControllerNew.h"

#include "core/SoundManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<SliderControllerNew> registration{"SliderControllerNew"};

constexpr float offsetPerPixel = 0.0053f;
constexpr float coasting = 0.95f;
constexpr float springRate = 10;

}  // namespace

void SliderControllerNew::describe(Schema<SliderControllerNew>& schema) {
    schema.field("Slider", &SliderControllerNew::Slider)
        .field("isReady", &SliderControllerNew::isReady)
        .field("maxRight", &SliderControllerNew::maxRight)
        .field("maxLeft", &SliderControllerNew::maxLeft)
        .field("Mee", &Mee)
        .field("onpress", &SliderControllerNew::onpress)
        .field("offset", &SliderControllerNew::offset)
        .field("initx", &SliderControllerNew::initx)
        .field("ydiff", &SliderControllerNew::ydiff)
        .field("orignalPos", &SliderControllerNew::orignalPos);
}

void SliderControllerNew::onStart() {
    Mee = this;
    orignalPos = object().localPosition();
}

void SliderControllerNew::moveTo(float x) {
    const Vec3 now = Slider->localPosition();
    Slider->setLocalPosition({x, now.y, now.z});
}

void SliderControllerNew::onUpdate() {
    if (!isReady) return;
    followPointer();
    // A drag of 10 pixels gives an offset of 0.053 and moves the strip by 0.106.
    const float x = place() + 2 * offset;
    // Within the ends the target is x itself and the blend changes nothing; beyond them it pulls
    // back a little each frame. If maxLeft exceeds maxRight, this min and max settle on maxRight,
    // a case std::clamp does not allow.
    moveTo(
        blend(x, std::min(std::max(x, maxLeft), static_cast<float>(maxRight)), springRate * frame::delta()));
}

void SliderControllerNew::followPointer() {
    if (input::pointerPressed()) {
        onpress = true;
        initx = input::pointer().x;
    }
    if (input::pointerReleased()) {
        onpress = false;
        if (SoundManager::obj) SoundManager::obj->PlaySource1Clip(SoundManager::sliderRelease, 0);
    }
    // On the frame of the press initx already equals the pointer, so the strip does not jump.
    if (onpress) ydiff = input::pointer().x - std::exchange(initx, input::pointer().x);
    offset = onpress ? ydiff * offsetPerPixel : offset * coasting;
}

void SliderControllerNew::onDisable() {
    Slider->setLocalPosition(orignalPos);
    onpress = false;
    // Without this a strip disabled while coasting would drift on when enabled again.
    offset = 0;
}

}  // namespace ridgerun

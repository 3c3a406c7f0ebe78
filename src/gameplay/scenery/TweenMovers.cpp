/*
 * Sets scenery in motion from `onStart` and leaves the rest to the tweens. Endless motion comes
 * about in two ways: a tween that loops by itself, or a pair of steps that keep starting each
 * other. `Rotateobj` passes from step to step by a timer, `RopeJarAnimScript` by the tween's
 * completion callback. `TestMove` alone runs once and stops.
 */
#include "gameplay/scenery/TweenMovers.h"

#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<AnimObject> animObject{"AnimObject"};
const Registration<Ping> ping{"Ping"};
const Registration<ScaleObj> scaleObj{"ScaleObj"};
const Registration<Rotateobj> rotateobj{"Rotateobj"};
const Registration<RopeJarAnimScript> ropeJar{"RopeJarAnimScript"};
const Registration<TestMove> testMove{"TestMove"};

constexpr float reboundSeconds = 0.25f;
constexpr float jarSwingDegrees = 80;
constexpr float takeOffDistance = 10;
constexpr float takeOffSeconds = 5;

}  // namespace

void AnimObject::describe(Schema<AnimObject>& schema) {
    schema.field("_animationType", &AnimObject::_animationType)
        .field("direction", &AnimObject::direction)
        .field("_easeType", &AnimObject::_easeType)
        .field("Value", &AnimObject::Value)
        .field("_time", &AnimObject::_time)
        .field("_delay", &AnimObject::_delay)
        .field("DirStr", &AnimObject::DirStr);
}

void AnimObject::onStart() {
    // Derived from `direction` at every start, so a value loaded into `DirStr` has no effect.
    DirStr = toText(direction);
    const auto start = _animationType == AnimType::rotation ? tween::rotateTo : tween::moveBy;
    // The ease is carried over by its text, so each name in `easeType` must also be a name in
    // `Ease`.
    start(object(), tween::along(DirStr, Value),
          {.time = _time, .delay = _delay, .ease = parsed<Ease>(toText(_easeType)), .loop = Loop::pingPong});
}

void Ping::describe(Schema<Ping>& schema) {
    schema.field("Axisname", &Ping::Axisname)
        .field("Value", &Ping::Value)
        .field("Timetofinish", &Ping::Timetofinish);
}

void Ping::onStart() {
    // `Value` is a target and not a distance: an object at local y 3 with a `Value` of 1 runs
    // between 3 and 1.
    tween::moveTo(object(), tween::along(Axisname, Value),
                  {.time = Timetofinish, .ease = Ease::easeOutSine, .loop = Loop::pingPong, .local = true});
}

void ScaleObj::describe(Schema<ScaleObj>& schema) {
    schema.field("_xx", &ScaleObj::_xx)
        .field("_yy", &ScaleObj::_yy)
        .field("_time", &ScaleObj::_time)
        .field("_delay", &ScaleObj::_delay)
        .field("_easetype", &ScaleObj::_easetype)
        .field("_looptype", &ScaleObj::_looptype);
}

void ScaleObj::onStart() {
    // The given scale is where the tween begins and the object's own scale is where it heads: with
    // the defaults, x and y start at 0.9.
    tween::scaleFrom(object(), {.x = _xx, .y = _yy},
                     {.time = _time, .delay = _delay, .ease = _easetype, .loop = _looptype});
}

void Rotateobj::describe(Schema<Rotateobj>& schema) {
    schema.field("Isrotate", &Rotateobj::Isrotate)
        .field("Timetofinish", &Rotateobj::Timetofinish)
        .field("Value", &Rotateobj::Value)
        .field("Axisname", &Rotateobj::Axisname)
        .operation("Rotate1", &Rotateobj::Rotate1)
        .operation("Rotate2", &Rotateobj::Rotate2);
}

void Rotateobj::onStart() {
    if (!Isrotate) return Rotate1();
    // Here `Value` counts turns, so 0.5 is half a turn; in `swingTo` the same field is in degrees.
    tween::rotateBy(object(), tween::along(Axisname, Value),
                    {.time = Timetofinish, .ease = Ease::linear, .loop = Loop::loop, .local = true});
}

// Starts one swing and books the opposite one, which is how `Rotate1` and `Rotate2` keep calling
// each other. The early return books nothing, so the chain ends once a call finds the object
// inactive.
void Rotateobj::swingTo(float degrees, void (Rotateobj::*next)()) {
    // A delayed call outlives deactivation, and the swing must not.
    if (!object().isActiveInScene()) return;
    tween::rotateTo(object(), tween::along(Axisname, degrees),
                    {.time = Timetofinish, .ease = Ease::linear, .loop = Loop::pingPong, .local = true});
    // The tween is already on its way back when the next swing is due. With a `Timetofinish` of 1
    // and a first swing from 0 to 30 degrees, it reaches 30 after 1 second and is back at 22.5
    // when `next` runs at 1.25.
    after(Timetofinish + reboundSeconds, next);
}

void RopeJarAnimScript::describe(Schema<RopeJarAnimScript>& schema) {
    using Self = RopeJarAnimScript;
    schema.field("time", &Self::time)
        .field("axis", &Self::axis)
        .field("ismoveto", &Self::ismoveto)
        .field("moveaxis", &Self::moveaxis)
        .field("movefrom", &Self::movefrom)
        .field("moveto", &Self::moveto)
        .field("movetime", &Self::movetime)
        .operation("onComp1", &Self::onComp1)
        .operation("onComp2", &Self::onComp2)
        .operation("onComp3", &Self::onComp3)
        .operation("onComp4", &Self::onComp4);
}

// Picks one of two separate cycles: `onComp1` and `onComp2` swing, `onComp3` and `onComp4`
// shuttle. The swing begins with the negative side. The shuttle heads for `movefrom` twice in a
// row, here and in `onComp3`, before its first trip to `moveto`.
void RopeJarAnimScript::onStart() { ismoveto ? moveTo(movefrom, &RopeJarAnimScript::onComp3) : onComp2(); }
void RopeJarAnimScript::onComp1() { swingTo(jarSwingDegrees, &RopeJarAnimScript::onComp2); }
void RopeJarAnimScript::onComp2() { swingTo(-jarSwingDegrees, &RopeJarAnimScript::onComp1); }
void RopeJarAnimScript::onComp3() { moveTo(movefrom, &RopeJarAnimScript::onComp4); }
void RopeJarAnimScript::onComp4() { moveTo(moveto, &RopeJarAnimScript::onComp3); }

// `next` runs only on completion, so each swing begins where the last one ended. Every swing takes
// `time`: from an angle of 0 the first covers 80 degrees and the later ones 160, at twice the
// average speed.
void RopeJarAnimScript::swingTo(float degrees, Step next) {
    tween::rotateTo(object(), tween::along(axis, degrees),
                    {.time = time, .ease = Ease::easeInOutQuad, .onComplete = {this, next}});
}

void RopeJarAnimScript::moveTo(float coordinate, Step next) {
    tween::moveTo(object(), tween::along(moveaxis, coordinate),
                  {.time = movetime, .ease = Ease::easeInOutQuad, .onComplete = {this, next}});
}

void TestMove::onStart() {
    const Vec3 from = object().position();
    // The targets are absolute, hence the starting position is added: from x 3 and y 1 the object
    // goes to x 13 and y 11.
    tween::moveTo(object(), {.x = from.x + takeOffDistance, .y = from.y + takeOffDistance},
                  {.time = takeOffSeconds, .ease = Ease::easeInQuad});
}

}  // namespace ridgerun

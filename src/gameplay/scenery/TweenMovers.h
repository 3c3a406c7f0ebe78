#pragma once

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/tween/Tween.h"

/// Scenery that starts a tween by itself and needs no trigger. Axis names are "x", "y" or "z" in either case.
namespace ridgerun {

/// Goes to and fro for ever: turns to a world angle, or slides along one of its own axes.
class AnimObject final : public Behaviour {
public:
    enum class AnimType { rotation, movement };
    enum class Direction { x, y, z };
    enum class easeType { linear, easeInOutSine };
    friend constexpr std::string_view namesOf(AnimType) { return "rotation movement"; }
    friend constexpr std::string_view namesOf(Direction) { return "x y z"; }
    friend constexpr std::string_view namesOf(easeType) { return "linear easeInOutSine"; }

    static void describe(Schema<AnimObject>& schema);

private:
    void onStart() override;

    AnimType _animationType = AnimType::rotation;
    Direction direction = Direction::x;
    easeType _easeType = easeType::linear;
    float Value = 0;  ///< Degrees or units.
    float _time = 0;
    float _delay = 0;
    std::string DirStr;
};

/// Slides to a local coordinate and back for ever.
class Ping final : public Behaviour {
public:
    static void describe(Schema<Ping>& schema);

private:
    void onStart() override;

    std::string Axisname = "y";
    float Value = 1;
    float Timetofinish = 1;
};

/// Pulses between the scale (`_xx`, `_yy`) and its own.
class ScaleObj final : public Behaviour {
public:
    static void describe(Schema<ScaleObj>& schema);

private:
    void onStart() override;

    float _xx = 0.9f;
    float _yy = 0.9f;
    float _time = 1;
    float _delay = 0;
    Ease _easetype = Ease::linear;
    Loop _looptype = Loop::pingPong;
};

/// Spins by `Value` turns in each `Timetofinish` if `Isrotate`; otherwise swings `Value` degrees to each
/// side.
class Rotateobj final : public Behaviour {
public:
    static void describe(Schema<Rotateobj>& schema);
    void Rotate1() { swingTo(Value, &Rotateobj::Rotate2); }
    void Rotate2() { swingTo(-Value, &Rotateobj::Rotate1); }

private:
    void onStart() override;
    void swingTo(float degrees, void (Rotateobj::*next)());

    bool Isrotate = false;
    float Timetofinish = 0;
    float Value = 0;
    std::string Axisname = "Z";
};

/// A jar on a rope: swings widely about `axis`, or if `ismoveto` shuttles between two world coordinates.
class RopeJarAnimScript final : public Behaviour {
public:
    static void describe(Schema<RopeJarAnimScript>& schema);

private:
    using Step = void (RopeJarAnimScript::*)();

    void onStart() override;
    void onComp1();
    void onComp2();
    void onComp3();
    void onComp4();
    void swingTo(float degrees, Step next);
    void moveTo(float coordinate, Step next);

    float time = 1;
    std::string axis;
    bool ismoveto = false;
    std::string moveaxis;
    float movefrom = 0;
    float moveto = 0;
    float movetime = 0;
};

/// Takes off once: ten units right and ten up, gathering speed.
class TestMove final : public Behaviour {
    void onStart() override;
};

}  // namespace ridgerun

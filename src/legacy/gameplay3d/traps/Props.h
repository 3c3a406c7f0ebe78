#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Template;

/// A pad that lifts the last body to have touched it, for three seconds from the first touch.
class Bikejump final : public Behaviour {
public:
    static void describe(Schema<Bikejump>& schema);

private:
    void onCollisionEnter3D(const Contact& contact) override;
    void onPhysicsStep() override;
    void onUpdate() override;
    Routine waitforforce();

    Ref<Object> obj;
    bool isjump = false;
};

/// Sets an effect off at each of its children some time after any touch.
class Particlecreator final : public Behaviour {
public:
    static void describe(Schema<Particlecreator>& schema);

private:
    void onCollisionEnter3D(const Contact&) override { run(waitforblast()); }
    Routine waitforblast();

    std::shared_ptr<Template> effect;
    float Timet = 0;        ///< The delay.
    float Destroytime = 0;  ///< How long each effect lives.
};

/// Goes back to where it started on entering a trigger named "Reset", and keeps its speed.
class Resetpos final : public Behaviour {
public:
    static void describe(Schema<Resetpos>& schema);

private:
    void onStart() override;
    void onTriggerEnter3D(const Contact& contact) override;

    Vec3 Startpos{};
    Quat Startrot = noRotation;
};

}  // namespace ridgerun

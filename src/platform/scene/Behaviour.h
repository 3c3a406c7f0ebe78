#pragma once

#include "platform/base/Log.h"
#include "platform/base/PerLaunch.h"
#include "platform/scene/Callback.h"
#include "platform/scene/Object.h"
#include "platform/time/Routine.h"

namespace ridgerun {

/// Two colliders meeting, as one side sees it.
struct Contact {
    Object& own;    ///< The object of this side's collider; the listener may be on its body's object instead.
    Object& other;  ///< The object of the other collider.
    Vec3 point{};   ///< This and the normal are zero for a trigger and at the end of a contact.
    Vec3 normal{};  ///< Points from the other collider towards this one.
};

/// A component that the frame calls. Hooks reach it only while it is live.
class Behaviour : public Component {
public:
    /// Once, before any of the hooks below.
    virtual void onStart() {}
    virtual void onPhysicsStep() {}
    virtual void onUpdate() {}
    virtual void onLateUpdate() {}
    virtual void onGui() {}

    virtual void onCollisionEnter2D(const Contact&) {}
    virtual void onCollisionStay2D(const Contact&) {}
    virtual void onCollisionExit2D(const Contact&) {}
    virtual void onTriggerEnter2D(const Contact&) {}
    virtual void onTriggerStay2D(const Contact&) {}
    virtual void onTriggerExit2D(const Contact&) {}
    virtual void onCollisionEnter3D(const Contact&) {}
    virtual void onCollisionStay3D(const Contact&) {}
    virtual void onCollisionExit3D(const Contact&) {}
    virtual void onTriggerEnter3D(const Contact&) {}
    virtual void onTriggerStay3D(const Contact&) {}
    virtual void onTriggerExit3D(const Contact&) {}

    /// The pointer went down on this object, is still down, was lifted (anywhere).
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}

    /// After the new scene's objects were created and before they start.
    virtual void onSceneLoaded() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}
    /// True for what stands in for another app, such as a full-screen ad, and so runs while the game is
    /// paused.
    virtual bool runsWhilePaused() const { return false; }

    Behaviour* asBehaviour() final { return this; }

    /// Runs a routine up to its first wait at once. It ends early if this object is deactivated, or if
    /// this component or the one whose member it is gets destroyed.
    void run(Routine routine);
    void stopRoutines();

    // Delayed calls count game time, fire even while the object is inactive, and die with the component.

    template <class Self>
    void after(float seconds, void (Self::*method)()) {
        schedule(seconds, 0, bind(method));
    }
    void after(float seconds, std::function<void()> work) { schedule(seconds, 0, {this, std::move(work)}); }

    template <class Self>
    void every(float period, void (Self::*method)(), float firstAfter) {
        schedule(firstAfter, period, bind(method));
    }

    template <class Self>
    void cancel(void (Self::*method)()) {
        cancel(bind(method));
    }
    void cancelDelayedCalls();

    template <class Self>
    bool isScheduled(void (Self::*method)()) {
        return isScheduled(bind(method));
    }

protected:
    Behaviour();

private:
    template <class Self>
    Callback<> bind(void (Self::*method)()) {
        return {static_cast<Self*>(this), method};
    }
    static void schedule(float seconds, float period, Callback<> call);
    static void cancel(const Callback<>& call);
    static bool isScheduled(const Callback<>& call);
};

/// Calls one hook on each live behaviour of an object: `notify(pad, &Behaviour::onTriggerEnter2D, contact)`.
template <class... Parameters, class... Args>
void notify(Object& object, void (Behaviour::*hook)(Parameters...), const Args&... args) {
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Behaviour* behaviour = object.components()[i]->asBehaviour();
        if (behaviour && behaviour->isLive()) behaviour->guarded([&] { (behaviour->*hook)(args...); });
    }
}

}  // namespace ridgerun

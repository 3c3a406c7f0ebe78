#pragma once

#include <exception>
#include <string_view>

#include "platform/scene/Ref.h"

namespace ridgerun {

class Behaviour;
class Object;
struct ClassInfo;
template <class T>
class Schema;

/// Something attached to an object. The platform's own parts (bodies, renderers, images) derive from
/// this; whatever needs frames, contacts or timers derives from `Behaviour`.
class Component : public Referable {
public:
    virtual ~Component() = default;

    Object& object() const { return *owner; }

    bool isEnabled() const { return enabled; }
    void setEnabled(bool on);
    /// Enabled, on an active object: true from `onEnable` to `onDisable`.
    bool isLive() const { return live; }

    /// Removes this component alone, at the end of the frame.
    void destroy();

    /// Null for a class that is not registered.
    const ClassInfo* classInfo() const;
    virtual Behaviour* asBehaviour() { return nullptr; }

    /// Runs `work` as one callback of this component: a fault in it is reported and goes no further.
    template <class Work>
    void guarded(Work&& work) const {
        try {
            work();
        } catch (const std::exception& fault) {
            report(fault);
        }
    }

protected:
    Component() = default;

    /// When the object is first active, with every field of its scene or template set.
    virtual void onCreate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Only after `onCreate`. Everything that is destroyed along with it can still be reached.
    virtual void onDestroy() {}

private:
    friend class Object;

    /// Calls whichever of the hooks above are due.
    void catchUp();
    void retire();
    void report(const std::exception& fault) const;

    Object* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool retired = false;
};

}  // namespace ridgerun

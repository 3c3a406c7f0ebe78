#pragma once

#include "platform/scene/Behaviour.h"

namespace ridgerun {

/// An invisible zone that starts a trap: when the front wheel enters, it sends "Startnow" upwards from
/// `Refobj`, and then sleeps until a "Reset" reaches it.
class Checktriggeraction final : public Behaviour {
public:
    static void describe(Schema<Checktriggeraction>& schema);

    /// The object of the first zone on or below `top`, or `fallback` if there is none.
    static Ref<Object> firstIn(const Ref<Object>& top, const Ref<Object>& fallback = {});
    /// Sends "Reset" upwards from a zone's object, if there is one.
    static void rearm(const Ref<Object>& zone);

    void Reset() { Isaction = false; }

private:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter2D(const Contact& contact) override;
    void fire();

    bool Isaction = false;  ///< It has fired.
    Ref<Object> Refobj;
};

}  // namespace ridgerun

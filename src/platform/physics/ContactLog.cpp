/*
 * Compares the touches of this step with those of the last to find what began, lasted or ended.
 * `add` keeps `now` sorted by key and free of duplicates, which the binary searches in `deliver`
 * rely on; `deliver` then makes `now` the new `before`.
 */
#include "platform/physics/ContactLog.h"

#include <algorithm>

namespace ridgerun {
namespace {

// The collider's object hears first, then its body's object, unless they are the same one.
void tell(const ContactLog::Side& side, const ContactLog::Side& other, ContactLog::Hook hook, Vec3 point,
          Vec3 normal) {
    const Contact contact{side.collider->object(), other.collider->object(), point, normal};
    notify(contact.own, hook, contact);
    if (side.body && side.body.get() != &contact.own) notify(*side.body, hook, contact);
}

}  // namespace

void ContactLog::add(Side first, Side second, Vec3 point, Vec3 normal) {
    // Older collider first, so that 7 with 3 and 3 with 7 share one key. The normal flips with the
    // swap and still points from second to first.
    if (first.collider->serial() > second.collider->serial()) {
        std::swap(first, second);
        normal = -normal;
    }
    const bool isTrigger = first.collider->isTrigger() || second.collider->isTrigger();
    if (isTrigger) point = normal = {};
    // As the trigger flag is part of the key, a pair whose flag changes in mid-touch gets an exit
    // of the old kind and an enter of the new.
    const std::array<int, 3> key{first.collider->serial(), second.collider->serial(), isTrigger};

    const auto place =
        std::partition_point(now.begin(), now.end(), [&](const Touch& t) { return t.key < key; });
    // The first report of a pair in a step wins; later points and normals are dropped.
    if (place == now.end() || place->key != key)
        now.insert(place, {key, std::move(first), std::move(second), point, normal});
}

void ContactLog::deliver() {
    const auto holds = [](const std::vector<Touch>& touches, const Touch& touch) {
        return std::binary_search(touches.begin(), touches.end(), touch,
                                  [](const Touch& a, const Touch& b) { return a.key < b.key; });
    };
    // Exits go out before enters and stays, and carry no point or normal, since the old ones no
    // longer hold.
    for (Touch& touch : before) {
        touch.point = touch.normal = {};
        if (!holds(now, touch)) announce(touch, &Hooks::exit);
    }
    for (const Touch& touch : now) announce(touch, holds(before, touch) ? &Hooks::stay : &Hooks::enter);
    before.swap(now);
    now.clear();
}

void ContactLog::announce(const Touch& touch, Hook Hooks::*phase) const {
    if (!touch.first.collider || !touch.second.collider) return;
    // An earlier call may have switched one off: a coin that two colliders reach at once pays once.
    if (phase != &Hooks::exit && !(touch.first.collider->isLive() && touch.second.collider->isLive())) return;

    const Hook hook = (touch.key.back() ? trigger : collision).*phase;
    tell(touch.first, touch.second, hook, touch.point, touch.normal);
    tell(touch.second, touch.first, hook, touch.point, -touch.normal);
}

}  // namespace ridgerun

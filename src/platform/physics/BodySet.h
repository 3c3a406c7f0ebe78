#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/physics/Body.h"
#include "platform/scene/Object.h"

namespace ridgerun {

/// The live bodies of one world, parents first: placing an object displaces all that are below it.
template <class T>
class BodySet {
public:
    void add(T& body) {
        bodies.push_back(&body);
        byObject[&body.object()] = &body;
        body.tether.tie(body.object());
        measureDepth(body);
        sorted = false;
    }

    void remove(T& body) {
        std::erase(bodies, &body);
        byObject.erase(&body.object());
    }

    auto begin() const { return bodies.begin(); }
    auto end() const { return bodies.end(); }

    /// The nearest on or above the object; null if there is none.
    T* owning(const Object& object) const {
        for (const Object* at = &object; at; at = at->parent().get()) {
            if (const auto found = byObject.find(at); found != byObject.end()) return found->second;
        }
        return nullptr;
    }

    /// Takes in what code has done to the objects of the dynamic bodies, and calls
    /// `onMove(T&, Tether::Move)` for each that has been moved.
    template <class OnMove>
    void followCode(OnMove&& onMove) {
        for (T* body : bodies) {
            if (isDisturbed(*body)) measureDepth(*body);
        }
        if (!std::exchange(sorted, true)) {
            std::stable_sort(bodies.begin(), bodies.end(), [](T* a, T* b) { return a->depth < b->depth; });
        }

        std::vector<const Object*> jumped;
        for (T* body : bodies) {
            if (!isDisturbed(*body)) continue;
            const Object& object = body->object();
            const bool isInJump = std::any_of(jumped.begin(), jumped.end(),
                                              [&](const Object* above) { return object.isWithin(*above); });
            const Tether::Move move = body->tether.follow(object, !isInJump);
            if (move == Tether::Move::jumped) jumped.push_back(&object);
            if (move != Tether::Move::none) onMove(*body, move);
        }
    }

    /// Only straight after `followCode` or a step, or it would undo what code has done.
    void show(float fraction) {
        for (T* body : bodies) {
            if (!body->isKinematic()) body->tether.show(body->object(), fraction);
        }
    }

private:
    static bool isDisturbed(const T& body) {
        return !body.isKinematic() && body.tether.isDisturbed(body.object());
    }

    void measureDepth(T& body) {
        int depth = 0;
        for (const Object* at = body.object().parent().get(); at; at = at->parent().get()) ++depth;
        if (std::exchange(body.depth, depth) != depth) sorted = false;
    }

    std::vector<T*> bodies;
    std::unordered_map<const Object*, T*> byObject;  ///< Never walked.
    bool sorted = true;
};

}  // namespace ridgerun

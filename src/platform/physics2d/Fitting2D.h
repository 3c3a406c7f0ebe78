#pragma once

#include <glm/mat3x2.hpp>
#include <memory>
#include <vector>

#include "platform/physics2d/Mount2D.h"

namespace ridgerun {

class Body2D;
class Collider2D;

/// The solver's fixtures for one live collider.
class Fitting2D {
public:
    explicit Fitting2D(Collider2D& owner) : collider(owner) {}
    ~Fitting2D() { clear(); }
    Fitting2D(const Fitting2D&) = delete;
    Fitting2D& operator=(const Fitting2D&) = delete;

    static Collider2D& colliderOf(b2Fixture& fixture);

    /// Whether the collider has changed or its object has been touched since the last `fit`.
    bool isDisturbed() const;
    /// Sets the fixtures on `bodyMount`, or on a mount of its own if that is null. True if they are new.
    bool fit(b2World& world, Mount2D* bodyMount, const Object& bodyObject);
    void clear();

    std::vector<b2Fixture*> fixtures;
    std::unique_ptr<Mount2D> ownMount;
    Body2D* body = nullptr;
    bool stale = true;

private:
    /// From the collider's own space to that of the body.
    glm::mat3x2 castOnto(const Object& bodyObject) const;
    void add(const b2Shape& shape);

    Collider2D& collider;
    b2Body* host = nullptr;
    glm::mat3x2 cast{};
    unsigned seenVersion = 0;
};

}  // namespace ridgerun

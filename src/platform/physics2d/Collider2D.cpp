/*
 * Gives flat colliders their shapes and ties them to the world: enabling one hands it to
 * `World2D`, which makes its fitting, and disabling one takes it out again. A new shape goes
 * through `refit`, which only marks the fitting as stale; the fixtures are rebuilt when the world
 * next catches up.
 */
#include "platform/physics2d/Collider2D.h"

#include "platform/physics2d/Fitting2D.h"
#include "platform/physics2d/Search2D.h"
#include "platform/physics2d/World2D.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<BoxCollider2D> box{"BoxCollider2D"};
const Registration<CircleCollider2D> circle{"CircleCollider2D"};
const Registration<PolygonCollider2D> polygon{"PolygonCollider2D"};

}  // namespace

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

void Collider2D::describe(Schema<Collider2D>& schema) {
    schema.inherit<Collider>().field("offset", &Collider2D::offset);
}

void Collider2D::refit() {
    // Without a fitting the collider is not live. Nothing is lost then, since a new fitting starts
    // out stale.
    if (!fitting) return;
    fitting->stale = true;
    World2D::get().noteChange();
}

std::vector<Ref<Object>> Collider2D::overlappedTriggers() const {
    std::vector<Ref<Object>> found;
    if (!fitting) return found;
    // This may rebuild the collider's own fixtures, so it has to come before the loop reads them.
    const b2World& solver = World2D::get().forQuery();
    for (b2Fixture* own : fitting->fixtures) {
        forEachFixtureIn(solver, own->GetAABB(0), [&](b2Fixture& fixture) {
            const Collider2D& other = Fitting2D::colliderOf(fixture);
            // The search compares bounding boxes only, so the exact shapes are tested here.
            const bool overlaps =
                fixture.IsSensor() && fixture.GetBody() != own->GetBody() && canMeet(other) &&
                b2TestOverlap(own->GetShape(), 0, fixture.GetShape(), 0, own->GetBody()->GetTransform(),
                              fixture.GetBody()->GetTransform());
            const Ref<Object> object = other.object();
            // A concave trigger consists of several fixtures, and this collider may too, so the
            // same object can turn up repeatedly.
            if (overlaps && std::find(found.begin(), found.end(), object) == found.end())
                found.push_back(object);
        });
    }
    return found;
}

void Collider2D::onEnable() { World2D::get().add(*this); }
void Collider2D::onDisable() { World2D::get().remove(*this); }

void BoxCollider2D::describe(Schema<BoxCollider2D>& schema) {
    schema.inherit<Collider2D>().field("size", &BoxCollider2D::size);
}

Collider2D::Shape BoxCollider2D::shape() const {
    const Vec2 half = size / 2.0f;
    // A size of 4 by 2 gives (-2, -1), (2, -1), (2, 1), (-2, 1).
    return {.outlines = {{-half, {half.x, -half.y}, half, {-half.x, half.y}}}};
}

void CircleCollider2D::describe(Schema<CircleCollider2D>& schema) {
    schema.inherit<Collider2D>().field("radius", &CircleCollider2D::radius);
}

void PolygonCollider2D::describe(Schema<PolygonCollider2D>& schema) {
    const auto first = [](const PolygonCollider2D& it) {
        return it.all.empty() ? Outline{} : it.all.front();
    };
    // Setting `points` replaces all outlines by the one given.
    const auto only = [](PolygonCollider2D& it, Outline outline) { it.setOutlines({std::move(outline)}); };
    schema.inherit<Collider2D>()
        .property("points", first, only)
        .property("outlines", &PolygonCollider2D::outlines, &PolygonCollider2D::setOutlines);
}

void PolygonCollider2D::setOutlines(std::vector<Outline> outlines) {
    all = std::move(outlines);
    refit();
}

}  // namespace ridgerun

#pragma once

#include <box2d/box2d.h>

namespace ridgerun {

/// Calls `visit(b2Fixture&)` for every fixture that may reach into `area`.
template <class Visit>
void forEachFixtureIn(const b2World& solver, const b2AABB& area, Visit visit) {
    struct Search final : b2QueryCallback {
        explicit Search(Visit& work) : visit(work) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            return true;
        }
        Visit& visit;
    } search{visit};
    solver.QueryAABB(&search, area);
}

}  // namespace ridgerun

#pragma once

#include <fmt/format.h>

#include "gameplay/bike/RBike.h"
#include "platform/physics2d/Body2D.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Collider3D.h"
#include "support/Launch.h"

namespace ridgerun {

/// A riding line that starts level, 30 behind the bike.
struct Line {
    /// Goes on for `length`, turning by `degrees` on the way, in pieces of half a unit.
    Line& go(float length, float degrees = 0) {
        const int pieces = static_cast<int>(std::ceil(length * 2));
        for (int i = 0; i < pieces; ++i) {
            const float direction = glm::radians(heading + degrees * (i + 0.5f) / pieces);
            points.push_back(points.back() +
                             Vec2{std::cos(direction), std::sin(direction)} * (length / pieces));
        }
        heading += degrees;
        return *this;
    }
    Line& arc(float radius, float degrees) { return go(radius * glm::radians(std::abs(degrees)), degrees); }

    std::vector<Vec2> points{{-30, 0}, {0, 0}};
    float heading = 0;
};

/// The real bike on ground that the test lays, ridden by its real buttons.
class Yard : public Launch {
protected:
    Yard() { load("BikeYard"); }

    /// A thin deck of separate pieces under the line, solid in 2D and 3D.
    static Object& lay(const Line& line) {
        constexpr float thickness = 0.2f, halfWidth = 1.5f;
        std::vector<Outline> pieces;
        std::vector<Vec3> corners;
        std::vector<std::uint32_t> triangles;
        for (std::uint32_t i = 0; i < line.points.size(); ++i) {
            const Vec2 to = line.points[i];
            corners.insert(corners.end(), {Vec3{to, -halfWidth}, Vec3{to, halfWidth}});
            if (i == 0) continue;
            const Vec2 from = line.points[i - 1];
            const Vec2 down = directionOf(Vec2{to.y - from.y, from.x - to.x}) * thickness;
            pieces.push_back({from, to, to + down, from + down});
            triangles.insert(triangles.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i - 1, 2 * i + 1, 2 * i});
        }
        Object& deck = scene::create("Deck");
        deck.add<PolygonCollider2D>().setOutlines(pieces);
        deck.add<MeshCollider3D>().setTriangles(corners, triangles);
        return deck;
    }

    /// Plays lines of a script, and calls `look` in each frame after the physics.
    void watch(const std::string& lines, std::function<void()> look) {
        struct Watcher final : Behaviour {
            void onUpdate() override { work(); }
            std::function<void()> work;
        };
        Watcher& watcher = scene::create("Watcher").add<Watcher>();
        watcher.work = std::move(look);
        play(lines);
        watcher.setEnabled(false);
    }

    /// Holds the buttons, named between blanks, for that long. They stay down until the next call.
    void hold(
        std::string_view buttons, float seconds, std::function<void()> look = [] {}) {
        if (!RBike::obj) frames(1);  // The bike brings the buttons when it starts.
        watch(fmt::format("{} {} {}", buttons.empty() ? "wait" : "hold", buttons, seconds), std::move(look));
    }

    /// Puts the started bike there, in flight.
    void toss(Vec2 position, float degrees, Vec2 velocity) {
        frames(1);
        bike().object().setPosition({position, 0});
        bike().object().setEuler({0, 0, degrees});
        for (const auto& body : bike().object().allInTree<Body2D>()) body->setVelocity(velocity);
    }

    static RBike& bike() { return *RBike::obj; }
    static Vec3 position() { return bike().object().position(); }
    static Vec2 velocity() { return bike().body->velocity(); }
    /// Nose up is positive, in (-180, 180].
    static float pitch() { return turnBetween(0, bike().object().euler().z); }
};

}  // namespace ridgerun

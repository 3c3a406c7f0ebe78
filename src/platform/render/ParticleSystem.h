#pragma once

#include <vector>

#include "platform/base/Random.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace ridgerun {

struct Sky;

enum class ParticleShape {
    puff,   ///< A faceted ball, lighter on top: smoke, dust, flames.
    glow,   ///< A disc that fades to its rim.
    flake,  ///< A tumbling square: confetti, chips, snow.
    spark,  ///< A streak along its motion: sparks, rain.
    star,   ///< Four points: glints.
    ring,   ///< A thin circle: shock waves.
};
constexpr std::string_view namesOf(ParticleShape) { return "puff glow flake spark star ring"; }

/// Emits flat shapes that face the camera. Particles live in the world, so a moving emitter leaves a trail.
/// They have a random source of their own and touch nothing, so they never change the game.
/// A pair of numbers is a range to pick from. See docs/drawing.md.
class ParticleSystem final : public Drawable {
public:
    static void describe(Schema<ParticleSystem>& schema);

    /// Starts emitting, here and in the objects below. Does nothing to a system that is already emitting.
    void play();
    /// Stops emitting, here and below; the particles live out their time.
    void stop();
    bool playing() const { return emitting; }
    std::size_t particleCount() const { return particles.size(); }

    void submit(DrawList& list) override;
    /// Emits and retires the particles of all systems; the frame calls it once a tick.
    static void updateAll();

    bool autoPlay = true;  ///< Plays whenever it is enabled.
    bool loop = false;
    float delay = 0;
    float duration = 1;  ///< Seconds of emitting, or between the bursts of a loop.
    int burst = 0;       ///< Particles at once, at the start.
    float rate = 0;      ///< Particles a second.
    bool warm = false;   ///< Starts as if it had been running for a while.

    Vec3 area{0};  ///< Size of the box in which they are born.
    /// For weather: the box goes with the camera, offset by the local position, and particles wrap round in
    /// it.
    bool followCamera = false;
    std::shared_ptr<Sky> onlyUnder;  ///< For weather: it shows under no other sky.
    Vec3 direction{0, 1, 0};         ///< In the object's axes.
    float spread = 180;              ///< Degrees to either side of the direction.
    Vec2 speed{1};
    Vec2 life{1};
    Vec2 size{1};
    float gravity = 0;  ///< Negative rises.
    float drag = 0;     ///< Per second.
    float spin = 0;     ///< At most, in degrees a second.

    ParticleShape shape = ParticleShape::puff;
    bool additive = false;
    bool lit = false;            ///< Takes the colour of the daylight, as dust does and fire does not.
    std::vector<float> growth;   ///< Size factors spread evenly over a life.
    std::vector<Color> colors;   ///< Spread evenly over a life.
    std::vector<Color> palette;  ///< Each particle is tinted by one of these.

private:
    /// Only the birth is stored: where it is at any later time is a formula.
    struct Particle {
        float born;
        float life;
        float size;
        float turn;
        float spin;
        Vec3 origin;
        Vec3 velocity;
        Color tint;
    };

    void onEnable() override;
    void onDisable() override;
    void start();
    void update(float now);
    void emit(float born, Vec3 from);
    float pick(Vec2 range) { return random.real(range.x, range.y); }
    Vec3 pickDirection();
    void addShape(const Particle& particle, float age, const Mat4& cameraPose);

    bool emitting = false;
    float started = 0;
    Vec3 lastPosition{0};
    int burstsDone = 0;
    int streamed = 0;
    Random random;
    std::vector<Particle> particles;
    Mesh mesh;
    Material material;
};

}  // namespace ridgerun

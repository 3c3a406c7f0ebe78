/*
 * Emits particles once a tick and turns them into one mesh when drawn. The tick retires old
 * particles and works out from the time since the start how many should have been born by now,
 * then emits the difference. A particle keeps only its state at birth, and drawing computes its
 * place, size and colour from its age. The systems share a roster, which the tick walks, and a
 * source of seeds; each has its own random stream.
 */
#include "platform/render/ParticleSystem.h"

#include <span>

#include "platform/render/lighting/Environment.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

const Registration<ParticleSystem> registration{"ParticleSystem"};

struct State {
    Roster<ParticleSystem> systems;
    Random seeds{1};
};
PerLaunch<State> state;

/// How many seconds of its motion a spark is long.
constexpr float streakSeconds = 0.05f;

/// A shape is a fan round its centre, or a band between two circles.
struct Outline {
    // Corners lie evenly round the circle, so four make a square standing on its point, or a
    // diamond when the axes differ in length.
    int corners;
    // At 1 the outline is regular; the star's 0.22 pulls in four of its eight corners and leaves
    // four points.
    float everyOther;  ///< The radius of every second corner.
    // Inner radius as a share of the outer; zero makes a fan instead of a band.
    float hole;
    float rimAlpha;
    float relief;  ///< How much darker the bottom is than the top.
};

constexpr Outline outlineOf(ParticleShape shape) {
    switch (shape) {
    case ParticleShape::puff: return {7, 1, 0, 1, 0.22f};
    case ParticleShape::glow: return {10, 1, 0, 0, 0};
    case ParticleShape::flake: return {4, 1, 0, 1, 0};
    case ParticleShape::spark: return {4, 1, 0, 0.6f, 0};
    case ParticleShape::star: return {8, 0.22f, 0, 0.8f, 0};
    case ParticleShape::ring: break;
    }
    return {20, 1, 0.78f, 1, 0};
}

// Reads a list of evenly spaced stops. With {1, 3, 2} and a fraction of 0.75 the place is 1.5,
// halfway between 3 and 2, so 2.5. No stops give the fallback, and one stop holds throughout.
template <class T>
T along(const std::vector<T>& stops, float fraction, T fallback) {
    if (stops.size() < 2) return stops.empty() ? fallback : stops.front();
    const float place = clamp01(fraction) * static_cast<float>(stops.size() - 1);
    // At a fraction of 1 the place is the last stop, which has no successor; holding back to the
    // pair before it reaches that stop with a weight of 1.
    const std::size_t first = std::min(static_cast<std::size_t>(place), stops.size() - 2);
    return blend(stops[first], stops[first + 1], place - static_cast<float>(first));
}

Color daylight() {
    const Environment& scene = Environment::current();
    // White leaves the particles' own colours as they are.
    if (!scene.sky) return colors::white;
    return Color::of({(scene.ambientSky * scene.sky->shade).rgb() + scene.sky->light.rgb() * 0.7f, 1});
}

// Adds the rim's vertices first, then a single centre or an inner circle, and the indices rely on
// that order. A puff of 7 corners takes 8 vertices and 7 triangles; a ring of 20 takes 40 of each.
void addOutline(Mesh& mesh, const Outline& outline, Vec3 centre, Vec3 across, Vec3 along, Color color) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const auto corners = static_cast<std::uint32_t>(outline.corners);
    const bool band = outline.hole > 0;
    const auto spokeAt = [&](std::uint32_t corner) {
        const float angle = glm::two_pi<float>() * static_cast<float>(corner) / static_cast<float>(corners);
        return (across * std::cos(angle) + along * std::sin(angle)) * (corner % 2 ? outline.everyOther : 1);
    };

    for (std::uint32_t corner = 0; corner < corners; ++corner) {
        const Vec3 spoke = spokeAt(corner);
        // Uses the world's up, so a puff stays lighter on top however it is turned. With a relief
        // of 0.22, a spoke straight up gets 1.13 and one straight down 0.69.
        const float shade = 1 + outline.relief * (directionOf(spoke).y - 0.4f);
        mesh.vertices.push_back(
            {.position = centre + spoke, .color = color * Color{shade, shade, shade, outline.rimAlpha}});
    }
    // A band fades to nothing at its inner circle, while a fan has its full colour at the centre.
    for (std::uint32_t corner = 0; corner < (band ? corners : 1); ++corner)
        mesh.vertices.push_back({.position = centre + spokeAt(corner) * outline.hole,
                                 .color = band ? color.withAlpha(0) : color});

    for (std::uint32_t corner = 0; corner < corners; ++corner) {
        const std::uint32_t next = (corner + 1) % corners;
        const std::uint32_t inner = first + corners;
        mesh.indices.insert(mesh.indices.end(), {first + corner, first + next, inner + (band ? corner : 0)});
        if (band) mesh.indices.insert(mesh.indices.end(), {first + next, inner + next, inner + corner});
    }
}

}  // namespace

void ParticleSystem::describe(Schema<ParticleSystem>& schema) {
    using Self = ParticleSystem;
    schema.field("autoPlay", &Self::autoPlay)
        .field("loop", &Self::loop)
        .field("delay", &Self::delay)
        .field("duration", &Self::duration)
        .field("burst", &Self::burst)
        .field("rate", &Self::rate)
        .field("warm", &Self::warm)
        .field("followCamera", &Self::followCamera)
        .field("onlyUnder", &Self::onlyUnder)
        .field("area", &Self::area)
        .field("direction", &Self::direction)
        .field("spread", &Self::spread)
        .field("speed", &Self::speed)
        .field("life", &Self::life)
        .field("size", &Self::size)
        .field("gravity", &Self::gravity)
        .field("drag", &Self::drag)
        .field("spin", &Self::spin)
        .field("shape", &Self::shape)
        .field("additive", &Self::additive)
        .field("lit", &Self::lit)
        .field("growth", &Self::growth)
        .field("colors", &Self::colors)
        .field("palette", &Self::palette)
        .operation("play", &Self::play)
        .operation("stop", &Self::stop)
        .operation("playing", &Self::playing);
}

void ParticleSystem::onEnable() {
    Drawable::onEnable();
    state->systems.add(*this);
    random = Random(state->seeds.next());
    // Starts this system alone, unlike play, which reaches the objects below as well.
    if (autoPlay) start();
}

void ParticleSystem::onDisable() {
    Drawable::onDisable();
    state->systems.remove(*this);
    emitting = false;
    particles.clear();
}

void ParticleSystem::play() {
    for (const auto& system : object().allInTree<ParticleSystem>()) system->start();
}

void ParticleSystem::stop() {
    for (const auto& system : object().allInTree<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::start() {
    if (emitting) return;
    emitting = true;
    // A warm start is set back by the longest life, so the first update streams in the particles
    // that would still be alive.
    started = frame::time() + delay - (warm ? life.y : 0);
    burstsDone = 0;
    streamed = 0;
    // Otherwise a restarted stream would be spread along the way from where the last run ended.
    lastPosition = object().position();
}

void ParticleSystem::updateAll() {
    state->systems.forEach([now = frame::time()](ParticleSystem& system) { system.update(now); });
}

void ParticleSystem::update(float now) {
    // Comes before the early returns, so particles still retire when emission has ended or the sky
    // is wrong.
    std::erase_if(particles, [&](const Particle& particle) { return now - particle.born >= particle.life; });
    const float elapsed = now - started;
    if (onlyUnder && onlyUnder != Environment::current().sky) return;
    if (!emitting || elapsed < 0) return;

    // The first burst is due at once and a loop adds one for each full duration: at 5 seconds with
    // a duration of 2, 1 + 2 = 3 are due. The lower limit of one step avoids dividing by a
    // duration of zero.
    const int burstsDue = 1 + (loop ? static_cast<int>(elapsed / std::max(duration, frame::step)) : 0);
    for (; burstsDone < burstsDue; ++burstsDone) {
        for (int count = 0; count < burst; ++count) emit(now, object().position());
    }

    // A stream is spread over the tick's time and path, so that a fast emitter leaves no clumps.
    const int due = static_cast<int>(rate * (loop ? elapsed : std::min(elapsed, duration)));
    for (; streamed < due; ++streamed) {
        // Births fall at even intervals after the start: at a rate of 10 the third comes at 0.3
        // seconds. With a rate of zero nothing is due, so the division is not reached.
        const float born = started + static_cast<float>(streamed + 1) / rate;
        // Counts a particle as streamed even when it would be dead already, so catching up after a
        // warm start or a spell under another sky adds only those that can still be alive.
        if (now - born < life.y)
            emit(born, blend(object().position(), lastPosition, (now - born) / frame::step));
    }
    lastPosition = object().position();
    // A system with bursts alone ends here on its first active tick, which lets play start it
    // again.
    emitting = loop || (rate > 0 && elapsed < duration);
}

Vec3 ParticleSystem::pickDirection() {
    // Picking the cosine evenly, rather than the angle, spreads directions evenly over the cap
    // instead of crowding them round the middle. A spread of 180 gives -1 to 1, the whole sphere;
    // 0 gives exactly the direction.
    const float forwards = random.real(std::cos(glm::radians(spread)), 1);
    const Vec3 sideways = turnAbout(zAxis, random.real(0, 360)) * xAxis * std::sqrt(1 - forwards * forwards);
    return Quat(zAxis, directionOf(direction)) * (sideways + zAxis * forwards);
}

// Rotation and scale are applied at birth, so later turns of the emitter leave flying particles
// alone. Only the x scale counts, without its sign. The random picks run in the order written, so
// reordering them changes what a given seed produces.
void ParticleSystem::emit(float born, Vec3 from) {
    const Quat rotation = object().rotation();
    const float scale = std::abs(object().scale().x);
    const Vec3 offset = area * Vec3{pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f}), pick({-0.5f, 0.5f})};
    const Vec3 heading = pickDirection();
    particles.push_back({
        .born = born,
        .life = pick(life),
        .size = pick(size) * scale,
        .turn = pick({0, 360}),
        .spin = pick({-spin, spin}),
        .origin = from + rotation * offset * scale,
        .velocity = rotation * heading * pick(speed) * scale,
        .tint = palette.empty() ? colors::white : palette[random.next() % palette.size()],
    });
}

void ParticleSystem::submit(DrawList& list) {
    if (particles.empty()) return;
    mesh = {};
    const float now = render::drawnTime();
    for (const Particle& particle : particles) {
        // The time drawn can lie before a birth, and such a particle waits for a later picture.
        if (now >= particle.born) addShape(particle, now - particle.born, list.cameraPose);
    }
    material.shader = Shader::unlit;
    material.blend = additive ? Blend::additive : Blend::transparent;
    // A tumbling flake turns its back to the camera whenever its upright axis changes sign.
    material.twoSided = true;
    material.color = lit ? daylight() : colors::white;
    list.add(mesh, material, Mat4{1});
}

void ParticleSystem::addShape(const Particle& particle, float age, const Mat4& cameraPose) {
    // With drag the velocity decays towards the speed at which drag balances gravity.
    const float friction = std::max(drag, 0.05f);
    // With a gravity of 10 and a drag of 2 this is 5 downwards. The position below is the exact
    // integral of the velocity, so it does not depend on the frame rate.
    const Vec3 terminal = -yAxis * gravity / friction;
    const float remaining = std::exp(-friction * age);
    const Vec3 velocity = terminal + (particle.velocity - terminal) * remaining;
    Vec3 centre =
        particle.origin + terminal * age + (particle.velocity - terminal) * (1 - remaining) / friction;
    if (followCamera) {
        const Vec3 home = Vec3(cameraPose[3]) + object().localPosition();
        // Wraps each axis into the box round the camera: with an area of 20 and a centre 13 to the
        // right, mod(23, 20) - 10 puts it 7 to the left. An axis of zero area wraps over 1, as mod
        // by zero has no result.
        centre = home + glm::mod(centre - home + area / 2.f, glm::max(area, 1.f)) - area / 2.f;
    }

    const float progress = age / particle.life;
    const float radius = particle.size * along(growth, progress, 1.f) / 2;
    const Vec3 forward = cameraPose[2];
    const float turn = particle.turn + particle.spin * age;
    Vec3 across = turnAbout(forward, turn) * Vec3(cameraPose[0]) * radius;
    Vec3 upright = glm::cross(forward, across);
    // Squeezing one axis by a cosine looks like tumbling; the factor keeps it out of step with the
    // turn in the picture plane.
    if (shape == ParticleShape::flake) upright *= std::cos(glm::radians(turn * 1.7f));
    if (shape == ParticleShape::spark) {
        // The radius is added so that a slow spark keeps some length: at speed 10 and radius 0.1
        // this axis is 0.5 + 0.1 = 0.6 long. The other axis is set square to the motion and the
        // view, so the streak shows its width to the camera.
        upright = velocity * streakSeconds + directionOf(velocity) * radius;
        across = directionOf(glm::cross(forward, upright)) * radius;
    }
    addOutline(mesh, outlineOf(shape), centre, across, upright,
               along(colors, progress, colors::white) * particle.tint);
}

}  // namespace ridgerun

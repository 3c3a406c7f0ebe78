/*
 * Registers the component and keeps a roster of the enabled environments, from which `current`
 * picks the last. `environment` builds on that lookup and adds an environment to the scene when
 * none is live.
 */
#include "platform/render/lighting/Environment.h"

#include "platform/scene/Roster.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Environment> registration{"Environment"};
PerLaunch<Roster<Environment>> environments;

}  // namespace

void Environment::describe(Schema<Environment>& schema) {
    schema.field("sky", &Environment::sky)
        .field("ambientSky", &Environment::ambientSky)
        .field("ambientGround", &Environment::ambientGround)
        .field("fog", &Environment::fog)
        .field("fogDistance", &Environment::fogDistance);
}

void Environment::onEnable() { environments->add(*this); }
void Environment::onDisable() { environments->remove(*this); }

const Environment& Environment::current() {
    // Stands in, with the default values, while the roster is empty.
    static const Environment plain;
    const Environment* last = &plain;
    environments->forEach([&](const Environment& each) { last = &each; });
    return *last;
}

Environment& environment() {
    const Environment& current = Environment::current();
    // Casting const away is allowed for an environment that enrolled itself through `onEnable`,
    // but `plain` is truly const and must not be written to.
    return current.isLive() ? const_cast<Environment&>(current)
                            : scene::create("Environment").add<Environment>();
}

}  // namespace ridgerun

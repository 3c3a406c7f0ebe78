/*
 * Handles groups of scene objects for the older levels, found by name or passed in, and keeps no
 * state of its own.
 */
#include "legacy/gameplay3d/OlderLevel.h"

#include "core/fit/Guitexscale.h"
#include "platform/gui/ScreenTexture.h"

namespace ridgerun::olderLevel {

void parkControls() { scene::find("Controls")->setPosition({10, 0, 0}); }

// Puts the group at the origin, whatever its place was before parkControls.
void returnControls() { scene::find("Controls")->setPosition({}); }

void showChildren(const Object& group, bool shown) {
    for (const Ref<Object>& child : group.children()) {
        // Children without a screen texture are passed over here, whereas fitChildren needs one on
        // each.
        if (const auto texture = child->get<ScreenTexture>()) texture->setEnabled(shown);
    }
}

void fitChildren(const Object& group) {
    for (const Ref<Object>& child : group.children()) Guitexscale::fit(*child->get<ScreenTexture>());
}

bool isHit(std::string_view name, Vec2 point) {
    const Ref<Object> button = scene::find(name);
    // A missing object ends the test before its texture is asked for.
    return button && button->get<ScreenTexture>()->hitTest(point);
}

void spawnAtChildren(const std::shared_ptr<const Template>& effect, const Object& spots, float lifetime) {
    for (const Ref<Object>& spot : spots.children()) {
        scene::destroyAfter(lifetime, scene::instantiate(effect, {spot->position(), spot->rotation()}));
    }
}

}  // namespace ridgerun::olderLevel

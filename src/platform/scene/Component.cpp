/*
 * Brings a component's hooks into line with its switch, its object's activity and its retirement.
 * Changes set a flag first, then `catchUp` works out what is due.
 */
#include "platform/scene/Component.h"

#include "platform/scene/ClassInfo.h"
#include "platform/scene/Stage.h"

namespace ridgerun {

void Component::setEnabled(bool on) {
    enabled = on;
    if (created) catchUp();
}

void Component::destroy() { Stage::current().doom(*this); }

const ClassInfo* Component::classInfo() const { return ClassInfo::of(typeid(*this)); }

void Component::catchUp() {
    if (!created && !retired && owner->isActiveInScene()) {
        // Set before the hook, so that a nested `catchUp` does not create it twice; `live` below
        // follows the same pattern.
        created = true;
        guarded([this] { onCreate(); });
    }
    const bool shouldLive = created && enabled && !retired && owner->isActiveInScene();
    if (shouldLive == live) return;
    live = shouldLive;
    if (live && asBehaviour()) Stage::current().noteWaking();
    guarded([this] { live ? onEnable() : onDisable(); });
}

void Component::retire() {
    if (std::exchange(retired, true)) return;
    // With `retired` set, this can only disable, so `onDisable` comes before `onDestroy`.
    catchUp();
    if (created) guarded([this] { onDestroy(); });
}

void Component::report(const std::exception& fault) const {
    const ClassInfo* info = classInfo();
    log::fault("{} on \"{}\": {}", info ? info->name : typeid(*this).name(), owner->path(), fault.what());
}

}  // namespace ridgerun

/*
 * Holds the scene tree: each object owns its children and components and caches its activity and
 * its placement in the world. Activity changes in two passes, first the flags of the whole
 * subtree, then the component hooks. Placement is lazy: setters mark a subtree as moved, and
 * `place` recomputes an object when its world placement is next asked for. Hooks and operations
 * may change the tree while it is being walked, which shapes the loops here.
 */
#include "platform/scene/Object.h"

#include <algorithm>

#include "platform/scene/ClassInfo.h"
#include "platform/scene/Stage.h"

namespace ridgerun {
namespace {

/// A flattened axis has lost what was on it; zero is as good an answer as any.
Vec3 divide(Vec3 a, Vec3 b) { return {b.x ? a.x / b.x : 0, b.y ? a.y / b.y : 0, b.z ? a.z / b.z : 0}; }

}  // namespace

Object::~Object() = default;

void Object::setActive(bool on) {
    if (active == on) return;
    active = on;
    spreadActivity();
    wake();
}

void Object::spreadActivity() {
    const bool now = active && above->activeInScene;
    // If the result is unchanged, the descendants are already right and the walk can stop. No
    // hooks run here; `wake` must follow.
    if (now == activeInScene) return;
    activeInScene = now;
    if (!now) ++deactivationCount;
    for (const auto& child : below) child->spreadActivity();
}

void Object::wake() {
    // By index, since a hook may add components and so move the vector's storage.
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i]->catchUp();
    for (const auto& child : children()) {
        // A child that is switched off was inactive before and still is, so nothing below it is
        // due.
        if (child->active) child->wake();
    }
}

void Object::destroy() { Stage::current().doom(*this); }

void Object::retire() {
    for (std::size_t i = 0; i < parts.size(); ++i) parts[i]->retire();
    for (const auto& child : children()) child->retire();
}

Object& Object::root() { return above && above->above ? above->root() : *this; }

bool Object::isWithin(const Object& other) const {
    return this == &other || (above && above->isWithin(other));
}

Object& Object::addChild(std::string childName, bool childActive) {
    Object& child = *below.emplace_back(new Object);
    child.name = std::move(childName);
    child.above = this;
    child.active = childActive;
    child.activeInScene = childActive && activeInScene;
    return child;
}

std::unique_ptr<Object> Object::detach() {
    const auto slot = std::ranges::find(above->below, this, &std::unique_ptr<Object>::get);
    // Ownership is taken out before the slot is erased, or erasing would delete the object.
    // `above` still points to the old parent until the caller changes it.
    std::unique_ptr<Object> self = std::move(*slot);
    above->below.erase(slot);
    return self;
}

void Object::setParent(const Ref<Object>& parent) {
    Object& target = parent ? *parent : Stage::current().top();
    // Also refuses the object itself as parent; a loop would cut the subtree off from the scene.
    if (target.isWithin(*this)) throw Fault{"\"{}\" cannot be put under itself", name};
    // Copied while the old parent still applies; the local values are worked out from it under the
    // new one. A world scale of 2 below a parent of scale 4 becomes a local scale of 0.5.
    const Placement before = world();
    target.below.push_back(detach());
    above = &target;
    markMoved();
    setPosition(before.position);
    setRotation(before.rotation);
    setLocalScale(divide(before.scale, above->scale()));
    spreadActivity();
    wake();
}

std::vector<Ref<Object>> Object::children() const {
    std::vector<Ref<Object>> snapshot;
    snapshot.reserve(below.size());
    for (const auto& child : below) snapshot.emplace_back(*child);
    return snapshot;
}

Ref<Object> Object::find(std::string_view path) const {
    const auto slash = path.find('/');
    std::vector<const Object*> queue{this};
    // Breadth first, which makes the shallowest match win. If the first "Panel" has no "Title"
    // below it, the search for "Panel/Title" goes on to the next "Panel".
    for (std::size_t next = 0; next < queue.size(); ++next) {
        for (const auto& child : queue[next]->below) {
            queue.push_back(child.get());
            if (child->name != path.substr(0, slash)) continue;
            if (auto found = slash == path.npos ? Ref<Object>{*child} : child->find(path.substr(slash + 1)))
                return found;
        }
    }
    return {};
}

std::string Object::path() const { return parent() ? above->path() + '/' + name : name; }

Component& Object::adopt(std::unique_ptr<Component> component) {
    component->owner = this;
    return *parts.emplace_back(std::move(component));
}

void Object::remove(Component& component) {
    // Retired while still attached, so its last hooks can use the object. The erase then deletes
    // it, and `component` must not be used afterwards.
    component.retire();
    std::erase_if(parts, [&](const auto& part) { return part.get() == &component; });
}

void Object::send(std::string_view operation, const std::vector<std::string>& arguments) {
    // Activity is tested before each component, so an operation that switches the object off
    // silences the rest. A fault, such as a wrong argument count, is reported for that component
    // and the next one still gets its turn.
    for (std::size_t i = 0; activeInScene && i < parts.size(); ++i) {
        Component* part = parts[i].get();
        const ClassInfo* info = part->classInfo();
        const Operation* found = info ? info->operation(operation) : nullptr;
        if (found) part->guarded([&] { (*found)(part, arguments); });
    }
}

void Object::sendUpwards(std::string_view operation, const std::vector<std::string>& arguments) {
    for (Object* object = this; object; object = object->above) object->send(operation, arguments);
}

void Object::setLocalPosition(Vec3 position) {
    if (std::exchange(local.position, position) != position) markMoved();
}

void Object::setLocalRotation(Quat rotation) {
    if (rotation == local.rotation) return;
    // Kept at unit length because `toLocal` and `setRotation` use the conjugate as the inverse.
    local.rotation = glm::normalize(rotation);
    markMoved();
}

void Object::setLocalScale(Vec3 scale) {
    if (std::exchange(local.scale, scale) != scale) markMoved();
}

void Object::setOrigin(Vec3 point) {
    if (std::exchange(origin, point) != point) markMoved();
}

// Needs a parent. With an unturned, unscaled parent at x = 4 and an origin of 1, world x = 10
// gives local x = 10 - 4 - 1 = 5.
void Object::setPosition(Vec3 position) { setLocalPosition(above->toLocal(position) - origin); }

void Object::setRotation(Quat rotation) { setLocalRotation(glm::conjugate(above->rotation()) * rotation); }

Vec3 Object::toLocal(Vec3 worldPoint) const {
    if (!above) return worldPoint;
    // Undoes the parent's placement first, then this object's offset, rotation and scale, in that
    // order.
    return divide(glm::conjugate(local.rotation) * (above->toLocal(worldPoint) - origin - local.position),
                  local.scale);
}

void Object::place() const {
    moved = false;
    ++version;
    if (!above) return;
    // This call must come before `above->cachedMatrix` is read, as it refreshes that matrix if the
    // parent has moved.
    const Placement& parent = above->world();
    cachedMatrix = above->cachedMatrix * compose(origin + local.position, local.rotation, local.scale);
    cached = {Vec3{cachedMatrix[3]}, parent.rotation * local.rotation, parent.scale * local.scale};
}

void Object::markMoved() {
    // An object already marked has marked descendants, so the walk can stop. `place` keeps this
    // true by refreshing the ancestors along with the object.
    if (std::exchange(moved, true)) return;
    for (const auto& child : below) child->markMoved();
}

}  // namespace ridgerun

/*
 * Implements the scene functions as thin calls on the current `Stage`, which owns the objects and
 * carries out requests later. Lookups by number go through the product's scene list, while lookups
 * by name or tag walk the tree from `top()`. New objects come from a `Builder`, and instantiating
 * and cloning both end in `place`, which finishes the build.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/resources/Product.h"
#include "platform/scene/Builder.h"
#include "platform/scene/Stage.h"
#include "platform/time/Frame.h"

namespace ridgerun::scene {
namespace {

std::vector<std::string> numberedScenes() {
    return parsed<std::vector<std::string>>(product::value("scenes"));
}

std::string nameAt(int index) {
    const auto names = numberedScenes();
    if (index < 0 || index >= std::ssize(names)) throw Fault{"there is no scene number {}", index};
    return names[static_cast<std::size_t>(index)];
}

// Depth first, testing a parent before its children; `parent` itself is never tested. An inactive
// child is skipped with everything below it.
template <class Test>
Ref<Object> firstActive(const Object& parent, const Test& test) {
    for (int i = 0; i < parent.childCount(); ++i) {
        Object& child = parent.child(i);
        if (!child.isActive()) continue;
        if (test(child)) return child;
        if (Ref<Object> found = firstActive(child, test)) return found;
    }
    return {};
}

// Matches from the last part upwards: for "Panel/Title" the object must be named "Title", then its
// parent is tested against "Panel". The path may begin at any depth, and a name that itself
// contains the slash matches whole.
bool isAt(const Object& object, std::string_view path) {
    if (object.name == path) return true;
    const auto slash = path.rfind('/');
    if (slash == path.npos || object.name != path.substr(slash + 1)) return false;
    return object.parent() && isAt(*object.parent(), path.substr(0, slash));
}

Object& parentOrTop(const Ref<Object>& parent) { return parent ? *parent : top(); }

// `finish` comes last, so that whatever it sets off already sees the new name and placement.
Object& place(Object& object, const Spawn& spawn, Builder& builder) {
    object.name += "(Clone)";
    if (spawn.position) object.setPosition(*spawn.position);
    if (spawn.rotation) object.setRotation(*spawn.rotation);
    builder.finish();
    return object;
}

}  // namespace

const std::string& name() { return Stage::current().sceneName(); }

int index() {
    const auto names = numberedScenes();
    const auto found = std::ranges::find(names, name());
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void load(std::string_view name) { Stage::current().requestScene(name, false); }
// A bad number throws before anything is requested, so a change already pending stays.
void load(int index) { load(nameAt(index)); }

std::shared_ptr<const Loading> loadInBackground(std::string_view name) {
    return Stage::current().requestScene(name, true);
}
std::shared_ptr<const Loading> loadInBackground(int index) { return loadInBackground(nameAt(index)); }

Object& top() { return Stage::current().top(); }

Ref<Object> find(std::string_view name) {
    return firstActive(top(), [&](const Object& object) { return isAt(object, name); });
}

Ref<Object> findTagged(std::string_view tag) {
    return firstActive(top(), [&](const Object& object) { return object.tag == tag; });
}

std::vector<Ref<Object>> allTagged(std::string_view tag) {
    std::vector<Ref<Object>> tagged;
    top().walk([&](Object& object) {
        if (object.tag == tag) tagged.emplace_back(object);
    });
    return tagged;
}

Object& create(std::string name, const Ref<Object>& parent) {
    return Stage::current().create(std::move(name), parentOrTop(parent));
}

Object& instantiate(const std::shared_ptr<const Template>& original, const Spawn& spawn) {
    if (!original) throw Fault{"there is no template to make an object from"};
    Builder builder;
    // Building inside the argument list keeps the temporary markup pointer alive until `place` has
    // run `finish`.
    return place(builder.build(*original->markup(), parentOrTop(spawn.parent)), spawn, builder);
}

Object& instantiate(std::string_view templatePath, const Spawn& spawn) {
    return instantiate(parsed<std::shared_ptr<Template>>(templatePath), spawn);
}

Object& clone(const Object& original, const Spawn& spawn) {
    Builder builder;
    Object& copy = builder.copy(original, parentOrTop(spawn.parent));
    // Under `top()` the original's parents no longer count, so its world placement is copied over.
    // `place` runs afterwards and lets `spawn` override either part.
    if (!spawn.parent) {
        copy.setPosition(original.position());
        copy.setRotation(original.rotation());
    }
    return place(copy, spawn, builder);
}

// The object goes at the first `destroyDoomed` at or after the deadline. A second call adds a
// second deadline, and the earlier one wins.
void destroyAfter(float seconds, Object& object) {
    Stage::current().doom(object, frame::preciseTime() + seconds);
}

}  // namespace ridgerun::scene

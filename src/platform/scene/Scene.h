#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Object.h"
#include "platform/scene/Template.h"

/// The loaded scene: finding and making objects, and changing to another.
namespace ridgerun::scene {

/// Empty before the first load.
const std::string& name();
/// Its position in product.xml's list of scenes, or -1.
int index();

/// Changes scene at the end of the frame; the calling code runs on. The latest request wins.
void load(std::string_view name);
void load(int index);

/// A scene change that takes a few frames.
struct Loading {
    float progress = 0;   ///< From 0 to 1.
    bool isDone = false;  ///< Also when it failed, or a later request took its place.
};
std::shared_ptr<const Loading> loadInBackground(std::string_view name);
std::shared_ptr<const Loading> loadInBackground(int index);

/// The hidden parent of the scene's top objects, for walking everything.
Object& top();

// These see active objects only, and give the first in file order.

/// "Panel/Title" is an object named "Title" directly under one named "Panel".
Ref<Object> find(std::string_view name);
Ref<Object> findTagged(std::string_view tag);
std::vector<Ref<Object>> allTagged(std::string_view tag);

template <class T>
Ref<T> findComponent() {
    return top().getInTree<T>();
}
template <class T>
std::vector<Ref<T>> allComponents() {
    return top().allInTree<T>();
}

/// Where a new object goes. Position and rotation are in the world; left out, they are the original's.
struct Spawn {
    std::optional<Vec3> position{};
    std::optional<Quat> rotation{};
    Ref<Object> parent{};
};

Object& create(std::string name, const Ref<Object>& parent = {});

// The new object is named after the original plus "(Clone)", and has been created when these return.

Object& instantiate(const std::shared_ptr<const Template>& original, const Spawn& spawn = {});
Object& instantiate(std::string_view templatePath, const Spawn& spawn = {});
/// Copies a live tree by its described fields; references inside the tree point into the copy.
Object& clone(const Object& original, const Spawn& spawn = {});

/// Destroys the object after that many seconds of game time.
void destroyAfter(float seconds, Object& object);

}  // namespace ridgerun::scene

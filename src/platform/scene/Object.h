#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace ridgerun {

/// Whether a search looks at objects that are switched off.
enum class Among { active, all };

/// A named place in a scene, with children and components. `scene::create` and `scene::instantiate` make one.
class Object final : public Referable {
public:
    ~Object();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;  ///< 0 to 31.

    /// Its own switch; it acts only while all its ancestors are on too.
    bool isActive() const { return active; }
    bool isActiveInScene() const { return activeInScene; }
    void setActive(bool on);
    /// Grows each time it stops being active in the scene, which is how routines and tweens notice.
    unsigned deactivations() const { return deactivationCount; }

    /// Removes it with everything below it, at the end of the frame.
    void destroy();
    /// Keeps its whole tree through scene changes.
    void keepAcrossScenes() { root().kept = true; }
    bool isKept() const { return kept; }

    // The tree.

    /// Empty at the top of the scene.
    Ref<Object> parent() const { return above && above->above ? above : nullptr; }
    Object& root();
    /// An empty `parent` means the top of the scene. It stays where it is in the world.
    void setParent(const Ref<Object>& parent);
    /// True for `other` itself too.
    bool isWithin(const Object& other) const;

    int childCount() const { return static_cast<int>(below.size()); }
    Object& child(int index) const { return *below.at(static_cast<std::size_t>(index)); }
    /// A snapshot, so the tree may change while it is walked.
    std::vector<Ref<Object>> children() const;
    /// The shallowest descendant of that name, active or not; "Panel/Title" searches step by step.
    Ref<Object> find(std::string_view path) const;
    /// The names from the top of the scene down to this one.
    std::string path() const;

    /// Calls `visit(Object&)` for this object and all below it, parents first.
    template <class Visit>
    void walk(Visit&& visit, Among among = Among::active) {
        if (among == Among::active && !activeInScene) return;
        visit(*this);
        for (std::size_t i = 0; i < below.size(); ++i) below[i]->walk(visit, among);
    }

    // Components. `T` may be a base class or an interface.

    const std::vector<std::unique_ptr<Component>>& components() const { return parts; }

    template <class T>
    Ref<T> get() const {
        for (const auto& part : parts) {
            if (auto* found = dynamic_cast<T*>(part.get())) return {found, part->lifeline()};
        }
        return {};
    }

    /// The first on this object or below it, depth first.
    template <class T>
    Ref<T> getInTree(Among among = Among::active) const {
        if (among == Among::active && !activeInScene) return {};
        Ref<T> found = get<T>();
        for (std::size_t i = 0; !found && i < below.size(); ++i) found = below[i]->getInTree<T>(among);
        return found;
    }

    template <class T>
    std::vector<Ref<T>> allInTree(Among among = Among::active) {
        std::vector<Ref<T>> all;
        const auto collect = [&](Object& object) {
            for (const auto& part : object.parts) {
                if (auto* found = dynamic_cast<T*>(part.get())) all.emplace_back(found, part->lifeline());
            }
        };
        walk(collect, among);
        return all;
    }

    /// The first on this object or on an ancestor.
    template <class T>
    Ref<T> getUpwards() const {
        const Ref<T> found = get<T>();
        return found || !above ? found : above->getUpwards<T>();
    }

    /// Adds a component; `setUp(T&)` runs before its `onCreate`.
    template <class T, class SetUp = void (*)(T&)>
    T& add(SetUp setUp = [](T&) {}) {
        auto& added = static_cast<T&>(adopt(std::make_unique<T>()));
        setUp(added);
        static_cast<Component&>(added).catchUp();
        return added;
    }

    template <class T>
    T& getOrAdd() {
        const Ref<T> found = get<T>();
        return found ? *found : add<T>();
    }

    /// Runs the operation of that name on every component that has one. An inactive object hears nothing.
    void send(std::string_view operation, const std::vector<std::string>& arguments = {});
    /// The same on this object and then on each of its ancestors.
    void sendUpwards(std::string_view operation, const std::vector<std::string>& arguments = {});

    // Placement relative to the parent.

    Vec3 localPosition() const { return local.position; }
    Quat localRotation() const { return local.rotation; }
    Vec3 localEuler() const { return toEuler(local.rotation); }
    Vec3 localScale() const { return local.scale; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEuler(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    void setLocalScale(Vec3 scale);
    /// The point in the parent from which the local position counts. Layout sets it to an element's anchor.
    void setOrigin(Vec3 point);

    // Placement in the world.

    Vec3 position() const { return world().position; }
    Quat rotation() const { return world().rotation; }
    Vec3 euler() const { return toEuler(rotation()); }
    /// The product of the scales above it: exact unless a stretched parent holds a turned child.
    Vec3 scale() const { return world().scale; }
    const Mat4& matrix() const { return world(), cachedMatrix; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEuler(Vec3 degrees) { setRotation(fromEuler(degrees)); }
    /// Differs from its last value if the object may have moved in the world since.
    unsigned transformVersion() const { return world(), version; }

    Vec3 right() const { return rotation() * xAxis; }
    Vec3 up() const { return rotation() * yAxis; }
    Vec3 forward() const { return rotation() * zAxis; }
    Vec3 toWorld(Vec3 localPoint) const { return Vec3{matrix() * Vec4{localPoint, 1}}; }
    Vec3 toLocal(Vec3 worldPoint) const;

    /// Along its own axes, in world units.
    void moveBy(Vec3 step) { setPosition(position() + rotation() * step); }
    /// About its own axes.
    void turnBy(Vec3 degrees) { setLocalRotation(local.rotation * fromEuler(degrees)); }
    void lookAt(Vec3 point, Vec3 upwards = yAxis) { setRotation(lookRotation(point - position(), upwards)); }

private:
    friend class Builder;
    friend class Stage;

    struct Placement {
        Vec3 position{};
        Quat rotation = noRotation;
        Vec3 scale{1};
    };

    Object() = default;

    Object& addChild(std::string childName, bool childActive);
    std::unique_ptr<Object> detach();
    /// Takes a component without waking it.
    Component& adopt(std::unique_ptr<Component> component);
    void remove(Component& component);
    void spreadActivity();
    /// Lets every component in the tree catch up with its object's state, in file order.
    void wake();
    void retire();

    const Placement& world() const {
        if (moved) place();
        return cached;
    }
    void place() const;
    void markMoved();

    Object* above = nullptr;  ///< Null only for the stage's hidden root.
    std::vector<std::unique_ptr<Object>> below;
    std::vector<std::unique_ptr<Component>> parts;

    Placement local;
    Vec3 origin{};
    mutable Placement cached;
    mutable Mat4 cachedMatrix{1};
    mutable unsigned version = 0;
    mutable bool moved = true;  ///< If set, it is set on every descendant too.

    unsigned deactivationCount = 0;
    bool active = true;
    bool activeInScene = true;
    bool kept = false;
};

}  // namespace ridgerun

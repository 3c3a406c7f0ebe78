#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"

namespace ridgerun {

/// Owns every object of the launch. The game goes through `scene::`; this is the frame loop's side.
class Stage {
public:
    static Stage& current();

    Stage();

    Object& top() { return *root; }
    Object& create(std::string name, Object& parent) { return parent.addChild(std::move(name), true); }
    const std::string& sceneName() const { return scene; }

    void enlist(Behaviour& behaviour) { unstarted.push_back({behaviour}); }
    /// Some behaviour has become live.
    void noteWaking() { ++wakings; }

    /// Starts the behaviours that have become live, then calls `hook` on all live ones in the order in which
    /// they started.
    /// `prepare` runs before each.
    void callAll(void (Behaviour::*hook)(), void (*prepare)(Behaviour&) = nullptr);
    /// Calls live behaviours whether or not they have started, or the application is paused.
    void announce(const std::function<void(Behaviour&)>& tell);

    void doom(Object& object, double notBefore = 0) { doomedObjects.push_back({object, notBefore}); }
    void doom(Component& component) { doomedComponents.emplace_back(component); }
    void destroyDoomed();

    std::shared_ptr<const scene::Loading> requestScene(std::string_view name, bool inBackground);
    /// Takes the requested scene change one step further.
    void changeScene();

    /// Destroys everything, kept objects too.
    void clear() { sweep(true); }

private:
    struct Doom {
        Ref<Object> object;
        double notBefore;
    };
    struct Change {
        std::string name;
        std::shared_ptr<scene::Loading> loading;
    };

    /// A behaviour that is found not to be live is passed over until some behaviour has woken.
    struct Member {
        Ref<Behaviour> behaviour;
        unsigned idleAt = 0;  ///< The value of `wakings` at that time.

        bool isGone() const { return !behaviour; }
    };

    bool isDue(Member& member) const;
    void startNewcomers();
    void sweep(bool evenKept);
    void replaceScene(const std::string& name, const Element& markup);

    std::unique_ptr<Object> root;
    std::string scene;
    std::optional<Change> change;
    std::vector<Member> unstarted;
    std::vector<Member> started;
    unsigned wakings = 1;
    std::vector<Doom> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
};

}  // namespace ridgerun

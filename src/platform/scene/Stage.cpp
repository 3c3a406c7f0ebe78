/*
 * Runs the frame loop's side of the scene: starting and calling behaviours, destroying what was
 * doomed, and changing scene in steps. A behaviour waits in `unstarted` until it is due, then
 * moves to `started`, whose order is the calling order. Destruction is only noted by `doom` and
 * happens in `destroyDoomed`, so lists and trees are not torn down under a running hook. A scene
 * request is likewise held in `change` until `changeScene` acts on it.
 */
#include "platform/scene/Stage.h"

#include <algorithm>

#include "platform/base/Memory.h"
#include "platform/resources/Cache.h"
#include "platform/resources/Content.h"
#include "platform/resources/Markup.h"
#include "platform/scene/Builder.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {

PerLaunch<Stage> stage;

// A background load gives the overlay a frame to appear, reads the file in the next, and builds in the last.
constexpr float announced = 0.3f;
constexpr float fileRead = 0.9f;

/// A scene goes by its name alone, whichever folder below scenes/ it is kept in.
std::string sceneFile(std::string_view name) {
    std::string atTop = fmt::format("scenes/{}.xml", name);
    if (content::exists(atTop)) return atTop;
    const auto below = content::list("scenes", fmt::format("/{}.xml", name));
    return below.empty() ? atTop : below.front();
}

}  // namespace

Stage& Stage::current() { return stage; }

Stage::Stage() : root(new Object) {}

// `wakings` begins at 1 and `idleAt` at 0, so a new member is always looked at once. A paused
// behaviour is not marked idle, because the end of a pause does not raise `wakings` here.
bool Stage::isDue(Member& member) const {
    if (member.idleAt == wakings) return false;
    const Behaviour* behaviour = member.behaviour.get();
    if (behaviour && behaviour->isLive()) return !frame::isPaused() || behaviour->runsWhilePaused();
    member.idleAt = wakings;
    return false;
}

void Stage::startNewcomers() {
    // By index, and again until nothing starts: a start may create or activate more.
    for (bool any = true; std::exchange(any, false);) {
        for (std::size_t i = 0; i < unstarted.size(); ++i) {
            if (!isDue(unstarted[i])) continue;
            // Moving the member empties the `Ref` left in `unstarted`, so it counts as gone and is
            // erased after the pass. Erasing at once would shift the indices.
            Behaviour& behaviour = *started.emplace_back(std::move(unstarted[i])).behaviour;
            behaviour.guarded([&] { behaviour.onStart(); });
            any = true;
        }
        if (any) std::erase_if(unstarted, std::mem_fn(&Member::isGone));
    }
}

void Stage::callAll(void (Behaviour::*hook)(), void (*prepare)(Behaviour&)) {
    startNewcomers();
    // The count is fixed first: members added by a hook wait for the next call.
    for (std::size_t i = 0, count = started.size(); i < count; ++i) {
        if (!isDue(started[i])) continue;
        Behaviour* behaviour = started[i].behaviour.get();
        if (prepare) prepare(*behaviour);
        behaviour->guarded([&] { (behaviour->*hook)(); });
    }
}

void Stage::announce(const std::function<void(Behaviour&)>& tell) {
    // A copy, since `tell` may change both lists. Its `Ref`s still test false for whatever is
    // destroyed on the way.
    auto everyone = started;
    everyone.insert(everyone.end(), unstarted.begin(), unstarted.end());
    for (const Member& member : everyone) {
        const Ref<Behaviour>& behaviour = member.behaviour;
        if (behaviour && behaviour->isLive()) behaviour->guarded([&] { tell(*behaviour); });
    }
}

void Stage::destroyDoomed() {
    const auto isNow = [](const Doom& doom) { return doom.notBefore <= frame::preciseTime(); };
    // What is destroyed may doom more.
    while (!doomedComponents.empty() || std::ranges::any_of(doomedObjects, isNow)) {
        // The list is taken out whole, so that a removal can doom further components without
        // disturbing this loop.
        for (const auto& component : std::exchange(doomedComponents, {})) {
            if (component) component->object().remove(*component);
        }
        std::vector<Ref<Object>> going;
        // Entries that are due leave the list even if their object is already gone; later
        // deadlines stay.
        std::erase_if(doomedObjects, [&](const Doom& doom) {
            if (isNow(doom) && doom.object) going.push_back(doom.object);
            return isNow(doom);
        });
        // All are retired before any is detached. Detaching one may destroy another in the list,
        // such as its child, hence the test below.
        for (const auto& object : going) object->retire();
        for (const auto& object : going) {
            if (object) object->detach();
        }
        std::erase_if(started, std::mem_fn(&Member::isGone));
        std::erase_if(unstarted, std::mem_fn(&Member::isGone));
    }
}

void Stage::sweep(bool evenKept) {
    // Again until nothing is left, since an `onDestroy` may create objects.
    for (bool any = true; std::exchange(any, false);) {
        for (const auto& object : root->children()) {
            // Skipped without setting `any`, or kept objects would make this loop endless.
            if (object->isKept() && !evenKept) continue;
            doom(*object);
            any = true;
        }
        destroyDoomed();
    }
}

std::shared_ptr<const scene::Loading> Stage::requestScene(std::string_view name, bool inBackground) {
    // Ends the replaced request, so that nobody waits on its `Loading` for ever.
    if (change) change->loading->isDone = true;
    // An immediate request starts at 0.9 and so passes both early returns of `changeScene` in one
    // call. A background one goes from 0 to 0.3, then 0.9, then 1, over three calls.
    const scene::Loading fresh{.progress = inBackground ? 0 : fileRead};
    change = {std::string{name}, std::make_shared<scene::Loading>(fresh)};
    return change->loading;
}

void Stage::changeScene() {
    if (!change) return;
    // Copies, because both are still used after `change` is reset.
    const auto [name, loading] = *change;
    if (loading->progress < announced) return void(loading->progress = announced);
    try {
        auto tree = markup::load(sceneFile(name));
        if (loading->progress < fileRead) return void(loading->progress = fileRead);
        // Emptied before the build, since a reset afterwards would throw away a scene requested by
        // the new objects.
        change.reset();
        *loading = {.progress = 1, .isDone = true};
        replaceScene(name, *tree);
        tree.reset();
        markup::releaseExpansions();
    } catch (const Fault& fault) {
        // If loading the file failed, nothing has been destroyed yet and the old scene goes on.
        change.reset();
        loading->isDone = true;
        log::fault("{}", fault.what());
    }
}

void Stage::replaceScene(const std::string& name, const Element& markup) {
    // The old objects go first, while `sceneName` still gives their scene.
    sweep(false);
    ++*cacheGeneration;
    scene = name;
    // Neither a pause nor slow motion outlasts the scene that began it.
    frame::setTimeScale(1);
    Builder builder;
    for (const Element& element : markup.children) builder.build(element, *root);
    builder.finish();
    returnFreePages();
    // Comes before `startNewcomers`, so new behaviours hear of the scene before their `onStart`;
    // kept ones hear of it too.
    announce(&Behaviour::onSceneLoaded);
    startNewcomers();
}

}  // namespace ridgerun

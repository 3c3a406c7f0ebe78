#include "core/loading.h"

#include <algorithm>

#include "menus/Menu_Kovrin.h"
#include "platform/scene/Describe.h"
#include "platform/scene/Tintable.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {

const Registration<loading> registration{"loading"};

constexpr Vec3 bikeStep{2, 0, 0};
constexpr int highestPercent = 95;
constexpr std::string_view restingText = "90%";

}  // namespace

void loading::describe(Schema<loading>& schema) {
    schema.field("img", &loading::img)
        .field("progressTxt", &loading::progressTxt)
        .field("bikeImg", &loading::bikeImg)
        .field("levelname", &levelname)
        .field("Instance", &Instance)
        .field("ImgOrgPos", &ImgOrgPos)
        .operation("LoadTheLevel", &LoadTheLevel)
        .operation("HandleActive", &loading::HandleActive);
    describeReading(schema, "asyncObject", [](loading&) { return *asyncObject != nullptr; });
}

void loading::LoadTheLevel(std::string_view sceneName) {
    log::debug("--- loading lvl{}", sceneName);
    asyncObject = scene::loadInBackground(sceneName);
}

void loading::HandleActive(bool on) {
    if (img) img->setActive(on);
    if (on) progressTxt->text = restingText;
}

void loading::onCreate() {
    object().keepAcrossScenes();
    Instance = this;
    // Local, so that it stays right when the window is resized.
    ImgOrgPos = bikeImg->localPosition();
}

void loading::onUpdate() {
    if (!*asyncObject) return;
    if (img && !img->isActive()) show();
    bikeImg->moveBy(bikeStep);
    const int percent = std::min(static_cast<int>((*asyncObject)->progress * 100), highestPercent);
    progressTxt->text = fmt::format("Loading..  {} %", percent);
}

void loading::show() {
    img->setActive(true);
    bikeImg->setLocalPosition(ImgOrgPos);
    // From 1 each time: a fade from wherever the last one stopped would leave later loads uncovered.
    tween::value(img, 1, 0, {this, &loading::fadeOverlay}, {.time = 0.5f});
}

void loading::fadeOverlay(float alpha) {
    if (const auto graphic = img->get<Tintable>()) graphic->setTint(graphic->tint().withAlpha(alpha));
}

void loading::onSceneLoaded() {
    progressTxt->text = restingText;
    // A race keeps the overlay up until its countdown takes it away.
    const bool isRace = strings::contains(scene::name(), "Game") && Menu_Kovrin::IsMultiPlayer;
    if (img && !isRace) img->setActive(false);
    // The new scene may already have asked for the next one.
    if (*asyncObject && (*asyncObject)->isDone) asyncObject = nullptr;
}

}  // namespace ridgerun

/*
 * Paints the pictures that the inventory shows and puts new pieces into the level. A placing
 * starts in `creatObject`, which turns the pointer into the shared `point`; `refusalOf` and
 * `ApplyRtController` both read that point, so it has to be set before either runs. The tutorial
 * may stop a placing first, then the bound on the level may refuse it. What passes is made by the
 * catalogue, named, moved to the point and handed to `MainView`.
 */
#include "editor/panels/Inventory.h"

#include "editor/EditorScenes.h"
#include "editor/MainView.h"
#include "editor/pieces/Catalogue.h"
#include "editor/store/LevelDocument.h"
#include "editor/tools/Leveleditorsound.h"
#include "editor/tools/RTController.h"
#include "editor/tutorial/TutorialCheck.h"
#include "editor/tutorial/Tutorialhelp.h"
#include "platform/gui/ScreenTexture.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/procedural/Portrait.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<Inventory> registration{"Inventory"};

constexpr float creationDistance = 28;  ///< Along the ray through the pointer.
constexpr glm::ivec2 pictureSize{200, 160};

/// Why the piece may not go at `point`, if it may not: with it the level would stand worse than it does,
/// past the bound, where it could be neither ridden nor published, nor opened by anyone else. Nothing is
/// added to a level that is over the bound already.
std::optional<std::string_view> refusalOf(std::string_view candidate) {
    const LevelDocument level = MainView::levelInEditor();
    const auto standing = level.standing();
    if (standing == LevelDocument::Standing::overBound) return editorScenes::thinOutFirst;
    // The piece is tried on a copy, so a refusal leaves the level as it was. Only a change for the
    // worse is refused: a level that keeps its standing takes the piece.
    LevelDocument added = level;
    added.pieces.push_back({std::string{candidate}, Inventory::point->x, Inventory::point->y});
    if (added.standing() <= standing) return {};
    // Both refusals come from the same worsened standing. The room taken tells them apart: past
    // `maxPieces` no other spot would help, otherwise moving the piece away may.
    if (added.roomTaken() > LevelDocument::maxPieces) return "This level has no room for more pieces.";
    return "Too many pieces stand here. Place this one further from the others.";
}

}  // namespace

void Inventory::describe(Schema<Inventory>& schema) {
    schema.field("point", &point)
        .field("IsTestingModeEnabled", &IsTestingModeEnabled)
        .field("captions", &Inventory::captions)
        .field("inv_Object", &Inventory::inv_Object)
        .field("ObjImages", &Inventory::ObjImages)
        .operation("creatObject", &Inventory::creatObject);
}

void Inventory::onCreate() {
    for (const std::string_view name : catalogue::names) {
        const auto likeness = catalogue::likenessOf(name);
        const auto picture = [&](Framing framing) {
            // Captures the likeness by value, so the model lives as long as a texture keeps this
            // painter. The three pictures of a piece share one likeness, which spares making the
            // piece three times.
            const auto paint = [=] { return portrait(*likeness, pictureSize.x, pictureSize.y, framing); };
            return std::make_shared<Texture>(std::string{name}, pictureSize.x, pictureSize.y, paint);
        };
        ObjImages.push_back(picture({.yaw = 46, .pitch = 20}));
        variantImages.push_back({picture({.yaw = 14, .pitch = 24}), picture({.yaw = 66, .pitch = 24})});
    }
}

void Inventory::showOlderControls(bool shown) {
    for (const auto& control : scene::find("Playarecontrols")->allInTree<ScreenTexture>())
        control->setEnabled(shown);
}

void Inventory::creatObject(std::string name) {
    Leveleditorsound::playOnce(Leveleditorsound::creating);
    point = Vec2{Camera::main()->rayThrough(input::pointer()).at(creationDistance)};
    log::debug("Obj to create :: {}", name);
    Tutorialhelp::advance();
    if (!TutorialCheck::allowCreation(name)) return;

    showOlderControls(false);
    // The match is by part of the name: "Ramp2" makes one piece, while "Long" would make Long1,
    // Long2 and Long3, all at the same point. Each is checked just before it is made, so a refusal
    // at Long2 ends the loop and leaves Long1 standing.
    for (const std::string_view candidate : catalogue::names) {
        if (!strings::contains(candidate, name)) continue;
        if (const auto refusal = refusalOf(candidate)) return editorScenes::tell(*refusal);
        inv_Object = catalogue::create(candidate, point);
        ApplyRtController(*inv_Object, std::string{candidate});
    }
}

void Inventory::ApplyRtController(Object& obj, const std::string& name) {
    obj.name = name;
    obj.setPosition({*point, 0});
    MainView::addToLevel(obj);
    // With the controller off, the piece is still added to the level but is not selected.
    if (RTController::instance->isEnabled()) RTController::instance->select(obj);
}

}  // namespace ridgerun

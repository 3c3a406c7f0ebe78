/*
 * Gives the editor's edge panels their items and their sliding. `setUp` comes first: it clones the
 * items, records where the moving parts rest and starts listening to the mode events. Testing a
 * level closes the panel and then hides its buttons; returning to the editor shows them again.
 */
#include "editor/panels/EdgePanel.h"

#include "editor/MainView.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Picture.h"

namespace ridgerun {
namespace {
constexpr float slideSeconds = 0.5f;
}

// `count` includes the original, so 4 makes three copies, numbered 0 to 2, and only the copies are
// added to `items`. Writing the test as `i + 1 < count` keeps a count of 0 from wrapping round.
void multiply(const Picture& first, std::vector<Ref<Picture>>& items, std::size_t count) {
    const Object& original = first.object();
    for (std::size_t i = 0; i + 1 < count; ++i) {
        Object& copy = scene::clone(original, {.parent = original.parent()});
        copy.name = original.name + std::to_string(i);
        copy.setLocalScale(Vec3{1});
        items.push_back(copy.getInTree<Picture>(Among::all));
    }
}

void EdgePanel::describe(Schema<EdgePanel>& schema) {
    schema.field("gob", &EdgePanel::gob)
        .field("items", &EdgePanel::items)
        .field("ListObject", &EdgePanel::ListObject)
        .field("ListButton", &EdgePanel::ListButton)
        .field("ListButton2", &EdgePanel::ListButton2)
        .operation("TestingOpened", &EdgePanel::TestingOpened)
        .operation("EditorOpened", &EdgePanel::EditorOpened)
        .operation("HideListButton", &EdgePanel::HideListButton);
}

void EdgePanel::setUp(std::size_t itemCount, Vec2 slide) {
    multiply(*gob, items, itemCount);
    travel = slide;
    // The present positions are taken as the closed ones, so this must run while the panel is
    // closed.
    for (const auto& part : {ListObject, ListButton2}) sliding.push_back({part, part->localPosition()});
    MainView::IsTestingModeEvent.add({this, &EdgePanel::TestingOpened});
    MainView::IsEditorModeEvent.add({this, &EdgePanel::EditorOpened});
}

// Takes back the listeners that `setUp` added, so that the events no longer call this panel.
void EdgePanel::onDisable() {
    MainView::IsTestingModeEvent.remove({this, &EdgePanel::TestingOpened});
    MainView::IsEditorModeEvent.remove({this, &EdgePanel::EditorOpened});
}

/// The goals are fixed, so that a tap in the middle of a slide cannot leave the panel half way.
void EdgePanel::slide(bool out) {
    for (const auto& [part, closedAt] : sliding) {
        // With a part resting at x 10 and a travel of 200, the goal is 210 when out and 10 when
        // closed, wherever the part is now.
        const Vec3 goal = closedAt + Vec3{out ? travel : Vec2{0}, 0};
        tween::moveTo(part, tween::all(goal), {.time = slideSeconds, .local = true});
    }
}

void EdgePanel::TestingOpened() {
    closeForRide();
    // The wait equals the length of the slide, so the buttons vanish only when the panel has
    // closed.
    after(slideSeconds, &EdgePanel::HideListButton);
}

void EdgePanel::EditorOpened() {
    // If the player returns within that half second, the pending call would otherwise hide the
    // buttons just shown.
    cancel(&EdgePanel::HideListButton);
    showButtons(true);
}

void EdgePanel::showButtons(bool shown) {
    ListButton->setActive(shown);
    ListButton2->setActive(shown);
}

}  // namespace ridgerun

/*
 * Switches the pieces of a level on and off during a ride, so that those near the camera stay on.
 * The first late update of a ride copies the positions of the pieces and sorts them by x; later
 * ones find the window with two binary searches and touch only what may have changed. When the
 * editor's mode event fires, whatever was off is switched on again and the list is dropped, so the
 * next ride gathers afresh.
 */
#include "editor/pieces/RideWindow.h"

#include <algorithm>
#include <cmath>

#include "editor/MainView.h"
#include "editor/pieces/CollisionConverter.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<RideWindow> registration{"RideWindow"};

}  // namespace

void RideWindow::onCreate() { MainView::IsEditorModeEvent.add({this, &RideWindow::showAll}); }

void RideWindow::gather() {
    pieces.clear();
    for (const auto& object : scene::top().children()) {
        if (object->get<CollisionConverter>())
            pieces.push_back({object, object->position().x, object->position().y});
    }
    std::ranges::stable_sort(pieces, {}, &Piece::x);
    // Nothing has been switched off yet, so the old range starts as the whole list: the first pass
    // then visits every piece, not just those near the camera.
    first = 0;
    end = pieces.size();
}

void RideWindow::onLateUpdate() {
    // With no editor view at all, the scene counts as a ride from the start.
    if (MainView::mee && !MainView::nowinTestMode) return;
    if (!std::exchange(riding, true)) gather();

    const Vec3 camera = Camera::main()->object().position();
    const auto indexAt = [&](float edge) -> std::size_t {
        return std::ranges::lower_bound(pieces, edge, {}, &Piece::x) - pieces.begin();
    };
    // With the camera at x = 100, these become the first piece at 75 or more and the first at 160
    // or more, so a piece at exactly 160 is out.
    const std::size_t oldFirst = std::exchange(first, indexAt(camera.x - behind));
    const std::size_t oldEnd = std::exchange(end, indexAt(camera.x + ahead));
    // Along the level only those that came in or went out change; of those along it, any may.
    for (std::size_t i = std::min(first, oldFirst); i < std::max(end, oldEnd); ++i) {
        // Its x and y are those copied by gather; a piece that moves during the ride is still
        // judged by where it stood then.
        const Piece& piece = pieces[i];
        const bool near = i >= first && i < end && std::abs(piece.y - camera.y) <= aboveOrBelow;
        if (piece.object && piece.object->isActive() != near) piece.object->setActive(near);
    }
}

void RideWindow::showAll() {
    riding = false;
    for (const Piece& piece : std::exchange(pieces, {})) {
        if (!piece.object || piece.object->isActive()) continue;
        piece.object->setActive(true);
        // It has slept through the change of mode.
        piece.object->get<CollisionConverter>()->ConvertCollisionTo3D();
    }
}

}  // namespace ridgerun

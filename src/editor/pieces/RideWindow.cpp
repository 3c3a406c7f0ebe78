#include "editor/pieces/RideWindow.h"

#include <algorithm>

#include "editor/MainView.h"
#include "editor/pieces/CollisionConverter.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<RideWindow> registration{"RideWindow"};

// From the camera to the origin of a piece. They allow for the longest piece and the widest screen.
constexpr float behind = 25;
constexpr float ahead = 60;

}  // namespace

void RideWindow::onCreate() { MainView::IsEditorModeEvent.add({this, &RideWindow::showAll}); }

void RideWindow::gather() {
    pieces.clear();
    for (const auto& object : scene::top().children()) {
        if (object->get<CollisionConverter>()) pieces.push_back({object, object->position().x});
    }
    std::ranges::stable_sort(pieces, {}, &Piece::x);
    first = 0;
    end = pieces.size();
}

void RideWindow::onLateUpdate() {
    if (MainView::mee && !MainView::nowinTestMode) return;
    if (!std::exchange(riding, true)) gather();

    const float x = Camera::main()->object().position().x;
    const auto indexAt = [&](float edge) -> std::size_t {
        return std::ranges::lower_bound(pieces, edge, {}, &Piece::x) - pieces.begin();
    };
    const std::size_t oldFirst = std::exchange(first, indexAt(x - behind));
    const std::size_t oldEnd = std::exchange(end, indexAt(x + ahead));
    if (first == oldFirst && end == oldEnd) return;
    for (std::size_t i = std::min(first, oldFirst); i < std::max(end, oldEnd); ++i) {
        if (pieces[i].object) pieces[i].object->setActive(i >= first && i < end);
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

/*
 * Keeps a list of the enabled screen elements, which they join and leave by themselves, and draws
 * it in order of depth.
 */
#include "platform/gui/ScreenElement.h"

#include <algorithm>

#include "platform/base/PerLaunch.h"
#include "platform/render/Display.h"
#include "platform/scene/Object.h"
#include "platform/sprites/SpriteBatch.h"

namespace ridgerun {
namespace {

PerLaunch<std::vector<const ScreenElement*>> elements;

}  // namespace

void ScreenElement::drawAll(SpriteBatch& batch) {
    std::vector<const ScreenElement*> all = elements;
    // Sorts a copy, so the list keeps the order of enabling, which also decides between elements
    // of equal z: the later one lies on top.
    std::ranges::stable_sort(all, {}, [](const ScreenElement* one) { return one->object().position().z; });
    for (const ScreenElement* element : all) {
        batch.pen = {};
        if (element->color.a > 0) element->guarded([&] { element->draw(batch); });
    }
}

Vec2 ScreenElement::screenPosition() const { return Vec2{object().position()} * display::size(); }

void ScreenElement::onEnable() { elements->push_back(this); }
void ScreenElement::onDisable() { std::erase(*elements, this); }

}  // namespace ridgerun

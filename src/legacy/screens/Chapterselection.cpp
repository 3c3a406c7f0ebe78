/*
 * Moves a strip by the pointer while it is held and lets it coast when it is not. The start reads
 * how many chapters are open, then places the icons as children of the strip and the badges as
 * children of their icons, so moving sliderpage carries them all. Each frame first moves the strip
 * and then handles release and press, and the state between frames lies in mousedown, inix and
 * outspeed.
 */
#include "legacy/screens/Chapterselection.h"

#include "platform/gui/ScreenTexture.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/settings/SettingsStore.h"

namespace ridgerun {
namespace {

const Registration<Chapterselection> registration{"Chapterselection"};

// In fractions of the screen.
constexpr float iconX[] = {0.1f,  0.3f,  0.49f, 0.69f, 0.89f, 1.09f, 1.29f, 1.49f,
                           1.69f, 1.89f, 2.09f, 2.29f, 2.49f, 2.69f, 2.89f, 3.09f};
/// A badge sits this far from its own icon; at one fixed spot of the screen, all of them would lie in one
/// heap.
constexpr Vec3 badgeOffset{0.1f, 0, 0.1f};
constexpr float leftmost = -2.38f, rightmost = -0.013f;
constexpr float bandBottom = 0.2f, bandTop = 0.75f;
constexpr float widthsPerPixel = 0.001f;

constexpr float coastFactor = 0.9f;
constexpr float tapWobble = 5;  ///< Pixels in one frame.

/// `size` is in widths of the screen.
Object& findAndSize(const std::string& name, Vec2 size) {
    Object& found = *scene::find(name);
    found.get<ScreenTexture>()->fitBy([size](Rect) {
        // Both sides are taken from the screen's width, so {0.2, 0.2} stays square: 200 by 200
        // pixels on a screen 1000 wide.
        const Vec2 pixels = size * display::size().x;
        return Rect{0, 0, pixels.x, pixels.y};
    });
    return found;
}

}  // namespace

void Chapterselection::describe(Schema<Chapterselection>& schema) {
    schema.field("sliderpage", &Chapterselection::sliderpage)
        .field("outspeed", &Chapterselection::outspeed)
        .field("clickedon", &Chapterselection::clickedon)
        .field("directclick", &Chapterselection::directclick)
        .operation("hideUnnecessary", &Chapterselection::hideUnnecessary)
        .field("mousedown", &Chapterselection::mousedown)
        .field("inix", &Chapterselection::inix)
        .field("diff", &Chapterselection::diff)
        .field("sliderpos", &Chapterselection::sliderpos)
        .field("finx", &Chapterselection::inix)
        .field("locks", &locks);
}

void Chapterselection::onStart() {
    readLocks();
    for (std::size_t i = 0; i < chapterCount; ++i) layOut(i);
}

Chapterselection::Locks Chapterselection::lockedAfter(int openChapters) {
    Locks flags{};
    // With 3 open, entries 0 to 2 stay false and 3 to 15 become true. The count must lie within 0
    // to 16, or the start of the fill leaves the array.
    std::fill(flags.begin() + openChapters, flags.end(), true);
    return flags;
}

void Chapterselection::readLocks() {
    const int open = SettingsStore::getInt("archerylocks");
    // A stored value outside 1 to 16 leaves the flags as they were.
    if (open >= 1 && open <= static_cast<int>(chapterCount)) locks = lockedAfter(open);
}

void Chapterselection::layOut(std::size_t index) {
    Object& icon = findAndSize(fmt::format("icon{}", index + 1), {0.2f, 0.2f});
    icon.setPosition({iconX[index], 0.29f, 0.1f});
    icon.setParent(sliderpage);
    icons[index] = icon;
    if (index == 0) return;

    Object& badge = findAndSize(fmt::format("lock{}", index + 1), {0.08f, 0.12f});
    badge.setPosition(icon.position() + badgeOffset);
    badge.setParent(icon);
    badge.setActive(locks->at(index));
}

void Chapterselection::onUpdate() {
    // Runs before the release is handled, so the pointer's last travel still sets the speed at
    // which the strip coasts.
    moveStrip();
    if (input::pointerReleased()) {
        mousedown = directclick = false;
        clickedon = "none";
    }
    if (input::pointerPressed()) press(input::pointer());
}

void Chapterselection::moveStrip() {
    if (mousedown) {
        // Stores the new x and yields the old one: from 480 to 500 gives a diff of 20 and an
        // outspeed of 0.02.
        diff = input::pointer().x - std::exchange(inix, input::pointer().x);
        outspeed = diff * widthsPerPixel;
        if (std::abs(diff) > tapWobble) directclick = false;
    } else {
        outspeed *= coastFactor;
    }
    sliderpos = sliderpage->position();
    sliderpos.x = std::clamp(sliderpos.x + outspeed, leftmost, rightmost);
    sliderpage->setPosition(sliderpos);
}

void Chapterselection::press(Vec2 pointer) {
    const float height = pointer.y / display::size().y;
    if (height > bandBottom && height < bandTop) {
        mousedown = true;
        inix = pointer.x;
    }
    // The icons are tested at any height, also outside the band that starts a drag. If several are
    // hit, the last one's name stays.
    for (const Ref<Object>& icon : icons) {
        if (!icon->get<ScreenTexture>()->hitTest(pointer)) continue;
        directclick = true;
        clickedon = icon->name;
    }
}

void Chapterselection::hideUnnecessary() {
    for (std::size_t i = 0; i < 12; ++i) {
        const float x = icons[i]->position().x;
        // At x = -0.1 an icon is still drawn if it is among the first eight, and hidden from the
        // ninth on.
        icons[i]->get<ScreenTexture>()->setEnabled(x >= (i < 8 ? -0.2f : 0) && x <= 1);
    }
}

}  // namespace ridgerun

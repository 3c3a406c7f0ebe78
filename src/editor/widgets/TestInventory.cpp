/*
 * Builds a row of pictures under one parent object and moves that parent sideways. While the
 * pointer is down, its movement in each frame sets outSpeed and shifts the row; after the release
 * the last outSpeed carries on and fades. Either way the row is clamped at the end of the update.
 * A press that rests goes on to pick, which hit-tests the pictures one by one.
 */
#include "editor/widgets/TestInventory.h"

#include "editor/tutorial/TutorialCheck.h"
#include "platform/gui/ScreenTexture.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

namespace ridgerun {
namespace {

const Registration<TestInventory> registration{"TestInventory"};

constexpr std::string_view imageName[] = {
    "BoxBiglThin",   "BoxSmallThin",  "Curve90",   "One4CircleSmall", "One4Circle",
    "Ramp",          "InsideCurve",   "SmallCone", "HalfCircle",      "BoxAngle",
    "BoxSmallThick", "BoxBiglThick",  "HalfRamp",  "BigCone",         "CurveConeSmall",
    "CurveConeLong", "CircleRotater", "circle",    "rocket",          "bomb"};

// In fractions of the screen.
constexpr float itemShare = 0.15f;
constexpr float rowHeight = 0.8f;
// Twenty pictures of 0.15 make a row three screens wide, so -2 brings its last screen into view.
// Changing the number of names or itemShare calls for a matching change here.
constexpr float furthestLeft = -2;

constexpr float coastFactor = 0.89f;
constexpr int framesBeforePick = 5;
constexpr float stillPixels = 1;
constexpr int tutorialSwipeStep = 12;

}  // namespace

void TestInventory::describe(Schema<TestInventory>& schema) {
    schema.field("inventaryPaused", &TestInventory::inventaryPaused)
        .field("offset", &TestInventory::offset)
        .field("outSpeed", &TestInventory::outSpeed)
        .field("mainObj", &TestInventory::mainObj)
        .field("itemWidth", &TestInventory::itemWidth)
        .field("Items", &TestInventory::Items)
        .field("mouseDown", &TestInventory::mouseDown)
        .field("x_initPos", &TestInventory::x_initPos)
        .field("x_diff", &TestInventory::x_diff)
        .field("timeCount", &TestInventory::timeCount)
        .field("clicked", &TestInventory::clicked)
        .field("x_current", &TestInventory::x_initPos);
}

void TestInventory::onStart() {
    itemWidth = itemShare * display::size().x;
    mainObj = scene::find("InventoryDisplay");
    for (const std::string_view name : imageName) {
        // Until it is added below, Items.size() is this picture's index: the fourth becomes Item_3
        // and, at a width of 150, starts at 450.
        Object& item = scene::create(fmt::format("Item_{}", Items.size()), mainObj);
        item.setLocalPosition({0, rowHeight, 0});
        auto& picture = item.add<ScreenTexture>();
        picture.texture = Texture::load(fmt::format("Inventory/{}", name));
        picture.pixelInset = {itemWidth * static_cast<float>(Items.size()), 0, itemWidth, itemWidth};
        picture.control = true;
        Items.emplace_back(item);
    }
}

void TestInventory::onUpdate() {
    if (inventaryPaused) return;
    if (input::pointerPressed()) {
        mouseDown = true;
        x_initPos = input::pointer().x;
    }
    if (input::pointerReleased()) {
        mouseDown = clicked = false;
        timeCount = 0;
    }

    // The older tutorial holds a dragged strip still until its step.
    if (mouseDown && TutorialCheck::inTutorialMoode && TutorialCheck::HelpCount != tutorialSwipeStep) return;
    if (mouseDown) {
        followPointer();
    } else {
        outSpeed *= coastFactor;
        slide();
    }
    keepInBounds();
}

void TestInventory::followPointer() {
    x_diff = input::pointer().x - std::exchange(x_initPos, input::pointer().x);
    // Assigned, not summed, so a pointer held still before the release leaves no speed to coast
    // on. A move of 10 pixels gives 0.02.
    outSpeed = x_diff * offset;
    slide();
    // The order matters: clicked is set only once the other two tests pass, so a press that is
    // moving in its sixth frame can still pick in a later, quieter one.
    if (++timeCount > framesBeforePick && std::abs(x_diff) <= stillPixels && !std::exchange(clicked, true))
        pick();
}

void TestInventory::pick() const {
    for (const Ref<Object>& item : Items) {
        const Ref<ScreenTexture> picture = item->get<ScreenTexture>();
        if (!picture->texture || !picture->hitTest(input::pointer())) continue;
        // Without a slash, rfind gives npos and npos + 1 is 0, so the whole name is kept.
        const std::string& path = picture->texture->name();
        return log::debug("clicked obj: {}", path.substr(path.rfind('/') + 1));
    }
}

void TestInventory::slide() { mainObj->setPosition(mainObj->position() + outSpeed * xAxis); }

void TestInventory::keepInBounds() {
    Vec3 place = mainObj->position();
    if (place.x >= furthestLeft && place.x <= 0) return;
    // outSpeed is left alone, so a coasting row is held at the end in each frame until its speed
    // has faded.
    place.x = std::clamp(place.x, furthestLeft, 0.0f);
    mainObj->setPosition(place);
    x_diff = 0;
}

}  // namespace ridgerun

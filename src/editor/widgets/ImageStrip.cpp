/*
 * Draws a strip of pictures that is paged by swiping, along x or y. `onCreate` fills the picture
 * slots, settles the page rectangle and hands the range and input areas to a `SwipeControlXY`;
 * `onGui` then reads that control's smoothed value as a fractional page number and draws from it
 * the pages or buttons, and the dots. The base class holds all that works on either axis, while
 * two subclasses supply the layout, the wider input area and the look of a page. Control and
 * drawing share one matrix.
 */
#include "editor/widgets/ImageStrip.h"

#include "editor/widgets/SwipeControlXY.h"
#include "platform/gui/ScreenText.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/render/Texture.h"
#include "platform/scene/Describe.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/Affine.h"

namespace ridgerun {
namespace {

constexpr float dotGap = 14;  ///< From the page's edge to the middle of the dots.
constexpr float buttonsPerPage = 1.5f;

Rect rectAt(Vec2 corner, Vec2 size) { return {corner.x, corner.y, size.x, size.y}; }

Vec2 sizeOfFirst(const std::vector<std::shared_ptr<Texture>>& pictures) {
    return !pictures.empty() && pictures.front() ? pictures.front()->size() : Vec2{0};
}

// Pages sideways, one picture to a page, with neighbours fading into each other.
class ImageDisplayXYHorizontal final : public ImageStrip {
public:
    static void describe(Schema<ImageDisplayXYHorizontal>& schema) {
        schema.inherit<ImageStrip>().field("expandInputAreaToFullWidth",
                                           &ImageDisplayXYHorizontal::expandsInputArea);
    }

    // Axis 0 is x. All 30 slots are filled, so the last page is 29.
    ImageDisplayXYHorizontal() : ImageStrip(0, 30, 30) {}

private:
    // The page is centred on the origin of the matrix, and a swipe of one picture's width is one
    // page.
    Layout layoutFor(Vec2 picture, Vec2) const override {
        return {rectAt(-picture / 2.0f, picture), {picture.x, 0}, 1};
    }

    Rect expandedInputArea(Vec2 screen) const override {
        return {-screen.x / 2, imgRect.y, screen.x, imgRect.height};
    }

    void drawPage(std::size_t page, bool, Rect place, float opacity) const override {
        gui::setColor(colors::white.withAlpha(opacity));
        gui::texture(place, img[page]);
    }
};

// Pages up and down, with pictures drawn at half the page's size.
class ImageDisplayXYVertical final : public ImageStrip {
public:
    static void describe(Schema<ImageDisplayXYVertical>& schema) {
        schema.inherit<ImageStrip>().field("expandInputAreaToFullHeight",
                                           &ImageDisplayXYVertical::expandsInputArea);
    }

    // Axis 1 is y. Only the first 10 of the 20 slots get a picture.
    ImageDisplayXYVertical() : ImageStrip(1, 20, 10) {}

private:
    // The page's width and height both follow the screen's width: 1200 gives 400 by 240. With 4
    // pages at the end, the 20 slots stop at value 16.
    Layout layoutFor(Vec2 picture, Vec2 screen) const override {
        return {
            {-picture.x / 4, -picture.y / 2, std::floor(screen.x / 3), std::floor(screen.x / 5)}, picture, 4};
    }

    // The width is halved to match the half-size pictures of `drawPage`.
    Rect expandedInputArea(Vec2 screen) const override {
        return {imgRect.x, -screen.y / 2, imgRect.width / 2, screen.y};
    }

    /// The current page is the whole list, one picture on top of the other, and does not fade.
    void drawPage(std::size_t page, bool isCurrent, Rect place, float opacity) const override {
        const Rect half = rectAt(place.corner(), place.size() / 2.0f);
        if (isCurrent) {
            for (const auto& picture : img) gui::texture(half, picture);
        } else {
            gui::setColor(colors::white.withAlpha(opacity));
            gui::texture(half, img[page]);
        }
    }
};

const Registration<ImageDisplayXYHorizontal> horizontal{"ImageDisplayXYHorizontal"};
const Registration<ImageDisplayXYVertical> vertical{"ImageDisplayXYVertical"};

}  // namespace

ImageStrip::ImageStrip(int pagingAxis, std::size_t slots, std::size_t filledSlots)
    : img(slots), axis(pagingAxis), totalTextures(filledSlots) {}

void ImageStrip::describe(Schema<ImageStrip>& schema) {
    schema.field("swipeCtrl", &ImageStrip::swipeCtrl)
        .field("imgRect", &ImageStrip::imgRect)
        .field("centerMatrixOnScreen", &ImageStrip::centerMatrixOnScreen)
        .field("matrixPosition", &ImageStrip::matrixPosition)
        .field("matrixAngle", &ImageStrip::matrixAngle)
        .field("displayAll", &ImageStrip::displayAll)
        .field("dot", &ImageStrip::dot)
        .field("dotRelativeCenterPos", &ImageStrip::dotRelativeCenterPos)
        .field("debug", &ImageStrip::debug)
        .field("debugBoxStyle", &ImageStrip::debugBoxStyle)
        .field("tex", &ImageStrip::tex)
        .field("img", &ImageStrip::img)
        .field("tweenObject", &ImageStrip::tweenObject)
        .field("rect", &ImageStrip::rect)
        .field("str", &ImageStrip::str)
        .operation("checkClick", &ImageStrip::checkClick);
    describeReading(schema, "totalTextures",
                    [](ImageStrip& self) { return static_cast<int>(self.totalTextures); });
}

// Lets the shared code measure along the strip without asking which way it runs.
Vec2 ImageStrip::along(float length) const { return axis == 0 ? Vec2{length, 0} : Vec2{0, length}; }

void ImageStrip::onCreate() {
    tweenObject = scene::create("Strip offset");
    // The slots share one texture. The count is capped so that the fill cannot run past the list.
    std::fill_n(img.begin(), std::min(totalTextures, img.size()), Texture::load("Inventory/BoxBiglThin"));

    // This needs the filled slots, since the first picture's size sets the layout; with no picture
    // that size is 0.
    const Layout layout = layoutFor(sizeOfFirst(img), display::size());
    // A rectangle set in the scene wins over the default one.
    if (imgRect == Rect{}) imgRect = layout.defaultPage;
    setUpControl(layout);

    const int across = 1 - axis;
    // By default the dots lie just outside the page: across a page 200 high they are 100 + 14 =
    // 114 from its centre. The next line adds that centre, so from then on the field is a position
    // and no longer an offset.
    if (dotRelativeCenterPos == Vec2{0}) dotRelativeCenterPos[across] = imgRect.size()[across] / 2 + dotGap;
    dotRelativeCenterPos += imgRect.centre();
    // Rounding keeps the origin on whole pixels: a width of 1201 gives 600, not 600.5.
    if (centerMatrixOnScreen) matrixPosition += Vec3{glm::roundEven(display::size() / 2.0f), 0};
}

void ImageStrip::setUpControl(const Layout& layout) {
    if (!swipeCtrl) swipeCtrl = object().get<SwipeControlXY>();
    // The cast comes before the subtraction because an unsigned size would wrap round when there
    // are fewer pictures than `pagesAtTheEnd`; `max` then makes that case 0.
    const int lastPage = std::max(0, static_cast<int>(img.size()) - layout.pagesAtTheEnd);
    swipeCtrl->pxDistBetweenValues = layout.pageDistance;
    swipeCtrl->maxValue = along(static_cast<float>(lastPage));
    swipeCtrl->SetActiveArea(expandsInputArea ? expandedInputArea(display::size()) : imgRect);
    swipeCtrl->CalculateEdgeRectsFromActiveArea(imgRect);
    swipeCtrl->Setup();
}

void ImageStrip::onGui() {
    // The matrix is rebuilt on each call, so a change of position or angle reaches the control and
    // the drawing together.
    swipeCtrl->matrix = compose(matrixPosition, turnAbout(zAxis, matrixAngle), Vec3{1});
    gui::setMatrix(swipeCtrl->matrix);

    const float position = swipeCtrl->smoothValue[axis];
    displayAll ? drawAll(position) : drawPages(position);
    drawDots(position);
    if (debug) drawDebugOverlay();
}

// Buttons are two thirds of a page apart and half a page long. With a page of 300 they start at 0,
// 200 and 400, each 150 long, and a position of 1 shifts them all back by 300. `tweenObject` adds
// an offset of its own.
void ImageStrip::drawAll(float position) {
    const Vec2 origin{tweenObject->localPosition()};
    for (std::size_t i = 0; i < img.size(); ++i) {
        const float pages = static_cast<float>(i) / buttonsPerPage - position;
        rect = rectAt(origin + along(pages * imgRect.size()[axis]), imgRect.size() / 2.0f);
        const std::string name = fmt::format("Button{}", i);
        gui::texture(rect, img[i]);
        if (!gui::button(rect, "sdad", GuiStyle{}, name)) continue;
        // `checkClick` takes the button's name from `str`, so it must be set first.
        str = name;
        checkClick();
    }
}

// Opacity falls with the distance from the position. At 2.3, page 2 has 0.7 and page 3 has 0.3,
// while page 1 would have -0.3 and is skipped. Neighbours outside the list are skipped too, as
// happens at either end.
void ImageStrip::drawPages(float position) const {
    const float current = std::nearbyint(position);
    for (const float page : {current, current - 1, current + 1}) {
        const float opacity = 1 - std::abs(page - position);
        if (opacity <= 0 || page < 0 || page >= static_cast<float>(img.size())) continue;
        const Vec2 corner = imgRect.corner() + along((page - position) * imgRect.size()[axis]);
        drawPage(static_cast<std::size_t>(page), page == current, rectAt(corner, imgRect.size()), opacity);
    }
    // The dots are drawn next and would otherwise take on the last page's fading.
    gui::setColor(colors::white);
}

void ImageStrip::drawDots(float position) const {
    if (dot.empty()) return;
    const Vec2 size = sizeOfFirst(dot);
    // The count is a float so that the middle can fall between two dots: 30 dots run from -14.5 to
    // 14.5 dot sizes about the centre.
    const auto count = static_cast<float>(img.size());
    for (float page = 0; page < count; ++page) {
        const bool isCurrent = page == std::nearbyint(position);
        const Vec2 corner = dotRelativeCenterPos - size / 2.0f + along((page - (count - 1) / 2) * size[axis]);
        // The current dot sits on whole pixels both ways. The others are rounded only across the
        // strip, which keeps their spacing along it even.
        Vec2 sharp = glm::roundEven(corner);
        if (!isCurrent) sharp[axis] = corner[axis];
        // With a single dot picture, the current page's dot looks like the rest.
        gui::texture(rectAt(sharp, size), isCurrent && dot.size() > 1 ? dot[1] : dot[0]);
    }
}

void ImageStrip::drawDebugOverlay() const {
    gui::box({-2, -2, 4, 4});
    gui::box(imgRect, "imgRect with matrix", debugBoxStyle);
    if (axis == 0) {
        gui::box(swipeCtrl->leftEdgeRectForClickSwitch, "<<", debugBoxStyle);
        gui::box(swipeCtrl->rightEdgeRectForClickSwitch, ">>", debugBoxStyle);
    }
    gui::box(swipeCtrl->activeArea, "activeArea", debugBoxStyle);

    // The readout follows the pointer in screen coordinates, so the strip's matrix must be off by
    // now.
    gui::setMatrix(Mat4{1});
    const Vec2 screen = display::size(), mouse = input::pointer();
    // The pointer's y counts from the bottom and the gui's from the top: on a screen 600 high, 100
    // becomes 500.
    const auto report = [&](std::string_view space, Vec2 point, float flippedY, float below) {
        gui::label(
            {mouse.x + 15, screen.y - mouse.y + below, 200, 100},
            fmt::format("{0}-mouse: {1}, {2}\n{0}-touch + gui: {1}, {3}", space, point.x, point.y, flippedY));
    };
    report("screen", mouse, screen.y - mouse.y, -15);
    // With a centred, unturned matrix this gives the distance from the middle of the screen: at
    // 800 by 600, a pointer at (500, 300) reads (100, 0).
    const Vec2 mapped = Affine::of(swipeCtrl->matrix)(mouse - screen / 2.0f) - screen / 2.0f;
    report("matrix", glm::roundEven(mapped), std::nearbyint(-mapped.y), 15);
}

// Does nothing while `canClickable` is off, a static switch that all strips share. The text widget
// is optional; the message is logged either way.
void ImageStrip::checkClick() {
    if (!SwipeControlXY::canClickable) return;
    const std::string message = "Clicked On " + str;
    log::debug("{}", message);
    if (tex) tex->text = message;
}

}  // namespace ridgerun

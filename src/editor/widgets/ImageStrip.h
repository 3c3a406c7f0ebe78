#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gui/Gui.h"
#include "platform/scene/Behaviour.h"

namespace ridgerun {

class ScreenText;
class SwipeControlXY;

/// Draws pictures as a strip of pages on the GUI, where a swipe control has scrolled them to: one page at a
/// time with a row of dots, or all at half size as buttons. Its rectangles are in the strip's own space,
/// which `matrixPosition` and `matrixAngle` place on the screen.
class ImageStrip : public Behaviour {
public:
    static void describe(Schema<ImageStrip>& schema);

protected:
    /// How a twin differs, given the size of its first picture and of the screen.
    struct Layout {
        Rect defaultPage;
        Vec2 pageDistance;
        int pagesAtTheEnd;  ///< How many pictures are still to come on the last page, itself included.
    };

    /// `pagingAxis` is 0 for x and 1 for y.
    ImageStrip(int pagingAxis, std::size_t slots, std::size_t filledSlots);

    std::vector<std::shared_ptr<Texture>> img;
    Rect imgRect{};  ///< The page; left at 0, the twin chooses it.
    bool expandsInputArea = false;

private:
    virtual Layout layoutFor(Vec2 picture, Vec2 screen) const = 0;
    virtual Rect expandedInputArea(Vec2 screen) const = 0;
    /// Draws a page at `place`; `opacity` falls as it leaves the middle.
    virtual void drawPage(std::size_t page, bool isCurrent, Rect place, float opacity) const = 0;

    void onCreate() final;
    void onGui() final;

    void setUpControl(const Layout& layout);
    void drawAll(float position);
    void drawPages(float position) const;
    void drawDots(float position) const;
    void drawDebugOverlay() const;
    void checkClick();
    /// A step of that length along the strip.
    Vec2 along(float length) const;

    int axis;
    std::size_t totalTextures;  ///< How many slots get the strip's own picture.
    Ref<SwipeControlXY> swipeCtrl;
    bool centerMatrixOnScreen = true;
    Vec3 matrixPosition{0};
    float matrixAngle = 0;
    bool displayAll = false;
    std::vector<std::shared_ptr<Texture>> dot{2};  ///< For the other pages, and for the current one.
    Vec2 dotRelativeCenterPos{0};  ///< From the page's centre; after creation, in the strip's space.
    bool debug = false;
    GuiStyle debugBoxStyle = gui::skin().box;
    Ref<ScreenText> tex;      ///< Tells which button was clicked.
    Ref<Object> tweenObject;  ///< Its position shifts the buttons.
    Rect rect{};              ///< Of the button that was drawn last.
    std::string str;          ///< The name of the button that was pressed last.
};

}  // namespace ridgerun

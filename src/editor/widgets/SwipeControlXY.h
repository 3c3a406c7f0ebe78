#pragma once

#include <array>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

struct Touch;

/// Turns drags into a position in pages, on two independent axes. The position follows a finger, and then
/// glides to the page that the finger flung it towards; a click on an edge turns one page along x.
///
/// Its rectangles and distances are in control space, which `matrix` maps to GUI pixels.
class SwipeControlXY final : public Behaviour {
public:
    static void describe(Schema<SwipeControlXY>& schema);

    /// The last press inside a control was lifted exactly where it came down. One flag serves all controls.
    static inline PerLaunch<bool> canClickable;

    /// Works out the factors, makes `startValue` the target and fills in missing edges.
    void Setup();
    void SetActiveArea(Rect area) { activeArea = area; }
    /// The edges become the two halves of `area`.
    void CalculateEdgeRectsFromActiveArea(Rect area);
    void CalculateEdgeRectsFromActiveArea() { CalculateEdgeRectsFromActiveArea(activeArea); }
    void SetEdgeRects(Rect left, Rect right);

    bool controlEnabled = true;
    bool skipAutoSetup = false;
    bool allowInput = true;
    bool clickEdgeToSwitch = true;
    Vec2 pxDistBetweenValues{200, 50};  ///< From page to page. No drag moves an axis on which it is 0.
    Vec2 startValue{0};
    Vec2 currentValue{0};  ///< The target page.
    Vec2 maxValue{10};     ///< The last page; the first is 0.
    Rect activeArea{};     ///< Where a drag may begin.
    Rect leftEdgeRectForClickSwitch{};
    Rect rightEdgeRectForClickSwitch{};
    Mat4 matrix{1};
    Vec2 smoothValue{0};  ///< The position to show.
    Vec2 maxSpeed{20};    ///< Of the glide, in pages a second.
    bool debug = false;

private:
    /// The position in the last five steps of a drag, newest first.
    using History = std::array<Vec2, 5>;

    void onStart() override;
    void onPhysicsStep() override;
    void onGui() override;

    Routine setUpSoon();
    /// True if the finger drags this control.
    bool follow(const Touch& touch, bool isPointer);
    void drag(const Touch& touch, bool isPointer);
    void releasePointer();
    void fling();
    void glide(int axis, float seconds);
    Vec2 GetAvgValue() const;

    Vec2 partFactor{1};  ///< Pages for each unit of control space.
    History prevSmoothValue{};
    std::array<bool, 20> fingerStartArea{};  ///< By finger: it came down in the active area.
    bool touched = false;                    ///< A finger drags it in this step.
    Vec2 smoothStartPos{0};
    Vec2 mStartPos{0};  ///< Where the drag began.
    Vec2 pos{0};        ///< The finger in GUI pixels,
    Vec2 tPos{0};       ///< and in control space.
    Vec2 tempMove{0};   ///< Where the pointer came down, in GUI pixels.
    float realtimeStamp = 0;
    Vec2 velocity{0};
};

}  // namespace ridgerun

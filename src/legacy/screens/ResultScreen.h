#pragma once

#include <memory>
#include <string_view>

#include "platform/scene/Behaviour.h"
#include "platform/tween/Tween.h"

namespace ridgerun {

class Font;
struct GuiStyle;

/// What the three result scenes of the older game share. Each start shows the run's score and pays half of it
/// into the wallet; taps count from 3 seconds later.
class ResultScreen : public Behaviour {
public:
    static void describe(Schema<ResultScreen>& schema);

    /// A press, in pixels from the bottom left.
    void clickcontrol(Vec2 position);

protected:
    /// Where the twins differ in numbers.
    struct Layout {
        float headerY = 0.86f;
        float cashY = 0.92f;
        float fbDelay = 1.5f;
        float fbWidth = 1 / 7.0f;  ///< In screen widths.
        bool hasNext = true;
        bool hasCreatenew = true;
    };

    explicit ResultScreen(Layout arrangement) : layout(arrangement) {}

    virtual int levelScore() const;
    virtual int timeBonus() const;
    virtual void logScoring() const;
    virtual void replay();
    /// Any button that leads away was pressed.
    virtual void onLeave() {}
    virtual void draw(const GuiStyle& style) const;

    /// The length of the run.
    static int secondsRidden();
    static void moveIn(std::string_view element, tween::Axes to, float delay, float time = 1);

    void takeStandardFont();
    void fitChildren();
    /// Everything from the jingle to the payment. It leaves the GUI rectangles beside the screen.
    void present();
    void bringInReplay();
    void slideScoresIn(float seconds);
    /// `corner` is in screen widths from the top left.
    void slide(Rect& rect, Vec2 corner, float seconds);
    /// A rectangle that waits to the right of the screen; `top` and `size` are in screen widths.
    Rect waitingAt(float top, Vec2 size) const;

    Rect TotalscoreGui;

private:
    void onUpdate() override;
    void onGui() override;
    void Now() { nowclick = true; }

    void bringInElements();
    void showScores();
    void placeRectangles();
    static int flipScore();
    int total() const { return levelScore() + flipScore() + timebonus; }

    const Layout layout;
    bool nowclick = false;
    std::shared_ptr<Font> Textfont;
    int timebonus = 0;
    int cashtoassign = 0;  ///< The wallet after the payment.
    Rect FbGui, LevelboxGui, LevelscoreGui, FlipscoreGui, TimebonusGui;
    float w = 0;  ///< The screen's width at the start, which the rectangles are laid out for.
};

/// After every older level but the last.
class NormalLevelcomplete final : public ResultScreen {
public:
    NormalLevelcomplete() : ResultScreen({}) {}

private:
    void onStart() override;
};

/// After the last older level.
class Gamewin final : public ResultScreen {
public:
    Gamewin();

private:
    void onStart() override;
    void logScoring() const override;
};

}  // namespace ridgerun

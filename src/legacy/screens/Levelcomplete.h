#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace ridgerun {

class Font;
class ScreenTexture;

/// The editor's result screen for the older bike, which can publish the level. Its parent is the set-up that
/// the finish switches on; each showing pays half of the ride's score into the older wallet.
///
/// The screen textures below it answer a press. Those that the GUI draws as buttons belong off the screen.
class Levelcomplete final : public Behaviour {
public:
    /// The rectangles of the GUI.
    enum Slot {
        LevelboxGui,
        LevelscoreGui,
        FlipscoreGui,
        TimebonusGui,
        TotalscoreGui,
        HomeGui,
        FooterGui,
        CoinsGui,
        MoregamesGui,
        EditlevelGui,
        TotalcoinsGui,
        PublishGui,
        TermsGui,
        ConditionlinkGui,
        slotCount
    };

    static void describe(Schema<Levelcomplete>& schema);

    /// A press, in pixels from the bottom left.
    void clickcontrol(float pos_x, float pos_y);
    /// Puts the screen away and goes back to editing.
    void Leveleditretry();
    /// Puts the screen away and stays in the test ride.
    void Leveleditreplay();

private:
    struct Resting {
        Ref<Object> element;
        Vec3 place;
    };
    /// Where a rectangle is bound: its corner in screen widths, plus so many screen heights down.
    struct End {
        Vec2 corner;
        float plusHeights = 0;
    };

    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
    void onGui() override;

    void resetElements();
    void noteBestTime();
    void payForRide();
    void slideIn();
    /// Puts every rectangle at its end for the screen of now, also one that is still sliding.
    void layOut();
    void drawButtons();
    void drawLabels() const;

    void edit();
    void goHome();
    void createNew();
    void toggleTerms();
    /// False if publishing is not open.
    bool publish();
    void publishByButton();
    void publishByTap();
    void putAway();

    Object& element(std::string_view name) const;
    ScreenTexture& texture(std::string_view name) const;
    /// `corner` is in screen widths.
    void slideOut(Slot slot, Vec2 corner);
    /// In pixels on the screen that the rectangles are laid out for.
    Vec2 placeOf(const End& end) const;

    static inline PerLaunch<int> i;  ///< 0 makes the next showing forget the best time.
    static inline PerLaunch<int> Publishcount;
    static inline PerLaunch<int> Finalminutes;  ///< The best time.
    static inline PerLaunch<int> Finalseconds;

    std::shared_ptr<Font> Textfont;
    std::vector<Resting> restingPlaces;
    std::array<Rect, slotCount> rects{};
    std::array<End, slotCount> ends{};
    Vec2 laidOutFor{0};  ///< The layout width and the height of the screen that the rectangles are for.
    int rideSeconds = 0;
    int Minutes = 0;  ///< The same, as the screen shows it.
    int Seconds = 0;
    int timebonus = 0;
    int cashtoassign = 0;  ///< The wallet after the payment.
    bool TermsAccepted = true;
    bool savedtoServer = false;  ///< A showing publishes once.
};

}  // namespace ridgerun

/*
 * Turns the five pages of the level strip and keeps the dot of the showing page grown. A tap comes
 * in through BtnClicks, turn lets turnStrip move the strip and the page number, and the dots
 * follow. The page number in movingLevels is the state they share, since currentDot picks the dot
 * by it.
 */
#include "legacy/screens/OlderScreen.h"
#include "legacy/screens/TapPage.h"
#include "legacy/screens/menu/Menu_Pello.h"
#include "legacy/screens/menu/PagedStrip.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

using olderScreen::isHit;

/// The pager of the older level page, with a dot for the page that shows. The level buttons are the shop's.
class SelectLevelNew final : public TapPage {
public:
    static void describe(Schema<SelectLevelNew>& schema) {
        schema.inherit<TapPage>()
            .field("allLevelsIn", &SelectLevelNew::allLevelsIn)
            .field("movingLevels", &SelectLevelNew::movingLevels)
            .field("dots1", &SelectLevelNew::dots1)
            .field("dots2", &SelectLevelNew::dots2)
            .field("dots3", &SelectLevelNew::dots3)
            .field("dots4", &SelectLevelNew::dots4)
            .field("dots5", &SelectLevelNew::dots5);
    }

private:
    static constexpr int pageCount = 5;

    void onStart() override { growDot(); }

    void BtnClicks(Vec2 position) override {
        if (isHit("backSelLevel", position)) {
            Menu_Pello::MenuUp();
            Menu_Pello::levelSelectionDown();
            log::debug("this is back btn");
        }
        if (isHit("nextSelLevel", position)) turn(1);
        if (isHit("prevSelLevel", position)) turn(-1);
    }

    void turn(int step) {
        // Fetched before turnStrip changes movingLevels, as currentDot would give the new page's
        // dot afterwards. From page 2 with a step of 1, this is dots2, and growDot then grows
        // dots3.
        Object& lastDot = currentDot();
        if (!turnStrip(allLevelsIn, movingLevels, step, pageCount)) return;
        tween::scaleTo(lastDot, {.x = 0, .y = 0}, {.time = 0});
        growDot();
    }

    void growDot() { tween::scaleTo(currentDot(), {.x = 0.01f, .y = 0.014f}, {.time = 0.3f}); }

    Object& currentDot() const {
        const std::array dots{dots1, dots2, dots3, dots4, dots5};
        // movingLevels has to stay within 1 to 5; at() throws for anything else.
        return dots.at(static_cast<std::size_t>(movingLevels - 1))->object();
    }

    Ref<Object> allLevelsIn;
    int movingLevels = 1;  ///< The page that shows.
    Ref<ScreenTexture> dots1, dots2, dots3, dots4, dots5;
};

const Registration<SelectLevelNew> registration{"SelectLevelNew"};

}  // namespace
}  // namespace ridgerun

/*
 * Handles taps on the user-level page: the ways out, the arrows that swap the two groups of page
 * buttons, and the buttons that load a page of the online board. BtnClicksdown drops taps while
 * the page is inactive and otherwise tries the three in that order. The flag _boolean holds back
 * the board's buttons for a time after a tap, while the exits and arrows go on working.
 */
#include "editor/pages/LevelLists.h"
#include "editor/pages/SliderControlVertical.h"
#include "legacy/screens/OlderScreen.h"
#include "legacy/screens/TapPage.h"
#include "legacy/screens/menu/Menu_Pello.h"
#include "platform/input/Input.h"
#include "platform/scene/Describe.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

using olderScreen::isHit;
using olderScreen::named;

/// The first row of each page of the board.
constexpr std::array tabSeries{1, 101, 201, 301, 401, 501, 601, 701, 801, 901};
constexpr float guardSeconds = 2;
constexpr float shownGroupX = 0.1282493f;

void slideGroup(std::string_view group, float x) {
    // The exact comparison of floats holds because an incoming group is given this very constant.
    // Any other x counts as leaving and gets the slow start.
    const Ease ease = x == shownGroupX ? Ease::easeOutExpo : Ease::easeInExpo;
    tween::moveTo(named(group), {.x = x}, {.time = 0.8f, .delay = 0.05f, .ease = ease});
}

void fadeSecondGroup(float alpha, float delay) {
    tween::fadeTo(named("Group2"), alpha, {.time = 0.5f, .delay = delay, .ease = Ease::easeInExpo});
}

/// The older menu's user-level page: the ways to the two lists, and the online board's page buttons in two
/// groups of five.
class UserlvlBtns final : public TapPage {
public:
    static void describe(Schema<UserlvlBtns>& schema) {
        schema.field("_boolean", &UserlvlBtns::_boolean)
            .operation("BtnClicksdown", &UserlvlBtns::BtnClicksdown)
            .operation("_booleanFalse", &UserlvlBtns::_booleanFalse);
        describeConstants(schema, {{"tabSeries", tabSeries}});
    }

private:
    // The first group is the one to begin with, so the second starts out transparent.
    void onStart() override { fadeSecondGroup(0, 0.01f); }

    void BtnClicks(Vec2 position) override { BtnClicksdown(position.x, position.y); }

    void BtnClicksdown(float position_x, float position_y) {
        if (!Menu_Pello::InUserlvlActive) return;
        tapExits({position_x, position_y});
        tapGroupArrows(input::pointer());
        // Tested before the flag is set below; the other way round, a tap would block itself and
        // no board page could load.
        if (!_boolean) tapBoardPages(input::pointer());
        _boolean = true;
        after(guardSeconds, &UserlvlBtns::_booleanFalse);
    }

    static void tapExits(Vec2 position) {
        if (isHit("uselvlpopupclose", position)) {
            Menu_Pello::userlvlDown();
            Menu_Pello::MenuUp();
        }
        if (isHit("Download", position)) {
            Menu_Pello::DownloadlvlUp();
            Menu_Pello::userlvlDown();
            SliderControlHorizontal::mee->setDownloadedItems();
        }
        if (isHit("create", position)) {
            SlidercreatelvlControlHorizontal::mee->setCreatedItems();
            Menu_Pello::CreatelvlUp();
            Menu_Pello::userlvlDown();
        }
    }

    static void tapGroupArrows(Vec2 position) {
        if (isHit("nextDownTabs", position)) {
            // The first group leaves to the left as the second slides into its place. The way back
            // is the mirror of this: the second leaves to the right, to 1.19058.
            slideGroup("Group1", -1);
            slideGroup("Group2", shownGroupX);
            fadeSecondGroup(1, 0.05f);
        }
        if (isHit("prevDownTabs", position)) {
            slideGroup("Group2", 1.19058f);
            slideGroup("Group1", shownGroupX);
            fadeSecondGroup(0, 0.1f);
        }
    }

    static void tapBoardPages(Vec2 position) {
        // Counts from 1 to match the buttons' names, so "downTab3" asks for tabSeries[2], the rows
        // from 201 on. The return ends the search at the first button hit.
        for (std::size_t page = 1; page <= tabSeries.size(); ++page) {
            if (!isHit(fmt::format("downTab{}", page), position)) continue;
            log::debug("creatNext Buttons{}", page == 1 ? "" : fmt::format(" in {}", page));
            return SliderControlVertical::mee->createTiles(tabSeries[page - 1]);
        }
    }

    void _booleanFalse() { _boolean = false; }

    bool _boolean = false;  ///< Set for a while after any tap; the board's page buttons ignore taps then.
};

const Registration<UserlvlBtns> registration{"UserlvlBtns"};

}  // namespace
}  // namespace ridgerun

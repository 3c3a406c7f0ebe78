// Components that turn the button on their object into one of the hub's features, in any scene.
#include "platform/scene/Schema.h"
#include "platform/ui/Button.h"
#include "services/AdManager.h"
#include "services/ServiceKeys.h"
#include "services/social/RatePage.h"

namespace ridgerun {
namespace {

// Connects the click of the button to onClick, which each subclass supplies. As onClick is
// virtual, the pointer to the base's method still reaches the subclass.
class ButtonHandler : public Behaviour {
protected:
    void onStart() override { button().clicked.add({this, &ButtonHandler::onClick}); }
    virtual void onClick() = 0;

    // The object must carry a Button, since the result is dereferenced at once.
    Button& button() const { return *object().get<Button>(); }
};

/// Follows or shares, and pays every time.
template <void (AdManager::*operation)(int)>
class RewardHandler final : public ButtonHandler {
public:
    static void describe(Schema<RewardHandler>& schema) {
        // The amount is set for each button in the scene. Left at 0, the button still follows or
        // shares, but pays nothing.
        schema.field("RewardCoins", &RewardHandler::RewardCoins);
    }

private:
    void onClick() override {
        log::debug("--- Show Leaderboards click");
        // The operation is fixed by the template argument, so an FBLikeHandler calls FBLike on the
        // hub with its coins. In a scene without a hub the click does nothing.
        if (AdManager::instance) std::invoke(operation, *AdManager::instance, RewardCoins);
    }

    int RewardCoins = 0;
};

using FBLikeHandler = RewardHandler<&AdManager::FBLike>;
using FBShareHandler = RewardHandler<&AdManager::FacebookShare>;
using YoutubeSubscribeHandler = RewardHandler<&AdManager::YoutubeSubscribe>;
using TwitterFollowHandler = RewardHandler<&AdManager::TwitterFollow>;
using InstagramFollowHandler = RewardHandler<&AdManager::InstagramFollow>;

class ShowAchHandler final : public ButtonHandler {
    void onClick() override {
        log::debug("--- Show Achievements click");
        if (AdManager::instance) AdManager::instance->ShowAchievements();
    }
};

class ShowLBHandler final : public ButtonHandler {
    void onClick() override {
        log::debug("--- Show Leaderboards click");
        if (AdManager::instance) AdManager::instance->ShowLeaderBoards();
    }
};

/// Works until the game has been rated.
class RateBtnHandler final : public ButtonHandler {
    // The event is static and outlives the scene's buttons. Listening only while enabled keeps it
    // from calling a button that is gone, and onDisable must name the same object and method to
    // undo this.
    void onEnable() override { RatePage::RateSuccessCallBack.add({this, &RateBtnHandler::onRated}); }
    void onDisable() override { RatePage::RateSuccessCallBack.remove({this, &RateBtnHandler::onRated}); }

    void onStart() override {
        button().interactable = !serviceKeys::rated.isSet();
        // This override replaces the base's onStart, so the base has to be called for the click to
        // be connected. Once the game is rated, it is left unconnected.
        if (button().interactable) ButtonHandler::onStart();
    }

    void onClick() override {
        if (AdManager::instance) AdManager::instance->ShowRatePopUp();
    }

    // Covers a rating given while the button is on screen; onStart covers buttons that start
    // later, from the stored flag.
    void onRated() {
        log::debug("-------------- InAppSuccessCallBack");
        button().interactable = false;
    }
};

// The reward handlers are aliases of one template, so each needs a registered name of its own.
const Registration<FBLikeHandler> like{"FBLikeHandler"};
const Registration<FBShareHandler> share{"FBShareHandler"};
const Registration<YoutubeSubscribeHandler> youtube{"YoutubeSubscribeHandler"};
const Registration<TwitterFollowHandler> twitter{"TwitterFollowHandler"};
const Registration<InstagramFollowHandler> instagram{"InstagramFollowHandler"};
const Registration<ShowAchHandler> achievements{"ShowAchHandler"};
const Registration<ShowLBHandler> leaderboard{"ShowLBHandler"};
const Registration<RateBtnHandler> rate{"RateBtnHandler"};

}  // namespace
}  // namespace ridgerun

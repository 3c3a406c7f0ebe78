#pragma once

#include "menus/older/OlderGear.h"
#include "platform/scene/Behaviour.h"
#include "platform/tween/Ease.h"

namespace ridgerun {

class ScreenText;
class ScreenTexture;

/// The level buttons and the gear shop of the older menu, paid from the older wallet.
class OlderShop : public Behaviour {
public:
    static void describe(Schema<OlderShop>& schema);

    /// A press, in pixels from the bottom left.
    void clickcontrol(Vec2 pos);

protected:
    /// Where the two shops differ in data.
    struct Rules {
        float lockedLevelAlpha = 1;
        float lockedItemAlpha = 1;
        bool picksLockedLevels = false;
    };
    /// The numbers of one kind of gear in a shop's record.
    struct Choice {
        int& viewed;
        int& equipped;
    };

    explicit OlderShop(Rules ownRules) : rules(ownRules) {}

    virtual Choice choiceOf(Gear gear) = 0;
    virtual int& pickedLevel() = 0;
    virtual void clearModes() = 0;

    /// This shop's own part of the start, after the record was reset.
    virtual void prepare() = 0;
    virtual void onLevelPicked() = 0;
    virtual void onViewed(Gear, int /*number*/) {}
    virtual void onBought(Gear, int /*number*/) {}

    static int levelsUnlocked();
    /// Moves the buy button, the price and the bike's card onto the screen.
    static void bringInOffer(Ease ease, float cardDelay);

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void resetRecord();
    static void Checkgameenums();
    void Checklocks() const;

    void pickLevel(int level);
    void view(Gear gear, int number);
    void preview(Gear gear, int number);
    void clearOffer();
    void buy();
    void Checkstatus(int Upgradenumber, int upgradecost, std::string_view nameofupgrade);

    const Rules rules;
    Ref<ScreenText> Cost;
    Ref<ScreenText> Earnedcash;
    Ref<ScreenTexture> Buy;
    std::string Upgradename;    ///< The kind of the item that was viewed last.
    int checkstatusnumber = 0;  ///< The locked item that was viewed last; 0 once it is bought.
    int costupgrade = 0;        ///< The price last read from `Cost`.
    bool ispurchased = false;   ///< The item in view was just bought.
};

}  // namespace ridgerun

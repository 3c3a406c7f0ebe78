/*
 * Runs a showroom where a press picks a level or previews, equips and buys gear. onStart stores
 * missing defaults and fades the buttons of locked things; after that a press goes from onUpdate
 * to clickcontrol, which tests the button areas. A press on gear reaches view, which leaves an
 * offer for a locked item in checkstatusnumber, Upgradename and the Cost text. buy reads that
 * offer back, and Checkstatus charges for it and grants the item. The derived shop owns the record
 * and reacts through the virtual hooks.
 */
#include "menus/older/OlderShop.h"

#include "core/gameEnum.h"
#include "editor/MainView.h"
#include "editor/pages/prevCreated.h"
#include "legacy/gameplay3d/BodyTriggerCs.h"
#include "legacy/screens/Cash.h"
#include "legacy/screens/Helmetchange.h"
#include "legacy/screens/OlderScreen.h"
#include "legacy/screens/biketexturechange.h"
#include "legacy/screens/menu/Menu_Pello.h"
#include "menus/older/PriceInfo.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"
#include "platform/settings/SettingsStore.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

using olderScreen::isHit;
using olderScreen::named;

constexpr std::string_view saleTexture = "Buy";
constexpr std::string_view noCash = "NO CASH";

/// How the showroom's rider puts on a kind of gear.
struct Dressing {
    Gear gear;
    void (Helmetchange::*viewed)();
    void (Helmetchange::*bought)();
};

constexpr Dressing dressings[]{
    {Gear::helmet, &Helmetchange::Viewhelmettexture, &Helmetchange::Changehelmettexture},
    {Gear::jersey, &Helmetchange::Viewjersytexture, &Helmetchange::Changejersytexture},
    {Gear::pack, &Helmetchange::Viewpacktexture, &Helmetchange::Changepacktexture},
    {Gear::pants, &Helmetchange::Viewpainttexture, &Helmetchange::Changepainttexture},
};

// `occasion` points to a member of Dressing that is itself a pointer to a method, so
// `dressing.*occasion` picks the viewed or the bought column. Gear without a row, such as the
// bike, changes nothing on the rider.
void dressRider(Gear gear, void (Helmetchange::*Dressing::*occasion)()) {
    for (const Dressing& dressing : dressings) {
        if (dressing.gear == gear) std::invoke(dressing.*occasion, *named("Helmetobj").get<Helmetchange>());
    }
}

/// The bike sinks into its stand, and springs up again just as it has changed.
void swapBike() {
    biketexturechange::isbikeclicked = true;
    const Object& spot = named("Bikeparticlepos");
    scene::destroyAfter(2, scene::instantiate("HelixHealing", {spot.position(), spot.rotation()}));

    Object& bike = named("BikeBody");
    // The first move ends at 0.5 and the second starts at 0.75, so the bike rests at the bottom in
    // between. Keep that delay longer than the first move, or the two would pull on the same
    // height at once.
    tween::moveTo(bike, {.y = -1.16f}, {.time = 0.5f, .ease = Ease::easeInExpo});
    tween::moveTo(bike, {.y = 0.0636f}, {.time = 0.5f, .delay = 0.75f, .ease = Ease::easeOutElastic});
}

std::string levelButton(int level) { return fmt::format("Level{}", level); }

}  // namespace

void OlderShop::describe(Schema<OlderShop>& schema) {
    schema.inherit<PriceInfo>()
        .field("Cost", &OlderShop::Cost)
        .field("Earnedcash", &OlderShop::Earnedcash)
        .field("Buy", &OlderShop::Buy)
        .field("Upgradename", &OlderShop::Upgradename)
        .field("checkstatusnumber", &OlderShop::checkstatusnumber)
        .field("costupgrade", &OlderShop::costupgrade)
        .field("ispurchased", &OlderShop::ispurchased)
        .operation("Checkgameenums", &Checkgameenums)
        .operation("Checklocks", &OlderShop::Checklocks)
        .operation("Checkstatus", &OlderShop::Checkstatus)
        .operation("clickcontrol", &OlderShop::clickcontrol);
}

// The turntable's bike paints itself as it starts, from the record: that must be this visit's already.
void OlderShop::onCreate() { resetRecord(); }

void OlderShop::onStart() {
    MainView::nowinTestMode = false;
    prevCreated::lvledit = false;
    BodyTriggerCs::EditorlevelComplete = false;
    BodyTriggerCs::Islevelcompleted = false;
    object().get<AudioSource>()->play();

    Cost = olderScreen::text("Cost");
    Earnedcash = olderScreen::text("Earnedcash");
    Buy = olderScreen::texture("Buy");
    for (ScreenText* text : {&*Cost, &*Earnedcash}) olderScreen::sizeText(*text, 30);
    Earnedcash->text = std::to_string(cash::balance());
    clearOffer();

    prepare();
    // Defaults must be stored before Checklocks, which reads the unlocked levels and the owned
    // items to choose each alpha.
    Checkgameenums();
    Checklocks();
}

void OlderShop::resetRecord() {
    clearModes();
    pickedLevel() = 1;
    for (const Gear gear : olderGear::kinds) {
        const Choice choice = choiceOf(gear);
        // Choice holds references, so this writes into the shop's own record although `choice` is
        // const.
        choice.viewed = choice.equipped = 1;
    }
}

int OlderShop::levelsUnlocked() { return SettingsStore::getInt(gameEnum::LevelsUnlocked, 1); }

void OlderShop::Checkgameenums() {
    // Missing keys alone are written, so cash and progress from earlier visits survive.
    for (const auto& [key, value] :
         {std::pair{gameEnum::Score, 0}, {gameEnum::LevelsUnlocked, 1}, {gameEnum::Earnedcash, 0}}) {
        if (!SettingsStore::has(key)) SettingsStore::setInt(key, value);
    }
    olderGear::storeDefaults();
    for (const char* key : {gameEnum::Likeus, gameEnum::Share, gameEnum::Download, gameEnum::Booster,
                            gameEnum::Pro, gameEnum::Super, gameEnum::Mega}) {
        if (!SettingsStore::has(key)) SettingsStore::setString(key, "false");
    }
}

// Also runs after a purchase, to fade the new item's button up. With three levels unlocked,
// buttons 1 to 3 go to 1 and those from 4 on to lockedLevelAlpha.
void OlderShop::Checklocks() const {
    const auto fade = [](std::string_view button, float alpha) {
        tween::fadeTo(named(button), alpha, {.time = 0.5f, .delay = 0.5f});
    };
    for (int level = 1; level <= olderScreen::levelCount; ++level)
        fade(levelButton(level), level <= levelsUnlocked() ? 1 : rules.lockedLevelAlpha);
    for (int number = 1; number <= olderGear::itemCount; ++number) {
        for (const Gear gear : olderGear::kinds)
            fade(olderGear::buttonOf(gear, number),
                 olderGear::isOwned(gear, number) ? 1 : rules.lockedItemAlpha);
    }
}

void OlderShop::onUpdate() {
    if (input::pointerPressed()) clickcontrol(input::pointer());
}

// No hit ends the search, so one press reaches each button whose area holds it. Buy is tested last
// and therefore sees an offer made by the same press.
void OlderShop::clickcontrol(Vec2 pos) {
    for (int level = 1; level <= olderScreen::levelCount; ++level) {
        if (isHit(levelButton(level), pos) && (rules.picksLockedLevels || level <= levelsUnlocked()))
            pickLevel(level);
    }
    for (int number = 1; number <= olderGear::itemCount; ++number) {
        for (const Gear gear : olderGear::kinds) {
            if (isHit(olderGear::buttonOf(gear, number), pos)) view(gear, number);
        }
    }
    if (Buy->hitTest(pos)) buy();
}

void OlderShop::pickLevel(int level) {
    Menu_Pello::levelSelectionDown();
    Menu_Pello::upgradePageUp();
    pickedLevel() = level;
    // The hook comes last, so the derived shop already finds the new level in its record.
    onLevelPicked();
}

void OlderShop::bringInOffer(Ease ease, float cardDelay) {
    tween::moveTo(named("Buy"), {.y = 0.4f}, {.time = 0.5f, .ease = ease});
    tween::moveTo(named("Cost"), {.y = 0.46f}, {.time = 0.5f, .ease = ease});
    tween::moveTo(named("Bikedetails"), {.y = 0.65f}, {.time = 0.5f, .delay = cardDelay, .ease = ease});
}

// Any item can be previewed, owned or not. An owned one is equipped at once and leaves nothing to
// buy; a locked one becomes the current offer.
void OlderShop::view(Gear gear, int number) {
    ispurchased = false;
    Upgradename = olderGear::nameOf(gear);
    preview(gear, number);
    onViewed(gear, number);

    if (olderGear::isOwned(gear, number)) {
        choiceOf(gear).equipped = number;
        // A pack brings the bike of the same number with it: equipping owned pack 4 also equips
        // bike 4.
        if (gear == Gear::pack) choiceOf(Gear::bike).equipped = number;
        clearOffer();
    } else {
        checkstatusnumber = number;
        Cost->text = std::to_string(olderGear::priceOf(gear, number));
        Buy->texture = Texture::load(saleTexture);
    }
}

void OlderShop::preview(Gear gear, int number) {
    choiceOf(gear).viewed = number;
    dressRider(gear, &Dressing::viewed);
    if (gear == Gear::bike)
        olderScreen::texture("Bikedetails").texture =
            Texture::load(fmt::format("Bikes/Bike{}details", number));
    // A pack changes the bike on the stand too, so the viewed bike follows its number.
    if (gear == Gear::bike || gear == Gear::pack) {
        choiceOf(Gear::bike).viewed = number;
        swapBike();
    }
}

// The changed picture is what ends the offer, since buy() requires the sale picture;
// checkstatusnumber keeps its value here.
void OlderShop::clearOffer() {
    Cost->text.clear();
    Buy->texture = Texture::load("Available");
}

void OlderShop::buy() {
    // The first item is never sold, and the upgrade page withdraws an offer by changing the button's picture.
    if (checkstatusnumber < 2 || ispurchased || Buy->texture != Texture::load(saleTexture)) return;
    // After a failed purchase Cost holds words instead of a price, so costupgrade keeps the last
    // number read. If 15000 was too much, the next press tries 15000 again.
    if (Cost->text != noCash) costupgrade = parsed<int>(Cost->text);
    if (costupgrade > 0) Checkstatus(checkstatusnumber, costupgrade, Upgradename);
}

void OlderShop::Checkstatus(int Upgradenumber, int upgradecost, std::string_view nameofupgrade) {
    const Gear gear = olderGear::kindNamed(nameofupgrade);
    // A refused payment changes only the Cost text. The sale picture and checkstatusnumber stay,
    // so the offer can be tried again.
    if (!cash::spend(upgradecost)) {
        Cost->text = noCash;
        return;
    }
    ispurchased = true;
    log::debug("num and cost{} {}name {}", Upgradenumber, upgradecost, nameofupgrade);
    Earnedcash->text = std::to_string(cash::balance());

    olderGear::grant(gear, Upgradenumber);
    choiceOf(gear).equipped = Upgradenumber;
    if (gear == Gear::bike) biketexturechange::isbikeclicked = true;
    dressRider(gear, &Dressing::bought);
    onBought(gear, Upgradenumber);

    clearOffer();
    // Must follow grant, or the bought item's button would still fade as a locked one.
    Checklocks();
    // Zero fails the `checkstatusnumber < 2` test in buy(), so the same offer cannot be charged
    // twice.
    checkstatusnumber = 0;
}

}  // namespace ridgerun

/*
 * Runs the clock, the hints, the pause menu and the fail-screen buttons of an older level. Each
 * frame onUpdate steps the hints and then passes on keys and pointer presses, while onGui draws
 * the pause button and the clock. The pause button, the keys and the continue button all meet in
 * openPauseMenu and closePauseMenu, which keep `ispaused`, the riding controls and the stopping of
 * time in step. Much of the state is static: Motorcycle_Controller moves `count` on and sets
 * `ispaused` after a crash, and `skipIt` and `isreset` carry a choice into the next load.
 */
#include "legacy/gameplay3d/Leveltarget.h"

#include <cmath>

#include "legacy/gameplay3d/Finishblast.h"
#include "legacy/gameplay3d/Introcam.h"
#include "legacy/gameplay3d/Motorcycle_Controller.h"
#include "legacy/gameplay3d/OlderLevel.h"
#include "legacy/gameplay3d/triggercheck.h"
#include "menus/level/Levelfail.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/gui/ScreenTexture.h"
#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/render/Texture.h"
#include "platform/scene/Describe.h"
#include "platform/sprites/Font.h"
#include "platform/time/Frame.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

const Registration<Leveltarget> registration{"Leveltarget"};

struct Hint {
    std::string_view name;
    // Where the hint comes to rest, on the same scale as belowTheScreen. The delay before it sets
    // off is in seconds.
    float height;
    float delay;
};
/// One for each value of `count`.
constexpr Hint controlHints[] = {
    {"Accelhelp", 0.25f, 2},
    {"Brakehelp", 0.05f, 1},
    {"Righthelp", 0.25f, 1},
    {"Lefthelp", 0.05f, 1},
};
// Reaching this step means that no control hint is left to show.
constexpr int controlHintCount = std::size(controlHints);
constexpr Hint boostHint{"Boosthelp", 0.25f, 0.5f};
/// The height on the screen at which a hint waits out of sight.
constexpr float belowTheScreen = -1.5f;

struct MenuButton {
    std::string_view name;
    float x;
};
constexpr MenuButton pauseButtons[] = {
    {"Pausehome", 0.3f},   {"Pausemoregames", 0.66f}, {"Pausereplay", 0.41f},
    {"Pausesound", 0.54f}, {"Pausecontinue", 0.28f},
};
constexpr float besideTheScreen = 1.5f;

constexpr Color clockYellow{1, 0.92f, 0.016f, 1};

// Helptextures is looked up and used without a test for null, so both uses stay behind this check.
bool hasHints() { return scene::name() == "LEVEL1"; }

void bringIn(const Hint& hint) {
    tween::moveTo(scene::find(hint.name), {.y = hint.height}, {.time = 0.5f, .delay = hint.delay});
}

void sendAway(const Hint& hint, float delay = 0.5f) {
    tween::moveTo(scene::find(hint.name), {.y = belowTheScreen},
                  {.time = 0.5f, .delay = delay, .ease = Ease::easeInExpo});
}

/// Also drops an entrance that is still waiting, which would bring the hint back for good.
void dismiss(const Hint& hint) {
    // This has to come before sendAway, or it would drop the exit as well.
    tween::stop(scene::find(hint.name));
    sendAway(hint);
}

/// The music switch silences the music's own sources; the listener's volume is the pause's alone.
void resumeTimeAndSound() {
    frame::setTimeScale(1);
    audio::setListenerVolume(1);
}

// Time scale and listener volume belong to the whole game and not to one scene, so a level left
// from the pause menu has to give them back.
void leaveFor(std::string_view sceneName) {
    scene::load(sceneName);
    resumeTimeAndSound();
}

}  // namespace

void Leveltarget::describe(Schema<Leveltarget>& schema) {
    schema.field("isreset", &isreset)
        .field("ispaused", &ispaused)
        .field("Scoretoassign", &Scoretoassign)
        .field("Timetoassign", &Timetoassign)
        .field("isboost", &isboost)
        .field("count", &count)
        .field("skipIt", &skipIt)
        .field("startTime", &startTime)
        .field("restSeconds", &restSeconds)
        .field("roundedRestSeconds", &roundedRestSeconds)
        .field("Pausesetup", &Leveltarget::Pausesetup)
        .field("Score", &Leveltarget::Score)
        .field("Targettime", &Leveltarget::Targettime)
        .field("Audiosounds", &Leveltarget::Audiosounds)
        .field("countDownSeconds", &Leveltarget::countDownSeconds)
        .field("text", &Leveltarget::text)
        .field("myStyle", &Leveltarget::myStyle)
        .operation("ResetTimer", &ResetTimer)
        .operation("Changeclip", &Leveltarget::Changeclip)
        .operation("Pause", &Leveltarget::Pause)
        .field("Levelfailobj", &Levelfailobj)
        .field("pausetex", &Leveltarget::pausetex)
        .field("style", &Leveltarget::style)
        .operation("clickcontrol", &Leveltarget::clickcontrol);
    describeReading(schema, "myFont", [](Leveltarget& self) { return self.myStyle.font; });
    // Both readings are worked out from what the last readClock left: -75 reads as 1 minute and 15
    // seconds.
    describeReading(schema, "displayMinutes", [](auto&) { return std::abs(*roundedRestSeconds) / 60; });
    describeReading(schema, "displaySeconds", [](auto&) { return std::abs(*roundedRestSeconds) % 60; });
}

void Leveltarget::ResetTimer() { startTime = frame::time(); }

void Leveltarget::onCreate() {
    Levelfailobj = scene::find("Levelfail");
    // The fail screen stays off until Motorcycle_Controller::reloadlevel switches it on through
    // Levelfailobj.
    Levelfailobj->get<Levelfail>()->setEnabled(false);
    if (isreset) ResetTimer();
}

void Leveltarget::onStart() {
    // Statics outlive a scene, so what the last ride left is cleared here. `skipIt` and `isreset`
    // are left alone, because clickcontrol sets them just before a load, for the level that comes
    // next.
    isboost = false;
    count = 0;
    ispaused = false;
    Timetoassign = Targettime;
    Scoretoassign = Score;
    object().get<AudioSource>()->play();

    pausetex = Texture::load("Pause");
    myStyle.font = Font::load("calibrib");
    myStyle.color = clockYellow;
    if (hasHints()) olderLevel::fitChildren(*scene::find("Helptextures"));
    olderLevel::fitChildren(*Pausesetup);
    olderLevel::fitChildren(*scene::find("Controls"));
}

void Leveltarget::onUpdate() {
    if (hasHints() && Introcam::isskiped) showHints();
    // A question open over the level has the keys and the pointer, which these hit tests cannot see.
    if (frame::isHeld()) return;
    readKeys();
    if (input::pointerPressed()) clickcontrol(input::pointer());
}

void Leveltarget::readKeys() {
    // `ispaused` is also true under the fail screen, so it cannot tell whether there is a menu to
    // close; isPauseMenuOpen can. Under the fail screen this returns before the back key is taken.
    if (!isPauseMenuOpen && !canPause()) return;
    // Taken, the back key asks no quit question besides.
    if (!input::keyPressed(Key::P) && !input::takeKeyPress(Key::Escape)) return;
    isPauseMenuOpen ? closePauseMenu() : openPauseMenu();
}

// `crash` covers the time between the hit and the fail screen, when `ispaused` is still false.
bool Leveltarget::canPause() const { return !ispaused && !Motorcycle_Controller::crash; }

// Catches up with `count` however far it has moved: with hintsPassed at 0 and `count` at 2, the
// first two hints are dismissed and the third comes in. hintsPassed only grows, so a dismissed
// hint is not brought in again.
void Leveltarget::showHints() {
    // The boost hint ends the lesson; a step that was left open would only come back from under it.
    const int step = isboost ? controlHintCount : std::min(*count, controlHintCount);
    while (hintsPassed < step) dismiss(controlHints[hintsPassed++]);
    if (hintsPassed < controlHintCount) bringIn(controlHints[hintsPassed]);

    // Taking the flag down at once brings the hint in a single time. Both moves are set together:
    // in from 0.5 to 1 second, out from 4.5 to 5.
    if (std::exchange(*isboost, false)) {
        bringIn(boostHint);
        sendAway(boostHint, 4.5f);
    }
    olderLevel::showChildren(*scene::find("Helptextures"), !ispaused);
}

void Leveltarget::clickcontrol(Vec2 pos) {
    const auto isHit = [pos](std::string_view name) { return olderLevel::isHit(name, pos); };
    if (isHit("LevelReplay")) {
        skipIt = true;
        leaveFor(scene::name());
    }
    if (isHit("LevelHome") || isHit("Pausehome")) leaveFor("Menu");
    if (isHit("Pausereplay")) {
        isreset = true;
        triggercheck::savepos = scene::find("Playerpos")->position();
        ResetTimer();
        leaveFor(scene::name());
    }
    if (isHit("Pausecontinue")) closePauseMenu();
}

void Leveltarget::openPauseMenu() {
    ispaused = true;
    isPauseMenuOpen = true;
    olderLevel::parkControls();
    const tween::Options entrance{.time = 0.5f, .delay = 0.2f, .ease = Ease::easeInExpo};
    tween::fadeTo(scene::find("Pausebg"), 0.25f, entrance);
    tween::fadeTo(scene::find("Pausebox"), 0.5f, entrance);
    for (const auto& [name, x] : pauseButtons) tween::moveTo(scene::find(name), {.x = x}, entrance);
    // The entrance ends after 0.2 + 0.5 = 0.7 seconds, so a wait of 1 second lets it finish before
    // time stops.
    after(1, &Leveltarget::Pause);
}

void Leveltarget::closePauseMenu() {
    // The menu arrives before time stops, and a quick thumb must not be left with a frozen level.
    cancel(&Leveltarget::Pause);
    resumeTimeAndSound();
    ispaused = false;
    isPauseMenuOpen = false;
    olderLevel::returnControls();

    const Ref<Object> backdrop = scene::find("Pausebg");
    // The rectangle passed in is ignored: the backdrop takes the whole display at its present
    // size.
    backdrop->get<ScreenTexture>()->fitBy([](Rect) {
        return Rect{0, 0, display::size().x, display::size().y};
    });
    const tween::Options exit{.time = 0.1f, .delay = 0.1f};
    tween::fadeTo(backdrop, 0, exit);
    tween::fadeTo(scene::find("Pausebox"), 0, exit);
    for (const MenuButton& button : pauseButtons)
        tween::moveTo(scene::find(button.name), {.x = besideTheScreen}, exit);
}

void Leveltarget::Pause() {
    audio::setListenerVolume(0);
    frame::setTimeScale(0);
}

void Leveltarget::Changeclip() {
    log::debug("executing");
    AudioSource& source = *object().get<AudioSource>();
    source.setEnabled(true);
    // at() throws if the scene lists fewer than two clips.
    source.clip = Audiosounds.at(1);
    source.loop = false;  // The music loops on this source; the jingle plays once.
    source.play();
}

void Leveltarget::onGui() {
    const float width = display::size().x;
    if (canPause()) {
        const float side = std::floor(width / 20);
        // The button is tested before isHeld so that it is still drawn while the frame is held,
        // and only its press is ignored. On a display 1920 wide it is a square of 96 at x 1811, y
        // 20.
        if (gui::button({width / 1.06f, std::floor(width / 96), side, side}, pausetex, style) &&
            !frame::isHeld())
            openPauseMenu();
    }
    if (Introcam::nowstart && !ispaused && !Finishblast::isfinished && scene::name() != "LEVEL0")
        showClock(width);
}

// With 90 seconds allowed and 24.5 gone, 65.5 is left, which rounds up to 66 and reads 01:06. With
// 0 allowed the rest is -24.5, which rounds up to -24 and reads 00:24, the whole seconds taken.
// The sign is dropped, so a countdown that passes zero counts upwards.
std::string Leveltarget::readClock(float secondsAllowed) {
    restSeconds = secondsAllowed - (frame::time() - startTime);
    roundedRestSeconds = static_cast<int>(std::ceil(*restSeconds));
    const int shown = std::abs(*roundedRestSeconds);
    return fmt::format("{:02}:{:02}", shown / 60, shown % 60);
}

void Leveltarget::showClock(float screenWidth) {
    text = readClock(countDownSeconds);
    myStyle.size = std::floor(screenWidth / 30);
    const float side = screenWidth / 3.5f;
    gui::label({screenWidth / 1.18f, std::floor(screenWidth / 48), side, side}, text, myStyle);
}

}  // namespace ridgerun

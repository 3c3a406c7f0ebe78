/*
 * Fades four button hints in and out on a fixed timetable, then switches the whole object off. A
 * press on it ends the help early.
 */
#include "gameplay/run/Help.h"

#include "menus/Menu_Kovrin.h"
#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"

namespace ridgerun {
namespace {

const Registration<Help> registration{"Help"};

constexpr float sequenceDelay = 1;
constexpr float lifeSeconds = 8;
constexpr float fadeSeconds = 0.5f;

// Expects a hint that is already transparent. Both times are delays from the call and mark where a
// fade begins: with 0.2 and 2, the hint is opaque from 0.7 and gone by 2.5.
void showBetween(const Ref<Object>& hint, float from, float until) {
    hint->setActive(true);
    tween::fadeTo(hint, 1, {.time = fadeSeconds, .delay = from});
    tween::fadeTo(hint, 0, {.time = fadeSeconds, .delay = until});
}

}  // namespace

void Help::describe(Schema<Help>& schema) {
    schema.field("forwardbtn", &Help::forwardbtn)
        .field("backwardbtn", &Help::backwardbtn)
        .field("leftlean", &Help::leftlean)
        .field("rightlean", &Help::rightlean)
        .field("helpshown", &helpshown)
        .field("obj", &Help::obj)
        .operation("ShowIngameHelp", &Help::ShowIngameHelp)
        .operation("DeActivate", &Help::DeActivate)
        .operation("Activate", &Help::Activate)
        .operation("FullDeactivate", &Help::FullDeactivate);
}

void Help::onStart() {
    obj = this;
    // A multiplayer ride leaves `helpshown` unset, so the first single ride after it still gets
    // the help.
    if (Menu_Kovrin::IsMultiPlayer || helpshown) return FullDeactivate();
    DeActivate();
    after(sequenceDelay, &Help::ShowIngameHelp);
    after(lifeSeconds, &Help::FullDeactivate);
    helpshown = true;
}

void Help::ShowIngameHelp() {
    showBetween(forwardbtn, 0.2f, 2);
    showBetween(backwardbtn, 2.5f, 4);
    // The left hint starts to fade at 5.5, just when the right one starts to appear, so these two
    // overlap.
    showBetween(leftlean, 4.2f, 5.5f);
    showBetween(rightlean, 5.5f, 6.7f);
}

void Help::DeActivate() {
    for (const Ref<Object>& hint : {forwardbtn, backwardbtn, leftlean, rightlean}) tween::setAlpha(hint, 0);
}

void Help::Activate() { object().setActive(true); }

void Help::FullDeactivate() { object().setActive(false); }

}  // namespace ridgerun

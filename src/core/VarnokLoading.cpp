/*
 * Starts two fades and a half-second timer on creation, and turns its object by a fixed step on
 * each update, so the speed follows the frame rate.
 */
#include "core/VarnokLoading.h"

#include "platform/scene/Schema.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Text.h"

namespace ridgerun {
namespace {

const Registration<VarnokLoading> registration{"VarnokLoading"};

constexpr std::string_view oneDot = "Loading.";
constexpr std::string_view threeDots = "Loading...";
constexpr Vec3 turnPerFrame{0, 0, 3};

}  // namespace

void VarnokLoading::describe(Schema<VarnokLoading>& schema) {
    schema.field("loadingTxt", &VarnokLoading::loadingTxt)
        .field("plystore", &VarnokLoading::plystore)
        .field("varnoklogo", &VarnokLoading::varnoklogo);
}

void VarnokLoading::onCreate() {
    loadingTxt->text = oneDot;
    tween::fadeTo(plystore, 0, {.time = 1.5f});
    // Runs from 2 s to 4 s, after the other fade has ended at 1.5 s.
    tween::fadeFrom(varnoklogo, 0, {.time = 2, .delay = 2});
    every(0.5f, &VarnokLoading::addDot, 1);
}

void VarnokLoading::addDot() {
    std::string& text = loadingTxt->text += '.';
    // The text grows from 8 to 10 characters; the dot that would make 11 takes it back to one dot.
    if (text.size() > threeDots.size()) text = oneDot;
}

void VarnokLoading::onUpdate() { object().turnBy(turnPerFrame); }

}  // namespace ridgerun

#include "legacy/gameplay3d/timers.h"

#include "legacy/screens/OlderScreen.h"
#include "platform/scene/Schema.h"
#include "platform/time/Frame.h"

namespace ridgerun {
namespace {
const Registration<timers> registration{"timers"};
}

void timers::describe(Schema<timers>& schema) {
    schema.field("startime", &timers::startime)
        .field("sec", &timers::sec)
        .field("min", &timers::min)
        .field("hou", &timers::hou)
        .field("timedis", &timers::timedis)
        .field("displaytimer", &displaytimer);
}

void timers::onStart() {
    displaytimer = olderScreen::text("CountDowntimer");
    olderScreen::sizeText(*displaytimer, 60);
}

void timers::onUpdate() {
    if (!startime) return;
    sec -= frame::delta();
    // Below 1 and not only within [0, 1), so that a long frame cannot carry the seconds past zero for good.
    if (sec < 1) {
        min -= 1;
        sec = 60;
    }
    if (min == 0) {
        hou -= 1;
        min = 60;
    }
    timedis = fmt::format("{}:{}:{}", hou, min, static_cast<int>(sec));
    log::debug("{}   timedis", timedis);
    // The text stays behind when the scene changes.
    if (displaytimer) displaytimer->text = timedis;
}

}  // namespace ridgerun

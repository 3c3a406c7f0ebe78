/*
 * Checks that the neighbouring page exists, then updates the caller's page number and slides the
 * strip to that page's place.
 */
#include "legacy/screens/menu/PagedStrip.h"

#include <array>

#include "platform/base/Log.h"
#include "platform/tween/Tween.h"

namespace ridgerun {

bool turnStrip(const Ref<Object>& strip, int& page, int step, int pageCount) {
    constexpr std::array stripXs{1.39f, 0.39f, -0.613f, -1.612f, -2.58f};
    // With 3 pages, a step of 1 from page 3 gives 4 and is refused.
    if (page + step < 1 || page + step > pageCount) return false;

    page += step;
    tween::moveTo(strip, {.x = stripXs.at(static_cast<std::size_t>(page - 1))},
                  {.time = 0.8f, .delay = 0.05f, .local = true});
    log::debug("this is {} : {}", step > 0 ? "nextSelLevel btn 1" : "prevSelLevel btn", page);
    return true;
}

}  // namespace ridgerun

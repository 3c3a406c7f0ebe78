/*
 * Keeps the queue of tweens and moves them along in `advance`. A tween counts its delay up to zero
 * and then begins: it ends its running rivals, and `prepare` reads the start values and returns
 * the function that applies each step. An empty object marks an entry as over. Entries are erased
 * only at the end of `advance`, because a completion may stop or queue tweens in the middle of it.
 */
#include "platform/tween/Player.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/base/PerLaunch.h"
#include "platform/time/Frame.h"

namespace ridgerun::tween {
namespace {

// Sixty steps of 1/60 can add up to just under 1; this lets the sixtieth still end a tween of one
// second.
constexpr float slack = 1e-4f;

struct Playing {
    Request request;  ///< Its object is emptied when the tween is over.
    std::function<Apply()> prepare{};
    Apply apply{};
    // Reads through the object, so `play` and `playBackwards` refuse an empty one before they make
    // a `Playing`.
    unsigned deactivations = request.object->deactivations();
    double elapsed = -request.options.delay;
    int runs = 0;
    bool begun = false;
    bool returnsHome = false;

    bool rivals(const Request& other) const {
        return request.object == other.object && request.kind == other.kind && request.kind != Kind::value &&
               request.subject == other.subject;
    }

    bool isInterrupted() const { return request.object->deactivations() != deactivations; }

    /// A "from" tween that is cut short leaves things at home, so that a page closed during its entry
    /// opens in the right place the next time.
    void abandon() {
        if (returnsHome) apply(1);
        request.object = {};
    }

    void begin();
    void advance();
};

// A completion may ask for more tweens, and a deque leaves the running one where it is.
PerLaunch<std::deque<Playing>> tweens;

void Playing::begin() {
    for (Playing& other : *tweens) {
        // This tween's own `begun` is still false, so it does not end itself. A rival stops where
        // it is, and `prepare` then reads its start from there.
        if (other.begun && other.rivals(request)) other.request.object = {};
    }
    begun = true;
    if (!apply) apply = prepare();
}

void Playing::advance() {
    if (isInterrupted()) return abandon();
    // Returns before time is added, so a delay stands still while the object is inactive.
    if (!request.object->isActiveInScene()) return;

    const Options& options = request.options;
    elapsed += options.realTime ? frame::step : frame::delta();
    if (elapsed < -slack) return;
    if (!begun) begin();

    const bool runIsOver = elapsed + slack >= options.time;
    // A loop of no length ends like a single run; otherwise the division below would be by zero.
    if (runIsOver && (options.loop == Loop::none || options.time <= 0)) {
        apply(1);
        request.object = {};
    } else {
        if (runIsOver) {
            // The excess is carried over: a run of 1 second that has come to 1.01 goes on at 0.01.
            elapsed -= options.time;
            ++runs;
        }
        const auto time = static_cast<float>(elapsed / options.time);
        apply(eased(options.ease, options.loop == Loop::pingPong && runs % 2 == 1 ? 1 - time : time));
    }
    // Comes last, when a finished tween is already marked as over, so that a tween asked for here
    // does not find it still running.
    if (runIsOver) options.onComplete();
}

bool isWaiting(const Request& request) {
    return std::ranges::any_of(*tweens, [&](const Playing& other) {
        // `rivals` must come before `isInterrupted`, which reads through the object: an entry that
        // is over has none, and `rivals` rules it out.
        return !other.begun && other.rivals(request) && !other.isInterrupted() &&
               other.request.verb == request.verb && other.request.target == request.target &&
               other.request.options == request.options;
    });
}

void queue(Playing tween) {
    // What a deactivation cut short must settle before this one reads its start.
    for (Playing& other : *tweens) {
        if (other.rivals(tween.request) && other.isInterrupted()) other.abandon();
    }
    Playing& queued = tweens->emplace_back(std::move(tween));
    if (queued.request.options.delay <= 0 && queued.request.object->isActiveInScene()) queued.begin();
}

}  // namespace

void play(Request request, std::function<Apply()> prepare) {
    if (!request.object) throwEmptyRef();
    if (!isWaiting(request)) queue({std::move(request), std::move(prepare)});
}

void playBackwards(Request request, const std::function<Apply()>& prepare) {
    if (!request.object) throwEmptyRef();
    // A "from" tween still on its way is sent home first, or `prepare` would take its halfway
    // place for home.
    for (Playing& other : *tweens) {
        if (other.returnsHome && other.rivals(request)) other.abandon();
    }
    const Apply backwards = [forwards = prepare()](float part) { forwards(1 - part); };
    backwards(0);
    queue({.request = std::move(request), .apply = backwards, .returnsHome = true});
}

void stop(const Ref<Object>& object) {
    for (Playing& tween : *tweens) {
        if (tween.request.object == object) tween.request.object = {};
    }
}

void advance() {
    for (std::size_t i = 0, count = tweens->size(); i < count; ++i) {
        if (Playing& tween = (*tweens)[i]; tween.request.object) tween.advance();
    }
    std::erase_if(*tweens, [](const Playing& tween) { return !tween.request.object; });
}

}  // namespace ridgerun::tween

/*
 * Runs delayed calls, routines, physics steps and time holds against a clock that moves only with
 * the frames the tests ask for, sixty to the second. A Recorder named Bell writes down what is
 * called on it, and taking its notes also empties them, so the tests take once to discard and
 * again to check. Steppers count physics steps, which show how much game time has passed.
 */
#include "platform/time/Frame.h"
#include "support/Launch.h"
#include "support/Recorder.h"

namespace ridgerun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Time : public Launch {
protected:
    Time() {
        // The member initialiser has built the bell before this body runs, so whatever its first
        // frame records is thrown away here and the tests start with no notes.
        frames(1);
        Recorder::take();
    }

    Recorder& bell = *build("<object name='Bell'><Recorder/></object>").get<Recorder>();
};

struct Stepper final : Behaviour {
    void onPhysicsStep() override { ++steps; }
    Routine count() {
        // The loop never ends by itself and uses this component's own field, so it must not be
        // resumed once the component is gone.
        for (;; ++steps) co_await nextFrame();
    }
    int steps = 0;
};

Routine chime(Ref<Recorder> bell, std::string word) {
    co_await seconds(0.5f);
    bell->note(word);
}

Routine peal(Ref<Recorder> bell) {
    bell->note("begin");
    co_await chime(bell, "ding");
    co_await chime(bell, "dong");
}

TEST_F(Time, ADelayedCallCountsGameTimeEvenWhileItsObjectIsHidden) {
    bell.after(0.2f, &Recorder::ring);
    bell.object().setActive(false);
    Recorder::take();
    frame::setTimeScale(0.5f);
    // At half speed 0.2 seconds of game time take 0.4 real seconds, which is 24 frames: nothing
    // after 23, the ring on the next.
    frames(23);
    EXPECT_THAT(Recorder::take(), IsEmpty());
    frames(1);
    EXPECT_THAT(Recorder::take(), ElementsAre("Bell.ring"));
}

TEST_F(Time, ARepeatedCallRunsUntilItIsCancelled) {
    bell.every(1, &Recorder::ring, 0.5f);
    // The first ring comes after 0.5 seconds and the others a second apart: 0.5, 1.5 and 2.5 make
    // three.
    wait(2.5f);
    EXPECT_EQ(Recorder::take().size(), 3u);
    bell.cancel(&Recorder::ring);
    wait(2);
    EXPECT_THAT(Recorder::take(), IsEmpty());
}

TEST_F(Time, ARoutineStartsAtOnceWaitsAndStopsWithItsObject) {
    bell.run(peal(bell));
    EXPECT_THAT(Recorder::take(), ElementsAre("Bell.begin"));
    frames(29);
    EXPECT_THAT(Recorder::take(), IsEmpty());
    frames(1);
    EXPECT_THAT(Recorder::take(), ElementsAre("Bell.ding"));

    // The peal is now waiting for its second chime. Switching the object off ends it for good, so
    // switching it on again does not bring the "dong".
    bell.object().setActive(false);
    bell.object().setActive(true);
    Recorder::take();
    wait(1);
    EXPECT_THAT(Recorder::take(), IsEmpty());
}

TEST_F(Time, ABorrowedRoutineEndsWithTheComponentThatItBelongsTo) {
    auto& stepper = scene::create("Stepper").add<Stepper>();
    Routine counting = stepper.count();
    EXPECT_FALSE(counting.advance());
    stepper.destroy();
    frames(1);
    // True means that the routine is finished; the first advance gave false because it was waiting
    // for the next frame.
    EXPECT_TRUE(counting.advance());
}

TEST_F(Time, AFaultEndsOnlyItsRoutine) {
    // The empty reference is used only after the half second, so this routine faults while the
    // other one is also under way.
    bell.run(chime({}, "never"));
    bell.run(chime(bell, "ding"));
    wait(1);
    expectFault("Recorder on \"Bell\"");
    EXPECT_THAT(Recorder::take(), ElementsAre("Bell.ding"));
}

TEST_F(Time, PhysicsStepsFollowTheTimeScaleAndThePause) {
    const auto& stepper = scene::create("Stepper").add<Stepper>();
    frames(60);
    frame::setTimeScale(0.3f);
    frames(100);
    // 60 steps at full speed and 100 × 0.3 = 30 at the slower one.
    EXPECT_EQ(stepper.steps, 90);

    int updates = 0;
    bell.eachFrame = [&] { ++updates; };
    application::setPaused(true);
    frames(60);
    EXPECT_EQ(stepper.steps, 90);
    EXPECT_EQ(updates, 0);
}

TEST_F(Time, AShownHoldStopsGameTimeAndGivesBackTheTimeScaleAsItStood) {
    const auto& stepper = scene::create("Stepper").add<Stepper>();
    int updates = 0;
    bell.eachFrame = [&] { ++updates; };
    frame::setTimeScale(0.3f);
    Object& question = build("<object name='Question' active='false'><TimeHold/></object>");
    Object& another = build("<object name='Another'><TimeHold/></object>");
    question.setActive(true);
    frames(60);
    EXPECT_EQ(stepper.steps, 0);
    EXPECT_EQ(updates, 60);

    // The two holds overlap, so releasing one must leave time standing still; only the release of
    // the last restores 0.3, and 100 frames then give 30 steps.
    another.setActive(false);
    frames(60);
    EXPECT_EQ(stepper.steps, 0);
    question.setActive(false);
    EXPECT_EQ(frame::timeScale(), 0.3f);
    frames(100);
    EXPECT_EQ(stepper.steps, 30);
}

TEST_F(Time, TheWallClockRunsWithTheFramesAndRefusesImpossibleDates) {
    wait(61);
    relaunch();
    EXPECT_EQ(wallClock::format(wallClock::now()), "2027-01-31 09:01:01");
    for (const char* text : {"", "2027-02-30 09:00:00", "2027-01-31 24:00:00", "2027/01/31 09:00:00"}) {
        EXPECT_FALSE(wallClock::parse(text)) << text;
    }
}

}  // namespace
}  // namespace ridgerun

/*
 * Lays one trap at a time on a track, sends a bike over it and checks what the trap does and how
 * the bike comes off. Tests build a piece with `lay`, drive with `rideTo` or `stopAt`, then read
 * scene objects and script variables. Two parameterised suites repeat one ride over several
 * pieces: one puts a tag name into its track words, the other takes a whole piece with a pace that
 * must succeed and sometimes one that must fail.
 */
#include "gameplay/track/OnATrack.h"

namespace ridgerun {
namespace {

using testing::FloatNear;

class Traps : public OnATrack {
protected:
    // Checks the position as well as the riding, so a bike that is still upright but held up by
    // the trap fails too.
    void expectToGetPast(float x) {
        rideTo(x);
        EXPECT_TRUE(isRiding());
        EXPECT_GT(position().x, x);
    }
};

TEST_F(Traps, ThePadThrowsTheBikeSilentlyAndIsArmedAgainASecondLater) {
    build(R"(<object use="core/SoundManager"/>)");
    lay("<BouncePad/>");
    rideTo(21);
    play("until Checktriggeraction.Isaction true 1");
    EXPECT_EQ(playing("World"), "");
    rideTo(27);
    expectToGetPast(45);

    EXPECT_GT(highest, 3);
    play("expect Checktriggeraction.Isaction false");
    EXPECT_THAT(object("Pad").position(), IsNear(Vec3{20, 0, 0}));
}

TEST_F(Traps, TheCarrierShutsTheBikeInTakesItAcrossAndLetsItOut) {
    lay(R"(<Carrier length="30"/>)");
    // Read before the bike arrives, because the last check measures the gate's drop of 1.4 from
    // this height.
    const float frontGate = object("FrontGate").position().y;
    stopAt(24.5f);
    EXPECT_EQ(object("BikeSet").parent()->name, "Platform");

    play("until truckCarrier.canMove true 3\nwait 0.9");
    // This comparison allows only a few float steps, so it pins down when the platform sets off as
    // well as how fast it goes.
    EXPECT_FLOAT_EQ(object("Platform").position().x, 20.05f);
    EXPECT_GT(object("BackGate").position().y, 0.5f);

    play("until truckCarrier.frontGateOpen true 5\nwait 0.5");
    EXPECT_GT(position().x, 42);
    // The bike hung under Platform while aboard; a null parent means that it has been let go.
    EXPECT_FALSE(object("BikeSet").parent());
    EXPECT_THAT(object("FrontGate").position().y, FloatNear(frontGate - 1.4f, 0.001f));
    expectToGetPast(60);
}

/// Each is 26 long, and a bike that stops on it is brought to the far side.
class Transport : public Traps, public testing::WithParamInterface<std::string> {};

TEST_P(Transport, CarriesABikeThatStandsOnIt) {
    lay(fmt::format(R"(<{} length="26"/>)", GetParam()));
    stopAt(24.2f);
    wait(8);

    // Nothing drives the bike after the stop near 24.2, so the gain of almost 15 units is the
    // transport's doing.
    EXPECT_GT(position().x, 39);
    expectToGetPast(55);
}

INSTANTIATE_TEST_SUITE_P(, Transport, testing::Values("Cart", "CableCar"));

TEST_F(Traps, TheRiserLiftsTheBike) {
    lay(R"(<Riser rise="5"/>)");
    stopAt(24);
    wait(5);

    EXPECT_THAT(object("Platform").position().y, FloatNear(5, 0.15f));
    expectToGetPast(35);
}

TEST_F(Traps, AWeakBridgeBearsACarefulBikeAndBreaksUnderAFastOne) {
    for (const auto& [pace, bears] : {std::pair{7.0f, true}, {2 * topSpeed, false}}) {
        // Each pace needs a launch of its own, since the careful ride leaves the bike beyond the
        // bridge.
        relaunch();
        lay(R"(<Bridge snap="24"/>)");
        rideTo(45, pace);

        EXPECT_EQ(isRiding(), bears) << "at pace " << pace;
        play(bears ? "expect Breakable.breakCount 0" : "expect Breakable.breakCount > 0");
    }
}

struct Crossing {
    std::string name;
    std::string words;
    float safePace;
    float fatalPace;  ///< 0 if any pace will do.
};

// GoogleTest finds this by argument lookup and shows the track words when a case fails, instead of
// a dump of bytes.
void PrintTo(const Crossing& crossing, std::ostream* out) { *out << crossing.words; }

class Crossings : public Traps, public testing::WithParamInterface<Crossing> {};

TEST_P(Crossings, SucceedAtTheRightPaceOnly) {
    lay(GetParam().words);
    rideTo(50, GetParam().safePace);
    EXPECT_TRUE(isRiding());
    EXPECT_GT(position().x, 50);
    // Zero is a marker and not a pace, so pieces such as Crates end here after the safe ride.
    if (GetParam().fatalPace == 0) return;

    relaunch();
    lay(GetParam().words);
    rideTo(50, GetParam().fatalPace);
    EXPECT_FALSE(isRiding());
}

// The fatal pace may lie on either side of the safe one: Drawbridge passes at 6 and fails at 20,
// while Collapse passes at 20 and fails at 3.
const Crossing crossings[] = {
    {"Drawbridge", "<Drawbridge/>", 6, 20},
    {"Collapse", "<Collapse/>", 20, 3},
    {"FallingBlocks", "<FallingBlocks/>", 20, 2},
    {"Deadfall", R"(<Deadfall lead="8"/>)", 4, 20},
    {"Shutter", "<Shutter/>", 6, 0},
    {"Slider", "<Slider/>", 6, 0},
    {"PopUp", "<PopUp/>", 6, 0},
    {"PopUpRow", R"(<PopUpRow rise="1"/>)", 6, 0},
    {"TiltRamp", R"(<TiltRamp/><gap length="8" height="0"/>)", 20, 0},
    {"Crates", "<Crates/>", 5, 0},
};
// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, Crossings, testing::ValuesIn(crossings),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace ridgerun

#include <fstream>
#include <set>

#include "Editor.h"
#include "editor/pages/SliderControlVertical.h"
#include "editor/pages/prevCreated.h"
#include "editor/store/StoredLevels.h"
#include "menus/older/Menu.h"
#include "platform/base/Random.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "support/Files.h"

namespace ridgerun {
namespace {

std::string levelOf(const std::string& pieces) { return "<levels skyno='0_1'>" + pieces + "</levels>"; }

std::string plankAt(const std::string& x, const std::string& angle = "0") {
    return "<el name='Long1' xx='" + x + "' yy='0' rotz='" + angle + "' />";
}

TEST(LevelDocument, IsOneLineWithShortNumbers) {
    EXPECT_EQ((LevelDocument{.theme = -1}.write()), "<levels skyno='-1_1'></levels>");
    const LevelDocument level{
        2, 3, {{"train bogi", 12.345678f, -3, 90}, {"Long1", 1e-5f, -0.0f, 359.99997f}}};
    EXPECT_EQ(level.write(),
              "<levels skyno='2_3'><el name='train bogi' xx='12.34568' yy='-3' rotz='90' />"
              "<el name='Long1' xx='1E-05' yy='0' rotz='0' /></levels>");
}

TEST(LevelDocument, ReadsWhatItWritesAndADecimalComma) {
    // As many as there is room for, as close together as they may stand.
    LevelDocument fullest{
        .theme = 7, .length = 2, .pieces = {{"Up1", -1.234567e-5f, -1.234567e-5f, 1.234567e-5f}}};
    for (int i = 1; i < static_cast<int>(LevelDocument::maxPieces); ++i)
        fullest.pieces.push_back({"Long1", 10.0f * (i % 50), 10.0f * (i / 50) + 30});
    EXPECT_EQ(LevelDocument::read(fullest.write()), fullest);
    EXPECT_EQ(LevelDocument::read(levelOf(plankAt("12,5")))->pieces.at(0).x, 12.5f);
}

TEST(LevelDocument, IsRefusedWholeIfAnythingIsWrong) {
    std::string tooMany;
    for (std::size_t i = 0; i <= LevelDocument::maxPieces; ++i) tooMany += plankAt(std::to_string(10 * i));
    const std::string documents[]{
        "",
        "<main></main>",
        "<levels skyno='0_1'>" + plankAt("1"),
        "<levels></levels>",
        "<levels skyno='0'></levels>",
        "<levels skyno='x_1'></levels>",
        "<levels skyno='0_4'></levels>",
        levelOf(plankAt("1") + "<el name='../bike/BikeSet' xx='0' yy='0' rotz='0' />"),
        levelOf("<el name='Long1; works=Bomb' xx='0' yy='0' rotz='0' />"),
        levelOf("<el name='Long1' xx='0' rotz='0' />"),
        levelOf(plankAt("nan")),
        levelOf(plankAt("1E+30")),
        levelOf(plankAt("1", "720")),
        levelOf(tooMany),
        levelOf(std::string(LevelDocument::maxBytes, ' ')),
    };
    for (const std::string& xml : documents) EXPECT_FALSE(LevelDocument::read(xml)) << xml.substr(0, 100);
}

TEST(LevelDocument, IsRefusedIfItsPiecesCrowdTogether) {
    const auto accepted = [](const LevelDocument& level) {
        bool crowded = false;
        const bool read = LevelDocument::read(level.write(), &crowded).has_value();
        EXPECT_NE(read, crowded);
        return read;
    };
    LevelDocument heap;
    for (int i = 0; i < 5; ++i) heap.pieces.push_back({"Long1", 1, 0.5f * i});
    EXPECT_TRUE(accepted(heap));
    heap.pieces.push_back({"Bomb1", 3.5f, 2.5f});
    EXPECT_FALSE(accepted(heap));

    // Overlapping bridges tangle and seesaws jam, so they weigh more.
    EXPECT_TRUE(accepted({.pieces = {{"Chain1", 0, 0}, {"Chain1", 18.5f, 0}, {"Chain1", 37, 0}}}));
    EXPECT_FALSE(accepted({.pieces = {{"Chain1", 0, 0}, {"Chain1", 2, 1}}}));
    EXPECT_TRUE(accepted({.pieces = {{"BalancingTrack", 0, 0}, {"BalancingTrack", 0.5f, 0}}}));
    EXPECT_FALSE(
        accepted({.pieces = {{"BalancingTrack", 0, 0}, {"BalancingTrack", 0.5f, 0}, {"Long1", 1, 0}}}));
    // Each takes its weight of the level's room.
    LevelDocument bridges;
    for (int i = 0; i < 250; ++i) bridges.pieces.push_back({"Chain1", 40.0f * (i % 100), 40.0f * (i / 100)});
    EXPECT_TRUE(accepted(bridges));
    bridges.pieces.push_back({"Long1", 0, 200});
    EXPECT_FALSE(accepted(bridges));

    LevelDocument seesaws;
    for (int i = 0; i < 9; ++i) seesaws.pieces.push_back({"BalancingTrack", 18.0f * (i % 3), 8.0f * (i / 3)});
    EXPECT_TRUE(accepted(seesaws));
    seesaws.pieces.push_back({"BalancingTrack", 9, 20});
    EXPECT_FALSE(accepted(seesaws));

    LevelDocument rows;
    for (int i = 0; i < 12; ++i) {
        for (const float y : {0.0f, 10.0f}) rows.pieces.push_back({"Long1", 3.0f * i, y});
    }
    rows.pieces.push_back({"Up1", 16.5f, 5});
    EXPECT_TRUE(accepted(rows));
    rows.pieces.push_back({"Up1", 19.5f, 5});
    EXPECT_FALSE(accepted(rows));
}

TEST(LevelDocument, StandsAsItsTextIsReadAndOnlyTheMakerOpensItOverTheBound) {
    using enum LevelDocument::Standing;
    LevelDocument heap;
    for (int i = 0; i < 5; ++i) heap.pieces.push_back({"Long1", 1000, 0});
    EXPECT_EQ(heap.standing(), withinBound);
    // Just out of reach of the heap, until the text rounds it to 1002.5.
    heap.pieces.push_back({"Long1", std::nextafter(1002.5f, 2000.0f), 0});
    EXPECT_FALSE(heap.isCrowded());
    EXPECT_EQ(heap.standing(), overBound);
    EXPECT_FALSE(LevelDocument::read(heap.write()));
    EXPECT_EQ(LevelDocument::readOwn(heap.write())->pieces.size(), 6u);

    LevelDocument tooFar{.pieces = {{"Long1", LevelDocument::reach * 1.01f, 0}}};
    EXPECT_EQ(tooFar.standing(), refused);
    EXPECT_FALSE(LevelDocument::readOwn(tooFar.write()));
    EXPECT_FALSE(LevelDocument::readOwn(levelOf(std::string(LevelDocument::maxBytes, ' '))));
}

using LevelStore = Editor;

TEST_F(LevelStore, GivesALevelItsCodeAndKeysAtTheFirstSaveOnly) {
    SettingsStore::setString("lastusername", "Ann Lee");
    openEditor();
    place("Long1", {12.5f, -3});
    Object& doomed = place("Up1", {30, 0});
    doomed.destroy();
    frames(1);
    LevelParser::mee->saveToServer(true);

    const std::string code = setting("createulevels");
    ASSERT_TRUE(storedLevels::isCode(code));
    EXPECT_EQ(setting(code), levelOf("<el name='Long1' xx='12.5' yy='-3' rotz='0' />"));
    EXPECT_EQ(setting(code + "ispublished"), "false");
    EXPECT_EQ(setting(code + "uname"), "Ann Lee");

    Menu::skyboxnumber = 2;
    LevelParser::mee->saveToServer(true);
    EXPECT_EQ(setting("createulevels"), code);
    EXPECT_THAT(setting(code), testing::StartsWith("<levels skyno='2_1'>"));
    EXPECT_EQ(setting(code + "skyboxnumber"), "0");
}

TEST_F(LevelStore, DrawsAgainRatherThanOverwriteALevel) {
    openEditor();
    for (int level = 0; level < 2; ++level) {
        Random::shared() = Random{7};
        prevCreated::lvledit = false;
        LevelParser::mee->saveToServer(true);
    }
    const auto codes = storedLevels::codesIn(storedLevels::created);
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_NE(codes[0], codes[1]);
}

TEST_F(LevelStore, APlayersLaunchesDrawCodesOfTheirOwn) {
    std::set<std::string> codes;
    for (int launch = 0; launch < 3; ++launch) {
        relaunch();
        Random::shared() = Random::unforeseen();
        codes.insert(storedLevels::drawCode());
    }
    EXPECT_EQ(codes.size(), 3u);
}

TEST_F(LevelStore, TakesNoPieceNorMoveThatWouldCrowdTheLevelSoWhatBackSavesOpensAgain) {
    openEditor();
    for (int i = 0; i < 6; ++i) play("tap InventoryObj2\nwait 0.6\ntap Variant\ntap 0.5 0.5\nwait 0.3");
    play("expect text:SystemToast ~ \"Too many pieces stand here\"");
    EXPECT_EQ(MainView::pieceCount(), 5u);

    const Vec2 heap{MainView::allobjs->back()->position()};
    const Object& last = place("Long1", heap + Vec2{0, -8});
    drag(heap + Vec2{0, -8}, heap);
    play("until text:SystemToast ~ \"would stand together\"");
    EXPECT_LT(last.position().y, heap.y - 2.5f);
    EXPECT_EQ(MainView::levelInEditor().standing(), LevelDocument::Standing::withinBound);

    play("tap Back\nuntil scene 2GlidmorMenu");
    const std::string code = setting("createulevels");
    ASSERT_TRUE(storedLevels::isCode(code));
    EXPECT_EQ(LevelDocument::read(setting(code))->pieces.size(), 6u);
}

TEST_F(LevelStore, OpensALevelOfThePlayersOwnOverTheBoundOnlyToThinItOut) {
    std::string heap;
    for (int i = 0; i < 6; ++i) heap += plankAt("40");
    for (const char* code : {"111111", "222222"}) SettingsStore::setString(code, levelOf(heap));
    SettingsStore::setString("createulevels", "111111");
    LevelParser& store = openStore();
    // Another's level, and one's own for a ride, are refused.
    store.getLevelDataAt("222222", true);
    play("until text:SystemToast ~ \"to be ridden\"\nwait 1\nexpect scene \"\"");
    store.getLevelDataAt("111111", false);
    play("until text:SystemToast ~ \"to be ridden\"\nwait 1\nexpect scene \"\"");

    prevCreated::overwriteLevelName = "111111";
    prevCreated::lvledit = true;
    store.getLevelDataAt("111111", true);
    play("until scene LevelEditor\nwait 4\nexpect shown:OverBound true");
    EXPECT_EQ(MainView::pieceCount(), 6u);
    LevelParser::mee->saveToServer(false);
    play("expect text:SystemToast ~ \"to ride or publish\"\nexpect shown:WaitScreen false");
    LevelParser::mee->saveToServer(true);
    EXPECT_EQ(LevelDocument::readOwn(setting("111111"))->pieces.size(), 6u);
    EXPECT_EQ(setting("createulevels"), "111111");

    // A heap keeps out of the 2D physics until it has been thinned out; then its pieces are as any level's.
    const auto collidingPieces = [] {
        int colliding = 0;
        for (const auto& piece : *MainView::allobjs) {
            if (!piece) continue;
            const auto colliders = piece->allInTree<Collider2D>();
            colliding +=
                std::any_of(colliders.begin(), colliders.end(), [](auto& c) { return c->isEnabled(); });
        }
        return colliding;
    };
    EXPECT_EQ(collidingPieces(), 0);
    MainView::removeFromLevel(*MainView::allobjs->back());
    frames(1);
    EXPECT_EQ(collidingPieces(), 5);
    play("expect shown:OverBound false");
}

TEST_F(LevelStore, TakesNoPieceThatTheLevelHasNoRoomFor) {
    openEditor();
    // Bridges take eight of a level's room each.
    for (int i = 0; i < 250; ++i)
        MainView::addToLevel(
            catalogue::create("Chain1", {40.0f * static_cast<float>(i % 100), 40.0f * (i / 100)}));
    frames(1);
    play("tap InventoryObj2\nwait 0.6\ntap Variant\nwait 0.3\ntap 0.5 0.5\ntap 0.5 0.5\nwait 0.3");
    play("expect text:SystemToast ~ \"no room\"");
    EXPECT_EQ(MainView::pieceCount(), 250u);
}

// A level may hold two thousand of one piece, so what each copy draws is built once for all of them.
TEST_F(LevelStore, EveryCopyOfAPieceDrawsTheSameModels) {
    build("<object/>");
    std::vector<std::string_view> builtForEach;
    for (const std::string_view name : catalogue::names) {
        const auto models = [](Object& piece) {
            std::vector<const Model*> all;
            for (const auto& renderer : piece.allInTree<Renderer>(Among::all))
                all.push_back(renderer->model().get());
            return all;
        };
        if (models(catalogue::create(name, {0, 0})) != models(catalogue::create(name, {50, 0})))
            builtForEach.push_back(name);
    }
    EXPECT_THAT(builtForEach, testing::IsEmpty());
}

class PublishedOnTheDevice : public LevelStore {
protected:
    /// Builds a level, rides it to the finish and taps Publish.
    void publishRoad() {
        openEditor();
        buildRoad();
        play("tap Test\nwait 0.5\nhold ForwardInput 10\nuntil shown:ResultPage true\nwait 1\ntap Publish");
        play("until shown:WaitScreen false");
    }
};

TEST_F(PublishedOnTheDevice, APublishAgainGoesUnderANewCodeThatTheLevelTakes) {
    publishRoad();
    const std::string first = setting("createulevels");
    play("expect text:PublishedPage/Code " + first);

    LevelParser::mee->saveToServer(false);
    play("wait 0.5\nuntil shown:WaitScreen false");
    const std::string second = setting("createulevels");
    EXPECT_TRUE(storedLevels::isCode(second));
    EXPECT_NE(second, first);
    EXPECT_EQ(setting(first), "absent");
    EXPECT_EQ(setting(second + "ispublished"), "false");
    EXPECT_EQ(setting(first + "ispublished"), "absent");
    EXPECT_EQ(*prevCreated::overwriteLevelName, second);
    play("expect text:PublishedPage/Code " + second);
}

TEST_F(PublishedOnTheDevice, ADamagedFileOfThemIsSetAsideAndSaidSo) {
    const auto file = session.profile() / "objects.db";
    std::ofstream{file} << std::string(4096, 'x');
    publishRoad();
    play("expect text:SystemToast ~ \"was damaged\"\nexpect shown:PublishedPage false");
    EXPECT_TRUE(LevelParser::mee->UploadError);
    EXPECT_EQ(contentsOf(file.string() + ".damaged-1"), std::string(4096, 'x'));

    LevelParser::mee->saveToServer(false);
    play("until shown:PublishedPage true");
}

TEST_F(LevelStore, SavesNothingOutsideTheEditor) {
    openStore().saveToServer(true);
    EXPECT_EQ(setting("createulevels"), "");
}

TEST_F(LevelStore, RefusesABadCodeOrLevelAndTouchesNothing) {
    LevelParser& store = openStore();
    SettingsStore::setString("totalCoins_KN", levelOf(""));
    SettingsStore::setString("111111", levelOf(plankAt("inf")));
    for (const char* code : {"totalCoins_KN", "../../1", "123450", "111111", "222222"}) {
        prevCreated::lvledit = true;
        store.getLevelDataAt(code, true);
        wait(1);
        EXPECT_EQ(scene::name(), "") << code;
        EXPECT_FALSE(LevelParser::isWaiting()) << code;
        EXPECT_FALSE(*prevCreated::lvledit) << code;
    }
    EXPECT_EQ(setting("111111"), levelOf(plankAt("inf")));
    EXPECT_EQ(setting("222222"), "absent");
    EXPECT_EQ(setting("ulevelss"), "");
}

TEST_F(LevelStore, OpensALevelForPlayWithItsThemeLengthAndFallCatcher) {
    SettingsStore::setString("111111",
                             "<levels skyno='9_2'><el name='Up1' xx='40' yy='-60' rotz='30' /></levels>");
    openStore().getLevelDataAt("111111", false);
    play("until scene LEVEL_USERS\nwait 0.1");
    EXPECT_THAT(object("Up1").position(), IsNear(Vec3{40, -60, 0}));
    EXPECT_NEAR(object("Up1").euler().z, 30, 0.01);
    EXPECT_TRUE(object("Theme1").isActive());
    EXPECT_EQ(object("LevelComplete_End").position().x, object("Endpoint2").position().x);
    EXPECT_FLOAT_EQ(object("Crash").position().y, -90);
}

using OnlineBoard = Editor;

TEST_F(OnlineBoard, ARowShowsItsLevelAndPlaysItOnceTheBoardHasLevels) {
    SettingsStore::setString("123456", "<levels skyno='1_1'></levels>");
    SettingsStore::setString("iplayedtheselevels", "123456");
    load("2GlidmorMenu");
    frames(2);
    const LVO level{.uname = "Ada", .levelname = "123456"};
    component<UserLevel_KN>("Board/Row").TimeMsg(level);
    play("expect text:Board/Row/Value \"Plays   111\"");
    EXPECT_TRUE(object("Board/Row/Played").isActive());

    SliderControlVertical& board = *SliderControlVertical::mee;
    board.StartCreatedlevelGame(object("Board/Row/Code"));
    play("wait 1\nexpect scene 2GlidmorMenu");
    board.CreatedLevelsData(level);
    board.StartCreatedlevelGame(object("Board/Row/Code"));
    play("until scene LEVEL_USERS");
}

}  // namespace
}  // namespace ridgerun

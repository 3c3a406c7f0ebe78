#include "Editor.h"
#include "core/Premenu.h"
#include "platform/clients/CloudStore.h"
#include "platform/gui/ScreenTexture.h"
#include "platform/net/Web.h"
#include "platform/resources/Product.h"
#include "platform/scene/Scene.h"
#include "support/Nginx.h"

namespace ridgerun {
namespace {

class LevelServer : public Editor {
protected:
    LevelServer() { product::setHost(server.address()); }

    /// Builds a level, rides it to the finish and taps Publish. Gives its code.
    std::string publishRoad() {
        openEditor();
        buildRoad();
        play("tap Test\nwait 0.5\nhold ForwardInput 10\nuntil shown:ResultPage true\nwait 1\ntap Publish");
        play("until shown:WaitScreen false");
        return setting("createulevels");
    }

    /// A launch with none of the settings so far.
    void changeToAnotherDevice(const std::string& host) {
        std::filesystem::remove_all(session.profile());
        relaunch();
        product::setHost(host);
    }

    int put(std::string_view path, const std::string& body) { return web::put(path, body).finish().status; }

    Nginx server;
};

TEST_F(LevelServer, OnePlayerPublishesAndAnotherTypesTheCodeAndFinishes) {
    const std::string code = publishRoad();
    play("until shown:PublishedPage true\nexpect text:PublishedPage/Code " + code);
    EXPECT_EQ(setting(code + "ispublished"), "true");

    changeToAnotherDevice(server.address());
    ASSERT_EQ(setting(code), "absent");
    play("run tests/journeys/editor/steps/to-user-levels.play\ntap Downloaded\nwait 0.5\ntype " + code);
    play("tap GetLevel\nuntil scene LEVEL_USERS\nwait 1\nhold ForwardInput 10\nuntil shown:ResultPage true");
    EXPECT_EQ(setting("ulevelss"), code);

    // It is kept, so it needs the server no more.
    server.stop();
    play("wait 1\ntap ResultPage/Next\nuntil scene 2GlidmorMenu\nwait 2\ntap Downloaded\nwait 0.5");
    play("tap Button0/Play\nuntil scene LEVEL_USERS");
}

TEST_F(LevelServer, WithTheServerDownPublishingSaysSoAndCanBeTriedAgain) {
    server.stop();
    const std::string code = publishRoad();
    EXPECT_TRUE(LevelParser::mee->UploadError);
    play("expect shown:PublishedPage false\nexpect text:SystemToast ~ \"Publishing failed\"");
    EXPECT_EQ(setting(code + "ispublished"), "false");
    EXPECT_EQ(LevelDocument::read(setting(code))->pieces.size(), MainView::pieceCount());

    const Nginx another;
    product::setHost(another.address());
    play("tap Publish\nuntil shown:PublishedPage true");
    EXPECT_EQ(setting(code + "ispublished"), "true");
}

TEST_F(LevelServer, AFetchTakesTheNewestObjectAndRefusesWhatIsNoLevel) {
    const auto publish = [&](std::string_view code, int second, const std::string& xml) {
        CloudObject object;
        object.set("xml", xml);
        ASSERT_EQ(put(fmt::format("/objects/ULevel/levelname/{}/{:020}.json", code, second), object.toJson()),
                  201);
    };
    publish("111111", 1, "<levels skyno='0_1'><el name='../x' xx='0' yy='0' rotz='0' /></levels>");
    publish("222222", 20, "<levels skyno='3_1'></levels>");
    publish("222222", 3, "<levels skyno='1_1'></levels>");
    std::string heap;
    for (int i = 0; i < 2000; ++i) heap += "<el name='AnimType1' xx='40' yy='0' rotz='0' />";
    publish("555555", 1, "<levels skyno='1_1'>" + heap + "</levels>");

    LevelParser& store = openStore();
    for (const auto& [code, message] :
         {std::pair{"111111", "damaged"}, {"333333", "no level"}, {"555555", "too many pieces"}}) {
        store.getLevelDataAt(code, false);
        play(fmt::format("until text:SystemToast ~ \"{}\"\nexpect shown:WaitScreen false", message));
        EXPECT_EQ(setting(code), "absent");
    }
    store.getLevelDataAt("222222", false);
    play("until scene LEVEL_USERS\nexpect Menu.skyboxnumber 3\nexpect setting:ulevelss 222222");

    server.stop();
    store.getLevelDataAt("444444", false);
    play("until text:SystemToast ~ \"could not be fetched\"\nexpect shown:WaitScreen false");
}

TEST_F(LevelServer, RefusesAnOverwriteADeleteAnotherPathAndAnOversizedBody) {
    const std::string folder = "/objects/ULevel/levelname/123456/";
    const std::string file = folder + std::string(20, '1') + ".json";
    EXPECT_EQ(put(file, "{}"), 201);
    EXPECT_EQ(put(file, "[]"), 409);
    EXPECT_EQ(put(folder + "index.html", "{}"), 404);
    EXPECT_EQ(put("/objects/ULevel/levelname/999999/" + std::string(20, '1') + ".json", "{}"), 404);
    EXPECT_EQ(put("/terms.html", "{}"), 403);
    EXPECT_EQ(put(folder + std::string(20, '2') + ".json", std::string(400'000, ' ')), 413);
    EXPECT_EQ(web::get("/objects/ULevel/levelname/").finish().status, 404);
    EXPECT_EQ(server.statusOf("DELETE", file), 405);
    EXPECT_EQ(web::get(file).finish().body, "{}");
}

TEST_F(LevelServer, AFloodOfPublishingIsRefusedAndReadingGoesOn) {
    const auto fileOf = [](int number) {
        return fmt::format("/objects/ULevel/levelname/123456/{:020}.json", number);
    };
    int accepted = 0;
    int status = 0;
    while (accepted < 40 && (status = put(fileOf(accepted), "{}")) == 201) ++accepted;
    EXPECT_EQ(status, 429);
    EXPECT_GE(accepted, 10);
    EXPECT_EQ(web::get(fileOf(accepted)).finish().status, 404);
    EXPECT_EQ(web::get(fileOf(0)).finish().status, 200);
}

TEST_F(LevelServer, ABareQueryFindsALevelWithoutOpeningOrKeepingIt) {
    CloudObject level;
    level.set("xml", "<levels skyno='3_1'></levels>");
    ASSERT_EQ(put(fmt::format("/objects/ULevel/levelname/222222/{:020}.json", 1), level.toJson()), 201);
    openStore();
    play("call LevelParser.getOneLevelFromCloud 222222\nuntil LevelParser.Onelevel ~ 3_1\nwait 1");
    EXPECT_EQ(scene::name(), "");
    EXPECT_EQ(setting("ulevelss"), "");
}

TEST_F(LevelServer, AnotherVersionBringsThePopUpWhoseButtonsTakeTaps) {
    for (const auto& [body, differs] : {std::pair{" 21\n", false}, {"abc", false}, {"20", true}}) {
        server.write("levels/currentversion.php", body);
        relaunch();
        product::setHost(server.address());
        openStore();
        wait(2);
        EXPECT_EQ(object("UpdateShade").isActive(), differs) << body;
        EXPECT_EQ(*Premenu::runWithOutStop, !differs) << body;
    }
    play(
        "tap updateBtn\nexpect link ~ org.ridgerun.game\ntap CloseBtn\nwait 2\nexpect shown:UpdateShade false");
    EXPECT_TRUE(*Premenu::runWithOutStop);
    EXPECT_EQ(scene::name(), "");
}

TEST_F(LevelServer, CountsAPlayAndReadsTheStartOfAPage) {
    LevelParser& store = openStore();
    store.run(store.hitCountPlay("123456.xml"));
    play("until logged:\"added play count +++\" true");
    EXPECT_FALSE(logged("123456.xml"));

    server.write("short.txt", "hello");
    EXPECT_EQ(store.GetHtmlFromUri("/short.txt"), "hello" + std::string(75, '\0'));
    EXPECT_EQ(store.GetHtmlFromUri("/missing.txt"), "");
}

}  // namespace
}  // namespace ridgerun

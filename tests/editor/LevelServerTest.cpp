/*
 * Runs the publishing and fetching of levels against a real Nginx on this machine, both through
 * the editor and by bare requests. A level goes from the ride that finishes it to a PUT under its
 * six-digit code, and a launch with an emptied profile fetches it by that code. The host has to be
 * set again after every relaunch. Several tests leave the game out and check what the server
 * itself refuses: second levels under a code, other paths, large bodies, floods and crowded
 * connections.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "Editor.h"
#include "core/Premenu.h"
#include "menus/older/Menu.h"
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
    // The server is a member, so it is already there when this body asks for its address.
    LevelServer() { product::setHost(server.address()); }

    /// Builds a level, rides it to the finish and taps Publish. Gives its code.
    std::string publishRoad() {
        openEditor();
        // The four girders at 32, 60, 88 and 116 are 30 long each and so overlap by 2, which
        // leaves no gap to fall through.
        buildRoad();
        play("tap Test\nwait 0.5\nhold ForwardInput 10\nuntil shown:ResultPage true\nwait 1\ntap Publish");
        // The wait screen goes away after a failed upload too, so the caller has to check how it
        // ended.
        play("until shown:WaitScreen false");
        return setting("createulevels");
    }

    /// A launch with none of the settings so far.
    void changeToAnotherDevice(const std::string& host) {
        // The settings have to go before the relaunch, or the new launch would read them.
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
    play("expect shown:PublishedPage/ForAnyone true\nexpect shown:PublishedPage/OnThisDevice false");
    play(
        "wait 1.5\ntap PublishedPage/CopyCode\nexpect text:SystemToast \"The level code is on your clipboard.\"");
    EXPECT_EQ(setting(code + "ispublished"), "false");

    changeToAnotherDevice(server.address());
    // Makes sure that the level cannot come from this device's own settings below.
    ASSERT_EQ(setting(code), "absent");
    play("run tests/journeys/editor/steps/to-user-levels.play\ntap Downloaded\nwait 0.5\ntype " + code);
    play("tap GetLevel\nuntil scene LEVEL_USERS\nwait 1\nhold ForwardInput 10\nuntil shown:ResultPage true");
    play("expect text:Score/Caption ~ \"Level Score :   \"\nexpect setting:totalScore_KN 0");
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
    // The level stays whole in the settings, so a later tap on Publish has something to send.
    EXPECT_EQ(LevelDocument::read(setting(code))->pieces.size(), MainView::pieceCount());

    const Nginx another;
    product::setHost(another.address());
    play("tap Publish\nuntil shown:PublishedPage true");
    EXPECT_EQ(setting(code + "ispublished"), "false");
}

TEST_F(LevelServer, TwoDevicesThatDrawOneCodeKeepALevelEach) {
    const std::string first = publishRoad();
    const std::string published = setting(first);

    // It starts from the same seed, and does the same, so it draws the same code.
    changeToAnotherDevice(server.address());
    // Another theme tells the two levels apart: the second is stored with 3_1, while its pieces
    // are the same.
    Menu::skyboxnumber = 3;
    const std::string second = publishRoad();
    play("until shown:PublishedPage true\nexpect text:PublishedPage/Code " + second);
    // The device that came second has to take another code and keep its level there, leaving
    // nothing under the first.
    EXPECT_NE(second, first);
    EXPECT_EQ(setting(first), "absent");
    EXPECT_THAT(setting(second), testing::StartsWith("<levels skyno='3_1'>"));
    EXPECT_EQ(setting(second + "ispublished"), "false");
    EXPECT_EQ(setting(first + "ispublished"), "absent");

    changeToAnotherDevice(server.address());
    LevelParser& store = openStore();
    store.getLevelDataAt(first, false);
    play("until scene LEVEL_USERS");
    EXPECT_EQ(setting(first), published);
}

TEST_F(LevelServer, ACodeLeadsToTheFirstLevelUnderItAndWhatIsNoLevelIsRefused) {
    const auto objectOf = [](const std::string& xml) {
        CloudObject object;
        object.set("xml", xml);
        return object.toJson();
    };
    const auto publish = [&](std::string_view code, std::string_view name, const std::string& xml) {
        return put(fmt::format("/objects/ULevel/levelname/{}/{}.json", code, name), objectOf(xml));
    };
    // The server does not look inside a level, so this damaged one is stored, and refusing it is
    // left to the game.
    EXPECT_EQ(publish("111111", std::string(20, '1'),
                      "<levels skyno='0_1'><el name='../x' xx='0' yy='0' rotz='0' /></levels>"),
              201);
    EXPECT_EQ(publish("222222", std::string(20, '2'), "<levels skyno='3_1'></levels>"), 201);
    // Names that sort before, equal to and after the stored one are refused alike: the first
    // publish keeps the code.
    for (const std::string& name : {std::string(20, '0'), std::string(20, '2'), std::string(20, '9')})
        EXPECT_EQ(publish("222222", name, "<levels skyno='1_1'></levels>"), 409) << name;
    std::string heap;
    for (int i = 0; i < 2000; ++i) heap += "<el name='AnimType1' xx='40' yy='0' rotz='0' />";
    EXPECT_EQ(publish("555555", std::string(20, '5'), "<levels skyno='1_1'>" + heap + "</levels>"), 201);
    // An older server took more than one, and the names sort as the uploaders chose.
    const auto older = server.published() / "ULevel/levelname/666666";
    // Written straight into the server's folder, since a PUT would get 409 for the second.
    std::filesystem::create_directories(older);
    std::ofstream{older / (std::string(19, '0') + "1.json")} << objectOf("<levels skyno='2_1'></levels>");
    std::ofstream{older / (std::string(20, '9') + ".json")} << objectOf("<levels skyno='5_1'></levels>");

    LevelParser& store = openStore();
    for (const auto& [code, message] :
         {std::pair{"111111", "damaged"}, {"333333", "no level"}, {"555555", "too many pieces"}}) {
        store.getLevelDataAt(code, false);
        play(fmt::format("until text:SystemToast ~ \"{}\"\nexpect shown:WaitScreen false", message));
        EXPECT_EQ(setting(code), "absent");
    }
    store.getLevelDataAt("222222", false);
    play("until scene LEVEL_USERS\nexpect Menu.skyboxnumber 3\nexpect setting:ulevelss 222222");
    // Theme 2 is in the file whose name sorts first, so it wins over theme 5.
    store.getLevelDataAt("666666", false);
    play("wait 0.5\nuntil scene LEVEL_USERS\nexpect Menu.skyboxnumber 2");

    // An unreachable server has a message of its own, apart from the one for a code without a
    // level.
    server.stop();
    store.getLevelDataAt("444444", false);
    play("until text:SystemToast ~ \"could not be fetched\"\nexpect shown:WaitScreen false");
}

TEST_F(LevelServer, RefusesAnOverwriteADeleteAnotherPathAndAnOversizedBody) {
    const std::string folder = "/objects/ULevel/levelname/123456/";
    const std::string file = folder + std::string(20, '1') + ".json";
    EXPECT_EQ(put(file, "{}"), 201);
    EXPECT_EQ(put(file, "[]"), 409);
    EXPECT_EQ(put(folder + std::string(20, '9') + ".json", "[]"), 409);
    EXPECT_EQ(put(folder + "index.html", "{}"), 404);
    EXPECT_EQ(put("/objects/ULevel/levelname/999999/" + std::string(20, '1') + ".json", "{}"), 404);
    EXPECT_EQ(put("/terms.html", "{}"), 403);
    EXPECT_EQ(put(folder + std::string(20, '2') + ".json", std::string(400'000, ' ')), 413);
    EXPECT_EQ(web::get("/objects/ULevel/levelname/").finish().status, 404);
    EXPECT_EQ(server.statusOf("DELETE", file), 405);
    // The refused PUT and DELETE have changed nothing: the body is still the first.
    EXPECT_EQ(web::get(file).finish().body, "{}");
}

/// A publish whose body is sent in two halves, the second when the test says.
class SlowPut {
public:
    // Announces the full length but sends only the first half, so the server goes on waiting. Of
    // the 14 bytes used below, 7 go now and 7 are kept in a copy that outlives the caller's text.
    SlowPut(const std::string& address, std::string_view path, std::string_view body)
        : rest(body.substr(body.size() / 2)) {
        sockaddr_in server{};
        server.sin_family = AF_INET;
        server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        server.sin_port =
            htons(static_cast<std::uint16_t>(std::stoi(address.substr(address.rfind(':') + 1))));
        if (connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0)
            throw Fault{"no server"};
        send(fmt::format(
            "PUT {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", path,
            body.size(), body.substr(0, body.size() / 2)));
    }
    ~SlowPut() { close(socket); }

    /// Sends the rest, and gives the status of the answer.
    int finish() {
        send(rest);
        std::string answer(64, '\0');
        // Waits for 64 bytes or the end of the connection. A failed read gives -1, which is taken
        // as an empty answer.
        answer.resize(std::max<ssize_t>(0, recv(socket, answer.data(), answer.size(), MSG_WAITALL)));
        // In "HTTP/1.1 201" the status is the three digits from position 9; an answer too short to
        // hold it gives 0.
        return answer.size() > 12 ? std::stoi(answer.substr(9, 3)) : 0;
    }

private:
    // Without MSG_NOSIGNAL, writing to a connection that the server has closed would end the whole
    // test program with SIGPIPE.
    void send(std::string_view bytes) const { ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    std::string rest;
};

TEST_F(LevelServer, APublishThatIsStillArrivingKeepsItsCodeFromFasterOnes) {
    const std::string folder = "/objects/ULevel/levelname/123456/";
    const std::string name = folder + std::string(20, '1') + ".json";
    SlowPut slow{server.address(), name, R"({"xml":"slow"})"};
    // Gives the first half time to arrive, so that the slow publish holds the code before the
    // others come.
    wait(0.2);
    EXPECT_EQ(put(name, R"({"xml":"fast"})"), 409);
    EXPECT_EQ(put(folder + std::string(20, '9') + ".json", R"({"xml":"fast"})"), 409);
    EXPECT_EQ(slow.finish(), 201);
    EXPECT_EQ(web::get(name).finish().body, R"({"xml":"slow"})");
}

TEST_F(LevelServer, AFloodOfPublishingIsRefusedAndReadingGoesOn) {
    const auto fileOf = [](int number) {
        // Gives each number its own code, with last digits from 1 to 8: 0 becomes 111111, 10
        // becomes 111123 and 39 becomes 111158.
        return fmt::format("/objects/ULevel/levelname/1111{}{}/{:020}.json", 1 + number / 8, 1 + number % 8,
                           1);
    };
    int accepted = 0;
    int status = 0;
    while (accepted < 40 && (status = put(fileOf(accepted), "{}")) == 201) ++accepted;
    EXPECT_EQ(status, 429);
    EXPECT_GE(accepted, 10);
    // The count of accepted files is also the number of the one that was refused, so nothing may
    // be stored there.
    EXPECT_EQ(web::get(fileOf(accepted)).finish().status, 404);
    EXPECT_EQ(web::get(fileOf(0)).finish().status, 200);
}

TEST_F(LevelServer, ConnectionsThatOneAddressHoldsIdleKeepNobodyElseOut) {
    // Each sends half a request line and then nothing, which the server cannot tell from a slow player.
    const Connections idle{server.address(), "127.0.0.2", 600, "GET /conf"};
    const std::string level = fmt::format("/objects/ULevel/levelname/123456/{:020}.json", 1);
    EXPECT_EQ(web::get("/terms.html").finish().status, 200);
    EXPECT_EQ(put(level, "{}"), 201);
    EXPECT_EQ(web::get(level).finish().body, "{}");

    const std::string request = "GET /terms.html HTTP/1.0\r\n\r\n";
    // Here -1 stands for no status: the address with the idle connections gets no answer on a new
    // one, while another address is served.
    EXPECT_THAT(Connections(server.address(), "127.0.0.2", 1, request).statuses(5), testing::ElementsAre(-1));
    EXPECT_THAT(Connections(server.address(), "127.0.0.3", 1, request).statuses(5),
                testing::ElementsAre(200));
}

TEST_F(LevelServer, AnAddressWithTooManyRequestsUnderWayIsToldSoAndOthersAreServed) {
    // So long that none of the answers fits in the buffers on its way, and each stays under way.
    server.write("long.txt", "");
    // Only the length is set, to 64 MiB, so no content has to be written.
    std::filesystem::resize_file(server.file("long.txt"), 64 << 20);
    Connections readers{server.address(), "127.0.0.2", 20,
                        "GET /long.txt HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"};
    const std::vector<int> statuses = readers.statuses(5);
    // Sixteen requests may be under way for one address, so 4 of the 20 get 503.
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 200), 16);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 503), 4);
    EXPECT_EQ(web::get("/terms.html").finish().status, 200);
}

TEST_F(LevelServer, ABareQueryFindsALevelWithoutOpeningOrKeepingIt) {
    CloudObject level;
    level.set("xml", "<levels skyno='3_1'></levels>");
    ASSERT_EQ(put(fmt::format("/objects/ULevel/levelname/222222/{:020}.json", 1), level.toJson()), 201);
    openStore();
    // The last second gives a scene time to open, so the checks below would catch one.
    play("call LevelParser.getOneLevelFromCloud 222222\nuntil LevelParser.Onelevel ~ 3_1\nwait 1");
    EXPECT_EQ(scene::name(), "");
    EXPECT_EQ(setting("ulevelss"), "");
}

TEST_F(LevelServer, AnotherVersionBringsThePopUpWhoseButtonsTakeTaps) {
    // White space round the number is accepted, and an answer that is no number brings no pop-up.
    // The one that differs comes last, so that its pop-up is still there for the taps after the
    // loop.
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
    // The result has 80 characters: 5 from the page and 75 zeros to fill it up.
    EXPECT_EQ(store.GetHtmlFromUri("/short.txt"), "hello" + std::string(75, '\0'));
    EXPECT_EQ(store.GetHtmlFromUri("/missing.txt"), "");
}

}  // namespace
}  // namespace ridgerun

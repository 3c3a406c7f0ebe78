/*
 * Checks web requests against small servers on the loopback address and against the files packed
 * with the program. OneShotServer answers a single connection from its own thread, and heard()
 * joins that thread before giving out the request, so the text needs no lock. Requests are awaited
 * in two ways: a routine suspends while frames run, and finish() gives the response directly.
 * Failures are told apart by an error text, by a status, or by both being absent from ok().
 */
#include "platform/net/Web.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "platform/resources/Content.h"
#include "platform/resources/Product.h"
#include "platform/scene/Behaviour.h"
#include "support/Launch.h"
#include "support/Nginx.h"

namespace ridgerun {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// Takes one connection on a loopback port, sends `reply` and keeps what it was told.
class OneShotServer {
public:
    explicit OneShotServer(const std::string& reply) {
        // Port 0 lets the system choose a free port, which getsockname then reads back for the
        // address given to clients.
        sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(listener, 1);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        host = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
        // The thread starts last, when the listener is ready, and takes its own copy of the reply
        // because the argument may be gone before a client connects.
        worker = std::jthread{[this, reply] { serve(reply); }};
    }
    ~OneShotServer() {
        // If no client ever came, the thread still waits in accept; shutting the listener down
        // wakes it so that the join in heard() can end. Closing comes after the join, since the
        // thread uses the descriptor until then.
        shutdown(listener, SHUT_RDWR);
        heard();
        close(listener);
    }

    /// Waits until the client has hung up.
    const std::string& heard() {
        if (worker.joinable()) worker.join();
        return request;
    }

    std::string host;

private:
    void serve(const std::string& reply) {
        const int peer = accept(listener, nullptr, nullptr);
        char bytes[4096];
        for (ssize_t count = 0; (count = read(peer, bytes, sizeof bytes)) > 0;) {
            // The reply goes out once, after the first bytes arrive. Reading goes on until the
            // client closes, so a body sent after its headers is kept too. MSG_NOSIGNAL keeps an
            // early hang-up from killing the process.
            if (request.empty()) send(peer, reply.data(), reply.size(), MSG_NOSIGNAL);
            request.append(bytes, count);
        }
        close(peer);
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::string request;
    std::jthread worker;
};

std::string reply(int status, std::string_view body, std::string_view header = "Server: test") {
    return fmt::format("HTTP/1.1 {} X\r\n{}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}", status,
                       header, body.size(), body);
}

struct Fetcher final : Behaviour {
    // The address is taken by value: the coroutine may resume after the caller's string is gone.
    Routine fetch(std::string address) { response = co_await web::get(address); }
    std::optional<web::Response> response;
};

using Web = Launch;

TEST_F(Web, ARoutineGetsItsAnswerFromTheHostWhileFramesRun) {
    OneShotServer server{reply(200, "21")};
    product::setHost(server.host);
    auto& fetcher = scene::create("Fetcher").add<Fetcher>();
    fetcher.run(fetcher.fetch("/plays?name=" + web::escape("a b&c/../")));
    EXPECT_FALSE(fetcher.response);

    // The count of 600 frames keeps a lost answer from hanging the test.
    for (int i = 0; i < 600 && !fetcher.response; ++i) frames(1);
    ASSERT_TRUE(fetcher.response);
    EXPECT_TRUE(fetcher.response->ok());
    EXPECT_EQ(fetcher.response->body, "21");
    // The dots are escaped along with the slashes, so the value cannot be read as steps in a path.
    EXPECT_THAT(server.heard(), StartsWith("GET /plays?name=a%20b%26c%2F%2E%2E%2F HTTP"));
}

TEST_F(Web, PutSendsItsBodyAndTellsARefusal) {
    OneShotServer server{reply(409, "")};
    const web::Response response = web::put(server.host + "/a.json", R"({"a":1})").finish();
    EXPECT_EQ(response.status, 409);
    EXPECT_FALSE(response.ok());
    EXPECT_THAT(server.heard(), AllOf(StartsWith("PUT /a.json "), EndsWith("\r\n\r\n{\"a\":1}")));
}

TEST_F(Web, ABadServerGivesAnErrorAndNoBody) {
    struct Case {
        std::string reply;
        web::Limits limits;
        const char* error;
    };
    // The empty reply leaves the client waiting past its 100 ms, the second body is one byte over
    // its limit, and the third redirects away from HTTP.
    const Case cases[] = {
        {"", {.time = 100ms}, "Timeout"},
        {reply(200, std::string(1001, 'x')), {.bytes = 1000}, "too large"},
        {reply(302, "", "Location: file:///etc/passwd"), {}, "Unsupported protocol"},
    };
    for (const Case& bad : cases) {
        OneShotServer server{bad.reply};
        const web::Response response = web::get(server.host, bad.limits).finish();
        EXPECT_THAT(response.error, HasSubstr(bad.error));
        EXPECT_EQ(response.body, "");
    }
}

TEST_F(Web, AServerWhoseCertificateNobodyVouchesForIsRefused) {
    // It names the right address and is in date: only its signer is unknown.
    const std::string pem = session.profile() / "server.pem";
    // Key and certificate go into one file, which is why the server settings name it twice. The
    // address stands in subjectAltName so that the name check passes and the unknown signer is
    // what fails.
    const std::string sign = fmt::format(
        "openssl req -x509 -nodes -newkey ec -pkeyopt ec_paramgen_curve:P-256 -subj /CN=127.0.0.1 "
        "-addext subjectAltName=IP:127.0.0.1 -keyout '{0}' -out '{0}' 2>/dev/null",
        pem);
    ASSERT_EQ(std::system(sign.c_str()), 0);
    const Nginx server{
        {{"listen 8080;",
          fmt::format("listen 8080 ssl; ssl_certificate {0}; ssl_certificate_key {0};", pem)}}};

    // Inserting at index 4 turns http into https.
    const web::Response response = web::get(server.address().insert(4, "s") + "/terms.html").finish();
    EXPECT_THAT(response.error, HasSubstr("certificate"));
    EXPECT_EQ(response.body, "");
}

TEST_F(Web, WithoutAHostOnlyTheServicesFolderIsServed) {
    EXPECT_EQ(web::get("/net/hello.txt?ignored=1").finish().body, "hello\n");
    // A missing file, a folder and two paths that climb out of the folder all get the same 404.
    for (const char* address : {"/net/missing.txt", "/net", "/../product.xml", "/net/../../product.xml"}) {
        EXPECT_EQ(web::get(address).finish().status, 404) << address;
    }
    EXPECT_THAT(web::get("file:///etc/passwd").finish().error, HasSubstr("only http"));

    play("offline");
    EXPECT_FALSE(web::isReachable());
    // This file was served a moment ago, so being offline also cuts off local answers.
    EXPECT_FALSE(web::get("/net/hello.txt").finish().ok());
}

}  // namespace
}  // namespace ridgerun

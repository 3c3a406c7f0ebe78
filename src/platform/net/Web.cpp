/*
 * Queues web requests and settles them from `poll`. `get` and `put` only wrap an `Exchange` and
 * append it to the waiting list; the next `poll` dispatches it, which fails it, answers it from
 * content or hands it to the HTTP client. The caller's `Request` shares that `Exchange`, so the
 * answer shows up there without being passed back.
 */
#include "platform/net/Web.h"

#include <fmt/core.h>

#include "platform/base/PerLaunch.h"
#include "platform/net/HttpClient.h"
#include "platform/resources/Content.h"
#include "platform/resources/Product.h"

namespace ridgerun::web {
namespace {

using namespace std::chrono_literals;

struct State {
    bool offline = false;
    std::vector<std::shared_ptr<Exchange>> waiting;  ///< Made since the last poll.
    std::optional<HttpClient> client;                ///< Only once a request has left the process.
};

PerLaunch<State> state;

/// Answers as the server does for its folder of files.
void serveInProcess(Exchange& exchange) {
    constexpr int found = 200;
    constexpr int notFound = 404;
    constexpr int notAllowed = 405;
    if (exchange.upload) return exchange.answer(notAllowed, {});

    // "/levels/list.php?page=2" reads "services/levels/list.php". With neither mark present the
    // search gives npos and the whole address is kept.
    const std::string path = exchange.address.substr(0, exchange.address.find_first_of("?#"));
    const bool leavesFolder = path.find("/..") != path.npos;
    const auto file = leavesFolder ? std::nullopt : content::read("services" + path);
    exchange.answer(file ? found : notFound, file.value_or(""));
}

// The offline switch and the host are looked at here, not when the request is made, so what counts
// is their state at the next `poll`.
void dispatch(const std::shared_ptr<Exchange>& exchange) {
    if (state->offline) return exchange->fail("the device is offline");

    std::string& address = exchange->address;
    if (address.starts_with('/')) {
        if (product::host().empty()) return serveInProcess(*exchange);
        address.insert(0, product::host());
    }
    if (!address.starts_with("http://") && !address.starts_with("https://")) {
        return exchange->fail("only http and https addresses can be fetched");
    }
    if (!state->client) state->client.emplace();
    state->client->start(exchange);
}

Request send(Exchange exchange) {
    return Request{state->waiting.emplace_back(std::make_shared<Exchange>(std::move(exchange)))};
}

}  // namespace

bool Request::isDone() const { return exchange->done; }

const Response& Request::response() const { return exchange->response; }

// Polling here also dispatches this request if it is still waiting, along with others in the
// queue.
const Response& Request::finish() const {
    while (!isDone()) poll(100ms);
    return response();
}

Request get(std::string_view address, Limits limits) {
    return send({std::string{address}, std::nullopt, limits});
}

Request put(std::string_view address, std::string_view json, Limits limits) {
    return send({std::string{address}, std::string{json}, limits});
}

// Works byte by byte: a space becomes "%20" and a two-byte "é" becomes "%C3%A9". A slash turns
// into "%2F", so escape the pieces of an address, not the whole.
std::string escape(std::string_view text) {
    constexpr std::string_view harmless = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string escaped;
    for (const char letter : text) {
        const bool keep = harmless.find(letter) != harmless.npos;
        escaped += keep ? std::string{letter} : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return escaped;
}

bool isReachable() { return !state->offline; }

void setOffline(bool offline) { state->offline = offline; }

void poll(std::chrono::milliseconds patience) {
    // The list is taken out before the loop, so a request made during dispatch waits for the next
    // poll instead of growing the vector being walked. It is gone before the client polls, and
    // with it the queue's hold on each exchange.
    for (const auto& exchange : std::exchange(state->waiting, {})) dispatch(exchange);
    if (state->client) state->client->poll(patience);
}

}  // namespace ridgerun::web

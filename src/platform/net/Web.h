#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

#include "platform/time/Routine.h"

/// Web requests that run beside the frames:
///
///     const web::Response reply = co_await web::get("/levels/currentversion.php");
///     if (reply.ok()) ...
///
/// An address that starts with "/" is on the product's host; with no host it is answered inside the process
/// from content/services/. Any other must be http or https.
namespace ridgerun::web {

struct Limits {
    std::chrono::milliseconds time = std::chrono::seconds{10};  ///< Of real time, for the whole request.
    std::size_t bytes = 4 << 20;                                ///< Of the answer.
};

struct Response {
    int status = 0;  ///< 0 if no whole answer came.
    std::string body{};
    std::string error{};  ///< Why it failed; a status outside 200-299 is a failure too.

    bool ok() const { return error.empty(); }
};

struct Exchange;

/// A request under way: await it in a routine, or keep it and ask `isDone`. It is never done in the frame
/// that made it, and dropping its last copy cancels it.
class [[nodiscard]] Request {
public:
    explicit Request(std::shared_ptr<Exchange> state) : exchange(std::move(state)) {}

    bool isDone() const;
    /// Empty until it is done.
    const Response& response() const;
    /// Holds up the whole game until the answer is there.
    const Response& finish() const;

    bool await_ready() const { return isDone(); }
    void await_suspend(Routine::Handle routine) const {
        routine.promise().waitIsOver = [request = *this] { return request.isDone(); };
    }
    Response await_resume() const { return response(); }

private:
    std::shared_ptr<Exchange> exchange;
};

Request get(std::string_view address, Limits limits = {});
Request put(std::string_view address, std::string_view json, Limits limits = {});

/// `text` made safe to stand in a path or a query.
std::string escape(std::string_view text);

/// False while the offline switch is on; then every request fails, even one served inside the process.
bool isReachable();
void setOffline(bool offline);

/// For the frame loop. While a request is out on the network it waits up to `patience` for news, so that
/// a run without a window, which would race through minutes of game time, keeps to real speed meanwhile.
void poll(std::chrono::milliseconds patience);

}  // namespace ridgerun::web

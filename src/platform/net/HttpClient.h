#pragma once

#include <curl/curl.h>

#include <optional>
#include <vector>

#include "platform/net/Web.h"

namespace ridgerun::web {

/// One request and, in time, its answer.
struct Exchange {
    std::string address;
    std::optional<std::string> upload;  ///< The body of a PUT.
    Limits limits;
    Response response{};
    bool done = false;

    void answer(int status, std::string body);
    void fail(std::string reason);
};

/// libcurl, for this folder only.
class HttpClient {
public:
    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    /// Carries the exchange out for as long as somebody else holds it.
    void start(const std::shared_ptr<Exchange>& exchange);
    void poll(std::chrono::milliseconds patience);

private:
    struct Transfer;

    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi;
    std::vector<std::unique_ptr<Transfer>> transfers;
};

}  // namespace ridgerun::web

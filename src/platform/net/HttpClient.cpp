/*
 * Runs HTTP requests through libcurl's multi interface, driven by calls to `poll`. The caller
 * shares an `Exchange`, which the client holds only weakly: `start` wraps it in a `Transfer`,
 * `poll` moves the transfers along, and an ending writes the response and sets `done`. Dropping
 * the last outside reference calls a request off at the next `poll`.
 */
#include "platform/net/HttpClient.h"

#include <fmt/core.h>

namespace ridgerun::web {
namespace {

constexpr long mostRedirects = 3;
constexpr const char* tooLarge = "the answer is too large";

}  // namespace

void Exchange::answer(int status, std::string body) {
    if (body.size() > limits.bytes) return fail(tooLarge);
    // Any 2xx counts, as 204 / 100 is 2. Other answers keep their status and body but carry an
    // error too.
    const bool success = status / 100 == 2;
    response = {status, std::move(body), success ? "" : fmt::format("the server answered {}", status)};
    done = true;
}

void Exchange::fail(std::string reason) {
    response = {.error = std::move(reason)};
    done = true;
}

struct HttpClient::Transfer {
    Transfer(CURLM* owner, const std::shared_ptr<Exchange>& asked)
        : multi(owner), exchange(asked), mostBytes(asked->limits.bytes) {
        // Certificates are checked by default, and a redirect may not lead from https to plain http.
        const bool plain = asked->address.starts_with("http://");
        curl_easy_setopt(easy, CURLOPT_URL, asked->address.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, plain ? "http,https" : "https");
        // An upload does not follow redirects, so a 3xx answer to it is reported as an error.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, asked->upload ? 0L : 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, mostRedirects);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(asked->limits.time.count()));
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        // libcurl keeps this address, so a transfer must stay where it was built; it cannot be
        // copied, and the list holds it by `unique_ptr`.
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (asked->upload) attach(*asked->upload);
        curl_multi_add_handle(multi, easy);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // The easy handle leaves the multi handle before it is freed, and the header list goes
        // last because libcurl uses it without copying.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    void attach(const std::string& json) {
        headers = curl_slist_append(nullptr, "Content-Type: application/json");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT");
        // The size must be set first: `CURLOPT_COPYPOSTFIELDS` copies that many bytes at once, and
        // without a size it would stop at the first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(json.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, json.data());
    }

    /// Taking fewer bytes than were offered ends the transfer with a write error.
    static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.body.size() + count > transfer.mostBytes) return 0;
        transfer.body.append(bytes, count);
        return count;
    }

    void end(CURLcode result) {
        // Emptying the weak pointer marks this transfer for removal by the next `poll`, while the
        // locked copy keeps the exchange alive until it is answered.
        const std::shared_ptr<Exchange> waiting = std::exchange(exchange, {}).lock();
        if (!waiting) return;
        if (result == CURLE_WRITE_ERROR) return waiting->fail(tooLarge);
        if (result != CURLE_OK) return waiting->fail(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        waiting->answer(static_cast<int>(status), std::move(body));
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_slist* headers = nullptr;
    std::weak_ptr<Exchange> exchange;  ///< Expired once it is answered or nobody waits for it.
    std::size_t mostBytes;
    std::string body;
};

HttpClient::HttpClient() : multi(nullptr, curl_multi_cleanup) {
    // Must come before libcurl's other calls, which is why `multi` starts out empty.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi.reset(curl_multi_init());
}

HttpClient::~HttpClient() {
    // Each transfer removes itself from the multi handle as it is destroyed, so they go first.
    transfers.clear();
    multi.reset();
    curl_global_cleanup();
}

void HttpClient::start(const std::shared_ptr<Exchange>& exchange) {
    transfers.push_back(std::make_unique<Transfer>(multi.get(), exchange));
}

void HttpClient::poll(std::chrono::milliseconds patience) {
    std::erase_if(transfers, [](const auto& transfer) { return transfer->exchange.expired(); });
    if (transfers.empty()) return;

    int count = 0;
    curl_multi_poll(multi.get(), nullptr, 0, static_cast<int>(patience.count()), nullptr);
    curl_multi_perform(multi.get(), &count);
    // A message does not survive the removal of its handle, so ended transfers stay listed until
    // the next `poll`.
    while (const CURLMsg* ended = curl_multi_info_read(multi.get(), &count)) {
        for (const auto& transfer : transfers) {
            if (transfer->easy == ended->easy_handle) transfer->end(ended->data.result);
        }
    }
}

}  // namespace ridgerun::web

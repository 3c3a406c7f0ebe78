#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ridgerun {

/// The real nginx with deploy/nginx.conf, on a free loopback port, serving a copy of content/services/.
class Nginx {
public:
    /// Texts of the configuration, and what to put in their place.
    using Changes = std::vector<std::pair<std::string, std::string>>;

    /// Returns once it listens; throws if it does not start.
    explicit Nginx(const Changes& changes = {});
    ~Nginx();
    Nginx(const Nginx&) = delete;
    Nginx& operator=(const Nginx&) = delete;

    /// "http://127.0.0.1:PORT", for `product::setHost`.
    std::string address() const;

    /// The place of a served file, such as "config/allcomman.xml". Tests may change or remove it.
    std::filesystem::path file(std::string_view path) const;
    void write(std::string_view path, std::string_view bytes) const;
    /// The folder of the published levels, as the server has stored them.
    std::filesystem::path published() const;

    /// The status of its answer to a request that the game has no way to make.
    int statusOf(std::string_view method, std::string_view path) const;

    /// From now on connections are refused.
    void stop();
    /// From now on connections are taken but never answered.
    void freeze() const;

private:
    bool start(Changes changes);

    std::filesystem::path root;
    int port = 0;
    pid_t process = 0;
};

}  // namespace ridgerun

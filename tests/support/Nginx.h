#pragma once

#include <netinet/in.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ridgerun {

/// The real nginx with deploy/nginx.conf, on a free loopback port, serving a copy of content/services/.
class Nginx {
public:
    /// Texts of the configuration, and what to put in every place where each stands.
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

/// Connections to a server from one address of the loopback, such as "127.0.0.2", as another machine would
/// make them. Each sends `request` and then reads nothing more than the start of an answer.
class Connections {
public:
    /// Opens `count` at once; the server may close some at once, too.
    Connections(const std::string& address, std::string_view source, int count, std::string_view request);
    ~Connections();
    Connections(const Connections&) = delete;
    Connections& operator=(const Connections&) = delete;

    /// Opens again each that the server has closed, so that as many as it allows stay open.
    void renew();
    /// The status of each answer, as far as one has come: 0 for none yet, -1 for a connection closed without
    /// one. Waits up to `seconds` for each.
    std::vector<int> statuses(double seconds);

private:
    int connect() const;

    sockaddr_in target{};
    sockaddr_in from{};
    std::string request;
    std::vector<int> sockets;
};

}  // namespace ridgerun

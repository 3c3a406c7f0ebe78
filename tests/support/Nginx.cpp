#include "support/Nginx.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>
#include <utility>

#include "platform/base/Log.h"
#include "support/Files.h"

namespace ridgerun {
namespace {

namespace fs = std::filesystem;

/// Another program may take the port between our finding it free and nginx asking for it.
constexpr int attempts = 3;

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

int freePort() {
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    const bool found = bind(probe, generic, size) == 0 && getsockname(probe, generic, &size) == 0;
    close(probe);
    if (!found) throw Fault{"there is no free loopback port"};
    return ntohs(address.sin_port);
}

std::string configurationWith(const Nginx::Changes& changes) {
    std::string text = contentsOf(projectFile("deploy/nginx.conf"));
    for (const auto& [from, to] : changes) {
        const auto first = text.find(from);
        if (first == std::string::npos) throw Fault{"deploy/nginx.conf has no \"{}\"", from};
        for (auto at = first; at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace

Nginx::Nginx(const Changes& changes) {
    std::string pattern = fs::temp_directory_path() / "ridgerun-nginx-XXXXXX";
    if (!mkdtemp(pattern.data())) throw Fault{"cannot make a folder like {}", pattern};
    root = pattern;
    fs::create_directories(root / "deploy/var");
    fs::create_directories(file(""));
    fs::copy(projectFile("content/services"), file(""), fs::copy_options::recursive);

    for (int attempt = 0; attempt < attempts; ++attempt) {
        if (start(changes)) return;
    }
    fs::remove_all(root);
    throw Fault{"nginx did not start; `scripts/setup --tests` installs it"};
}

Nginx::~Nginx() {
    stop();
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

bool Nginx::start(Changes changes) {
    port = freePort();
    int site = freePort();
    while (site == port) site = freePort();
    changes.emplace_back("listen 8080", fmt::format("listen 127.0.0.1:{}", port));
    changes.emplace_back("127.0.0.1:8081", fmt::format("127.0.0.1:{}", site));
    const std::string prefix = root / "deploy";
    std::ofstream{prefix + "/nginx.conf"} << configurationWith(changes);

    process = fork();
    if (process < 0) return false;
    if (process == 0) {
        // One process, which keeps our user and cannot outlive a test that crashes.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        for (const char* program : {"nginx", "/usr/sbin/nginx"}) {
            execlp(program, program, "-p", prefix.c_str(), "-c", "nginx.conf", "-g", "master_process off;",
                   nullptr);
        }
        _exit(1);
    }

    // It writes this file after it has opened its port.
    while (!fs::exists(prefix + "/var/nginx.pid")) {
        if (waitpid(process, nullptr, WNOHANG) != 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds{2});
    }
    return true;
}

std::string Nginx::address() const { return fmt::format("http://127.0.0.1:{}", port); }

fs::path Nginx::file(std::string_view path) const { return root / "content/services" / path; }

void Nginx::write(std::string_view path, std::string_view bytes) const {
    fs::create_directories(file(path).parent_path());
    std::ofstream{file(path), std::ios::binary} << bytes;
}

fs::path Nginx::published() const { return root / "deploy/var/objects"; }

int Nginx::statusOf(std::string_view method, std::string_view path) const {
    const sockaddr_in target = loopback(port);
    const std::string request = fmt::format("{} {} HTTP/1.0\r\n\r\n", method, path);
    std::string answer = "HTTP/1.1 000";
    const int line = socket(AF_INET, SOCK_STREAM, 0);
    if (connect(line, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0) {
        send(line, request.data(), request.size(), 0);
        recv(line, answer.data(), answer.size(), MSG_WAITALL);
    }
    close(line);
    return std::stoi(answer.substr(answer.find(' ')));
}

void Nginx::stop() {
    if (process <= 0) return;
    kill(process, SIGKILL);
    waitpid(std::exchange(process, 0), nullptr, 0);
}

void Nginx::freeze() const {
    if (process > 0) kill(process, SIGSTOP);
}

Connections::Connections(const std::string& address, std::string_view source, int count,
                         std::string_view request)
    : target(loopback(std::stoi(address.substr(address.rfind(':') + 1)))), request(request) {
    from.sin_family = AF_INET;
    if (inet_pton(AF_INET, std::string{source}.c_str(), &from.sin_addr) != 1)
        throw Fault{"{} is no address", source};
    // Each is a file, and a player's limit on open files is often lower than a crowd needs.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::min(files.rlim_max, std::max<rlim_t>(files.rlim_cur, 2 * count + 1024));
    setrlimit(RLIMIT_NOFILE, &files);
    for (int i = 0; i < count; ++i) sockets.push_back(connect());
}

Connections::~Connections() {
    for (const int socket : sockets) close(socket);
}

int Connections::connect() const {
    const int line = socket(AF_INET, SOCK_STREAM, 0);
    // A small window, so that a long answer stops at the server rather than waiting here.
    const int window = 4096;
    setsockopt(line, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    const bool made = bind(line, reinterpret_cast<const sockaddr*>(&from), sizeof from) == 0 &&
                      ::connect(line, reinterpret_cast<const sockaddr*>(&target), sizeof target) == 0;
    if (!made) throw Fault{"cannot connect from {}", inet_ntoa(from.sin_addr)};
    send(line, request.data(), request.size(), MSG_NOSIGNAL);
    return line;
}

void Connections::renew() {
    for (int& socket : sockets) {
        pollfd state{.fd = socket, .events = POLLIN | POLLRDHUP, .revents = 0};
        if (poll(&state, 1, 0) == 1 && (state.revents & (POLLRDHUP | POLLHUP | POLLERR))) {
            close(socket);
            socket = connect();
        }
    }
}

std::vector<int> Connections::statuses(double seconds) {
    std::vector<int> found;
    for (const int socket : sockets) {
        pollfd state{.fd = socket, .events = POLLIN, .revents = 0};
        if (poll(&state, 1, static_cast<int>(seconds * 1000)) != 1) {
            found.push_back(0);
            continue;
        }
        std::string start(12, '\0');
        const bool answered =
            recv(socket, start.data(), start.size(), MSG_WAITALL) == 12 && start.starts_with("HTTP/1.");
        found.push_back(answered ? std::stoi(start.substr(9, 3)) : -1);
    }
    return found;
}

}  // namespace ridgerun

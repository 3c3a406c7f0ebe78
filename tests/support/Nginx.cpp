#include "support/Nginx.h"

#include <netinet/in.h>
#include <sys/prctl.h>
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
    for (const auto& [from, to] : changes) text.replace(text.find(from), from.size(), to);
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
    changes.emplace_back("listen 8080", fmt::format("listen 127.0.0.1:{}", port));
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

}  // namespace ridgerun

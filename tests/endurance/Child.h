#pragma once

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace ridgerun {

/// A copy of this process that does some work and reports on it in lines. Fork it while no launch is running.
class Child {
public:
    using Report = std::function<void(const std::string& line)>;

    explicit Child(const std::function<void(const Report&)>& work) {
        int ends[2];
        if (pipe(ends) != 0 || (process = fork()) < 0) std::abort();
        if (process == 0) {
            work([&](const std::string& line) { dprintf(ends[1], "%s\n", line.c_str()); });
            _exit(0);
        }
        close(ends[1]);
        reports = fdopen(ends[0], "r");
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        kill();
        std::fclose(reports);
    }

    /// Nothing once it has ended and all its lines are read.
    std::optional<std::string> nextLine() {
        std::string line;
        for (int c = std::fgetc(reports); c != '\n'; c = std::fgetc(reports)) {
            if (c == EOF) return std::nullopt;
            line += static_cast<char>(c);
        }
        return line;
    }

    void kill() {
        if (process == 0) return;
        ::kill(process, SIGKILL);
        waitpid(std::exchange(process, 0), nullptr, 0);
    }

private:
    pid_t process = 0;
    FILE* reports = nullptr;
};

}  // namespace ridgerun

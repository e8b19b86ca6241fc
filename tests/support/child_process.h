#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <stdexcept>
#include <thread>

namespace tt {

// Asks again and again, for a minute at most.
inline bool eventually(const std::function<bool()>& holds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Runs a function in a process of its own, which is killed with this object if it still runs.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<int()>& body) : id_(fork()) {
        if (id_ < 0) throw std::runtime_error("cannot start a process");
        if (id_ == 0) [&]() noexcept { _exit(body()); }();
    }
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess() {
        if (!is_running()) return;
        send(SIGKILL);
        waitpid(id_, nullptr, 0);
    }

    pid_t id() const { return id_; }
    void send(int signal) const { kill(id_, signal); }

    bool is_running() {
        if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
        return !status_;
    }

    // Waits for the end. Nothing if that never comes, or comes by a signal.
    std::optional<int> exit_status() {
        if (!eventually([this] { return !is_running(); }) || !WIFEXITED(*status_)) return std::nullopt;
        return WEXITSTATUS(*status_);
    }

private:
    pid_t id_;
    std::optional<int> status_;
};

}  // namespace tt

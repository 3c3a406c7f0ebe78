#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace ridgerun {

/// Carries messages from any thread to the one that owns it.
template <class Message>
class Mailbox {
public:
    /// A function that posts here. It may outlive the mailbox, and then does nothing.
    std::function<void(Message)> sender() const {
        return [box = std::weak_ptr{shared}](Message message) {
            if (const auto open = box.lock()) {
                const std::scoped_lock lock{open->mutex};
                open->messages.push_back(std::move(message));
            }
        };
    }

    /// Everything posted since the last call, oldest first.
    std::vector<Message> take() {
        const std::scoped_lock lock{shared->mutex};
        return std::exchange(shared->messages, {});
    }

private:
    struct Shared {
        std::mutex mutex;
        std::vector<Message> messages;
    };

    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

}  // namespace ridgerun

#pragma once

#include <any>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace tt {

// The game's files are in place. Sent at every launch on Android.
struct AssetsCopied {};
// The app is in the foreground again.
struct AppResumed {};

// Listening lasts as long as this is kept.
using Subscription = std::shared_ptr<const void>;

// How the outside answers. A message is any copyable struct; each service declares its own.
class MessageQueue {
public:
    // From any thread.
    void post(std::any message);

    template <class Message>
    [[nodiscard]] Subscription listen(std::function<void(const Message&)> listener) {
        return listen_to_all([listener = std::move(listener)](const std::any& message) {
            if (const auto* wanted = std::any_cast<Message>(&message)) listener(*wanted);
        });
    }

    // Hands all that has arrived to the listeners, oldest first. What they post in turn waits for the next call.
    void deliver();

private:
    using Listener = std::function<void(const std::any&)>;

    Subscription listen_to_all(Listener listener);

    std::mutex mutex_;
    std::vector<std::any> waiting_;
    std::vector<std::weak_ptr<const Listener>> listeners_;
};

}  // namespace tt

/*
 * Carries messages from posting threads to listeners, which run on the thread that calls
 * `deliver`.
 */
#include "platform/messages.h"

namespace tt {

void MessageQueue::post(std::any message) {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(message));
}

void MessageQueue::deliver() {
    std::vector<std::any> arrived;
    {
        const std::scoped_lock lock(mutex_);
        // Taking the batch out frees the lock before listeners run, so they can post without a
        // deadlock.
        arrived.swap(waiting_);
    }
    for (const std::any& message : arrived) {
        // A copy, because listeners may subscribe others.
        for (const auto& entry : std::vector(listeners_)) {
            // Locking keeps the listener alive through its call, even if its subscription is
            // dropped meanwhile.
            if (const auto listener = entry.lock()) (*listener)(message);
        }
    }
}

Subscription MessageQueue::listen_to_all(Listener listener) {
    std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
    auto shared = std::make_shared<const Listener>(std::move(listener));
    listeners_.push_back(shared);
    return shared;
}

}  // namespace tt

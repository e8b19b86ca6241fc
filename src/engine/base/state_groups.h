#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace tt {

// One object of each type that is asked for. They are destroyed newest first, so a group may use those that it
// found when it was made.
class StateGroups {
public:
    StateGroups() = default;
    StateGroups(const StateGroups&) = delete;
    StateGroups& operator=(const StateGroups&) = delete;

    ~StateGroups() {
        while (!groups_.empty()) {
            const Group newest = std::move(groups_.back());
            groups_.pop_back();
        }
    }

    template <class T>
    T* find() const {
        for (const Group& group : groups_) {
            if (group.key == &key_of<T>) return static_cast<T*>(group.object.get());
        }
        return nullptr;
    }

    template <class T, class... Args>
    T& emplace(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        groups_.push_back({&key_of<T>, object});
        return *object;
    }

private:
    // Its address tells the types apart.
    template <class T>
    static constexpr char key_of = 0;

    struct Group {
        const void* key;
        std::shared_ptr<void> object;
    };

    std::vector<Group> groups_;
};

}  // namespace tt

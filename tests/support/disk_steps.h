#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace tt {

// The files put in place in a folder while one lives, in order. A save is a rename, so a kill between two of them
// is the only way to keep half of what belonged together.
class DiskSteps {
public:
    explicit DiskSteps(const std::filesystem::path& folder) : descriptor_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // Both ends of each rename, or the kernel would merge one replacement with the next.
        inotify_add_watch(descriptor_, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO);
    }
    DiskSteps(const DiskSteps&) = delete;
    DiskSteps& operator=(const DiskSteps&) = delete;
    ~DiskSteps() { close(descriptor_); }

    std::vector<std::string> taken() {
        alignas(inotify_event) std::array<char, 4096> events;
        for (ssize_t size; (size = read(descriptor_, events.data(), events.size())) > 0;) {
            for (const char* at = events.data(); at < events.data() + size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if ((event->mask & IN_MOVED_TO) && event->len > 0) steps_.emplace_back(event->name);
                at += sizeof(inotify_event) + event->len;
            }
        }
        return steps_;
    }

private:
    int descriptor_;
    std::vector<std::string> steps_;
};

}  // namespace tt

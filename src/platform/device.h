#pragma once

#include <memory>
#include <string>

#include "engine/base/signal.h"
#include "platform/host.h"
#include "platform/vibration.h"

namespace tt {

enum class Os { other, android, ios };

struct DeviceOptions {
    Os os = Os::other;
    bool developer = false;
    std::string language;  // empty: the host's
    // The real program passes make_system_host(); this one opens and shakes nothing.
    std::shared_ptr<Host> host = std::make_shared<Host>();
};

// The machine that the game runs on.
class Device {
public:
    // With `needs_network` false, all that the game must fetch is on this machine, which counts as online.
    Device(DeviceOptions options, bool needs_network)
        : options_(std::move(options)), needs_network_(needs_network), vibration_(host()) {}

    Os os() const { return options_.os; }
    bool is_android() const { return os() == Os::android; }
    bool is_ios() const { return os() == Os::ios; }
    // The developers' desktop build, with its keyboard, editors and console.
    bool developer() const { return options_.developer; }
    std::string language() const { return options_.language.empty() ? host().language() : options_.language; }
    bool online() const { return !needs_network_ || host().has_network(); }

    Host& host() const { return *options_.host; }
    Vibration& vibration() { return vibration_; }

    // Asks for the store's own review dialog. A phone's port listens; a desktop has no such dialog.
    Signal<> request_review;

private:
    DeviceOptions options_;
    bool needs_network_;
    Vibration vibration_;
};

}  // namespace tt

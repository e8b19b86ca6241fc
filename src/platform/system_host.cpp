/*
 * Answers the game's questions to the system through SDL and the list of network interfaces. The
 * vibration motor is opened at the first rumble and kept until destruction, so a run that never
 * rumbles does not start SDL's haptic part.
 */
#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/host.h"

namespace tt {

namespace {

// Frees what SDL allocated with SDL_free, as SDL requires. A null pointer is not passed to the
// deleter.
template <class T>
using SdlOwned = std::unique_ptr<T, decltype([](void* memory) { SDL_free(memory); })>;

class SystemHost : public Host {
public:
    ~SystemHost() override {
        // SDL may have shut down before us, and has then closed the motor itself.
        if (!looked_for_motor_ || !SDL_WasInit(SDL_INIT_HAPTIC)) return;
        if (motor_) SDL_HapticClose(motor_);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    std::string language() const override {
        const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales());
        // The list is in order of preference, so its first entry is the one wanted. An empty or
        // missing list falls back to the base class.
        return locales && locales->language ? locales->language : Host::language();
    }

    bool has_network() const override {
        ifaddrs* interfaces = nullptr;
        if (getifaddrs(&interfaces) != 0) return true;  // unknown, so let the download try
        bool found = false;
        for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
            // Loopback runs even on a machine that is offline, so it does not count. True means
            // that an interface is up, not that a server can be reached.
            found |= (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        }
        freeifaddrs(interfaces);
        return found;
    }

    bool open_url(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }

    void rumble(int milliseconds) override {
        if (!looked_for_motor_) look_for_motor();
        // Strength goes from 0 to 1, so this is the full force.
        if (motor_) SDL_HapticRumblePlay(motor_, 1, milliseconds);
    }

    void stop_rumble() override {
        if (motor_) SDL_HapticRumbleStop(motor_);
    }

private:
    void look_for_motor() {
        // Set before anything can fail, so a device without a motor is searched once. The
        // destructor also relies on it to shut down a haptic part that started but found no motor.
        looked_for_motor_ = true;
        if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return;
        motor_ = SDL_HapticOpen(0);
        if (motor_) SDL_HapticRumbleInit(motor_);
    }

    bool looked_for_motor_ = false;
    SDL_Haptic* motor_ = nullptr;
};

}  // namespace

std::shared_ptr<Host> make_system_host() { return std::make_shared<SystemHost>(); }

// SDL creates the folder if need be and ends the path with a separator. An empty string means that
// it could not.
std::string user_data_folder() {
    const SdlOwned<char> path(SDL_GetPrefPath("", "tallytail"));
    return path ? path.get() : "";
}

}  // namespace tt

#pragma once

#include <memory>
#include <string>

namespace tt {

// What only the operating system can do. This base does none of it, which suits tests and the playtest driver.
class Host {
public:
    virtual ~Host() = default;

    virtual std::string language() const { return "en"; }
    virtual bool has_network() const { return true; }
    virtual bool open_url(const std::string& /*url*/) { return true; }
    virtual void rumble(int /*milliseconds*/) {}
    virtual void stop_rumble() {}
    // Whether another app, known by its bundle identifier, is on this device. A desktop has none.
    virtual bool is_installed(const std::string& /*bundle*/) const { return false; }
    // The certificates that secure connections trust: a PEM file, or empty for the usual ones.
    virtual std::string trusted_certificates() const { return {}; }
};

// The real machine, through SDL.
std::shared_ptr<Host> make_system_host();

// Where this user's saves belong; empty if the system names no such folder.
std::string user_data_folder();

}  // namespace tt

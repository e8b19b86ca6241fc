#pragma once

#include <string>

namespace tt {

// The settings file: every address and key. With none set, nothing leaves the machine.
// On disk it is one JSON object whose keys are these names.
struct Config {
    std::string language_packs_url;
    std::string remote_configuration;  // a JSON file or an HTTP(S) address
    std::string promo_server;
    std::string support_email;
    std::string store_page_android;  // this game's
    std::string store_page_ios;
    std::string developer_page_android;  // all our games
    std::string developer_page_ios;
    std::string privacy_page_ios;  // ours, which the age screen opens on iOS
    std::string privacy_page;      // the publisher's, elsewhere
    std::string ad_key_android;
    std::string ad_key_ios;
    bool test_ads = false;

    // Throws std::runtime_error with one line for the user. A file named inside is found beside the settings file.
    static Config load(const std::string& path);
};

}  // namespace tt

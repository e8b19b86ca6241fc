/*
 * Loads the settings file strictly: it is read whole, parsed as JSON, and each key is then matched
 * to a field of the configuration. An unreadable file, an unknown key or a value of the wrong kind
 * ends the load with an exception, so the caller gets a complete configuration or none.
 */
#include "platform/config.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/storage/save_value.h"
#include "engine/storage/storage.h"
#include "platform/http.h"

namespace tt {

namespace {

struct TextSetting {
    std::string_view key;
    std::string Config::*member;
    bool is_web_address = false;
};

// A new text setting needs a row here, or its key is refused. The remote configuration is not
// marked as a web address because it may name a file.
constexpr TextSetting text_settings[] = {
    {"language_packs_url", &Config::language_packs_url, true},
    {"remote_config", &Config::remote_configuration},
    {"promo_server", &Config::promo_server, true},
    {"support_email", &Config::support_email},
    {"store_page_android", &Config::store_page_android},
    {"store_page_ios", &Config::store_page_ios},
    {"developer_page_android", &Config::developer_page_android},
    {"developer_page_ios", &Config::developer_page_ios},
    {"privacy_page_ios", &Config::privacy_page_ios},
    {"privacy_page", &Config::privacy_page},
    {"ad_key_android", &Config::ad_key_android},
    {"ad_key_ios", &Config::ad_key_ios},
};

[[noreturn]] void refuse(const std::string& path, std::string_view reason) {
    throw std::runtime_error(fmt::format("settings file {}: {}", path, reason));
}

void apply(Config& config, const std::string& path, const std::string& key, const SaveValue& value) {
    // Going through JSON quotes the key and escapes odd characters in it for the error message.
    const std::string quoted = SaveValue(key).to_json();
    if (key == "test_ads") {
        if (!value.is_number()) refuse(path, quoted + " must be true or false");
        config.test_ads = value.flag();
        return;
    }
    const auto* setting = std::ranges::find(text_settings, key, &TextSetting::key);
    if (setting == std::end(text_settings)) refuse(path, "there is no setting " + quoted);
    if (!value.is_text()) refuse(path, quoted + " must be a text");
    // An empty address passes, which leaves the setting unset.
    if (setting->is_web_address && !value.text().empty() && !is_http_url(value.text())) {
        refuse(path, quoted + " must begin with http:// or https://");
    }
    config.*setting->member = value.text();
}

}  // namespace

Config Config::load(const std::string& path) {
    const auto text = read_whole_file(path);
    if (!text) refuse(path, "cannot be read");
    const auto settings = SaveValue::from_json(*text);
    if (!settings || !settings->is_map()) refuse(path, "is not a JSON object");

    Config config;
    for (const auto& [key, value] : settings->map()) apply(config, path, key, value);
    if (!config.remote_configuration.empty() && !is_http_url(config.remote_configuration)) {
        // A relative name is taken from the settings file's folder: "remote.json" in
        // "conf/settings.json" becomes "conf/remote.json". An absolute path replaces the folder
        // and stays as it is.
        config.remote_configuration = std::filesystem::path(path).parent_path() / config.remote_configuration;
    }
    return config;
}

}  // namespace tt

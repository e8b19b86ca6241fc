/*
 * Opens web, mail, store and bundled pages through the host. Addresses from the settings or from
 * callers pass a check of scheme and characters first, while local pages that this code builds
 * itself go straight to the host. Listeners of `opened` hear of a link once the host has accepted
 * it.
 */
#include "platform/links.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/base/log.h"
#include "platform/config.h"
#include "platform/device.h"

namespace tt {

namespace {

constexpr std::string_view bundle_id = "com.tarnwick.corvello";
constexpr std::string_view allowed_schemes[] = {"https://", "http://", "mailto:", "market://", "itms-apps://"};

bool is_safe(std::string_view url) {
    // The scheme must match exactly, in lower case, and a control character anywhere, such as a
    // line break, refuses the address.
    return std::ranges::any_of(allowed_schemes, [&](auto scheme) { return url.starts_with(scheme); }) &&
           std::ranges::none_of(url, [](unsigned char letter) { return std::iscntrl(letter); });
}

std::string file_url(const std::filesystem::path& path) {
    std::string url = "file://";
    // Works byte by byte, so a letter of several bytes gives several escapes; a space becomes
    // "%20". The unsigned type matters, as `isalnum` is undefined for negative values.
    for (const unsigned char letter : std::filesystem::absolute(path).string()) {
        const bool plain = std::isalnum(letter) || std::string_view("/.-_").find(letter) != std::string_view::npos;
        url += plain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return url;
}

}  // namespace

void Links::open(const std::string& url) {
    if (is_safe(url)) {
        // An empty address is one that was not set, so it is passed over without a warning.
        hand_to_system(url);
    } else if (!url.empty()) {
        log_.warning("will not open " + url);
    }
}

void Links::open_store_page() { open(device_.is_ios() ? config_.store_page_ios : config_.store_page_android); }

void Links::open_privacy_page() { open(device_.is_ios() ? config_.privacy_page_ios : config_.privacy_page); }

const std::string& Links::developer_page() const {
    return device_.is_ios() ? config_.developer_page_ios : config_.developer_page_android;
}

void Links::write_to_support() {
    // Checked here because "mailto:" alone would pass the scheme check and open a blank letter.
    if (!config_.support_email.empty()) open("mailto:" + config_.support_email);
}

void Links::open_page(std::string_view name, std::string_view code) {
    const std::string& server = config_.promo_server;
    if (server.empty()) {
        const std::filesystem::path pages = std::filesystem::path(assets_folder_) / "pages";
        const std::filesystem::path translated = pages / code / fmt::format("{}.html", name);
        return hand_to_system(
            file_url(std::filesystem::exists(translated) ? translated : pages / fmt::format("{}.html", name)));
    }
    open(fmt::format("{}{}link_dir.php?bundle={}&lnk={}", server, server.ends_with('/') ? "" : "/", bundle_id, name));
}

void Links::hand_to_system(const std::string& url) {
    if (device_.host().open_url(url)) {
        opened(url);
    } else {
        log_.warning("cannot open " + url);
    }
}

}  // namespace tt

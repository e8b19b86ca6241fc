#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tt {

// The languages whose voices come as a pack, in the order of every list of languages. English is built in.
constexpr std::array<std::string_view, 14> pack_codes{"ru", "es", "de", "th", "pt", "pl", "tr",
                                                      "id", "ar", "fr", "hi", "it", "vi", "zh"};

constexpr bool is_pack_code(std::string_view code) { return std::ranges::find(pack_codes, code) != pack_codes.end(); }

// Within the data folder: a pack's voices lie in "packs/<code>/", and the downloader keeps its notes in this file.
constexpr std::string_view packs_folder = "packs";
constexpr std::string_view packs_local_config = "rasc_local.json";

struct PackAnswer {
    enum class Result { ready, start, not_found, error };
    Result result;
    std::size_t size = 0;  // of a download that has started; 0 until it is known
};

// Of the download that began last. Each one ends with exactly one message that is not `download`.
struct PackMessage {
    enum class Status { download, complete, error, cancel };
    Status status;
    std::size_t total_size = 0;
    std::size_t downloaded_size = 0;
};

// Brings language packs onto the device, one at a time. Every call returns at once.
class LanguagePacks {
public:
    virtual ~LanguagePacks() = default;

    // These differ when the game has come with other packs since the last scan.
    virtual std::string configuration_id() const = 0;
    virtual std::string scanned_configuration_id() const = 0;
    virtual void scan() = 0;

    // Whether the pack is on the device, whole and up to date.
    virtual bool has_pack(std::string_view code) const = 0;
    virtual PackAnswer start_download(std::string_view code) = 0;
    virtual void cancel_download() = 0;

    // Posts the news of a running download.
    virtual void advance_frame() = 0;
};

}  // namespace tt

#pragma once

#include <map>
#include <optional>

#include "platform/packs/language_packs.h"
#include "platform/packs/pack_job.h"

namespace tt {

class MessageQueue;
class Storage;

// A pack is unpacked beside its place and then renamed, so it is whole or absent.
class PackDownloader : public LanguagePacks {
public:
    // An install from the shipped folder always takes this long, so that a run of the game can be repeated.
    static constexpr int shipped_install_frames = 20;

    PackDownloader(PackSource source, Storage& storage, MessageQueue& messages);

    std::string configuration_id() const override;
    std::string scanned_configuration_id() const override;
    void scan() override;
    bool has_pack(std::string_view code) const override;
    PackAnswer start_download(std::string_view code) override;
    void cancel_download() override;
    void advance_frame() override;

private:
    // Read from the manifest once, when first asked: it is large, and a child may tap a flag many times.
    const ListedPack& shipped(std::string_view code) const;
    std::filesystem::path folder_of(std::string_view code) const;
    std::string stamp_for(std::string_view code, const std::filesystem::path& folder) const;
    PackJob::Progress paced_progress();
    void finish(std::string failure);
    void put_in_place() const;

    PackSource source_;
    Storage& storage_;
    MessageQueue& messages_;
    std::string shipped_manifest_;
    mutable std::optional<ListedPacks> shipped_packs_;
    std::size_t paced_size_ = 0;  // of the shipped pack being installed, read once: the manifest is large
    std::optional<PackJob> job_;
    int job_frames_ = 0;
};

}  // namespace tt

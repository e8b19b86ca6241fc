/*
 * Lets a test play through the choice of a language and decide itself how the download goes.
 * script_packs() swaps the game's downloader for a ScriptedPacks, which notes the requests it gets
 * and answers as it is told. The news of a download then has to come from hear(), since the
 * scripted downloader sends none.
 */
#pragma once

#include <gtest/gtest.h>

#include <set>

#include "localisation/lang_button.h"
#include "platform/platform.h"
#include "support/player.h"

namespace tt {

// A downloader that does nothing by itself, so that a test decides what it answers and when.
struct ScriptedPacks : LanguagePacks {
    std::string configuration_id() const override { return "1"; }
    std::string scanned_configuration_id() const override { return "1"; }
    void scan() override {}
    bool has_pack(std::string_view code) const override { return ready.contains(code); }
    PackAnswer start_download(std::string_view code) override {
        calls.emplace_back(code);
        return {answer, 1000};
    }
    void cancel_download() override { calls.emplace_back("cancel"); }
    void advance_frame() override {}

    PackAnswer::Result answer = PackAnswer::Result::start;
    std::set<std::string, std::less<>> ready;
    // The codes asked for and "cancel", in the order they came.
    std::vector<std::string> calls;
};

class LanguagePlayer : public Player {
public:
    using Player::Player;

    ScriptedPacks& script_packs() {
        auto& packs = game().state<Platform>().language_packs;
        // This destroys the downloader in place, so a reference from an earlier call dangles.
        packs = std::make_unique<ScriptedPacks>();
        return static_cast<ScriptedPacks&>(*packs);
    }

    void hear(PackMessage::Status status) {
        game().state<Platform>().messages.post(PackMessage{status});
        wait();
    }

    // The flags' codes, column by column.
    std::string grid() const {
        std::string codes;
        for (const auto& flag : game().all<FlagButton>()) codes += (codes.empty() ? "" : " ") + flag->locale;
        return codes;
    }

    void tap_flag(std::string_view code) {
        for (const auto& flag : game().all<FlagButton>()) {
            if (flag->locale == code) return tap(*flag);
        }
        // The failure is noted, but the test runs on without a tap.
        ADD_FAILURE() << "no flag for " << code;
    }

    Settings& settings() const { return game().state<Settings>(); }
};

}  // namespace tt

#pragma once

#include <string>
#include <vector>

#include "core/actor.h"
#include "platform/packs/language_packs.h"

namespace tt {

// Runs the language room: it offers the flags, has the chosen language's pack fetched, and leads on.
class LanguageChooser : public Actor {
    OBJECT_TYPE(LanguageChooser, Actor, "lang_loader");

    LanguageChooser();
    void on_create() override;
    void on_room_start() override;
    void on_destroy() override { audio().stop(birdsong_); }
    void on_back_key() override { cancel(); }
    void on_draw(Canvas& canvas) override;

    // Shows the flags unless they are there already, in place of any waiting scene.
    void offer_flags();
    // The home button's question. A running download is cancelled instead.
    bool may_go_home();

    bool loading = false;

private:
    std::vector<std::string> languages_in_order() const;
    void choose(const std::string& code);
    void choose_english();
    void request(std::string code);
    void take_installed_pack();
    void begin_waiting(std::size_t size);
    void hear(const PackMessage& message);
    void complete();
    void fail();
    void cancel();
    void leave();
    void warn_offline(double popup_depth);
    void poll_network();
    void report(const EventWord& choice) const;
    void report_download() const;
    LanguagePacks& packs() const;

    std::string pending_loc_ = "en";
    std::size_t file_size_pending_ = 0;
    std::size_t file_size_ready_ = 0;
    double download_start_time_ = -1;  // milliseconds
    bool online_ = false;
    bool had_language_ = false;  // when the room was entered
    Vec2 bar_place_ = screen_centre;
    SoundHandle birdsong_;
    Timer poll_timer_{this, &LanguageChooser::poll_network};
};

// How analytics is told the length of a download: "1" to "9", "10-12", "13-16", "17-20" or "20+".
std::string download_time_bucket(double milliseconds);

}  // namespace tt

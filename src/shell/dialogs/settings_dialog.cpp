/*
 * Builds the settings menu and the gear button that leads to it. The gear first puts a parental
 * gate in front of the room, and the gate's callback creates the dialog. Inside it, three toggles
 * share one base class that shows, flips and reports a setting, while each subclass supplies the
 * setter. The parents' corner button and the place of the language button depend on a remote
 * switch.
 */
#include "shell/dialogs/settings_dialog.h"

#include "core/sound/music.h"
#include "localisation/language_room.h"
#include "scene/room_change.h"
#include "services/parents/gate.h"

namespace tt {
namespace {

constexpr Vec2 parents_place{356, 185};
constexpr Vec2 language_place{635, 192};
constexpr Vec2 lone_language_place{512, 192};
constexpr Vec2 music_place{342, 340};
constexpr Vec2 sound_place{512, 340};
constexpr Vec2 vibration_place{682, 340};
constexpr double deepest_gate = -500;

// Shows one of the settings and flips it.
class SettingToggle : public SqueezeButton {
    OBJECT_TYPE(SettingToggle, SqueezeButton);

    // The pointer to member lets one class read whichever setting a subclass names. Writing goes
    // through set() instead.
    SettingToggle(bool Settings::*setting, const char* analytics_name, Picture on, Picture off)
        : setting_(setting), analytics_name_(analytics_name), on_(on), off_(off) {}

    void on_create() override { show(); }

    // The setting is flipped first, so the picture and the event both read the new value: a click
    // on a toggle that is on reports "off".
    void on_click() override {
        set(!is_on());
        show();
        metrics().send_event("parent_corner", {"parent_corner", analytics_name_, is_on() ? "on" : "off"});
    }

private:
    virtual void set(bool on) = 0;

    bool is_on() const { return settings().*setting_; }
    void show() { set_sprite(picture(is_on() ? on_ : off_)); }

    bool Settings::*setting_;
    const char* analytics_name_;
    Picture on_;
    Picture off_;
};

class MusicToggle : public SettingToggle {
    OBJECT_TYPE(MusicToggle, SettingToggle, "btnMusic");

    MusicToggle() : SettingToggle(&Settings::music, "music", Picture::music_on, Picture::music_off) {}

    // Saving the choice isn't enough, because the music object has to be paused or resumed at once
    // for the click to be heard.
    void set(bool on) override {
        settings().set_music(on);
        on ? find<Music>()->resume() : find<Music>()->pause();
    }
};

class SoundToggle : public SettingToggle {
    OBJECT_TYPE(SoundToggle, SettingToggle, "btnSound");

    SoundToggle() : SettingToggle(&Settings::sound, "sounds", Picture::sound_on, Picture::sound_off) {}

    void set(bool on) override { settings().set_sound(on); }
};

class VibrationToggle : public SettingToggle {
    OBJECT_TYPE(VibrationToggle, SettingToggle, "btnVibro");

    VibrationToggle() : SettingToggle(&Settings::vibration, "vibro", Picture::vibration_on, Picture::vibration_off) {}

    void set(bool on) override { settings().set_vibration(on); }
};

}  // namespace

void SettingsDialog::build() {
    set_sprite(load_sprite("spr_dialog_settings_bg", "sd/menu_assets/dialog/back_images/menu.png"));
    add_close_button();
    // Without the parents' corner the language button stands alone in its row, so it moves from x
    // 635 to the middle at 512.
    const bool with_parents = remote().parents_corner_on;
    add_button<ChangeLanguageButton>(with_parents ? language_place : lone_language_place);
    if (with_parents) add_parents_button();
    add_button<MusicToggle>(music_place);
    add_button<SoundToggle>(sound_place);
    add_button<VibrationToggle>(vibration_place);
    // The gate has dimmed the menu already.
    blocker_->alpha = blocker_->fade_max;
}

void SettingsDialog::add_parents_button() {
    const auto button = add_button<TwoPictureButton>(parents_place);
    button->set_sprites(load_sprite("spr_btn_parental_up_", "sd/menu_assets/dialog/buttons/button_parents.png"),
                        load_sprite("spr_btn_parental_down_", "sd/menu_assets/dialog/buttons/button_parents_push.png"));
    button->when_clicked = then(&SettingsDialog::go_to_parents_corner);
}

void SettingsDialog::go_to_parents_corner() {
    close();
    change_room(game(), Room::parents);
}

void SettingsButton::on_create() {
    set_sprites(load_sprite("spr_settings_btn_up", "sd/menu_assets/menu_btns/shesterenka.png"),
                load_sprite("spr_settings_btn_down", "sd/menu_assets/menu_btns/shesterenka_push.png"));
}

void SettingsButton::on_click() {
    // A click does nothing while a popup is up, so a second gate can't be stacked on it.
    if (exists<Popup>()) return;
    // Looks for the frontmost visible object, leaving out persistent ones. If nothing lies below
    // -500 the gate goes to -502; with an object at -900 it goes to -902.
    double front = deepest_gate;
    each<Instance>([&](const Instance& other) {
        if (other.visible && !other.persistent) front = std::min(front, other.depth);
    });
    // Two steps, so that the gate's veil is in front too.
    create<ParentalGate>(screen_centre, front - 2, then([this] { create<SettingsDialog>(screen_centre); }));
}

}  // namespace tt

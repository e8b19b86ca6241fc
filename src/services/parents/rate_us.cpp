/*
 * Decides when to ask for a rating, and shows the question. The three public functions test the
 * launch count, the room and the remote settings, then call prompt(), which picks the system's
 * review request or the game's own dialog. One flag per launch is shared by the automatic prompts
 * at the start, in the menu and before quitting, so one of them uses it up for the others. The
 * parents' pages have a separate flag and a lasting count. A player marked as rated is not asked
 * again.
 */
#include "services/parents/rate_us.h"

#include "core/overlays/dialog.h"
#include "core/text/text.h"
#include "core/utilities.h"
#include "platform/platform.h"
#include "progress/analytics.h"
#include "services/dialog_button.h"

namespace tt {
namespace {

constexpr int most_parental_prompts = 3;
constexpr int launches_between_forced_prompts = 3;

constexpr double dialog_depth = -200;
constexpr double dimming = 0.4;
constexpr Vec2 question_place{647, 247};
constexpr Vec2 question_box{275, 220};
constexpr double question_size = 40;
constexpr double answers_y = 410;
constexpr double rate_button_inset = 20;
constexpr Vec2 cross_place{796, 104};

// What has been asked in this launch.
struct RatePrompts {
    bool show_rate = true;  // the one automatic prompt is still to be had
    bool parental_rateus_shown = false;
};

// Returns the old value and clears it in one step, so the first call in a launch gets true and
// later ones false. Call it last in a condition, or a prompt that is not due would use up the
// chance.
bool take_automatic_prompt(Game& game) { return std::exchange(game.state<RatePrompts>().show_rate, false); }

class FiveStarsButton : public DialogButton {
    OBJECT_TYPE(FiveStarsButton, DialogButton, "rate_5stars");

    FiveStarsButton() : DialogButton(Phrase::rate_this_game) {}
};

class FourStarsButton : public DialogButton {
    OBJECT_TYPE(FourStarsButton, DialogButton, "rate_4stars");

    FourStarsButton() : DialogButton(Phrase::write_a_letter) {}
};

const TypeName<DialogCloseButton> rate_cross{"btnCloser"};

class RateDialog : public Popup {
    OBJECT_TYPE(RateDialog, Popup, "rateus");

    RateDialog() : Popup(Kind::rate_us) { depth = dialog_depth; }

    void on_create() override {
        metrics().session_pair(Family::start, {"rate_app", "enter"});
        if (const auto watcher = find<RoomWatcher>()) watcher->begin_view("Rate_Us");
        set_sprite(load_sprite("spr_rateus", "sd/menu_assets/rate/rate-us.png"));
        set_question();
        // The two answers stand a quarter of the width either side of the centre, the left one
        // moved 20 inwards. If the picture were 600 wide and centred at 512, they would be at 382
        // and 662.
        add(create<FiveStarsButton>({position.x - size().x / 4 + rate_button_inset, answers_y}, depth - 1),
            &RateDialog::rate);
        add(create<FourStarsButton>({position.x + size().x / 4, answers_y}, depth - 1), &RateDialog::write_a_letter);
        add(create(rate_cross, cross_place, depth - 1), &RateDialog::decline);
    }

    // The dialog claims presses anywhere on the screen, so those outside its picture reach
    // on_press(), which closes it.
    bool is_hit(Vec2 /*point*/) const override { return true; }
    void on_press() override {
        if (!Rect::around(position, size()).contains(finger_at)) destroy();
    }
    void on_back_key() override { destroy(); }

    void on_draw(Canvas& canvas) override {
        canvas.fill_rect(canvas.view(), {black, dimming});
        safe_draw_self(canvas);
        canvas.draw(question_, question_place, {.colour = dialog_text_colour});
    }

    // The cross, both answers, the back key and a press outside all end in destroy(), so the exit
    // event and the end of the view belong here, matching the calls in on_create().
    void on_destroy() override {
        metrics().session_pair(Family::start, {"rate_app", "exit"});
        if (const auto watcher = find<RoomWatcher>()) watcher->end_view();
        for (const Ref<Button>& button : buttons_) button.destroy();
    }

private:
    void set_question() {
        const std::string& language = settings().language;
        std::string text(_all_text(Phrase::rate_question, language));
        text.append(" ").append(_all_text(Phrase::rate_it, language));
        question_ = fitted_text(game(), text, question_size, TextStyle::question, question_box.x, question_box.y);
    }

    void add(const Ref<Button>& button, void (RateDialog::*answer)()) {
        button->snap_to_view_edge = false;
        button->when_clicked = then(answer);
        buttons_.push_back(button);
    }

    void rate() {
        metrics().send_event("start_session", {"all_sessions", "rate_app", "rate_us_tap"});
        // Marked as rated on the tap, whatever happens in the store. A letter to support counts as
        // well, but the cross does not, so the question may return.
        settings().set_rated();
        destroy();
        platform().links.open_store_page();
    }

    void write_a_letter() {
        destroy();
        settings().set_rated();
        platform().links.write_to_support();
    }

    void decline() {
        destroy();
        // These conditions recognise the prompt shown when quitting on the first launch: the
        // automatic prompt is spent, the launch count is 1 and the room is the menu. Declining it
        // then completes the quit that the dialog held up. Elsewhere the cross just closes the
        // dialog.
        const bool stands_for_quit_dialog =
            !state<RatePrompts>().show_rate && settings().launch_count == 1 && room() == Room::menu;
        if (!stands_for_quit_dialog) return;
        log_debug(game(), "BTNCLOSER GAME_END!!!!");
        game().quit();
    }

    OwnedSprite question_;
    std::vector<Ref<Button>> buttons_;
};

void prompt(Game& game) {
    if (game.state<Settings>().rated) return;
    Device& device = game.state<Platform>().device;
    // The game's own dialog is for systems reported as other; the rest get the platform's review
    // request, so RateDialog never appears there.
    if (device.os() == Os::other) {
        game.create<RateDialog>(screen_centre);
    } else {
        device.request_review();
    }
}

}  // namespace

void show_rate_us(Game& game) {
    using enum Room;
    Settings& settings = game.state<Settings>();
    if (settings.rated) return;
    if (current_room(game) == menu) {
        // The launch is tested before the prompt is taken. On launch 4, for example, the flag
        // stays untouched for another caller.
        if (one_of(settings.launch_count, 3, 6, 10) && take_automatic_prompt(game)) prompt(game);
    } else if (one_of(current_room(game), parents, old_parents_android, old_parents_ios)) {
        bool& shown = game.state<RatePrompts>().parental_rateus_shown;
        // Two limits apply: once per launch through the flag, and three times in total through the
        // count in the settings. Both are updated before prompting, so another visit in this
        // launch stops here.
        if (shown || settings.parental_rate_prompts() >= most_parental_prompts) return;
        settings.count_parental_rate_prompt();
        shown = true;
        prompt(game);
    }
}

void offer_rating(Game& game) {
    if (game.state<Remote>().rate_prompt_at_start) return show_rate_us(game);
    // Without the remote setting, each third launch is due: 6 % 3 is 0, while 7 % 3 is 1. This
    // rule does not look at the room.
    const bool due = game.state<Settings>().launch_count % launches_between_forced_prompts == 0;
    if (due && take_automatic_prompt(game)) prompt(game);
}

bool offer_rating_before_quitting(Game& game) {
    const Settings& settings = game.state<Settings>();
    const bool due = settings.launch_count == 1 && game.state<Remote>().rate_prompt_on_first_exit && !settings.rated;
    // False lets the caller go on quitting. True means that a prompt has been started and the quit
    // should wait for it.
    if (!due || !take_automatic_prompt(game)) return false;
    prompt(game);
    return true;
}

}  // namespace tt

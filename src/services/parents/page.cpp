/*
 * Builds the parents' room, and two plainer pages returned as room scripts. build_parents_page
 * creates the backdrop and the games button, then hands over to ParentsPage, which adds the links,
 * the pictures, the captions and the play button. The three pages share one backdrop class, so the
 * time spent on them is reported in the same way. When the main page ends, it also clears the
 * first-visit flag that the legal links read.
 */
#include "services/parents/page.h"

#include "core/overlays/dialog.h"
#include "core/scenery/animations.h"
#include "core/text/text_drawer.h"
#include "localisation/language_room.h"
#include "platform/platform.h"
#include "scene/room_change.h"
#include "services/parents/page_buttons.h"
#include "services/parents/rate_us.h"

namespace tt {
namespace {

// These run from back to front: the boards cover the landscape and the friends cover the boards.
// The links, the captions and the buttons are created at 0, in front of all three.
constexpr double landscape_depth = 21;
constexpr double boards_depth = 20;
constexpr double friends_depth = 19;

constexpr Vec2 friends_place{716, 256};
constexpr Vec2 terms_place{256, 470};
constexpr Vec2 privacy_place{768, 470};
constexpr Vec2 play_place{307, 265};
constexpr Vec2 games_place{307, 398};

struct Label {
    Phrase phrase;
    Vec2 place;
    double size;
    Vec2 box;  // of the board that it is written on
};
constexpr Label labels[] = {
    {Phrase::thank_you, {512, 50}, 30, {720, 56}},
    {Phrase::new_numbers, {307, 175}, 35, {320, 64}},
};

// The landscape behind every parents' page. It reports how long the page was open.
class ParentsBackdrop : public Actor {
    OBJECT_TYPE(ParentsBackdrop, Actor, "parental_back");

    void on_create() override { set_sprite(slot("spr_parental_back")); }
    void on_room_end() override {
        // A first session sends two events, one under its own label and one under all sessions, so
        // the second total includes the first.
        if (metrics().first_session()) metrics().send_event_timer("parent_corner", "first_session", "exit");
        metrics().send_event_timer("parent_corner", "all_sessions", "exit");
    }
};

class ParentsPage : public Actor {
    OBJECT_TYPE(ParentsPage, Actor, "parental_control");

    void on_create() override {
        // Paired with end_sound_session() in on_room_end; keep the two together.
        begin_sound_session();
        create<LegalLink>(terms_place, 0, LegalPage::terms);
        create<LegalLink>(privacy_place, 0, LegalPage::privacy);
        create<Backdrop>(screen_centre, boards_depth, load_sprite("spr_boards", "sd/parental_assets/boards.png"));
        create<Backdrop>(friends_place, friends_depth, load_sprite("spr_friends", "sd/parental_assets/friends.json"));
        for (const Label& label : labels) write(label);
        create<PlayNowButton>(play_place, 0);
    }

    void on_room_end() override {
        end_sound_session();
        // Cleared on leaving, not on entering, so the flag holds for the whole first visit. Until
        // then a legal link asks for the parental gate; on later visits it opens its page
        // directly.
        state<FirstChoice>().parental_first_enter = false;
    }

private:
    void write(const Label& label) {
        const auto drawer = create<TextDrawer>(label.place, 0);
        drawer->text = _all_text(label.phrase, settings().language);
        drawer->font_size = label.size;
        drawer->width = label.box.x;
        drawer->height = label.box.y;
        drawer->text_style = TextStyle::caption;
        // Rendering comes last because the text, size, box and style set above are what it works
        // from.
        drawer->render();
    }
};

// The older pages' way back to the menu.
class ParentsBackButton : public SqueezeButton {
    OBJECT_TYPE(ParentsBackButton, SqueezeButton, "btn_pBack");

    void on_create() override {
        set_sprite(picture(Picture::home_button));
        scale = uniform(0.4);
        track_back_key = true;
        metrics().start_timing();
    }
    void on_click() override { change_room(game(), Room::menu); }
    void on_back_key() override {
        // While the no-network popup is open, the back key must not also change the room beneath
        // it. Otherwise it does the same as a click.
        if (!Popup::any_open(game(), {Popup::Kind::no_network})) on_click();
    }
};

class RateButton : public PictureButton {
    OBJECT_TYPE(RateButton, PictureButton, "btnRate");

    void on_create() override {
        snap_to_view_edge = false;
        set_sprites(slot("spr_btnRate"), slot("spr_btnRate_d"));
    }
    void on_click() override { platform().links.open_store_page(); }
};

void lay_out_older_page(Game& game) {
    game.create<ParentsBackdrop>(screen_centre, landscape_depth);
    game.create<ParentsBackButton>(home_button_place, corner_widget_depth);
}

}  // namespace

// The games button may remove itself at once, when there is no developer page to open, so later
// code must not count on finding it.
void build_parents_page(Game& game) {
    game.create<ParentsBackdrop>(screen_centre, landscape_depth);
    game.create<OurGamesButton>(games_place, 0);
    set_up_game_room<ParentsPage>(game);
}

RoomScript older_android_page() {
    return {.layout = lay_out_older_page, .creation_code = [](Game& game) {
                game.create<RateButton>(screen_centre, 0);
                // This may run at every visit, because show_rate_us() keeps its own limits per
                // launch and in total.
                if (game.state<Remote>().rate_prompt_in_parents_corner) show_rate_us(game);
            }};
}

// It has no creation code, so this page gets neither the rate button nor the prompt.
RoomScript older_ios_page() { return {.layout = lay_out_older_page}; }

}  // namespace tt

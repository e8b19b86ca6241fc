#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <span>
#include <vector>

#include "core/settings.h"
#include "hub/invitation/invitation.h"
#include "localisation/lang_button.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "shell/menu/card.h"
#include "support/grown_up.h"
#include "support/relaunches.h"

// A new player's whole road, by touches alone: the hints inside the levels, and at the menu the card in the middle.
namespace tt {

// What a kill must not lose: the two save maps, less what a new day or a launch rightly turns over.
struct Keepsake {
    std::string shops;
    std::string progress;

    static Keepsake of(const Player& player) {
        SaveValue progress = player.game().state<Progress>().game_file;
        for (const char* turned_by_a_day :
             {"last_played_date", "levels_complete_today", "daily_watering_last_date",
              "daily_watering_regular_can_used", "daily_watering_golden_can_used", "daily_watering_play_voice"}) {
            progress.erase(turned_by_a_day);
        }
        return {player.game().state<Shop>().shops_file.to_json(), progress.to_json()};
    }
    bool operator==(const Keepsake&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Keepsake& kept) {
    return out << "shops " << kept.shops << "\nprogress " << kept.progress;
}

inline std::string sound_on_or_off(const testing::TestParamInfo<bool>& info) { return info.param ? "On" : "Off"; }

class Road : public testing::TestWithParam<bool> {
protected:
    // A short, slow swipe moves the carousel on by one card.
    static constexpr double card_swipe = 60;
    static constexpr double swipe_speed = 3;
    static constexpr Vec2 wide{1024, 512};
    static constexpr Vec2 four_by_three{1024, 768};
    static constexpr int numbers_outro_index = 28;
    static constexpr int number_count = 21;
    static constexpr int polished_past = 1;                                  // the loop goes on from 20 to 0
    static constexpr int most_frames_a_level = 25 * 60 * frames_per_second;  // the labyrinths and the kitchen are long

    // With sound on a wide phone, without it a tablet.
    explicit Road(std::uint64_t seed)
        : device_({.language = "", .options = {.game = {.window = GetParam() ? wide : four_by_three}, .seed = seed}}) {}

    bool sound() const { return GetParam(); }
    Player& player() const { return device_.player(); }
    Game& game() const { return player().game(); }
    Room room() const { return player().room(); }
    int nuts() const { return game().state<Shop>().nuts_count(); }
    Progress& progress() const { return game().state<Progress>(); }
    const SaveMap& shop() const { return game().state<Shop>().shops_file; }

    // From a fresh install through the languages and the parents' page to the menu; a grown-up may turn sound off.
    void install() {
        Player& first = device_.launch();
        ASSERT_EQ(first.room(), Room::languages);
        const auto flags = game().all<FlagButton>();
        first.tap(**std::ranges::find_if(flags, [](const auto& flag) { return flag->locale == "en"; }));
        ASSERT_TRUE(first.wait_for(Room::parents));
        first.tap(*first.instances("btn_play_now").at(0));
        ASSERT_TRUE(first.wait_for(Room::menu));
        first.wait(seconds(2));
        if (!sound()) {
            ASSERT_NO_FATAL_FAILURE(turn_sound_off());
        }
    }

    // Kills the game and launches it again, on the same day or the next, and checks that nothing was lost.
    void kill_and_relaunch(bool next_day) {
        const Keepsake before = Keepsake::of(player());
        next_day ? device_.kill_and_relaunch_next_day() : device_.kill_and_relaunch();
        EXPECT_EQ(Keepsake::of(player()), before);
    }

    // Swipes the carousel until the card of a level rests in the middle, and taps it.
    void play_card(Room level) {
        ASSERT_TRUE(player().wait_for(Room::menu));
        close_the_rating();
        ASSERT_TRUE(player().wait_until([&] { return middle_card() != Room::none; }, seconds(5)));
        const auto cards = progress().menu_cards();
        const auto place = [&](Room card) { return std::ranges::find(cards, card) - cards.begin(); };
        for (int swipes = 0; middle_card() != level && swipes < std::ssize(cards); ++swipes) {
            const double towards = place(level) > place(middle_card()) ? -1 : 1;
            player().drag({screen_centre, screen_centre + Vec2{towards * card_swipe, 0}}, swipe_speed);
            player().wait(seconds(2));
        }
        ASSERT_EQ(room_name(middle_card()), room_name(level));
        player().tap(player().card());
        ASSERT_TRUE(player().wait_until([&] { return room() != Room::menu; }, seconds(5)));
        entered.push_back(room());
    }

    // The child plays on by the hints alone until she is in that room.
    void play_to(Room target, int most_frames = most_frames_a_level) {
        Room last = room();
        long since = game().frame();
        const bool reached = player().follow_hints_until(
            [&] {
                if (room() != last) {
                    last = room();
                    since = game().frame();
                    entered.push_back(last);
                }
                return room() == target || game().frame() - since > most_frames;
            },
            std::numeric_limits<int>::max());
        ASSERT_TRUE(reached && room() == target)
            << "stuck in " << room_name(room()) << " on the way to " << room_name(target);
    }

    // The daily reward's hand leads to its grab button on every day.
    void claim_the_daily_reward() {
        ASSERT_TRUE(player().wait_for(Room::daily_reward, seconds(5)));
        const int before = nuts();
        ASSERT_NO_FATAL_FAILURE(play_to(Room::menu));
        EXPECT_GT(nuts(), before);
    }

    // The rating dialog is a grown-up's, who closes it.
    void close_the_rating() {
        player().wait(seconds(3));
        if (const auto closer = player().instances("btnCloser"); !closer.empty()) {
            player().tap(*closer.front());
            player().wait(seconds(1));
        }
    }

    // Back from a level, the menu invites her home, where the cafe's lesson leads her to feed the squirrel.
    void visit_home_by_the_invitation() {
        ASSERT_TRUE(player().wait_until([&] { return game().exists<ShopInvitation>(); }, seconds(5)));
        ASSERT_NO_FATAL_FAILURE(play_to(Room::hub));
        const int spent = shop()["all_nuts_spent"].whole();
        ASSERT_NO_FATAL_FAILURE(play_to(Room::cafe));
        ASSERT_NO_FATAL_FAILURE(play_to(Room::hub));
        EXPECT_GT(shop()["all_nuts_spent"].whole(), spent);
        ASSERT_NO_FATAL_FAILURE(go_home());
    }

    // The last card: she picks the dancer that the hand shows, and the polish goes on from number to number by its
    // hints, past 20 to 0, until she goes home to the dance.
    void polish_from_the_dance() {
        ASSERT_NO_FATAL_FAILURE(play_card(Room::dance_picker));
        ASSERT_NO_FATAL_FAILURE(play_to(Room::polish));
        bool past_20 = false;
        for (int next = (game().state<Journey>().game_set + 1) % number_count; !(past_20 && next == polished_past);
             next = (next + 1) % number_count) {
            ASSERT_TRUE(player().follow_hints_until([&] { return game().state<Journey>().game_set == next; })) << next;
            EXPECT_EQ(room(), Room::polish);
            past_20 = past_20 || next == 0;
        }
        ASSERT_NO_FATAL_FAILURE(go_home(Room::dance_picker));
    }

    // Out of a level by its home button, as a child may leave at any time.
    void go_home(Room home = Room::menu) {
        player().wait(seconds(3));
        player().tap(*player().instances("btnHome").at(0));
        ASSERT_TRUE(player().wait_for(home, seconds(5)));
    }

    Room middle_card() const {
        for (const auto& card : game().all<LevelCard>()) {
            const auto box = card->box();
            if (box && box->left <= screen_centre.x && screen_centre.x <= box->right)
                return listed_room(card->target_room);
        }
        return Room::none;
    }

    // Whether the levels were all entered, in this order.
    bool entered_in_order(std::span<const Room> levels) const {
        auto next = entered.begin();
        for (const Room level : levels) {
            next = std::find_if(next, entered.end(), [&](Room room) { return listed_room(room) == level; });
            if (next == entered.end()) return false;
        }
        return true;
    }

    Relaunches device_;
    std::vector<Room> entered;  // every room, as the child came in

private:
    void turn_sound_off() {
        player().tap(*player().instances("btn_menu_settings").at(0));
        player().wait(10);
        answer_gate(player());
        player().tap(*player().instances("btnSound").at(0));
        player().wait(10);
        player().back();
        player().wait(10);
        ASSERT_FALSE(game().state<Settings>().sound);
    }
};

}  // namespace tt

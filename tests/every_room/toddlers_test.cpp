#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <ranges>

#include "core/overlays/ending_leaf.h"
#include "every_room/every_room.h"
#include "progress/progress.h"
#include "progress/shop.h"
#include "scene/home_button.h"

// Each seed is another child on another device. TALLYTAIL_TODDLERS=100-399 hunts with those seeds in place of the
// usual.
namespace tt {
namespace {

using enum Room;

auto seeds() {
    int first = 1;
    int last = 4;
    if (const char* range = std::getenv("TALLYTAIL_TODDLERS")) std::sscanf(range, "%d-%d", &first, &last);
    return std::views::iota(first, last + 1);
}

// The switches that change how the game is played.
std::string remote_values(Random& random) {
    SaveValue values;
    for (const char* key : {"mg_drag_fruits", "rm_merge_drag", "mg_14_shuffle_cones", "end_level_auto_transition",
                            "advideo_enabled", "exit_1st_session_rateus", "enter_parental_rateus", "startup_rateus",
                            "new_year_menu", "daily_reward_use_streak_multiplier"}) {
        values.set(key, random.between(0, 1));
    }
    values.set("langloader_minigame", random.between(0, 2));
    return values.to_json();
}

// A device and its settings. Any four seeds in a row have every platform, both shapes, and sound on and off.
class Tablet {
public:
    explicit Tablet(int seed) : random(seed), setup{.sound = seed / 2 % 2 == 0} {
        const std::filesystem::path config = folder_.path() / "config.json";
        std::ofstream(config) << fmt::format(R"({{"remote_config": "remote.json", "test_ads": {}}})", random.coin());
        std::ofstream(folder_.path() / "remote.json") << remote_values(random);
        setup.options.seed = seed;
        setup.options.game = {.data_dir = folder_.path() / "data",
                              .config = config,
                              .window = seed % 2 == 0 ? Vec2{1024, 768} : Vec2{1024, 512},
                              .platform = std::array{Os::other, Os::android, Os::ios}.at(seed % 3)};
    }

    int frames_up_to(int most_seconds) { return random.between(1, most_seconds * frames_per_second); }

    Random random;
    PlayerSetup setup;

private:
    TempFolder folder_;
};

class Toddlers : public EveryRoom {};

TEST_P(Toddlers, BreakNothingAndCanStillLeave) {
    for (const int seed : seeds()) {
        Tablet tablet(seed);
        const Visit visit = tablet.random.pick(visits());
        SCOPED_TRACE(fmt::format("seed {}, number {}", seed, visit.number.value_or(-1)));
        Player player(visit.room, visit.number, tablet.setup);

        // The toddler soon hits the home button, and is put back.
        let_a_toddler_loose(player, seed, seconds(60), [&] {
            const bool has_left = player.room() != visit.room && player.room() != way_to_menu;
            if (has_left && !player.game().exists<LeafTransition>()) player.enter(visit.room, visit.number);
            return false;
        });
        EXPECT_TRUE(can_leave(player)) << "stuck in " << room_name(player.room());
        expect_no_fault(player);
    }
}

// With the home button out of order. The hints take turns with the toddler, who would seldom reach the later steps.
// They are followed as a child follows them, by copying the hands.
TEST_P(Toddlers, NeverLeaveARoomSoThatItsHintsCannotFinishIt) {
    const auto play = [](const Visit& visit, Tablet tablet, int turns) {
        Player player(visit.room, visit.number, tablet.setup);
        player.game().each<HomeButton>([](HomeButton& home) { home.may_leave = [] { return false; }; });
        const auto has_left = [&] { return player.room() != visit.room || player.game().has_quit(); };
        for (; turns > 0; --turns) {
            let_a_toddler_loose(player, tablet.random.between(0, 1'000'000), tablet.frames_up_to(5), has_left);
            std::ignore = player.follow_hints_until(has_left, tablet.frames_up_to(20));
        }
        // Played by its hints alone, the merge kitchen's six recipes take eleven minutes when tapped.
        const bool finished = player.follow_hints_until(has_left, 3 * Player::long_enough);
        expect_no_fault(player);
        return finished;
    };
    if (!play(visits().front(), Tablet(0), 0)) GTEST_SKIP() << "its hints do not lead all the way through";
    for (const int seed : seeds()) {
        const Visit visit = Random(seed).pick(visits());
        SCOPED_TRACE(fmt::format("seed {}, number {}", seed, visit.number.value_or(-1)));
        EXPECT_TRUE(play(visit, Tablet(seed), Random(seed).between(1, 12)));
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, Toddlers, testing::ValuesIn(built_rooms()), name_of_room);

// From the very first launch, over four days. Meanwhile someone else gets further on the same tablet.
TEST(RoamingToddlers, BreakNothingAndLoseNoProgress) {
    for (const int seed : seeds()) {
        Tablet tablet(seed);
        tablet.setup.language = "";
        int reached = 0;
        for (int day = 1; day <= 4; ++day) {
            SCOPED_TRACE(fmt::format("seed {}, day {}", seed, day));
            tablet.setup.options.date = DateTime({.year = 2026, .month = 6, .day = day, .hour = 10});
            tablet.setup.wait_for_boot = false;
            Player player(tablet.setup);
            auto& progress = player.game().state<Progress>();
            EXPECT_GE(progress.progress(Track::numbers), reached);
            for (int turn = 0; turn < 8; ++turn) {
                const auto never = [] { return false; };
                let_a_toddler_loose(player, tablet.random.between(0, 1'000'000), tablet.frames_up_to(15), never);
                std::ignore = player.follow_hints_until(never, tablet.frames_up_to(40));
            }
            EXPECT_TRUE(can_leave(player)) << "stuck in " << room_name(player.room());
            expect_no_fault(player);

            progress.open_level(tablet.random.pick(built_rooms()));
            player.game().state<Shop>().change_nuts_amount(tablet.random.between(0, 60));
            reached = progress.progress(Track::numbers);
        }
    }
}

}  // namespace
}  // namespace tt

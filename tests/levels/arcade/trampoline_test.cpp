/*
 * Plays the trampoline level, where a number bounces, its count is spoken, and the player picks
 * the plate with as many nuts. The tests cover a run by the hints alone, the length of the
 * recorded words against the time between bounces, and the answer to a wrong plate. Jumper finds
 * the two plates and counts() sorts the spoken words by number, so the tests can compare what was
 * asked, said and reported. Several tests go through a range of seeds, because the numbers and
 * plates depend on the seed.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <map>
#include <set>

#include "levels/arcade/trampoline/plate.h"
#include "platform/packs/language_packs.h"
#include "shell/menu_player.h"

namespace tt {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// The words are put in as raw JSON, so a plain string must bring its own quotes, as in
// step(R"("enter")"), while an object goes in as it is.
std::string step(const std::string& words) { return R"({"level_10_v0_10_5_batut":)" + words + "}"; }
// Doubled braces come out as single ones: answer("fail", 7) holds {"choose_amount":"fail_<7>"}
// inside the level's object.
std::string answer(const char* outcome, int number) {
    return step(fmt::format(R"({{"choose_amount":"{}_<{}>"}})", outcome, number));
}

// Keeps a reference, so the player must outlive it. Plates are looked up anew on each call,
// because a wrong answer replaces them.
struct Jumper {
    explicit Jumper(Player& player) : player(player) {}

    // The casts below are unchecked and rely on each "batut_button" being a NutPlate.
    std::vector<Ref<Instance>> plates() const { return player.instances("batut_button"); }
    // Both plates stand and have taken their counts.
    bool asking() const {
        const auto shown = plates();
        return shown.size() == 2 && std::ranges::all_of(shown, [](const auto& plate) {
                   return static_cast<const NutPlate&>(*plate).nuts() > 0 && plate->alpha > 0;
               });
    }
    // Here right means the correct answer, not the side of the screen. With no such plate the Ref
    // is empty, and nuts() does not test for that, so wait for asking() before calling it.
    Ref<Instance> plate(bool right) const {
        for (const auto& plate : plates()) {
            if (static_cast<const NutPlate&>(*plate).right == right) return plate;
        }
        return {};
    }
    int nuts(bool right) const { return static_cast<const NutPlate&>(*plate(right)).nuts(); }

    Player& player;
};

// The numbers counted so far, one list of count voices for each.
std::vector<std::vector<std::string>> counts(const Player& player) {
    std::vector<std::vector<std::string>> numbers;
    for (const std::string& voice : player.seen("voice")) {
        // Each number is counted from one, so this voice opens a new list. It must come before any
        // other count voice, since back() needs a list to add to. The voices for 1, 2 and 3
        // followed by "mg_merge_true_1" give one list of four.
        if (voice == "cg_2_counting_1") numbers.emplace_back();
        if (voice.starts_with("cg_") || voice.starts_with("mg_merge_true_")) numbers.back().push_back(voice);
    }
    return numbers;
}

// From the card to the end-of-level screen, by the hints alone: five numbers, each counted to its value.
TEST(Trampoline, TheHintsAloneLeadFromTheCardToTheEnd) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound ? "with sound" : "without sound");
        MenuPlayer player({Room::trampoline}, {.sound = sound});
        ASSERT_EQ(player.settle(), Room::trampoline);
        player.tap(player.card());
        ASSERT_TRUE(player.wait_for(Room::trampoline));
        ASSERT_TRUE(player.follow_hints_to(Room::end_of_level));

        const auto reports = player.analytics("counts_all_session");
        EXPECT_THAT(reports, Contains(step(R"("enter")")));
        EXPECT_THAT(reports, Not(Contains(HasSubstr("fail_"))));
        EXPECT_THAT(reports, Contains(HasSubstr("success_")).Times(5));
        if (sound) {
            std::set<int> asked;
            for (const auto& number : counts(player)) {
                // The last entry is the closing "mg_merge_true_" voice and not a count, so a list
                // of four stands for the number 3.
                const int value = static_cast<int>(number.size()) - 1;
                asked.insert(value);
                EXPECT_THAT(reports, Contains(answer("success", value)));
                for (int k = 1; k <= value; ++k) EXPECT_EQ(number[k - 1], count_voice(k));
                EXPECT_THAT(number.back(), testing::MatchesRegex("mg_merge_true_[12]"));
            }
            // Five different values, so no number is asked twice in a run.
            EXPECT_EQ(asked.size(), 5u);
        }
        EXPECT_THAT(player.seen("voice"), Contains(testing::StartsWith("mg_batut_action_")).Times(5));
    }
}

// Each count is cut off by the next bounce, so every word up to eight must be over by then, in every language.
TEST(Trampoline, EveryCountIsHeardWholeBeforeTheNextBounce) {
    std::map<int, long> shortest_gap;  // after count k, in frames
    // Runs whole games until one has counted on to nine, which gives the gap after eight. It gives
    // up after seed 19, and the ASSERT below then fails.
    for (std::uint64_t seed = 1; !shortest_gap.contains(8) && seed < 20; ++seed) {
        Player player(Room::trampoline, {}, {.options = {.seed = seed}});
        std::map<std::string, long> started;
        std::string last;
        ASSERT_TRUE(player.follow_hints_until([&] {
            for (const auto& event : player.playtest().events) {
                // The condition runs again and again over the whole event log, so voices already
                // noted are skipped and the first start of each is kept.
                if (event.kind != "voice" || !event.name.starts_with("cg_") || started.contains(event.name)) continue;
                started[event.name] = event.frame;
            }
            return player.room() == Room::end_of_level;
        }));
        for (int k = 1; k < 9; ++k) {
            const auto now = started.find(count_voice(k));
            const auto next = started.find(count_voice(k + 1));
            // A run whose numbers were all small lacks the higher counts and adds nothing for
            // them.
            if (now == started.end() || next == started.end()) continue;
            const long gap = next->second - now->second;
            shortest_gap[k] = shortest_gap.contains(k) ? std::min(shortest_gap[k], gap) : gap;
        }
    }
    ASSERT_TRUE(shortest_gap.contains(8));
    // Needed only for its audio, which measures the sound files.
    Player player;
    std::vector<std::string> folders{"en"};
    for (const std::string_view code : pack_codes) folders.push_back(fmt::format("unpacked/{}", code));
    for (const auto& [k, gap] : shortest_gap) {
        for (const std::string& folder : folders) {
            // TALLYTAIL_ASSETS must be a string literal, as it is joined to the format string next
            // to it.
            const auto file = fmt::format(TALLYTAIL_ASSETS "/{}/{}.ogg", folder, count_voice(k));
            const auto length = player.game().audio.length(file);
            ASSERT_TRUE(length) << file;
            // Frames become seconds at 30 a second: a gap of 45 frames leaves 1.5 seconds for the
            // word. The divisor is a floating-point number because whole-number division would cut
            // that to 1.
            EXPECT_LE(*length, gap / 30.0) << file;
        }
    }
}

// A wrong plate: the number falls, is asked again with plates drawn anew, and a second tap meanwhile counts for
// nothing. The wrong plate never shows the number's count.
TEST(Trampoline, AWrongPlateMakesTheNumberFallAndAsksTheSameNumberAgain) {
    std::set<int> wrong_counts;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Player player(Room::trampoline, {}, {.options = {.seed = seed}});
        Jumper jumper(player);
        ASSERT_TRUE(player.wait_until([&] { return jumper.asking(); }));
        const int asked = jumper.nuts(true);
        EXPECT_LE(asked, 9);
        EXPECT_NE(jumper.nuts(false), asked);
        wrong_counts.insert(jumper.nuts(false));
        // Copied before the wrong tap, so the second tap lands where the correct plate stood,
        // whatever has become of the plate by then.
        const Vec2 right = jumper.plate(true)->position;
        player.tap(*jumper.plate(false));
        player.tap(right);
        EXPECT_THAT(player.seen("voice"), Contains("mg_batut_false"));
        EXPECT_EQ(player.instances("batut_number").at(0)->animation(), "falling");
        // The old pair must be gone first, or the next wait for asking() could be met by the old
        // plates instead of the new ones.
        ASSERT_TRUE(player.wait_until([&] { return jumper.plates().empty(); }, 10));

        ASSERT_TRUE(player.wait_until([&] { return jumper.asking(); }, seconds(6)));
        EXPECT_EQ(jumper.nuts(true), asked);
        EXPECT_NE(jumper.nuts(false), asked);
        const auto reports = player.analytics("counts_all_session");
        // One failure and no success: the tap on the correct plate while the number was falling
        // was not taken as an answer.
        EXPECT_THAT(reports, Contains(answer("fail", asked)).Times(1));
        EXPECT_THAT(reports, Not(Contains(HasSubstr("success_"))));
        player.tap(*jumper.plate(true));
        EXPECT_THAT(player.analytics("counts_all_session"), Contains(answer("success", asked)));
    }
    // Over twelve seeds the wrong plate must show at least five different counts, so it cannot
    // keep to one or two fixed values.
    EXPECT_GE(wrong_counts.size(), 5u);
    for (const int count : wrong_counts) {
        EXPECT_GE(count, 1);
        EXPECT_LE(count, NutPlate::most_nuts);
    }
}

}  // namespace
}  // namespace tt

/*
 * Builds the scene from two tables, one of starting clouds and one of bridge places, and joins
 * them through a PlaceRow that all the clouds share. A cloud let go over a free place claims it,
 * fills it on arrival and then calls count_cloud, which reports the step and, at the last place,
 * sends the number off and closes the bag. One idle timer drives the hints: picking up a cloud
 * stops them, and a landing or a return starts the wait again.
 */
#include "levels/numbers/clouds/clouds.h"

#include <algorithm>

#include "core/scenery/animations.h"
#include "levels/numbers/common/place_row.h"
#include "levels/numbers/common/rescue_scene.h"

// Number 3 is stranded on a peak. The child drags four clouds into a bridge, and it runs across into the bag.
namespace tt {
namespace {

constexpr double backdrop_depth = 10;
constexpr double bridge_depth = -1;    // the outlines of the places, behind the clouds in them
constexpr double number_depth = -5.5;  // on the clouds in their places, behind the one in hand
constexpr double cloud_depth = -3;     // until it is first let go
constexpr BagPlace bag_place{.at = {955, 261}, .depth = -7, .scale = 0.7};

struct CloudStart {
    Vec2 at;
    double depth_after_miss;
};
// Each start is at least 120 from the nearest place, well beyond the reach of 55, so a cloud has
// to be moved before it can land.
constexpr CloudStart cloud_starts[] = {{{238, 420}, -2}, {{379, 90}, -5}, {{521, 175}, 0}, {{663, 430}, -5}};

struct BridgePlace {
    Vec2 at;
    double depth;  // of the cloud in it
};
// A place's index here is also its index in the row, so the order must stay the same in both. The
// depths lie between the outlines at -1 and the number at -5.5, which therefore runs in front of
// the clouds.
constexpr BridgePlace bridge[] = {{{238, 300}, -2}, {{379, 300}, -5}, {{521, 300}, -4}, {{663, 300}, -5}};
constexpr Vec2 bridge_picture_at{450, 300};
// Neighbouring places are at least 141 apart, more than twice this, so a cloud is never within
// reach of two.
constexpr double reach = 55;
// `Cloud::may_pick_up` says which cloud may be taken while another is on the move.
constexpr DragRules cloud_rules{
    .speed = 22, .held_depth = -6, .banner = DragRules::Banner::top, .one_at_a_time = false};

constexpr double first_hint = seconds(7);
constexpr double hint_repeat = seconds(7);
constexpr double after_a_cloud = seconds(6);
constexpr double intro_hint = seconds(8);
constexpr int pause_between_intro_voices = 10;

// Frames of the number's animations.
constexpr double idle_start = 80;
constexpr double calls_for_help[] = {80, 170};
constexpr double sighs = 230;
constexpr double lands_in_bag = 162;

class CloudNumber : public Actor {
    OBJECT_TYPE(CloudNumber, Actor, "g3_number");

    void on_create() override {
        set_sprite(slot("spr_g3_number"));
        play("idle");
        set_frame(idle_start);
        play_sound(Sound::stranded_number_appears);
    }

    void on_update() override {
        // The cries belong to the waiting animation, so they end once run_home switches to
        // "action".
        if (animation() != "idle" || on_path()) return;
        for (const double frame : calls_for_help) {
            if (crossed_frame(frame)) play_sound(Sound::stranded_number_calls);
        }
        if (crossed_frame(sighs)) play_sound(Sound::stranded_number_sighs);
    }

    void on_animation_end() override {
        if (animation() == "action") destroy();
    }

    // Across the bridge and into the bag.
    void run_home() {
        play("action");
        play_sound(Sound::stranded_number_freed);
    }
};

class Cloud : public RowPiece {
    OBJECT_TYPE(Cloud, RowPiece, "g3_cloud");

    Cloud(Ref<Actor> scene, Ref<PlaceRow> row, double depth_after_miss)
        : RowPiece(cloud_rules, std::move(scene), std::move(row), reach), depth_after_miss_(depth_after_miss) {}

    void on_create() override {
        set_sprite(slot("spr_g3_cloud_new"));
        animation_speed = 0;
    }

private:
    // One cloud at a time; but one that missed may still be flying home while another is taken.
    bool may_pick_up() const override {
        bool another_in_hand = false;
        each<Cloud>([&](const Cloud& cloud) {
            // A landing cloud counts as in hand, so the next one can be taken only after it has
            // arrived.
            another_in_hand |= cloud.stage() == Stage::held || cloud.stage() == Stage::landing;
        });
        return !another_in_hand && Base::may_pick_up();
    }

    void on_picked_up() override {
        Base::on_picked_up();
        play_sound(Sound::grab);
    }

    // Out of the banner's band before the corner's, as the clouds always were.
    void keep_in_sight() override {
        keep_in_view(*this, {.margin = rules.margin});
        keep_below_top_banner(*this);
        keep_off_corners(*this, {.margin = rules.corner_margin});
    }

    void on_landed() override {
        // The place was set at the drop, so it can be read here. The depth goes with the place and
        // not with the cloud: whichever cloud lands in the third place gets -4. The base comes
        // last because it calls count_cloud.
        depth = depth_after_miss_ = bridge[*place()].depth;
        Base::on_landed();
    }

    void on_returned() override {
        // The first cloud, for example, starts at -3 and lies at -2 after its first miss.
        depth = depth_after_miss_;
        Base::on_returned();
    }

    double depth_after_miss_;
};

const TypeName<Backdrop> sky_backdrop{"g3_background"};

class CloudRescue : public RescueScene {
    OBJECT_TYPE(CloudRescue, RescueScene, "g3_control");

    CloudRescue() : RescueScene({.number = 3}) {}

    void on_idle() override {
        // A cloud has its place from the moment it is let go over it, so one still flying there is
        // passed over, just as first_free passes over the place it claimed.
        const auto cloud = std::ranges::find_if(clouds_, [](const auto& one) { return one && !one->place(); });
        const auto place = row_->first_free();
        if (cloud != clouds_.end() && place) {
            show_drag_hand({(*cloud)->position, row_->point(*place)});
            play_voice("g3_cloud_3");
        }
        // Started whether or not a hint was shown, so the hints keep coming until something stops
        // them.
        idle_hint_timer.start(hint_repeat);
    }

    void on_draw(Canvas& canvas) override { canvas.draw(bridge_picture_, bridge_picture_at); }

private:
    void start() override {
        // When this voice ends, ask_for_bridge starts the hint timer again with 8 seconds,
        // whatever is left of the 7 set below.
        play_voice("g3_cloud_1", then(&CloudRescue::ask_for_bridge), {.pause = pause_between_intro_voices});
        play_sound(Sound::meadow, {.loop = true});
        create(sky_backdrop, screen_centre, backdrop_depth, slot("spr_g3_background"));
        bring_bag(bag_place, {.rustle = Rustle::never});
        lay_out_clouds();
        number_ = create<CloudNumber>(screen_centre, number_depth);
        idle_hint_timer.start(first_hint);
        bridge_picture_ = slot("spr_g3_cloud_places");
        // The scene draws the outlines itself, so it takes on their depth and has to be visible.
        depth = bridge_depth;
        visible = true;
    }

    void lay_out_clouds() {
        std::vector<Vec2> places;
        for (const auto& place : bridge) places.push_back(place.at);
        // The row is made first because each cloud is given it.
        row_ = create<PlaceRow>({}, {}, places);
        for (const auto& [at, depth_after_miss] : cloud_starts) {
            auto cloud = create<Cloud>(at, cloud_depth, this, row_, depth_after_miss);
            cloud->when_landed = then(&CloudRescue::count_cloud);
            cloud->when_returned = then([this] { idle_hint_timer.start(after_a_cloud); });
            clouds_.push_back(cloud);
        }
    }

    void ask_for_bridge() {
        play_voice("g3_cloud_2");
        idle_hint_timer.start(intro_hint);
    }

    void count_cloud() {
        // The landed cloud's place is already filled here, so the four clouds report match_item_1
        // to match_item_4 in turn.
        report({"match_item_" + std::to_string(row_->filled())});
        if (row_->filled() < row_->size()) return idle_hint_timer.start(after_a_cloud);

        stop_hints();
        end_sound_session();
        stop_voice();
        praise();
        number_->run_home();
        // Called together with run_home, since 162 is a frame counted from the start of the run.
        close_bag_after(lands_in_bag);
    }

    Ref<PlaceRow> row_;
    std::vector<Ref<Cloud>> clouds_;
    Ref<CloudNumber> number_;
    SpriteRef bridge_picture_;
};

}  // namespace

RoomScript clouds_room() { return controlled_by<CloudRescue>(); }

}  // namespace tt

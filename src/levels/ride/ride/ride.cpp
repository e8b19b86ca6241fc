/*
 * Runs one ride: picks the track by the room's name, loads it, builds the road and everything on
 * it, and ends the level after the finish. The building order matters, because the rider collects
 * the obstacles and digits that exist when she is created, and the controls and camera need her.
 * From then on finger and horn callbacks drive the rider, whose own callbacks bring back the
 * start, each passed obstacle and the finish. At the end of each frame follow_camera() shows or
 * hides things by their distance from the camera. Most steps also send a metrics report.
 */
#include "levels/ride/ride/ride.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "core/editing/file_dialog.h"
#include "core/hints/hands.h"
#include "core/scenery/animations.h"
#include "core/view/camera.h"
#include "engine/storage/storage.h"
#include "levels/ride/common/ride_rules.h"
#include "levels/ride/common/road.h"
#include "levels/ride/ride/controls.h"
#include "levels/ride/ride/scenery.h"
#include "levels/ride/ride/tuner.h"
#include "scene/room_change.h"

// The squirrel rides from the start line to the finish while the child holds a finger on the screen, and takes the
// digits on the road. The horn scares the birds off the trees.
namespace tt {
namespace {

// The smaller the depth, the nearer the front: the sky at 30 lies behind the trees at 24, and the
// rider at 4 passes in front of the obstacles at 6.
constexpr double road_depth = 10;
constexpr double grass_depth = 25;
constexpr double trees_depth = 24;
constexpr double birds_depth = 23;
constexpr double creatures_depth = 12;
constexpr double signs_depth = 11;
constexpr double digits_depth = 9;
constexpr double obstacles_depth = 6;
constexpr double rider_depth = 4;
constexpr double finger_depth = 20;
constexpr double horn_depth = -20;
constexpr double progress_depth = -98;
constexpr double sky_depth = 30;

// Without a start or a finish on the track.
constexpr double usual_start = 250;
constexpr double usual_finish = 1000;

// The camera keeps her 250 behind its centre, and the view's centre 100 above her wherever its bottom is.
constexpr double camera_lead = 250;
constexpr double camera_lift = 100;
constexpr double camera_slack = 512;
constexpr double camera_ease = 7;
constexpr double camera_start_lift = 20;

constexpr Vec2 progress_place{150, 50};  // from the view's top left
constexpr Vec2 horn_place{120, -70};     // from the view's bottom left
constexpr double horn_hint_delay = seconds(30);
constexpr double horn_hint_wait_for_hand = seconds(2);
constexpr double horn_hint_wait_for_bird = seconds(0.5);
constexpr double stop_report_reach = 300;  // an obstacle this near counts as the reason to stop or honk
constexpr int finish_pause = 15;
// The idle hint presses on the road ahead of her and holds until she is over the top of the next slope: at least
// 3 s, and gone before the next hint comes, which then carries her on from wherever she has rolled back to.
constexpr double hold_hint_ahead = 200;
constexpr double hold_hint_below_top = 40;  // into the sand, under the road's top edge
constexpr double shortest_hold_hint = seconds(3);
constexpr double longest_hold_hint = seconds(5);
constexpr double hold_over_the_top = seconds(0.5);

// Culling, from the camera's centre.
constexpr double strips_from = -712;
constexpr double strips_to = 612;
constexpr double digits_reach = 712;
constexpr double obstacles_reach = 1024;
constexpr double signs_reach = 612;
constexpr double creatures_sight = 662;
// With the camera centred 250 ahead of her she is at -250, so this range reaches 300 behind her
// and 700 ahead of her.
constexpr double creatures_earshot_behind = -550;
constexpr double creatures_earshot_ahead = 450;

constexpr std::array<std::string_view, 13> opening_pictures{
    "platformer_bg_2_hills_pattern_1",
    "platformer_bg_2_hills_pattern_2",
    "platformer_bg_1_mountains_1",
    "platformer_bg_1_mountains_2",
    "platformer_bg_1_mountains_3",
    "platformer_clouds_0",
    "platformer_clouds_1",
    "platformer_road",
    "platformer_grass",
    "platformer_start",
    "platformer_scale",
    "platformer_scale_head",
    "platformer_klakson",
};

// These types are left out of the reports on passing, stopping and honking; report_passing() and
// obstacle_within_reach() both ask here.
bool is_unreported(std::string_view type) { return type == "start" || type == "finish" || type == "speed"; }

// Where the road ahead of x, once it has begun to climb, stops climbing.
double top_of_next_climb(const RideTrack& road, double x) {
    const double step = road.part_width();
    bool climbing = false;
    for (double at = x; at < road.road_end(); at += step) {
        // Heights are screen coordinates that shrink upwards, so the road rises where the next
        // height is the smaller one.
        const bool rises = road.height_at(at + step) < road.height_at(at);
        // With heights 500, 500, 480, 460, 470 at successive steps, the climb begins at the second
        // point and the fourth, at 460, is returned. A flat or falling stretch before the climb is
        // passed over.
        if (climbing && !rises) return at;
        climbing = climbing || rises;
    }
    return road.road_end();
}

// Track 3 gives sd/rm_platformer_assets/tracks/lvl_3.0.json, relative to the assets folder.
std::string track_path(int track) { return fmt::format("sd/rm_platformer_assets/tracks/lvl_{}.0.json", track); }

}  // namespace

std::span<const std::string_view> road_opening_pictures() { return opening_pictures; }

std::string track_digits(std::string_view room_name) {
    std::string digits;
    // Digits are joined from anywhere in the name, so "a2b5" gives "25". The cast is needed
    // because std::isdigit is undefined for a negative char.
    for (const char letter : room_name)
        if (std::isdigit(static_cast<unsigned char>(letter))) digits += letter;
    return digits;
}

int track_number(std::string_view room_name) {
    const std::string digits = track_digits(room_name);
    // Only a name without digits falls back to 1. The digits must fit an int, since std::stoi
    // throws when they do not.
    return digits.empty() ? 1 : std::stoi(digits);
}

class Ride : public Actor {
    OBJECT_TYPE(Ride, Actor, "platformer_control");

    explicit Ride(std::string transport) : transport_name_(std::move(transport)) {}

    void on_create() override {
        track_ = track_number(room_name(room()));
        begin_sound_session();
        play_sound(Streamed::ride_tune, {.loop = true});
        help_voice_ = play_voice("g_platformer_1");
        // On this path nothing is built until the file dialog answers, so scenery_ stays empty and
        // follow_camera() does nothing meanwhile.
        if (game().developer && game().input.key_held("ctrl")) return choose_track();
        if (load(game().assets / track_path(track_))) build();
    }
    void on_end_update() override { follow_camera(); }
    // Leaving sends two reports: a plain "exit", then one that tells a return to the menu from any
    // other way out.
    void on_room_end() override {
        end_sound_session();
        report("exit");
        report(journey().leaving_for_menu() ? "exit_fail" : "exit_success");
    }
    // Shows the hold hint for as long as this stretch of road needs and repeats the spoken help
    // unless it is still there. Restarting the timer lets the hint come again if she is left
    // waiting.
    void on_idle() override {
        show_hold_hand({road_ahead_of_rider()}, hold_needed());
        if (!help_voice_) help_voice_ = play_voice("g_platformer_1");
        idle_hint_timer.start(help_timer);
    }

private:
    // A developer holding Ctrl rides a track of their choice; without a choice, the room's own.
    void choose_track() {
        const std::filesystem::path usual = game().assets / track_path(track_);
        // The answer comes later, so the callback keeps its own copy of the usual path instead of
        // referring to this function's local.
        create<FileDialog>({}, {},
                           FileChoice{.title = "ride which track?",
                                      .first_folder = usual.parent_path(),
                                      .must_exist = true,
                                      .on_done = [this, usual](auto chosen) {
                                          if (load(chosen.value_or(usual))) build();
                                      }});
    }

    // Leaves the parsed track in track_data_ for build(). On failure it has already logged the
    // problem and asked for the menu room, so a caller that gets false must not build.
    bool load(const std::filesystem::path& file) {
        std::string problem;
        track_data_ = load_track(file, problem);
        if (track_data_) return true;
        game().log.warning("ERROR, can't load file" + file.string() + " (" + problem + ")");
        change_room(game(), Room::menu);
        return false;
    }

    void build() {
        // The track is moved out of track_data_, which must not be read for road data afterwards.
        // Ride and Rider share the constant copy, so neither depends on the other to keep it
        // alive.
        const auto track = std::make_shared<const RideTrack>(std::move(*track_data_));
        road_ = track;
        lay_road(*track);
        place_obstacles(*track);
        place_beside_road(*track);
        // Must follow the obstacles and digits, because Rider::on_create() queues those that exist
        // at that moment, and place_obstacles() has by now set start_x_, which decides where she
        // waits.
        make_rider(track);
        // Compares the pieces by their first height and takes the greatest, which is the lowest on
        // screen: first heights 500, 620 and 580 give 620. The road needs at least one piece, and
        // lay_road() reads the first height of each.
        const double lowest = std::ranges::max(track->road, {}, [](const auto& heights) {
                                  return heights.empty() ? 0 : heights.front();
                              }).front();
        create<RideSky>(screen_centre, sky_depth);
        scenery_ = create<RideScenery>(
            off_screen, 0, SceneryGround{track->road_x, track->road_y, std::max(lowest, track->road_y), view_margin()});
        make_controls();
        if (game().developer && game().developer_aids()) add_ride_tuners(game());
        make_camera(*track);
        follow_camera();  // nothing far away may be seen, or scared off, before the first frame's culling
        // A track without birds gets no horn hint, as there would be nothing for the horn to
        // scare.
        if (exists<TreeBird>()) horn_hint_.start(horn_hint_delay);
        idle_hint_timer.start(help_timer);
        // Numbered from 1, so index 2 becomes "game_3". This comes after make_rider(), which
        // replaces an unknown transport name, and before the "enter" report, which carries the
        // number.
        const auto index = transport_index(transport_name_);
        transport_number_ = fmt::format("game_{}", index ? *index + 1 : 0);
        report("enter");
    }

    void lay_road(const RideTrack& track) {
        // Each piece gets a road strip and a grass strip at the same x. Both go into strips_, so
        // one loop in follow_camera() culls them together.
        for (std::size_t piece = 0; piece < track.road.size(); ++piece) {
            const double x = track.road_x + road_piece_width * double(piece);
            strips_.push_back(create<RoadStrip>(Vec2{x, track.road[piece].front()}, road_depth, slot(road_slot("road")),
                                                track.road[piece]));
            strips_.push_back(create<GrassStrip>(Vec2{x, track.road[piece].front() + GrassStrip::below_road},
                                                 grass_depth, slot(road_slot("grass")), track.road[piece]));
        }
    }

    void place_obstacles(const RideTrack& track) {
        start_x_ = usual_start;
        finish_x_ = usual_finish;
        for (const Obstacle& obstacle : track.obstacles) {
            // A type without a footing is skipped altogether, so a start or finish of that sort
            // would leave the usual position in place.
            if (!footing_of(ThingKind::obstacle, obstacle.type)) continue;
            // rider_ is still empty here. The callback reads it through this when it is called, by
            // which time make_rider() has to have run.
            create<RoadObstacle>(Vec2{obstacle.x, obstacle.y}, obstacles_depth, obstacle,
                                 then([this] { rider_->boost(); }));
            // If a track lists several starts or finishes, the last one in the list counts.
            if (obstacle.type == "start") start_x_ = obstacle.x;
            if (obstacle.type == "finish") finish_x_ = obstacle.x;
        }
    }

    void place_beside_road(const RideTrack& track) {
        for (const RoadThing& sign : track.signs)
            if (footing_of(ThingKind::sign, sign.type))
                create<RoadSign>(Vec2{sign.x, sign.y}, signs_depth, sign.type)->angle = sign.angle;
        for (const RoadThing& digit : track.numbers)
            if (footing_of(ThingKind::number, digit.type))
                create<RoadDigit>(Vec2{digit.x, digit.y}, digits_depth, digit.type,
                                  then([this, type = digit.type] { report(type + "_collected"); }));
        for (const Tree& tree : track.trees) plant(tree);
        for (const RoadThing& creature : track.creatures)
            if (footing_of(ThingKind::creature, creature.type))
                create<RoadCreature>(Vec2{creature.x, creature.y}, creatures_depth, creature.type)->angle =
                    creature.angle;
    }

    void plant(const Tree& tree) {
        const SpriteRef picture = slot(road_slot(tree.type));
        // A tree that cannot be shown takes its birds with it, so no bird is left sitting in the
        // air.
        if (!footing_of(ThingKind::tree, tree.type) || !picture) return;
        // Tree and birds shift by the same modifier, which keeps the birds one step in front: a
        // modifier of 3 puts the tree at 21 and its birds at 20.
        create<Backdrop>(Vec2{tree.x, tree.y}, trees_depth - tree.depth_modifier, picture)->angle = tree.angle;
        for (const Bird& bird : tree.birds)
            create<TreeBird>(bird.at, birds_depth - tree.depth_modifier, bird)->angle = bird.angle;
    }

    void make_rider(const std::shared_ptr<const RideTrack>& track) {
        // An unknown name is logged and replaced by the first transport, which must itself be in
        // the table because the lookup below is dereferenced unchecked.
        if (!transport_index(transport_name_)) {
            logging(game(), LogLevel::error, "platformer : Error : unknown transport_type : " + transport_name_);
            transport_name_ = first_transport;
        }
        const Transport& transport = transports[*transport_index(transport_name_)];
        // She waits a set distance before the start line, but not so far back that she would leave
        // the road's left margin. The height given below is provisional, as Rider::on_create()
        // puts her on the slope.
        const double x =
            clamp(start_x_ - ride_rules::wait_before_start, track->road_x + ride_rules::road_margin, start_x_);
        rider_ = create<Rider>(
            Vec2{x, track->road_y}, rider_depth, track, transport,
            RiderReports{then([this] { report("start"); }), then(&Ride::finish), then(&Ride::report_passing)});
    }

    void make_controls() {
        finger_ = create<RideFinger>(screen_centre, finger_depth, then(&Ride::finger_down), then(&Ride::finger_up));
        create<RideProgress>(fit().rect().top_left() + progress_place, progress_depth, rider_, start_x_, finish_x_);
        horn_ = create<HornButton>(horn_spot(), horn_depth, then(&Ride::honk));
    }

    // How much taller than the room the view is, at the top and as much at the bottom.
    double view_margin() const { return (fit().rect().height() - ref_height) / 2; }
    Vec2 horn_spot() const { return Vec2{fit().rect().left, fit().rect().bottom} + horn_place; }

    void make_camera(const RideTrack& track) {
        // A view 100 taller than the room has a margin of 50 and so a lift of -150. Raising the
        // centre by the margin keeps the bottom edge as far below her as in a view of the room's
        // own height.
        const double lift = -camera_lift - view_margin();
        // Sideways the camera is held to the road; up and down it may leave the view's usual
        // bounds by the slack, which lets it follow hills.
        camera_ = start_camera(game(), {track.road_x + ref_width / 2, track.road_y + camera_start_lift + lift},
                               {.borders = Rect{track.road_x, fit().rect().top - camera_slack, track.road_end(),
                                                fit().rect().bottom + camera_slack}});
        camera_->closing_share = camera_ease;
        camera_->follow(rider_);
        camera_->target_offset = {camera_lead, lift};
        // The rider gets the same lift because she rewrites the vertical offset as she leans the
        // view, and needs the level value to lean from.
        rider_->follow_with(camera_, lift);
    }

    void follow_camera() {
        // Without scenery nothing has been built yet, as while a developer is still choosing a
        // track.
        if (!scenery_) return;
        const Vec2 at = camera_ ? camera_->position : game().view.centre();
        scenery_->follow_camera(at);
        for (const Ref<RoadStrip>& strip : strips_) {
            const double from = strip->position.x - at.x;
            strip->visible = from >= strips_from && from <= strips_to;
        }
        each<RoadDigit>([&](RoadDigit& digit) {
            const double from = digit.position.x - at.x;
            // A digit left this far behind is destroyed for good. The rider's queue copes with
            // that by skipping marks whose object is gone.
            if (from < -digits_reach) digit.destroy();
            digit.visible = from <= digits_reach;
        });
        each<RoadObstacle>([&](RoadObstacle& obstacle) {
            obstacle.visible = std::abs(obstacle.position.x - at.x) <= obstacles_reach;
        });
        each<RoadSign>([&](RoadSign& sign) { sign.visible = std::abs(sign.position.x - at.x) <= signs_reach; });
        each<TreeBird>([&](TreeBird& bird) {
            // A bird in flight keeps the visibility it had, so culling does not switch it while it
            // flies off.
            if (!bird.flying()) bird.visible = std::abs(bird.position.x - at.x) <= signs_reach;
        });
        each<RoadCreature>([&](RoadCreature& creature) {
            const double from = creature.position.x - at.x;
            const bool in_sight = std::abs(from) <= creatures_sight;
            creature.visible = in_sight;
            if (in_sight) creature.wake();
            // Earshot is narrower than sight, and it is set on every pass, so a creature is told
            // when it falls out of range too.
            creature.set_in_earshot(in_sight && from > creatures_earshot_behind && from < creatures_earshot_ahead);
        });
    }

    Ref<TapHand> show_held_tap_hand(Vec2 at) {
        Ref<TapHand> hand = show_tap_hand(at);
        if (hand) hand->held_on_screen = true;
        return hand;
    }

    // Where the hold hint presses: on the road, far enough ahead that the hand does not hide her.
    Vec2 road_ahead_of_rider() const {
        const double x = rider_->position.x + hold_hint_ahead;
        return {x, road_->height_at(x) + hold_hint_below_top};
    }

    // Long enough, from a standing start, to carry her over the next top, or to the finish if that comes first.
    double hold_needed() const {
        // With 600 units to go at 10 a frame, a top speed of 1 and a step of 0.05, this is 60 + 20
        // = 80 frames plus half a second, before the limits apply. Adding the whole time of
        // speeding up errs on the long side, since she already moves during it.
        const double from = rider_->position.x;
        const double to = std::min(top_of_next_climb(*road_, from), finish_x_);
        const double speed = rider_->full_speed * rider_->top_speed;
        const double speeding_up = rider_->top_speed / Rider::speed_step;
        return clamp((to - from) / speed + speeding_up + hold_over_the_top, shortest_hold_hint, longest_hold_hint);
    }

    void finger_down() {
        rider_->hold(true);
        stop_hints();
        help_voice_.destroy();
    }

    void finger_up() {
        rider_->hold(false);
        // Letting go starts the wait for the next hint afresh, and the stop counts as one at an
        // obstacle if one is near.
        idle_hint_timer.start(help_timer);
        report_stop();
    }

    // The horn shows itself once, when a bird is in sight and no other hand is up.
    void offer_horn() {
        if (horn_hint_shown_ || horn_tapped_) return;
        // Each unmet condition restarts the timer with a short wait, so this function keeps coming
        // back until the hint is shown or the horn is tapped.
        if (exists<HintHand>()) return horn_hint_.start(horn_hint_wait_for_hand);
        bool bird_in_sight = false;
        each<TreeBird>([&](const TreeBird& bird) { bird_in_sight = bird_in_sight || bird.visible; });
        if (!bird_in_sight) return horn_hint_.start(horn_hint_wait_for_bird);
        // Pushes a pending hold hint back by a full help_timer, so that its hand does not come up
        // while the horn's is showing.
        if (idle_hint_timer.running()) idle_hint_timer.start(idle_hint_timer.frames_left() + help_timer);
        show_held_tap_hand(horn_spot());
        horn_hint_shown_ = true;
    }

    void honk() {
        bool first = true;
        each<TreeBird>([&](TreeBird& bird) {
            // Birds out of sight stay on their trees for a later honk, and one already in flight
            // is not sent off twice. Among the rest, just the first gets true.
            if (!bird.visible || bird.flying()) return;
            bird.fly_off(first);
            first = false;
        });
        report_honk();
        // Once the child has found the horn its hint is pointless; the flag and the cancelled
        // timer both keep it from coming up.
        horn_tapped_ = true;
        horn_hint_.cancel();
    }

    void finish() {
        stop_hints();
        horn_hint_.cancel();
        finger_->touch_enabled = false;
        // The level ends in the voice's callback, which leaves the rider time to coast past the
        // finish line. Touch is off by then, so a new press cannot push her again.
        play_voice("g_platformer_3", then([this] { end_level(game()); }), {.pause = finish_pause});
    }

    // The rider's next obstacle, if it is near enough to be the reason for a stop or a honk.
    std::optional<RoadMark> obstacle_within_reach() const {
        if (!rider_ || !rider_->next_obstacle()) return std::nullopt;
        const RoadMark& next = *rider_->next_obstacle();
        // With her at 1000, a trigger at 1250 is within reach and one at 1400 is not. A trigger
        // slightly behind her gives a negative distance and still counts.
        if (is_unreported(next.type) || next.trigger - rider_->position.x > stop_report_reach) return std::nullopt;
        return next;
    }

    std::string interaction_of(const RoadMark& mark) const {
        // A mark whose object has gone gives a null pointer here, and is then reported as
        // breakable.
        const auto* obstacle = dynamic_cast<const RoadObstacle*>(mark.object.get());
        return std::string(interaction_name(obstacle ? obstacle->interaction() : Interaction::breakable));
    }

    void report_passing() {
        const auto& next = rider_->next_obstacle();
        if (next && !is_unreported(next->type)) report("obstacle_passed_" + interaction_of(*next));
    }

    void report_stop() {
        const std::optional<RoadMark> near = obstacle_within_reach();
        // Stopping again at the same obstacle is reported once. Remembering the last one is
        // enough, because the rider's queue moves forward and does not return to earlier
        // obstacles.
        if (!near || near->object == last_stop_reported_) return;
        last_stop_reported_ = near->object;
        report("obstacle_stopped_" + interaction_of(*near));
    }

    void report_honk() {
        const std::optional<RoadMark> near = obstacle_within_reach();
        // The 1 or 0 tells whether the honk had an obstacle near; when it had, the way of dealing
        // with that obstacle follows.
        report(near ? "tap_horn_1_" + interaction_of(*near) : "tap_horn_0");
    }

    void report(const std::string& action) {
        metrics().level_pair(fmt::format("platformer_{}", track_),
                             {transport_number_, action, settings().launch_count});
    }

    std::string transport_name_;
    int track_ = 1;
    std::optional<RideTrack> track_data_;
    std::shared_ptr<const RideTrack> road_;
    double start_x_ = usual_start;
    double finish_x_ = usual_finish;
    // Reports sent before build() has set the number, such as leaving the room during the choice
    // of a track, carry this text.
    std::string transport_number_ = "game_undefined";
    std::vector<Ref<RoadStrip>> strips_;
    Ref<Rider> rider_;
    Ref<RideFinger> finger_;
    Ref<HornButton> horn_;
    Ref<Camera> camera_;
    Ref<RideScenery> scenery_;
    Ref<Voice> help_voice_;
    Ref<RoadObject> last_stop_reported_;
    bool horn_hint_shown_ = false;
    bool horn_tapped_ = false;
    Timer horn_hint_{this, &Ride::offer_horn};
};

void start_ride(Game& game, Vec2 at, double depth, std::string_view transport) {
    // The name is copied into a string, so the caller's view need not outlive this call.
    game.create<Ride>(at, depth, std::string(transport));
}

RoomScript ride_without_garage_room() { return controlled_by<Ride>({}, std::string(first_transport)); }

}  // namespace tt

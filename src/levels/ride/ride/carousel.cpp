/*
 * Slides a row of transport icons by a single number, place: at 0 the first transport is in the
 * middle, at size() - 1 the last, and fractions lie between two. The held icon turns the finger's
 * movement into motion, and at the end of the frame the carousel applies it, heads for a target or
 * coasts, then lays out all the icons from place. Tapping an icon brings it to the middle or, if
 * it is there and not yet bought, starts its purchase, which is paid in nuts and kept in the save
 * map.
 */
#include "levels/ride/ride/carousel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/overlays/dialog.h"
#include "core/text/text.h"
#include "engine/storage/storage.h"
#include "levels/ride/ride/purchase.h"
#include "progress/progress.h"
#include "progress/shop.h"

namespace tt {
namespace {

// The five slots in sight, the middle one at the carousel's place; others wait beyond the edges, hidden.
constexpr std::array<Vec2, 5> slots_in_sight{{{142, 420}, {312, 410}, {512, 400}, {712, 410}, {882, 420}}};
// Waiting places on either side. lay_out_icons compares positions with them exactly to hide an
// icon.
constexpr Vec2 left_of_sight{-50, 285};
constexpr Vec2 right_of_sight{1074, 285};

// A finger moves the carousel one place in 125 units.
constexpr double places_per_unit = 0.008;
// Heading for a target, it covers 15 % of the way a frame, but at least 0.15 and at most 0.9 places.
constexpr double approach_share = 0.15;
// Six places times the share of 0.15 gives the limit of 0.9 a frame.
constexpr double most_approach_places = 6;
// Let go while moving, it slows by 28 % a frame until it creeps, then rolls on to the next whole place.
constexpr double coasting_keeps = 0.72;
// Must stay below creeping: the speed is held up at this floor, so otherwise a throw would not
// settle before reaching an end of the row.
constexpr double slowest_coast = 0.1;
constexpr double fastest_coast = 10;
constexpr double creeping = 0.11;
constexpr double fade_per_frame = 0.1;

constexpr double largest_scale = 1;
constexpr double scale_lost_at_edge = 0.3;
constexpr double front_depth = -10;

// A finger that moves farther than this drags instead of tapping.
constexpr double tap_slack = 12;
constexpr double price_below = 60;
constexpr double price_aside = 30;
constexpr double price_scale = 0.7;

}  // namespace

bool load_purchase(Game& game, const Transport& transport) {
    SaveMap& saves = game.state<Progress>().game_file;
    const std::string key = purchase_key(transport);
    // Only a full 1 or more counts as bought: 0.5 does not, 3 does.
    bool bought = std::clamp(saves[key].number(), 0.0, 1.0) >= 1;
    // In developer mode a paid transport is locked again at each load, in the save as well, so
    // that buying can be repeated.
    if (game.developer && bought && transport.price > 0) {
        bought = false;
        saves.store(key, 0);
    }
    // A free transport is bought without asking, and this is written down the first time.
    if (!bought && transport.price == 0) {
        bought = true;
        saves.store(key, 1);
    }
    return bought;
}

// Loading and buying share this key; changing its form would cut off purchases already saved.
std::string purchase_key(const Transport& transport) {
    return "platformer_transport_" + std::string(transport.name) + "_purchased";
}

void TransportCarousel::on_create() {
    const std::string last = state<Progress>().game_file["platformer_last_transport"].text();
    // A name that transport_index does not find starts the carousel at the first transport.
    place = transport_index(last).value_or(0);
    for (int i = 0; i < size(); ++i) icons.push_back(create<TransportIcon>(position, depth, garage_, this, i));
    lay_out_icons();
}

int TransportCarousel::nearest() const { return std::clamp(static_cast<int>(std::lround(place)), 0, size() - 1); }

// Slot size() - 1 is the middle. With 7 transports and place 3, icon 4 has slot 4 + 6 - 3 = 7; the
// first slot in sight is 4, so it stands at entry 3, (712, 410). At place 3.5 its slot is 6.5,
// halfway to the middle: (612, 405).
Vec2 TransportCarousel::slot_place(double slot) const {
    const int first_in_sight = size() - 3;
    const auto at = [&](int whole) {
        const int in_sight = whole - first_in_sight;
        if (in_sight < 0) return left_of_sight;
        if (in_sight >= int(slots_in_sight.size())) return right_of_sight;
        return slots_in_sight[in_sight];
    };
    const double below = std::floor(slot);
    return lerp(at(int(below)), at(int(below) + 1), slot - below);
}

void TransportCarousel::on_end_update() {
    move();
    lay_out_icons();
    // Remembered for the next frame, where move() uses it to tell a throw from a rest. Clearing
    // motion then keeps an old movement from being applied twice.
    last_motion_ = motion;
    motion = 0;
    if (fading) alpha = std::max(0.0, alpha - fade_per_frame);
}

// A target comes before the finger, which is why a press clears it.
void TransportCarousel::move() {
    const double last_place = size() - 1;
    if (target) {
        const double way = *target - place;
        const double step = std::clamp(std::abs(way), 1.0, most_approach_places) * approach_share;
        // Within one step it lands exactly on the target instead of swinging past it.
        place = std::abs(way) <= step ? *target : place + std::copysign(step, way);
        if (equal(place, *target)) arrive();
    } else if (dragged) {
        place = std::clamp(place + motion, 0.0, last_place);
    } else if (equal(last_motion_, 0)) {
        // Let go at rest between two places, it goes to the nearer one.
        if (!equal(place, std::round(place))) target = std::round(place);
    } else {
        coast();
    }
}

// The throw's speed dies away; once it creeps, the carousel settles on the next whole place ahead.
void TransportCarousel::coast() {
    // A throw of 0.5 runs on at 0.36, 0.26, 0.19 and 0.13; the next, 0.097, is raised to 0.1,
    // which counts as creeping.
    const double speed = std::clamp(std::abs(last_motion_ * coasting_keeps), slowest_coast, fastest_coast);
    motion = std::copysign(speed, last_motion_);
    place = std::clamp(place + motion, 0.0, double(size() - 1));
    // Ahead means in the direction of motion: from 2.3 it is 3 going up and 2 going down.
    if (speed < creeping) target = motion > 0 ? std::ceil(place) : std::floor(place);
    // At either end the throw is over. The target is the place itself, so the next move() arrives
    // at once and ends it as usual.
    if (equal(place, 0) || equal(place, size() - 1)) {
        motion = 0;
        target = std::round(place);
    }
}

void TransportCarousel::arrive() {
    target.reset();
    motion = 0;
    if (!fading && !effect_is_playing(Streamed::carousel_stops)) play_sound(Streamed::carousel_stops);
}

void TransportCarousel::lay_out_icons() {
    for (const Ref<TransportIcon>& icon : icons) {
        if (!icon) continue;
        // Only the icon nearest the middle is active, and only an active one can be bought.
        icon->active = icon->index == nearest();
        icon->position = slot_place(icon->index + (size() - 1) - place);
        // 0 in the middle and 1 at the screen's edge. Halfway out, 0.5 gives a scale of 0.85 and a
        // depth of -5, so icons nearer the middle cover the outer ones.
        const double edge = std::clamp(std::abs(screen_centre.x - icon->position.x) / screen_centre.x, 0.0, 1.0);
        icon->scale = uniform(largest_scale - scale_lost_at_edge * edge);
        icon->depth = front_depth * (1 - edge);
        icon->visible = icon->position != left_of_sight && icon->position != right_of_sight;
        icon->alpha = alpha;
    }
}

void TransportIcon::on_create() {
    purchased = load_purchase(game(), transport());
    // A bought transport needs no blueprint, since buy() does not undo a purchase.
    if (!purchased) blueprint_ = garage_->load_picture("transport/blueprint_" + std::string(transport().name) + ".png");
    bought_ = garage_->load_picture("transport/bought_" + std::string(transport().name) + ".png");
    nut_ = garage_->load_picture("sd/rm_hub_assets/orex.png");
    cart_ = garage_->load_picture("sd/rm_hub_assets/korzina.png");
    show_state();
}

void TransportIcon::show_state() { set_sprite(purchased ? bought_ : blueprint_); }

void TransportIcon::on_press() {
    if (held_) return;
    carousel_->target.reset();
    carousel_->dragged = true;
    garage_->stop_hints();
    // One icon at a time may hold the carousel, or two fingers would overwrite each other's
    // motion.
    for (const Ref<TransportIcon>& other : carousel_->icons) {
        if (other && other != this) other->let_go();
    }
    held_ = true;
    click_ = true;
    pressed_at_ = finger_at;
    finger_last_x_ = finger_at.x;
}

void TransportIcon::on_update() {
    if (!held_) return;
    // Moving the finger left raises place and brings on later transports: 125 units make one
    // place.
    carousel_->motion = (finger_last_x_ - finger_at.x) * places_per_unit;
    finger_last_x_ = finger_at.x;
    // Once the finger has gone too far, coming back does not make it a tap again.
    if (distance(finger_at, pressed_at_) > tap_slack) click_ = false;
}

void TransportIcon::on_global_release() {
    // The release is heard wherever the finger lifts, so icons that were not held must ignore it.
    if (!held_) return;
    held_ = false;
    carousel_->dragged = false;
    garage_->arm_hint();
    if (click_) clicked();
}

void TransportIcon::clicked() {
    // An icon at the side, or one already bought, is only brought to the middle.
    if (!active || purchased) {
        carousel_->target = index;
        return;
    }
    if (exists<PurchaseDialog>()) return;
    if (state<Shop>().nuts_count() >= transport().price) {
        create<PurchaseDialog>(screen_centre, {}, garage_, this);
    } else {
        garage_->report_purchase_fail();
    }
}

void TransportIcon::buy() {
    // Keeps a second call from paying again.
    if (purchased) return;
    {
        // The nuts and the transport are one purchase: a crash must not keep one without the other.
        const Storage::Together together(game().storage);
        // The result of taking the nuts decides the purchase: when it fails, the transport stays
        // locked and 0 is stored.
        purchased = state<Shop>().change_nuts_amount(-transport().price);
        state<Progress>().game_file.store(purchase_key(transport()), purchased ? 1 : 0);
    }
    if (purchased) play_sound(Streamed::transport_bought);
    show_state();
    garage_->refresh();
}

void TransportIcon::on_draw(Canvas& canvas) {
    safe_draw_self(canvas);
    if (purchased) return;
    const double s = scale.x;
    // The price row shrinks with the icon: at scale 0.7 it stands 42 below, with nut and cart 21
    // to either side.
    const Vec2 under = position + Vec2{0, price_below * s};
    const Look small{.scale = uniform(price_scale * s), .alpha = alpha};
    canvas.draw(nut_, under - Vec2{price_aside * s, 0}, small);
    draw_text(game(), canvas, under - Vec2{price_aside * s, 0}, to_text(transport().price),
              {.colour = text_brown, .scale = price_scale * s, .alpha = alpha});
    canvas.draw(cart_, under + Vec2{price_aside * s, 0}, small);
}

}  // namespace tt

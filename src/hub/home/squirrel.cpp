/*
 * Plays the squirrel's animations at home and shows, in a cloud over her head, something that
 * could be bought for her. She goes back to idle after any other animation, and shakes her head
 * only from there. Each wish method picks an item and hands its picture to show(), which opens the
 * cloud; the end of that animation starts the hold timer, the timer sets fading_, and on_update()
 * then fades the cloud out. Moods, furniture rows and costumes come from bags that are refilled
 * from the shop's state only once they are empty.
 */
#include "hub/home/squirrel.h"

#include <fmt/format.h>

#include "hub/common/fading.h"
#include "hub/common/hub_buttons.h"
#include "hub/home/furniture.h"
#include "hub/home/home.h"
#include "progress/prices.h"
#include "progress/shop.h"

namespace tt {
namespace {

constexpr double wish_width = 212;
constexpr double wish_height = 218;
constexpr double bubble_hold = seconds(3);
constexpr int hungrier_fullness = 50;

// The squirrel greets only the first time she is made in a run of the game.
struct HubGreeting {
    explicit HubGreeting(Game&) {}
    bool greeted = false;
};

// A lower number means a hungrier squirrel. Values up to hungry_fullness return first, so the
// dances are never mixed into her worst moods; above that, 50 still adds the two hungry animations
// and 51 does not.
std::vector<std::string> moods_for(int fullness) {
    if (fullness <= hungry_fullness) return {"action_sadness", "action_angry"};
    std::vector<std::string> moods{"action_dance", "action_dance_2", "action_happy", "action_happy_2", "action_laugh"};
    if (fullness <= hungrier_fullness) moods.insert(moods.begin(), {"action_hungry", "action_hungry_2"});
    return moods;
}

}  // namespace

std::string food_picture_path(int food) {
    struct Group {
        int first;
        int count;
        const char* name;
    };
    constexpr Group groups[] = {{1, 1, "apples"},    {2, 1, "pear"},   {3, 1, "basket"},   {4, 1, "waffles"},
                                {5, 2, "tea"},       {7, 5, "cake"},   {12, 3, "compote"}, {15, 3, "nuts"},
                                {18, 5, "icecream"}, {23, 4, "bottle"}};
    // Food 9 falls in the group that starts at 7, so it becomes cake_3; food 2 is alone in its
    // group and stays plain pear. A number outside the groups gives an empty path, which
    // wish_food() takes as nothing to show.
    for (const auto& [first, count, name] : groups) {
        if (food < first || food >= first + count) continue;
        const std::string numbered = count > 1 ? fmt::format("{}_{}", name, food - first + 1) : name;
        return fmt::format("sd/mg_20_assets/spr_{}.png", numbered);
    }
    return {};
}

void HubSquirrel::on_create() {
    set_sprite(slot("spr_squirrel"));
    dress_squirrel(*this);
    play(std::exchange(state<HubGreeting>().greeted, true) ? "idle" : "hi");
}

void HubSquirrel::on_animation_end() {
    if (animation() != "idle") play("idle");
}

void HubSquirrel::show_mood() {
    if (moods_.empty()) moods_.set_entries(moods_for(state<Shop>().squirrel_hunger()));
    if (const auto mood = moods_.draw(random())) play(*mood);
}

bool HubSquirrel::refuse() {
    if (animation() != "idle") return false;
    // The wait for the next hint starts over, so that a hint does not cut into the head shake.
    if (const auto home = find<HubHome>()) {
        home->stop_hints();
        home->idle_hint_timer.start(help_timer);
    }
    play("action_no");
    return true;
}

void ThinkingBubble::on_create() {
    set_sprite(load_sprite("spr_think_bubble", "sd/rm_hub_assets/bubble.json"));
    visible = false;
    animation_speed = 0;
}

void ThinkingBubble::on_update() {
    if (fading_ && fade_step(*this, true)) {
        fading_ = false;
        visible = false;
    }
}

void ThinkingBubble::on_animation_end() {
    // Stopped here so that the open cloud stands still while the hold timer runs.
    animation_speed = 0;
    set_frame(frame_count() - 2);
    hold_timer_.start(bubble_hold);
}

void ThinkingBubble::show(const SpriteRef& picture) {
    if (!picture) return;
    wish_ = picture;
    // By what is drawn, since a piece's picture keeps the empty canvas that it shares with its other looks.
    const Rect drawn = picture->opaque_bounds();
    // The smaller ratio keeps the picture inside the cloud both ways: 424 by 218 gives min(0.5, 1)
    // = 0.5. Smaller pictures are enlarged by the same rule. The offset below moves the middle of
    // the drawn part, not of the canvas, onto the attachment point.
    const double fit = std::min(wish_width / drawn.width(), wish_height / drawn.height());
    play("bubble_left");
    attach("wish", picture, uniform(fit), -drawn.centre() * fit);
    set_frame(1);
    animation_speed = 1;
    alpha = 1;
    visible = true;
    // A new wish may come while the last one is held or fading; without these resets the old timer
    // or fade would take the new picture away early.
    fading_ = false;
    hold_timer_.cancel();
}

// The dearest food she has room for and the child can pay, without turning the cafe's offers.
void ThinkingBubble::wish_food() {
    Shop& shop = state<Shop>();
    const int food = shop.food_at_price(shop.best_affordable_price(), false);
    const std::string path = food_picture_path(food);
    if (!path.empty()) show(load_sprite(fmt::format("spr_item_{}", food), path));
}

void ThinkingBubble::wish_furniture() {
    const Shop& shop = state<Shop>();
    if (furniture_.empty()) furniture_.set_entries(furniture_rows_to_suggest(shop));
    const auto row = furniture_.draw(random());
    if (!row) return log_debug(game(), "NO ITEMS TO SHOW");
    const auto looks = looks_to_buy(shop, *row);
    // The row may have been put in the bag some time ago, so its looks are checked again against
    // the shop as it is now.
    if (looks.empty()) return;
    const int look = random().pick(looks);
    const std::string_view type = furniture_rows.at(static_cast<std::size_t>(*row)).type;
    show(load_sprite(look_picture_name(type, look), look_picture_path(type, look)));
}

void ThinkingBubble::wish_costume() {
    const Shop& shop = state<Shop>();
    if (costumes_.empty()) {
        std::vector<int> affordable;
        for (int costume = 1; costume <= last_costume; ++costume) {
            if (costume_price(costume) <= shop.nuts_count() && !shop.owns_costume(costume))
                affordable.push_back(costume);
        }
        costumes_.set_entries(affordable);
    }
    const auto costume = costumes_.draw(random());
    if (!costume) return;
    const SpriteRef niche = load_sprite("spr_niche_1", "sd/mg_21_assets/spr_niche_1.png");
    const SpriteRef outfit = load_sprite(fmt::format("spr_costume_{}_1", *costume),
                                         fmt::format("sd/mg_21_assets/spr_costume_{}_1.png", *costume));
    if (!niche || !outfit) return;
    Graphics& graphics = game().graphics;
    Surface surface = graphics.make_surface(niche->size());
    {
        // The block ends the drawing onto the surface before a sprite is made from it. The niche
        // goes first, as the outfit must lie over it.
        Canvas& canvas = graphics.canvas();
        const auto onto = canvas.onto(surface);
        canvas.clear();
        const Vec2 middle = surface.area().centre();
        canvas.draw(niche, middle);
        canvas.draw(outfit, middle);
    }
    composed_ = graphics.make_sprite(surface);
    composed_->set_origin(composed_->size() / 2);
    show(composed_);
}

}  // namespace tt

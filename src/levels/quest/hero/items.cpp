/*
 * Gives the key and the honey pot what is their own on the way into the bar and out of it, while
 * the pickup and the flight stay with InventoryItem. Each override passes the news on: the key to
 * the locks and the quest's controller, the pot to the bear. In the tutorial the key holds the
 * input from its pickup until its voice line, or a timer in its place, has run out.
 */
#include "levels/quest/hero/items.h"

#include "core/hints/hands.h"
#include "levels/quest/common/quest_control.h"
#include "levels/quest/hero/screen.h"

namespace tt {
namespace {

constexpr double key_scale = 0.5;
constexpr double key_angle = 250;
constexpr double honey_widest_tilt = 45;

}  // namespace

void QuestKey::dress() {
    set_sprite(load_sprite("spr_rogalik_key", "sd/g9_assets/g9_key.png"));
    scale = uniform(key_scale);
    angle = key_angle;
}

// In the first play the child's input waits while the key is shown to her.
void QuestKey::on_reached() {
    take();
    if (const auto quest = controller()) {
        quest->in_tutorial() ? quest->lock_input() : quest->guide_arrow_off(type().name());
    }
    if (const auto reports = find<QuestReports>()) reports->key_collected();
}

void QuestKey::on_landed() {
    each<KeyLock>([](KeyLock& lock) { lock.key_landed(); });
    const auto quest = controller();
    if (!quest || !quest->in_tutorial()) return;
    if (!settings().sound) {
        silent_voice_timer_.start(1);
        return;
    }
    quest->stop_hints();
    quest->cancel_objective_hint();
    const auto hand = show_tap_hand(position);
    hand->start_position = start_position;
    hand->held_on_screen = true;
    play_voice("g_roguelike_train_5", then(&QuestKey::go_on_after_its_voice));
}

// Both waits begun in on_landed, the voice and the silent timer, end here, where the input locked
// in on_reached is given back.
void QuestKey::go_on_after_its_voice() {
    const auto quest = controller();
    if (!quest) return;
    quest->in_tutorial() ? quest->hint_objective_now() : quest->speak_objective();
    quest->unlock_input();
}

void HoneyPot::dress() {
    set_sprite(load_sprite("spr_rogalik_honey", "sd/rm_rogalik_assets/honey_gathering/honey_pot.png"));
    angle = random().real(0, honey_widest_tilt);
    advances_objective = false;
}

// Pots still flying to the bar are not counted.
void HoneyPot::on_reached() {
    int resting = 0;
    each<HoneyPot>([&](const HoneyPot& pot) { resting += pot.picked_up() && &pot != this ? 1 : 0; });
    // With two others resting the count is 2, which is 3 - 1. The flags are set before the base
    // call, which sends the pot off.
    if (resting == pots_for_the_bear - 1) advances_objective = hides_arrow_on_pickup = true;
    InventoryItem::on_reached();
}

void HoneyPot::on_landed() {
    if (const auto bear = find<HoneyEater>()) bear->honey_gathered();
}

void HoneyPot::on_used() {
    if (const auto bear = find<HoneyEater>()) bear->honey_eaten();
}

}  // namespace tt

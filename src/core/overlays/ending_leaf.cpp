#include "core/overlays/ending_leaf.h"

#include "core/overlays/fades.h"

namespace tt {
namespace {

constexpr const char* leaves_file = "sd/zastavka/zastavka.json";
// Without its animation the leaf still stays until the room has changed, and then goes.
constexpr double stand_in_frames = 45;

}  // namespace

Ref<LeafTransition> LeafTransition::ensure(Game& game) {
    const auto existing = game.find<LeafTransition>();
    return existing ? existing : game.create<LeafTransition>();
}

void LeafTransition::on_create() {
    persistent = true;
    depth = fade_depth;
    position = screen_centre;
    leaves_ = state<Sprites>().owned_sprite(leaves_file);
    if (leaves_) {
        set_sprite(leaves_);
        play("zastavka");
    } else {
        game().log.fault(std::string("cannot load ") + leaves_file);
        // 45 frames outlast the 35 of the covering timer, so `when_covered` still comes before
        // `when_gone`.
        stand_in_timer_.start(stand_in_frames);
    }
    play_sound(Streamed::autumn_leaves, {.use_session = false});
    covered_timer_.start(frames_to_cover);
    state<BannerRequests>().banner_hide_event();
}

void LeafTransition::on_animation_end() { leave(); }

void LeafTransition::leave() {
    game().log.trace("destroy leaf");
    destroy();
    when_gone();
}

void LeafTransition::on_draw_over(Canvas& canvas) {
    // Set anew at each draw, since the view may differ in the next room. Each axis has its own
    // scale: 500 by 500 leaves in a 1000 by 750 view get 2 and 1.5.
    position = canvas.view().centre();
    scale = canvas.view().size() / fit().rect().size();
    safe_draw_self(canvas);
}

}  // namespace tt

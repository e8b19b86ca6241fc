/*
 * Lays a dark sheet over the view and subtracts a light from it for the squirrel and for each
 * visible torch. The torches run the visibility test of the world's objects, and its result also
 * decides whether a torch cuts a hole. A torch must be placed before it is created, since its
 * creation reads the wall that the placing stored.
 */
#include "levels/quest/dungeon/darkness.h"

#include "levels/quest/common/quest_cast.h"

namespace tt {
namespace {

constexpr Vec2 nowhere{-999, -999};
constexpr double torch_sight = 1300;  // farther from the camera, a torch is hidden and gives no light

}  // namespace

void DungeonDarkness::on_create() {
    light_ = load_sprite("spr_rogalik_light", "sd/rm_rogalik_assets/spr_radius_substract_light.png");
    held_on_screen = true;
    start_position = fit().rect().top_left();
}

void DungeonDarkness::cut_light(Canvas& canvas, Vec2 at, double light_scale) const {
    // The sheet covers only the view, so room coordinates are moved by the view's corner: a torch
    // at 700, with the view's left edge at 500, is cut at 200.
    canvas.draw(light_, at - game().view.top_left(), {.scale = uniform(light_scale)});
}

// Redrawn every frame: black, with the lights cut out of it, and laid over the view.
void DungeonDarkness::on_draw(Canvas& canvas) {
    const Vec2 size = game().view.size();
    if (!surface_ || surface_.size() != size) surface_ = game().graphics.make_surface(size);
    {
        Canvas& painter = game().graphics.canvas();
        const auto onto = painter.onto(surface_);
        // Filled anew each time; otherwise old holes would stay open where the squirrel has been.
        painter.clear(black, 1);
        const auto cutting = painter.with(Blend::subtract);
        each<DungeonTorch>([&](const DungeonTorch& torch) {
            if (torch.visible) cut_light(painter, torch.position, DungeonTorch::light_scale);
        });
        const auto squirrel = find<QuestSquirrel>();
        cut_light(painter, squirrel ? squirrel->position : nowhere, squirrel_light_scale);
    }
    canvas.draw(surface_, game().view.top_left(), {.alpha = opacity});
}

void DungeonTorch::on_placed(const PlacedThing& thing) {
    const std::string_view wall = thing.detail("wall");
    // A wall other than "back" or "left" gives the side picture, unmirrored.
    facing_ = wall == "back" ? Facing::front : Facing::side;
    mirror_ = wall == "left" ? -1 : 1;
}

void DungeonTorch::on_create() {
    Base::on_create();
    visible_distance = torch_sight;
    ind = count<DungeonTorch>() - 1;
    const bool side = facing_ == Facing::side;
    set_sprite(side ? load_sprite("spr_rogalik_torch_side", "sd/rm_rogalik_assets/dungeon/fakel_bok.json")
                    : load_sprite("spr_rogalik_torch_front", "sd/rm_rogalik_assets/dungeon/fakel_front.json"));
    scale.x *= mirror_;
    play("idle");
    start_visibility_test(ind % frames_per_second);
}

}  // namespace tt

#include "shell/boot/app_services.h"

#include "core/touch/touch.h"
#include "shell/boot/sound_overlay.h"

namespace tt {

namespace {

constexpr Vec2 ruler_place{-100, -100};
constexpr double tools_depth = -100;

// The tools live in a layer above this one, which registers them by these names.
void make_by_name(Game& game, std::string_view name, Vec2 at, std::optional<double> depth = {}) {
    const ObjectType* type = ObjectType::find(name);
    if (std::unique_ptr<Instance> made = type ? type->make() : nullptr) game.world.add(std::move(made), at, depth);
}

}  // namespace

void ResumeKeeper::on_create() {
    listen<AppResumed>([this](const AppResumed&) { after_resume(); });
    const Ref<SoundOverlay> overlay = find<SoundOverlay>();
    if (!game().developer || (overlay && overlay->shows)) return;
    game().set_developer_aids(true);
    make_by_name(game(), "master", {});
    make_by_name(game(), "rulers", ruler_place, tools_depth);
}

void ResumeKeeper::after_resume() {
    if (game().view.height() > game().view.width()) setup_view(game());

    // Fingers that were lifted while the app was away are never reported.
    each<Touchable>([](Touchable& object) {
        if (!object.touch_enabled) return;
        object.then (&Touchable::on_global_release)();
        object.finger_over = false;
        object.holding_finger = Touchable::no_finger;
    });
}

}  // namespace tt

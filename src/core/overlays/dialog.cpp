#include "core/overlays/dialog.h"

#include "core/utilities.h"

namespace tt {
namespace {

constexpr double dialog_depth = -500;

}  // namespace

bool Popup::any_open(Game& game, std::initializer_list<Kind> kinds, const Popup* ignored) {
    bool open = false;
    game.each<Popup>([&](const Popup& popup) { open |= &popup != ignored && array_find(kinds, popup.kind) >= 0; });
    return open;
}

void dialog_parent::on_create() {
    if (count<Popup>() > 1) return discard();
    depth = dialog_depth;
    blocker = create<tap_blocker>(screen_centre, depth + 1);
    blocker->on_click = then(&dialog_parent::request_close);
    build();
}

void dialog_parent::close() {
    for (const Ref<Instance>& object : dialog_objects) object.destroy();
    if (blocker) blocker->fade = true;
    destroy();
}

void dialog_parent::add_close_button() {
    add_button<dialog_btn_close>(btn_close_pos)->when_clicked = then(&dialog_parent::request_close);
}

void dialog_btn_close::on_create() {
    safe_sprite_index(picture(Picture::close_cross));
    scale = uniform(0.5);
}

}  // namespace tt

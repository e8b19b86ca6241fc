/*
 * Keeps a single popup on screen: a new dialog lays a dimming cover, lets its subclass build the
 * window, and on closing drops its buttons and itself at once while the cover fades alone.
 */
#include "core/overlays/dialog.h"

#include "core/utilities.h"

namespace tt {
namespace {

constexpr double dialog_depth = -500;

}  // namespace

bool Popup::any_open(Game& game, std::initializer_list<Kind> kinds, const Popup* ignored) {
    bool open = false;
    game.each<Popup>([&](const Popup& popup) { open |= &popup != ignored && index_in(kinds, popup.kind) >= 0; });
    return open;
}

void Dialog::on_create() {
    // The count includes this dialog, so 2 means that another popup is already open.
    if (count<Popup>() > 1) return discard();
    depth = dialog_depth;
    // At -499 the cover lies just behind the window at -500, and added buttons stand in front at
    // -501.
    blocker_ = create<TapBlocker>(screen_centre, depth + 1);
    blocker_->on_click = then(&Dialog::request_close);
    build();
}

void Dialog::close() {
    for (const Ref<Instance>& object : buttons_) object.destroy();
    if (blocker_) blocker_->fade = true;
    destroy();
}

void Dialog::add_close_button() {
    add_button<DialogCloseButton>(close_button_place_)->when_clicked = then(&Dialog::request_close);
}

void DialogCloseButton::on_create() {
    set_sprite(picture(Picture::close_cross));
    scale = uniform(0.5);
}

}  // namespace tt

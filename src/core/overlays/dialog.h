#pragma once

#include <initializer_list>
#include <vector>

#include "core/buttons/buttons.h"
#include "core/overlays/tap_blocker.h"

namespace tt {

// Something that owns the screen while it is open. Popups refuse to open over one another.
class Popup : public Touchable {
    OBJECT_TYPE(Popup, Touchable);

    enum class Kind { dialog, quit_dialog, no_network, shop_invite, parental_gate, rate_us };

    explicit Popup(Kind popup_kind) : kind(popup_kind) { track_back_key = true; }
    // It stands over the room's waiting, and keeps still.
    bool awaits_touch() const override { return false; }

    // Whether one of these kinds is open, `ignored` not counting.
    static bool any_open(Game& game, std::initializer_list<Kind> kinds, const Popup* ignored = nullptr);

    const Kind kind;
};

// A window over a dimmed cover. The back key, the close button and a tap beside it close it.
class Dialog : public Popup {
    OBJECT_TYPE(Dialog, Popup, "dialog_parent");

    Dialog() : Popup(Kind::dialog) {}
    void on_create() override;
    void on_back_key() override { request_close(); }

    virtual void request_close() { close(); }
    void close();

protected:
    virtual void build() = 0;

    // A button in front of the window that goes when the dialog closes.
    template <class T>
    Ref<T> add_button(Vec2 at) {
        const Ref<T> button = create<T>(at, depth - 1);
        button->snap_to_view_edge = false;
        buttons_.push_back(button);
        return button;
    }
    void add_close_button();

    Ref<TapBlocker> blocker_;
    Vec2 close_button_place_{789, 87};
    std::vector<Ref<Instance>> buttons_;
};

class DialogCloseButton : public SqueezeButton {
    OBJECT_TYPE(DialogCloseButton, SqueezeButton, "dialog_btn_close");

    void on_create() override;
};

class TwoPictureButton : public PictureButton {
    OBJECT_TYPE(TwoPictureButton, PictureButton, "dialog_btn_2_pics");
};

}  // namespace tt

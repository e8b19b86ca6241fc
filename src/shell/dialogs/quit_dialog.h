#pragma once

#include "core/overlays/dialog.h"

namespace tt {

// Asks before the game ends. After "Yes" the squirrel says goodbye, and nothing can stop her.
class QuitDialog : public Popup {
    OBJECT_TYPE(QuitDialog, Popup, "quit");

    QuitDialog() : Popup(Kind::quit_dialog) {}
    void on_create() override;
    void on_press() override;
    void on_back_key() override;
    void on_draw(Canvas& canvas) override;
    void on_destroy() override;
    std::optional<Rect> box() const override { return game().view; }

private:
    void say_goodbye();
    void end_game();

    OwnedSprite quit_text_;
    Ref<Button> yes_;
    Ref<Button> cross_;
    bool leaving_ = false;
};

}  // namespace tt

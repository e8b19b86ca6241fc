#pragma once

#include "core/buttons/buttons.h"
#include "localisation/texts.h"

namespace tt {

constexpr Colour dialog_text_colour{190, 109, 0};

// A dialog's answer: a wide button whose caption sinks with it.
class DialogButton : public PictureButton {
    OBJECT_TYPE(DialogButton, PictureButton);

    explicit DialogButton(Phrase phrase) : phrase_(phrase) { snap_to_view_edge = false; }
    void on_create() override;
    void on_draw(Canvas& canvas) override;

private:
    Phrase phrase_;
    OwnedSprite caption_;
};

}  // namespace tt

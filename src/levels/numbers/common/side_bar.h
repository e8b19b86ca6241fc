#pragma once

#include "core/overlays/fades.h"

namespace tt {

// The frosted pane on which a rescue lays out its pieces. It puts itself at the right edge of the view and fades in.
class SideBar : public BlurredPanel {
    OBJECT_TYPE(SideBar, BlurredPanel, "g2_bar");

    explicit SideBar(Callback when_shown = {}) : when_shown_(std::move(when_shown)) { alpha = 0; }
    void on_create() override;
    void on_update() override;

    // Fades out and is gone.
    void hide() { hiding_ = true; }

private:
    Callback when_shown_;
    double strength_ = 0;
    bool hiding_ = false;
};

}  // namespace tt

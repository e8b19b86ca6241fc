#pragma once

#include "core/buttons/buttons.h"
#include "localisation/texts.h"

namespace tt {

// An underlined link to the terms of use or the privacy policy.
class LegalLink : public SqueezeButton {
    OBJECT_TYPE(LegalLink, SqueezeButton, "parental_terms_and_privacy");

    explicit LegalLink(LegalPage page) : page_(page) {}
    void on_create() override;
    void on_click() override;
    std::optional<Rect> box() const override;

private:
    void open_page();

    LegalPage page_;
    OwnedSprite caption_;
};

class PlayNowButton : public SqueezeButton {
    OBJECT_TYPE(PlayNowButton, SqueezeButton, "btn_play_now");

    void on_create() override;
    void on_click() override;
    void on_draw(Canvas& canvas) override;

private:
    OwnedSprite caption_;
};

// Leads to our other games in the store. It is there only while ads are on and the settings name that page.
class OurGamesButton : public PictureButton {
    OBJECT_TYPE(OurGamesButton, PictureButton, "btnGames");

    void on_create() override;
    void on_update() override;
    void on_click() override;
    void on_key(std::string_view key) override;
    void on_draw(Canvas& canvas) override;

private:
    void set_caption(std::string_view language);

    std::string language_;
    OwnedSprite caption_;
};

}  // namespace tt

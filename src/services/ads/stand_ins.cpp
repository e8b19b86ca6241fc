/*
 * Shows test cards in place of ads when the platform's ad service is a TestAds. show_ad_stand_ins
 * makes one banner, which follows the service's state at every update, and connects a handler that
 * makes a full-screen card for each interstitial opened. The card goes away through
 * close_interstitial, so the service learns of the end. With another ad service nothing is made.
 */
#include "services/ads/stand_ins.h"

#include "core/text/text.h"
#include "core/touch/touch.h"
#include "platform/platform.h"
#include "platform/test_ads.h"
#include "scene/room_script.h"
#include "services/ads/ad_rules.h"

namespace tt {
namespace {

// Real ads lie over the whole game.
constexpr double banner_depth = -200000;
// The lower depth lies in front, so the interstitial covers the banner.
constexpr double interstitial_depth = banner_depth - 1;

constexpr Colour slate = Colour::hex(0x39445a);
constexpr Colour marking = Colour::hex(0xffcf3f);

// Inset and line width grow with the text: scale 2 gives an inset of 16 and a line of 4.
void draw_test_card(Game& game, Canvas& canvas, const Rect& area, double text_scale) {
    canvas.fill_rect(area, {slate});
    canvas.outline_rect(area.inset(uniform(8 * text_scale)), {.colour = marking, .width = 2 * text_scale});
    draw_text(game, canvas, area.centre(), "TEST AD", {.colour = marking, .scale = text_scale});
}

// Takes the touches that land on it, as a real one would.
class StandInBanner : public Touchable {
    OBJECT_TYPE(StandInBanner, Touchable, "test_banner");

    explicit StandInBanner(const TestAds& ads) : ads_(ads) { persistent = true; }

    // Both flags change together, so a banner that is not on display takes no touches.
    void on_end_update() override { visible = touch_enabled = ads_.banner_on_display(); }
    void on_draw_over(Canvas& canvas) override { draw_test_card(game(), canvas, pixels(), text_scale); }

    // The card is drawn in display pixels, but touches are matched in room units, so the area is
    // converted. With a view 1024 wide on a display of 2048, a banner of 640 pixels gets a box 320
    // wide.
    std::optional<Rect> box() const override {
        const Vec2 units_per_pixel = game().view.size() / game().display.port;
        return Rect::at(game().view.top_left() + pixels().top_left() * units_per_pixel,
                        pixels().size() * units_per_pixel);
    }

private:
    static constexpr double text_scale = 0.6;

    Rect pixels() const { return banner_area(ads_.banner_place(), ads_.banner_size(), game().display.port); }

    const TestAds& ads_;
};

// Stops the game, as a real one does, until its cross or the back key is pressed.
class StandInInterstitial : public Actor {
    OBJECT_TYPE(StandInInterstitial, Actor, "test_interstitial");

    explicit StandInInterstitial(TestAds& ads) : ads_(ads) { persistent = true; }

    void on_create() override { game().cover = this; }
    void on_update() override {
        if (!game().input.back_pressed() && !is_cross_pressed()) return;
        ads_.close_interstitial();
        destroy();
    }

    void on_draw_over(Canvas& canvas) override {
        // The cross is laid out for a view ref_width wide. On a display twice that width the ratio
        // is 2, and its centre is drawn at (1888, 160).
        const double pixels_per_unit = canvas.view().width() / ref_width;
        draw_test_card(game(), canvas, canvas.view(), text_scale * pixels_per_unit);
        canvas.draw_stretched(picture(Picture::close_cross),
                              Rect::at(cross.top_left() * pixels_per_unit, cross.size() * pixels_per_unit));
        audio().pause_all();  // the next room has started underneath since the sound was held
    }

private:
    static constexpr Rect cross = Rect::around({944, 80}, {100, 100});  // from the view's top left corner
    static constexpr double text_scale = 2;

    bool is_cross_pressed() const {
        for (int index = 0; index < finger_count; ++index) {
            const Finger finger = game().input.finger(index);
            // The finger's place is measured from the view's corner and scaled to ref_width, so it
            // can be compared with cross wherever the view lies. In a view half as wide as
            // ref_width the offset doubles.
            const Vec2 on_screen = (finger.position - game().view.top_left()) * (ref_width / game().view.width());
            if (finger.pressed && cross.contains(on_screen)) return true;
        }
        return false;
    }

    TestAds& ads_;
};

}  // namespace

void show_ad_stand_ins(Game& game) {
    // The cast gives null for any other kind of ad service.
    auto* ads = dynamic_cast<TestAds*>(game.state<Platform>().ads.get());
    if (ads == nullptr) return;
    game.create<StandInBanner>(off_screen, banner_depth, *ads);
    ads->interstitial_opened.connect(
        [&game, ads] { game.create<StandInInterstitial>(off_screen, interstitial_depth, *ads); });
}

}  // namespace tt

#pragma once

#include <optional>

#include "core/buttons/buttons.h"
#include "core/touch/touch.h"
#include "services/age_gate/wheel_motion.h"

namespace tt {

class AgeWheel;

// A white page for a parent: what the age is for, a field that opens the year wheel, Confirm and the privacy link.
class AgeWindow : public Touchable {
    OBJECT_TYPE(AgeWindow, Touchable, "age_input_window");

    void on_create() override;
    void on_destroy() override;
    bool is_hit(Vec2 point) const override;
    void on_press() override;
    void on_global_release() override { pressed_ = false; }
    void on_update() override { blink_phase_ += blink_step; }
    void on_draw(Canvas& canvas) override;
    bool awaits_touch() const override { return false; }

    void open_wheel();
    void choose(int age) { age_ = age; }
    std::optional<int> age() const { return age_; }
    void confirm();

private:
    static constexpr double blink_step = 0.2;

    int year_now() const;

    std::optional<int> age_;
    bool pressed_ = false;
    double blink_phase_ = 0;
    OwnedSprite explanation_;
};

// The years, newest at the top, scrolled by a finger and always resting on one.
class AgeWheel : public Touchable {
    OBJECT_TYPE(AgeWheel, Touchable, "age_input_list");

    void on_create() override;
    void on_destroy() override;
    // With the age chosen before, if any; the first time a placeholder row stands among the years at 14.
    void start(std::optional<int> age);
    bool is_hit(Vec2 point) const override;
    void on_press() override;
    void on_global_release() override;
    void on_update() override;
    void on_draw(Canvas& canvas) override;
    bool awaits_touch() const override { return false; }

    void cancel() { destroy(); }
    void accept();

private:
    std::optional<int> age_of_row(int row) const;
    void draw_rows(Canvas& canvas) const;

    bool first_choice_ = true;
    WheelMotion motion_{0, 0};
    OwnedSprite title_;
};

// Cancel and OK under the wheel.
class WheelButton : public Touchable {
    OBJECT_TYPE(WheelButton, Touchable, "age_input_btn");

    enum class Kind { cancel, ok };

    void set_up(Kind kind);
    void on_press() override;
    void on_global_release() override { held_ = false; }
    void on_draw(Canvas& canvas) override;
    bool awaits_touch() const override { return false; }

private:
    Kind kind_ = Kind::cancel;
    bool held_ = false;
    OwnedSprite label_;
    Timer deaf_{this, [] {}};  // a wheel just opened by a tap takes no second tap through it
};

class AgeConfirmButton : public SqueezeButton {
    OBJECT_TYPE(AgeConfirmButton, SqueezeButton, "age_input_confirm");

    AgeConfirmButton();
    void on_create() override;
    void on_click() override;
    void on_draw(Canvas& canvas) override;

private:
    OwnedSprite label_;
};

class PrivacyLink : public Touchable {
    OBJECT_TYPE(PrivacyLink, Touchable, "age_input_link");

    void on_create() override;
    void on_press() override;
    void on_global_release() override { armed_ = true; }
    void on_draw(Canvas& canvas) override;
    bool awaits_touch() const override { return false; }

private:
    bool armed_ = true;
    OwnedSprite text_;
};

}  // namespace tt

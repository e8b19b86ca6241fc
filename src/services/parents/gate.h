#pragma once

#include "core/overlays/dialog.h"

namespace tt {

// The parental gate: a sum that a small child cannot do, and one try at four answers. Anything but the right answer
// just closes it.
class captcha : public Popup {
    OBJECT_TYPE(captcha, Popup);

    explicit captcha(Callback when_passed) : Popup(Kind::captcha), callback_(std::move(when_passed)) {}
    void on_create() override;
    void on_back_key() override { destroy(); }
    void on_draw(Canvas& canvas) override;
    void on_destroy() override;

    std::string question() const;

private:
    void offer_answers();
    void check(int answer);
    void add(const Ref<SqueezeButton>& button, Callback when_clicked);

    Callback callback_;
    int ar1_ = 0;
    int ar2_ = 0;
    std::vector<Ref<SqueezeButton>> buttons_;
};

class captBtn : public SqueezeButton {
    OBJECT_TYPE(captBtn, SqueezeButton);

    explicit captBtn(int offered) : val(offered) { clicks_aloud = true; }
    void on_create() override;
    void on_draw(Canvas& canvas) override;

    const int val;
};

}  // namespace tt

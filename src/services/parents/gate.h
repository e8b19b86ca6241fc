#pragma once

#include "core/overlays/dialog.h"

namespace tt {

// The parental gate: a sum that a small child cannot do, and one try at four answers. Anything but the right answer
// just closes it.
class ParentalGate : public Popup {
    OBJECT_TYPE(ParentalGate, Popup, "captcha");

    explicit ParentalGate(Callback when_passed) : Popup(Kind::parental_gate), callback_(std::move(when_passed)) {}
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
    int first_term_ = 0;
    int second_term_ = 0;
    std::vector<Ref<SqueezeButton>> buttons_;
};

class GateAnswer : public SqueezeButton {
    OBJECT_TYPE(GateAnswer, SqueezeButton, "captBtn");

    explicit GateAnswer(int offered) : val(offered) { clicks_aloud = true; }
    void on_create() override;
    void on_draw(Canvas& canvas) override;

    const int val;
};

}  // namespace tt

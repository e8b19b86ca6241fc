#include "levels/numbers/common/side_bar.h"

namespace tt {
namespace {

constexpr double bar_width = 220;
constexpr double fade_step = 0.1;
constexpr double full_alpha = 0.5;
constexpr double full_blur = 2.4;

}  // namespace

void SideBar::on_create() {
    const Rect view = fit().rect();
    position = {view.right - bar_width, view.top};
    width = bar_width;
    height = view.height();
}

void SideBar::on_update() {
    strength_ = approach(strength_, hiding_ ? 0 : 1, fade_step);
    alpha = full_alpha * strength_;
    blur_strength = full_blur * strength_;
    if (strength_ == 1) std::exchange(when_shown_, {})();
    if (strength_ == 0) destroy();
}

}  // namespace tt

#include "levels/numbers/common/rescue_scene.h"

#include "progress/analytics.h"

namespace tt {

void RescueScene::place_bag(const BagPlace& place) {
    bag = create<Bag>(place.at, place.depth);
    bag->scale = uniform(place.scale);
    bag->use_squirrel = true;
}

void RescueScene::bring_bag(const BagPlace& place) {
    place_bag(place);
    bag->bring();
}

void RescueScene::close_bag_after(double frames) {
    bag->callback = then(&RescueScene::rescue_end_event);
    bag->callback_after_placing = false;
    frames > 0 ? bag->close_timer.start(frames) : bag->close();
}

void RescueScene::rescue_end_event() {
    if (setup_.pings_completion) analytics_finish_stage(game());
    setup_.end_delay > 0 ? leave_timer_.start(setup_.end_delay) : leave();
}

}  // namespace tt

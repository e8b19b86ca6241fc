/*
 * Puts the bag in the room and chains the ending to it: once the bag is carried off, finish runs,
 * reports to analytics if set to, and leaves at once or after end_delay frames.
 */
#include "levels/numbers/common/rescue_scene.h"

#include "progress/analytics.h"

namespace tt {

void RescueScene::place_bag(const BagPlace& place, BagSetup setup) {
    setup.carried_off = true;
    setup.when_carried_off = then(&RescueScene::finish);
    bag_ = create<Bag>(place.at, place.depth, std::move(setup));
    bag_->scale = uniform(place.scale);
}

void RescueScene::bring_bag(const BagPlace& place, BagSetup setup) {
    place_bag(place, std::move(setup));
    bag_->bring();
}

void RescueScene::finish() {
    if (setup_.pings_completion) analytics_finish_stage(game());
    setup_.end_delay > 0 ? leave_timer_.start(setup_.end_delay) : leave();
}

}  // namespace tt

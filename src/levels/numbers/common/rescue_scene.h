#pragma once

#include "core/scenery/bag.h"
#include "levels/numbers/common/number_scene.h"

namespace tt {

struct RescueSetup {
    int number = 0;
    bool reports = true;           // to analytics at all
    bool pings_completion = true;  // tells the `analytics` object when it is finished
    double end_delay = 0;          // frames from the squirrel's leaving to the room change
};

struct BagPlace {
    Vec2 at;
    double depth = 0;
    double scale = 1;
};

// The first room of a number's chain. The child frees the number, it jumps into the bag, the squirrel carries the
// bag off, and the chain goes on to the bathroom. A scene adds only its own play.
class RescueScene : public NumberScene {
    OBJECT_TYPE(RescueScene, NumberScene);

    explicit RescueScene(const RescueSetup& setup)
        : NumberScene(setup.reports ? "rescue" : "", setup.number), setup_(setup) {}

protected:
    // The bag stands there from the start, or the squirrel carries it in. Either way she carries it off, and the
    // scene ends. A scene may add how it rustles and what it waits for until then.
    void place_bag(const BagPlace& place, BagSetup setup = {});
    void bring_bag(const BagPlace& place, BagSetup setup = {});

    // Shuts the bag after so many frames, timed to the number's jump.
    void close_bag_after(double frames) { bag_->close_after(frames); }
    const Ref<Bag>& bag() const { return bag_; }

private:
    // Once the squirrel has carried the bag off.
    void finish();
    void leave() { go_on_to(Room::bathroom); }

    RescueSetup setup_;
    Ref<Bag> bag_;
    Timer leave_timer_{this, &RescueScene::leave};
};

}  // namespace tt

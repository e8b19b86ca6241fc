#include "levels/counting/more_or_fewer/more_or_fewer.h"

#include "core/scenery/animations.h"
#include "engine/world/named_type.h"
#include "levels/counting/more_or_fewer/comparison.h"

// The three levels of comparing: berries, nuts and apples.
namespace tt {
namespace {

NAMED_TYPE(mg_1_background, Backdrop);
NAMED_TYPE(mg_1_bush1, Plant);
NAMED_TYPE(mg_1_bush2, Plant);
NAMED_TYPE(mg_1_basket, FruitBasket);
NAMED_TYPE(mg_1_number, NumberFigure);
NAMED_TYPE(mg_1_berry, Fruit);

class mg_1_control : public Comparison {
    OBJECT_TYPE(mg_1_control, Comparison);

    mg_1_control() : Comparison(berry_bushes()) {}
    void build_garden() override { build<mg_1_background, mg_1_bush2, mg_1_bush1, mg_1_basket, mg_1_number>(); }
    Ref<Fruit> make_fruit(Vec2 at, SpriteRef kind) override { return make<mg_1_berry>(at, kind); }
};

NAMED_TYPE(mg_2_background, Backdrop);
NAMED_TYPE(mg_2_tree1, Plant);
NAMED_TYPE(mg_2_tree2, Plant);
NAMED_TYPE(mg_2_basket, FruitBasket);
NAMED_TYPE(mg_2_number, NumberFigure);
NAMED_TYPE(mg_2_nut, Fruit);

class mg_2_control : public Comparison {
    OBJECT_TYPE(mg_2_control, Comparison);

    mg_2_control() : Comparison(nut_trees()) {}
    void build_garden() override { build<mg_2_background, mg_2_tree1, mg_2_tree2, mg_2_basket, mg_2_number>(); }
    Ref<Fruit> make_fruit(Vec2 at, SpriteRef kind) override { return make<mg_2_nut>(at, kind); }
};

NAMED_TYPE(mg_3_background, Backdrop);
NAMED_TYPE(mg_3_tree1, Plant);
NAMED_TYPE(mg_3_tree2, Plant);
NAMED_TYPE(mg_3_basket, FruitBasket);
NAMED_TYPE(mg_3_number, NumberFigure);
NAMED_TYPE(mg_3_apple, Fruit);

class mg_3_control : public Comparison {
    OBJECT_TYPE(mg_3_control, Comparison);

    mg_3_control() : Comparison(fruit_trees()) {}
    void build_garden() override { build<mg_3_background, mg_3_tree1, mg_3_tree2, mg_3_basket, mg_3_number>(); }
    Ref<Fruit> make_fruit(Vec2 at, SpriteRef kind) override { return make<mg_3_apple>(at, kind); }
};

}  // namespace

RoomScript berry_bushes_room() { return controlled_by<mg_1_control>(); }
RoomScript nut_trees_room() { return controlled_by<mg_2_control>(); }
RoomScript fruit_trees_room() { return controlled_by<mg_3_control>(); }

}  // namespace tt

#pragma once

#include "levels/quest/common/quest_cast.h"

namespace tt {

class QuestKey;

// The lever beside the river. Pulling it lowers the bridge.
class Lever : public Trigger {
    OBJECT_TYPE(Lever, Trigger, "rogalik_lever");

    Lever() : Trigger({.stays = true, .hides_arrow = true}) {}
    void on_create() override;
    void on_reached() override;
    void on_animation_end() override;
};

// The bridge over the river, raised until the lever lowers it; then the cells under it open.
class Bridge : public CollisionSwitcher {
    OBJECT_TYPE(Bridge, CollisionSwitcher, "rogalik_bridge");

    static constexpr double own_depth = 99;

    Bridge() : CollisionSwitcher({}, 0, {.stays = true}) { depth = own_depth; }
    void on_create() override;
    void on_draw(Canvas& canvas) override { WorldObject::on_draw(canvas); }
    std::optional<Rect> box() const override { return Figure::box(); }
    void lower();
    void on_animation_end() override;
};

// The way into the dungeon, shut by a lock that only a key from the inventory opens.
class DungeonEntrance : public KeyLock {
    OBJECT_TYPE(DungeonEntrance, KeyLock, "rogalik_dungeon_entrance");

    static constexpr double own_depth = 99;

    DungeonEntrance() : KeyLock({.stays = true}) { depth = own_depth; }
    // The map names the dungeon behind it.
    void on_placed(const PlacedThing& thing) override;
    void on_create() override;
    bool squirrel_has_come() const override;
    void on_reached() override;
    void on_animation_end() override;

private:
    Ref<QuestKey> resting_key() const;
    void send_key();
    void open_lock();
    void fade_out();
    void enter_dungeon();

    Room dungeon_ = Room::quest_dungeon_1;
};

// The chest of nuts at the end of the quest.
class NutChest : public Trigger {
    OBJECT_TYPE(NutChest, Trigger, "rogalik_chest");

    NutChest() : Trigger({.stays = true, .hides_arrow = true}) {}
    void on_create() override;
    void on_reached() override;
    void on_animation_end() override;

private:
    void voices_ended();
    void finish_once();

    bool voices_ended_ = false;
    bool finished_ = false;
};

// Route 2's bear, who opens the way past him only once he has eaten three pots of honey.
class Bear : public HoneyEater {
    OBJECT_TYPE(Bear, HoneyEater, "rogalik_bear");

    Bear();
    // The cell above his own, on the way past him, where the arrow leads while he waits for honey.
    Cell my_tile_pos() const { return cell_of(position - Vec2{0, quest_cell_size}); }
    void on_create() override;
    void on_draw(Canvas& canvas) override { WorldObject::on_draw(canvas); }
    std::optional<Rect> box() const override { return Figure::box(); }
    bool squirrel_has_come() const override;
    void on_reached() override;
    void on_animation_end() override;

    void honey_gathered() override;
    void honey_eaten() override;

private:
    void point_at_honey();
    void feed_next();

    int gathered_ = 0;
    int eaten_ = 0;
    Timer honey_timer_{this, &Bear::point_at_honey};
};

// Decorations and the cave around the key.
class Cave : public WorldObject {
    OBJECT_TYPE(Cave, WorldObject, "rogalik_cave");

    static constexpr double own_depth = 10;

    void on_create() override;
    void on_draw(Canvas& canvas) override;
    void on_update() override;
    void on_key(std::string_view key) override;

private:
    SpriteRef inside_;
};

class CaveStone : public WorldObject {
    OBJECT_TYPE(CaveStone, WorldObject, "rogalik_stone");

    void on_create() override;
};

class CaveSpider : public WorldObject {
    OBJECT_TYPE(CaveSpider, WorldObject, "rogalik_spider");

    void on_create() override;
    void on_animation_end() override { play(animation() == "idle" ? "idle_2" : "idle"); }
};

class QuestTree : public WorldObject {
    OBJECT_TYPE(QuestTree, WorldObject, "rogalik_tree");

    static constexpr double own_depth = 99;

    QuestTree() { depth = own_depth; }

    void on_create() override;
};

class Frog : public WorldObject {
    OBJECT_TYPE(Frog, WorldObject, "rogalik_frog");

    void on_create() override;
};

class Bee : public Actor {
    OBJECT_TYPE(Bee, Actor, "rogalik_bee");

    void on_create() override {
        set_sprite(slot("spr_rogalik_bee"));
        play("idle_2");
    }
};

}  // namespace tt

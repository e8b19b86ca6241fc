#pragma once

#include "core/buttons/buttons.h"
#include "hub/carousel/carousel.h"
#include "hub/common/shop_watchers.h"

namespace tt {

class ShopPurchaseDialog;

// Runs the room: the greeting, the hints and the opening and closing of the wardrobe.
class Showroom : public ShopControl {
    OBJECT_TYPE(Showroom, ShopControl, "showroom_control");

    void on_create() override;
    void on_draw(Canvas& canvas) override;
    void on_room_end() override;
    void on_idle() override;
    void open_wardrobe();
    void close_wardrobe();
    // The squirrel greets in it, and the lights give their show.
    void show_costume(int costume);

private:
    void hint_in_wardrobe();
    bool some_costume_affordable() const;
};

// Opens the carousel of costumes.
class WardrobeButton : public PictureButton {
    OBJECT_TYPE(WardrobeButton, PictureButton, "btn_cloth");

    void on_create() override;
    void on_update() override;
    void on_click() override;
    void on_press() override;

    bool lock = false;  // while the carousel is open
};

// Closes the carousel without a choice. While it stands, the room's close button is gone.
class WardrobeCloseButton : public PictureButton {
    OBJECT_TYPE(WardrobeCloseButton, PictureButton, "btn_showroom_close");

    void on_create() override;
    void on_click() override;
    void on_back_key() override;
};

// A costume on its card: the niche, the squirrel in it, the frame and, until it is owned, its price.
class CostumeCard : public CarouselCard {
    OBJECT_TYPE(CostumeCard, CarouselCard, "showroom_cloth");

    explicit CostumeCard(int costume) : costume(costume) {}
    void on_create() override { refresh(); }
    void on_draw(Canvas& canvas) override;
    void on_choose() override;

    void refresh();
    void buy();

    const int costume;
    int price = 0;
    bool owned = false;

private:
    void put_on();
    void offer();
};

// The squirrel on the podium, in her costume.
class ShowroomSquirrel : public Actor {
    OBJECT_TYPE(ShowroomSquirrel, Actor, "showroom_squirrel");

    void on_create() override;
    void on_update() override;
    void on_animation_end() override;

    void greet(int costume);

    int costume = 0;
};

// The bulbs and the spotlight, which give a show when a costume is put on.
class StageLight : public Actor {
    OBJECT_TYPE(StageLight, Actor);

    explicit StageLight(std::string sprite) : sprite_(std::move(sprite)) {}
    void on_create() override;
    void on_update() override;

    void give_show();

private:
    std::string sprite_;
    Timer show_timer_{this, [this] { play("idle_on"); }};
};

// While the showroom tutorial runs, every costume not owned costs this: the gift's size.
constexpr int tutorial_costume_price = 10;

bool wardrobe_is_open(const Actor& actor);
bool showroom_tutorial_runs(const Actor& actor);

}  // namespace tt

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/touch/touch.h"
#include "levels/ride/ride/garage.h"

namespace tt {

// The transports in a row that the child drags sideways. Its place is fractional; whole places are transports,
// and the one at the nearest whole place stands in the middle.
class TransportCarousel : public Actor {
    OBJECT_TYPE(TransportCarousel, Actor, "platformer_garage_carousel");

public:
    explicit TransportCarousel(Ref<Garage> garage) : garage_(std::move(garage)) {}
    void on_create() override;
    void on_end_update() override;

    int size() const { return static_cast<int>(transports.size()); }
    int nearest() const;
    // From where the carousel stands, the slot that this transport's icon takes.
    Vec2 slot_place(double slot) const;
    // The chosen transport drives off: the carousel leaves the finger, settles on it and fades away.
    void fade_out_on(int chosen) {
        dragged = false;
        target = chosen;
        fading = true;
    }

    double place = 0;
    std::optional<double> target;
    double motion = 0;  // this frame's, from the finger
    bool dragged = false;
    bool fading = false;
    std::vector<Ref<TransportIcon>> icons;

private:
    void move();
    void coast();
    void arrive();
    void lay_out_icons();

    Ref<Garage> garage_;
    double last_motion_ = 0;
};

// A transport's picture in the carousel: a blueprint until it is bought, with its price under it.
class TransportIcon : public Touchable {
    OBJECT_TYPE(TransportIcon, Touchable, "platformer_garage_transport_icon");

public:
    TransportIcon(Ref<Garage> garage, Ref<TransportCarousel> carousel, int index)
        : index(index), garage_(std::move(garage)), carousel_(std::move(carousel)) {}
    void on_create() override;
    void on_press() override;
    void on_update() override;
    void on_global_release() override;
    void on_draw(Canvas& canvas) override;

    const Transport& transport() const { return transports[index]; }
    // Spends the nuts and keeps the transport, in one save.
    void buy();
    void let_go() { held_ = false; }

    const int index;
    bool purchased = false;
    bool active = false;  // the centred one

private:
    void show_state();
    void clicked();

    Ref<Garage> garage_;
    Ref<TransportCarousel> carousel_;
    bool held_ = false;
    bool click_ = false;
    Vec2 pressed_at_;
    double finger_last_x_ = 0;  // where the finger was in the last frame
    SpriteRef blueprint_;
    SpriteRef bought_;
    SpriteRef nut_;
    SpriteRef cart_;
};

// Whether a transport's bought flag says so. The developers' desktop build forgets every purchase but the scooter's
// at each visit, so that buying can be tried again and again.
bool load_purchase(Game& game, const Transport& transport);
std::string purchase_key(const Transport& transport);

}  // namespace tt

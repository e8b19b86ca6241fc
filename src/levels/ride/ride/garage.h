#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/actor.h"
#include "levels/ride/common/transports.h"

namespace tt {

class TransportCarousel;
class TransportIcon;
class GarageSquirrel;
class PlayButton;
class PowerBar;
class ColourPanel;
class NutCounter;

// The first screen of a ride's room: the child picks a transport, buys it with nuts if need be, and presses play;
// the squirrel drives off and the ride of the room takes over.
class Garage : public Actor {
    OBJECT_TYPE(Garage, Actor, "platformer_garage_control");

public:
    void on_create() override;
    void on_update() override;
    void on_idle() override;
    void on_room_end() override;

    // The carousel's whole position nearest to its place.
    int centred() const;
    const Transport& centred_transport() const { return transports[centred()]; }
    // After the centred transport or its bought flag changed.
    void refresh();
    void arm_hint() { idle_hint_timer.start(help_timer); }
    void play();
    // The squirrel has driven off: the ride takes over.
    void hand_over_after_drive_off();

    // Tells analytics, in both of the ride's pairs: `first` is "choice_menu" but for the entry's source.
    void report(std::string_view first, std::string_view second) const;
    void report_purchase_fail();  // once in a visit
    void report_purchase_decline() const;

    // A picture of the garage's, released at the hand-over.
    SpriteRef load_picture(std::string_view path);

private:
    void build();
    void start_ride_here();
    void prepare_road_picture();

    Ref<TransportCarousel> carousel_;
    Ref<GarageSquirrel> squirrel_;
    Ref<PlayButton> play_button_;
    std::vector<Ref<PowerBar>> power_bars_;
    Ref<ColourPanel> colour_panel_;
    Ref<Instance> background_;
    Ref<Instance> lock_;
    Ref<NutCounter> nut_counter_;
    std::vector<std::string> loaded_;
    int shown_position_ = -1;
    int chosen_ = -1;
    bool purchase_failed_ = false;
    std::string track_name_;
    std::size_t prepared_ = 0;
    Timer ride_timer_{this, &Garage::start_ride_here};
    Timer prepare_timer_{this, &Garage::prepare_road_picture};
};

}  // namespace tt

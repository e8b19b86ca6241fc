#pragma once

#include <string>
#include <string_view>

#include "core/rooms.h"
#include "engine/storage/save_map.h"

namespace tt {

class Instance;

enum class HubTutorial { showroom_due = 0, cafe_due = 1, done = 2 };
enum class NutLimit { usual, ignored };

// The nuts, what they have bought, and how full the squirrel is. Making it loads and repairs the save, so everything
// here can be trusted; every change is saved at once.
class Shop {
public:
    static constexpr int full = 100;
    static constexpr int starving = 10;
    // As many as the counter can show.
    static constexpr int most_nuts = 99'999;

    explicit Shop(Game& game);

    // "shops_data.json".
    SaveMap shops_file;

    int nuts_count() const { return shops_file["nuts_count"].whole(); }
    // Earns or, below 0, spends. False, and nothing changes, if there are too few.
    bool change_nuts_amount(int amount, NutLimit limit = NutLimit::usual);
    // What analytics is told that the next nuts were earned for.
    std::string nuts_source = "undefined";

    // The nuts and the purchase go into one save, so that a crash cannot keep just the loss.
    bool buy_costume(int costume, int price);
    bool owns_costume(int costume) const;
    void wear(int costume);
    int selected_skin() const;

    bool buy_furniture(std::string_view type, int variant, int price);
    bool owns_furniture(std::string_view type, int variant) const;
    void choose_furniture(std::string_view type, int variant);
    int chosen_furniture(std::string_view type) const;

    // In spite of its name, how full the squirrel is: 10 to 100.
    int squirrel_hunger() const { return shops_file["cafe_hub"]["squirrel_hunger"].whole(); }
    void set_squirrel_hunger(int fullness);
    // Pays for food and feeds it in one save. False, and nothing changes, if there are too few nuts.
    bool buy_food(int price, int fullness);
    // Playing makes hungry, once the child has been shown the cafe.
    void grow_hungrier(Room next_room);
    int fullness_for_price(int price) const;
    // The dearest food that the child can pay for and the squirrel has room for; 0 if there is none.
    int best_affordable_price() const;
    // The food on offer at a price. Taking it puts the next one on offer.
    int food_at_price(int price, bool take = true);

    HubTutorial hub_tutorial_stage() const;
    void set_hub_tutorial_stage(HubTutorial stage);
    bool furniture_tutorial_done() const { return shops_file["tutorial_v2_inter_shop"].flag(); }
    void finish_furniture_tutorial();
    // For the first launch after an update: who has been through the older tutorials is spared the furniture's.
    void skip_tutorials_after_update();

    // The tutorials come after the levels at these places in the numbers track.
    int level_before_showroom_tutorial = -1;
    int level_before_furniture_tutorial = -1;
    bool furniture_tutorial_due = false;
    // The invitation to the shops is due in this launch.
    bool shop_invite = false;

private:
    void load();
    void skip_outgrown_tutorials();
    bool is_invitation_due() const;
    // These save nothing.
    bool count_nuts(int amount, NutLimit limit);
    void set_fullness(int fullness);

    Game& game_;
};

// Dresses a squirrel's skeleton in the chosen costume, and returns that costume's number.
int dress_squirrel(Instance& squirrel);

}  // namespace tt

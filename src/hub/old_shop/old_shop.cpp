/*
 * Runs a furniture shop as a room of tappable pieces with a panel over them. OldShop sets out the
 * pieces; a press on one calls `open`, which puts up the panel, its close button and a catcher for
 * touches outside. The panel adds three LookButtons and a PriceFrame, and a LookButton pays,
 * records the choice and has the matching piece take its new picture. All of them know the piece
 * by one number, its index in `pieces`, while ownership, choice and nuts are read from the Shop
 * state. `close` takes the panel away and lets the pieces answer again.
 */
#include "hub/old_shop/old_shop.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/buttons/buttons.h"
#include "core/scenery/animations.h"
#include "core/text/text.h"
#include "hub/home/furniture_table.h"
#include "progress/prices.h"
#include "progress/shop.h"
#include "scene/room_change.h"

// A furnished room: a tap on a piece opens its three looks, which the child buys with nuts and chooses among. It
// keeps the home's furniture records, so a look bought here is the home's too.
namespace tt {
namespace {

constexpr int looks = 3;

// The pieces in this room's order, with the scale of their looks in the panel. They stand where the home has them.
struct PieceRow {
    std::string_view name;
    double panel_scale;
};

// An index here is the `type` handed from a piece to its panel, looks and prices. Each name must
// also have its row in `furniture_rows`.
constexpr std::array<PieceRow, furniture_pieces> pieces{{
    {"clock", 0.9},
    {"plant", 0.7},
    {"plants", 1},
    {"sofa", 1},
    {"carpet", 0.9},
    {"lamp", 1.1},
    {"paint", 0.95},
    {"table", 1},
    {"pillow", 1},
    {"books", 1},
    {"shelf", 0.9},
    {"curtain", 1},
    {"chimney", 0.9},
    {"plaid", 1},
}};

constexpr double hint_delay = seconds(35);

constexpr Vec2 panel_place{520, 230};
constexpr Vec2 close_place{920, 100};
constexpr Vec2 price_frame_place{516, 230};
constexpr std::array<Vec2, looks> look_places{{{246, 225}, {517, 225}, {785, 225}}};
constexpr std::array<Vec2, looks> backing_places{{{250, 225}, {518, 225}, {788, 225}}};
// The first place is left empty because look 1 is always owned, so no price is ever drawn there.
constexpr std::array<Vec2, looks> price_places{{{}, {422, 307}, {689, 307}}};
constexpr Vec2 price_nut_offset{34, 0};
constexpr double price_scale = 0.9;
constexpr double price_nut_scale = 0.5;
constexpr Rect panel_area{95, 85, 940, 360};  // a release outside it closes the panel

constexpr Vec2 bar_place{520, 430};
constexpr Vec2 counter_place{340, 430};
constexpr std::array<double, 8> owned_nut_columns{408, 447, 487, 527, 567, 607, 647, 687};
constexpr double owned_nut_row = 426;

constexpr double backdrop_depth = 10;  // behind the pieces
// Smaller depths lie in front: the looks at -4 cover the panel at -3, and the prices at -5 cover
// the looks. The catcher at -2.5 must stay behind the panel and in front of the pieces.
constexpr double panel_depth = -3;
constexpr double look_depth = -4;
constexpr double price_frame_depth = -5;
constexpr double close_depth = -6;      // on the panel's corner
constexpr double catcher_depth = -2.5;  // in front of the pieces, round the panel

constexpr double ambience_gain = 0.5;
constexpr std::string_view shop_name = "shop_furniture";

// "clock" becomes "spr_clock_", the key that both Shop and the home's table use; `look_key` adds
// the look, as in "spr_clock_2".
std::string type_key(const PieceRow& row) { return fmt::format("spr_{}_", row.name); }

// The result of the search is dereferenced as it is, so a piece without a row in the home's table
// must not get this far.
const FurnitureRow& home_row(const PieceRow& row) {
    return *std::ranges::find(furniture_rows, type_key(row), &FurnitureRow::type);
}
std::string look_key(const PieceRow& row, int look) { return fmt::format("spr_{}_{}", row.name, look); }

// A record below 1 counts as look 1, so a piece whose look was never chosen still has a picture.
int chosen_look(const Shop& shop, const PieceRow& row) { return std::max(shop.chosen_furniture(type_key(row)), 1); }
// Look 1 comes with the room and is owned without asking the shop; just looks 2 and 3 are sold.
bool owns(const Shop& shop, const PieceRow& row, int look) {
    return look == 1 || shop.owns_furniture(type_key(row), look);
}

class OldShop;

class OldShopPiece : public Touchable {
    OBJECT_TYPE(OldShopPiece, Touchable, "inter_shop_item");

    explicit OldShopPiece(int type = 0) : type(type) {}
    void on_create() override {
        precise_hit = true;
        take_picture();
    }
    void on_press() override;

    // Runs at creation and again from LookButton after a choice, so the room behind the panel
    // changes at once.
    void take_picture() {
        const PieceRow& row = pieces.at(type);
        const int look = chosen_look(state<Shop>(), row);
        set_sprite(slot(look_key(row, look)));
    }

    const int type;
};

class OldShop : public Actor {
    OBJECT_TYPE(OldShop, Actor, "inter_shop_control");

    void on_create() override;
    // Points at a random piece and starts the next wait itself, which keeps the hints coming 35
    // seconds apart while no panel is up.
    void on_idle() override {
        show_tap_hand(home_row(random().pick(pieces)).hint);
        idle_hint_timer.start(hint_delay);
    }
    void on_key(std::string_view key) override {
        // The target is this same room, so the key starts it afresh.
        if (key == "space" && game().developer_aids()) change_room(game(), Room::old_furniture_shop);
    }
    void on_room_end() override {
        end_sound_session();
        metrics().send_time_spent(Family::counts, shop_name);
    }

    void open(int type);
    void close();
    void panel_closed() { idle_hint_timer.start(hint_delay); }

    // Set by `open` and cleared by `close`. Without it a second piece could open another panel,
    // and `panel_parts_` would lose hold of the first.
    bool locked = false;

private:
    // Just what `open` creates. The looks and the price frame are not listed, since the panel
    // destroys them itself.
    std::vector<Ref<Instance>> panel_parts_;
};

// The prices of the looks that are not owned yet, over the looks.
class PriceFrame : public Actor {
    OBJECT_TYPE(PriceFrame, Actor, "inter_shop_frame");

    explicit PriceFrame(int type = 0) : type_(type) {}
    void on_create() override { set_sprite(slot("spr_frame_front")); }
    void on_draw(Canvas& canvas) override {
        safe_draw_self(canvas);
        const PieceRow& row = pieces.at(type_);
        for (int look = 2; look <= looks; ++look) {
            // Asked at each draw, so a price disappears once its look is bought without the button
            // having to tell this frame.
            if (owns(state<Shop>(), row, look)) continue;
            const Vec2 at = price_places.at(look - 1);
            // The price depends on the piece alone, so looks 2 and 3 cost the same.
            draw_text(game(), canvas, at, to_text(furniture_price(type_key(row))),
                      {.colour = text_brown, .scale = price_scale});
            canvas.draw(slot("spr_nut"), at + price_nut_offset, {.scale = uniform(price_nut_scale)});
        }
    }

private:
    int type_;
};

class LookButton : public Touchable {
    OBJECT_TYPE(LookButton, Touchable, "inter_shop_mvar");

    LookButton(int type = 0, int n = 1) : n(n), type(type) {}
    void on_create() override {
        const PieceRow& row = pieces.at(type);
        key = look_key(row, n);
        price = furniture_price(type_key(row));
        set_sprite(slot(fmt::format("spr_{}_v_{}", row.name, n)));
        scale = uniform(row.panel_scale);
        // Read once here and then kept up to date by `on_press`, which decides by it whether a tap
        // has to pay.
        purchased = owns(state<Shop>(), row, n);
    }
    bool awaits_touch() const override { return false; }
    // Every look gets the same window, whatever the size of its picture or its `panel_scale`.
    std::optional<Rect> box() const override { return Rect::around(position, look_window); }
    void on_press() override;

    const int n;
    const int type;
    std::string key;
    int price = 0;
    bool purchased = false;

private:
    static constexpr Vec2 look_window{240, 230};
};

class VariantPanel : public Touchable {
    OBJECT_TYPE(VariantPanel, Touchable, "inter_shop_menu");

    explicit VariantPanel(int type = 0) : type(type) {}
    void on_create() override {
        set_sprite(slot("spr_frame"));
        for (int look = 1; look <= looks; ++look) create<LookButton>(look_places.at(look - 1), look_depth, type, look);
        price_frame_ = create<PriceFrame>(price_frame_place, price_frame_depth, type);
    }
    // The looks are destroyed by type, not one by one, which works because `locked` allows a
    // single panel at a time. The hints start their wait again from here, so they return however
    // the panel goes.
    void on_destroy() override {
        destroy_all<LookButton>();
        price_frame_.destroy();
        if (const auto shop = find<OldShop>()) shop->panel_closed();
    }
    bool awaits_touch() const override { return false; }

    void on_draw(Canvas& canvas) override {
        // The order counts: the backings go under the panel's own frame, and the bar with its nuts
        // goes on top. The middle look has a backing of its own.
        for (std::size_t i = 0; i < backing_places.size(); ++i) {
            canvas.draw(slot(i == 1 ? "fon_t" : "fon_s"), backing_places.at(i));
        }
        safe_draw_self(canvas);
        canvas.draw(slot("spr_bar"), bar_place);
        canvas.draw(slot("spr_count_circle"), counter_place);
        const int nuts = state<Shop>().nuts_count();
        draw_text(game(), canvas, counter_place, to_text(nuts), {.colour = text_brown});
        // With 12 nuts the row stops at 8, one for each column, and the number in the circle still
        // says 12.
        for (int i = 0; i < std::min<int>(nuts, owned_nut_columns.size()); ++i) {
            canvas.draw(slot("spr_nut"), {owned_nut_columns.at(i), owned_nut_row});
        }
    }

    const int type;

private:
    Ref<PriceFrame> price_frame_;
};

class PanelCloseButton : public PictureButton {
    OBJECT_TYPE(PanelCloseButton, PictureButton, "btn_inter_shop_close");

    void on_create() override {
        set_sprites(slot("spr_btn_1"), slot("spr_btn_2"));
        snap_to_view_edge = false;
    }
    void on_click() override {
        if (const auto shop = find<OldShop>()) shop->close();
    }
};

// Takes every touch round the panel; one let go of outside it closes the panel.
class PanelTapCatcher : public Touchable {
    OBJECT_TYPE(PanelTapCatcher, Touchable, "inter_shop_tap_blocker");

    std::optional<Rect> box() const override { return game().view; }
    bool awaits_touch() const override { return false; }
    void on_draw(Canvas&) override {}
    void on_release() override {
        // A touch that ends on the panel's area is swallowed here and changes nothing.
        if (panel_area.contains(finger_at)) return;
        if (const auto shop = find<OldShop>()) shop->close();
    }
};

void OldShopPiece::on_press() {
    const auto shop = find<OldShop>();
    if (shop && !shop->locked) shop->open(type);
}

void LookButton::on_press() {
    const PieceRow& row = pieces.at(type);
    Shop& shop = state<Shop>();
    // With 3 nuts and a price of 5 the tap ends here and the chosen look stays as it was. The line
    // is spoken only when no other voice is, so quick taps do not pile up voices.
    if (!purchased && shop.nuts_count() < price) {
        if (!exists<Voice>()) play_voice("cg_shop_4");
        return;
    }
    if (!purchased) {
        play_sound(Streamed::costume_bought);
        shop.buy_furniture(type_key(row), n, price);
        // From now on a tap on this look skips the payment and just chooses it.
        purchased = true;
        metrics().session_pair(Family::shops, {shop_name, key, "success"});
    }
    // Reached by a look just bought and by one owned before; buying and choosing are separate
    // records in the shop.
    shop.choose_furniture(type_key(row), n);
    each<OldShopPiece>([this](OldShopPiece& piece) {
        if (piece.type == type) piece.take_picture();
    });
}

void OldShop::on_create() {
    begin_sound_session();
    play_sound(Streamed::squirrels_home, {.loop = true, .gain = ambience_gain});
    const Shop& shop = state<Shop>();
    // The opening line is for a child who has bought neither of the table's two paid looks.
    if (!shop.owns_furniture("spr_table_", 2) && !shop.owns_furniture("spr_table_", 3)) play_voice("cg_shop");
    idle_hint_timer.start(hint_delay);
    metrics().session_pair(Family::shops, {shop_name, "enter"});
    metrics().start_timing();

    create<Backdrop>(screen_centre, backdrop_depth, slot("spr_background"));
    for (std::size_t type = 0; type < pieces.size(); ++type) {
        const FurnitureRow& row = home_row(pieces[type]);
        // Place and depth come from the home's table, and the index goes along as the piece's
        // `type`.
        create<OldShopPiece>(row.place, row.depth, static_cast<int>(type));
    }
}

void OldShop::open(int type) {
    locked = true;
    stop_hints();
    panel_parts_ = {create<VariantPanel>(panel_place, panel_depth, type),
                    create<PanelCloseButton>(close_place, close_depth), create<PanelTapCatcher>({}, catcher_depth)};
    play_sound(Streamed::piece_tapped);
    metrics().session_pair(Family::shops, {shop_name, pieces.at(type).name, "tap"});
}

// The hints are not started here, because the panel's `on_destroy` does that. The list is emptied
// so that no reference to a destroyed part stays behind.
void OldShop::close() {
    for (Ref<Instance>& part : panel_parts_) part.destroy();
    panel_parts_.clear();
    locked = false;
}

}  // namespace

// With the home button, so that a developer who opens it is not shut in.
RoomScript old_furniture_shop_room() { return controlled_by<OldShop>(); }

}  // namespace tt

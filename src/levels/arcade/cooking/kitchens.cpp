/*
 * Holds the layout of the three kitchens as plain data, which the cooking controller reads for
 * positions, depths, sounds and slot names. Larger depths lie further back, and scenery without a
 * fourth value keeps scale 1.
 */
#include "levels/arcade/cooking/kitchens.h"

namespace tt {

// The shelf is 511 wide, so its pieces stand 127.75 apart, the first at x 218.875. The squirrel's
// depth of 9 puts her between the back at 10 and the front at 7.
const Kitchen kitchen_1{
    .vegetables = {"carrot", "tomato", "green"},
    .shelf_left = 155,
    .shelf_right = 666,
    .shelf_y = 190,
    .board = {80, 375, 666, 500},
    .slot_y = 408,
    .loops = {{Streamed::oven, 0.5}},
    .pot = {860, 400},
    .pot_scale = 1,
    .pot_has_skins = true,
    .squirrel = {847, 474},
    .squirrel_depth = 9,
    .digit = {705, 337},
    .knife = {605, 508},
    .scenery = {{"spr_back", {512, 270}, 10},
                {"spr_front", {512, 525}, 7},
                {"spr_bowl", {528, 563}, 2},
                {"spr_package", {75, 518}, 1}},
};

// The board matches the first kitchen's, but its slots lie 3 units higher. The window takes depth
// 9, so the squirrel stands at 8 to be in front of it.
const Kitchen kitchen_2{
    .vegetables = {"cabbage", "potato", "onion"},
    .shelf_left = 90,
    .shelf_right = 595,
    .shelf_y = 120,
    .board = {80, 375, 666, 500},
    .slot_y = 405,
    .loops = {{Streamed::oven, 0.5}},
    .pot = {873, 363},
    .pot_scale = 1,
    .pot_has_skins = true,
    .squirrel = {847, 474},
    .squirrel_depth = 8,
    .digit = {722, 346},
    .knife = {605, 508},
    .scenery = {{"spr_back", {512, 270}, 10},
                {"spr_window", {816, 7}, 9},
                {"spr_front", {512, 525}, 7},
                {"spr_colander", {560, 543}, 2, 1.15},
                {"spr_cup", {274, 596}, 2},
                {"spr_teapot", {90, 571}, 2, 1.2},
                {"spr_jar", {585, 622}, 1}},
};

// Mirrored: the pot is left of the board, whose slots fall at x 534.875, 674.625, 814.375 and
// 954.125. The pot keeps its one look, as it has no skins to choose from.
const Kitchen kitchen_3{
    .vegetables = {"mushroom", "sausage", "pepper"},
    .shelf_left = 434,
    .shelf_right = 1000,
    .shelf_y = 130,
    .board = {465, 280, 1024, 406},
    .slot_y = 346,
    .loops = {{Streamed::squirrels_home, 0.5}, {Streamed::sunny_meadow, 0.3}},
    .pot = {194, 399},
    .pot_scale = 0.55,
    .pot_has_skins = false,
    .squirrel = {137, 403},
    .squirrel_depth = 7,
    .digit = {392, 304},
    .knife = {958, 457},
    .scenery = {{"spr_back", {512, 38}, 10},
                {"spr_anim_back", {512, 235}, 9, 0.5},
                {"spr_front", {512, 355}, 7},
                {"spr_tree", {708, 400}, 5},
                {"spr_anim_front", {525, 277}, 2, 0.51}},
};

}  // namespace tt

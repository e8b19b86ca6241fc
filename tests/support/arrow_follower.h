#pragma once

#include <functional>
#include <optional>

#include "levels/quest/common/navigator.h"
#include "levels/quest/common/quest_cast.h"
#include "support/player.h"

namespace tt {

// A child who has learnt the stick: one thumb on the left of the screen, pushed the way the guide arrow points from
// the squirrel, and lifted while there is no arrow to follow. The arrow knows only the ground, so where a thing on it
// stops her she pushes sideways a while, one way and then the other, as a child would.
class ArrowFollower {
public:
    explicit ArrowFollower(Player& player) : player_(player) {}

    // Walks her, frame by frame, until `done` or the time runs out.
    [[nodiscard]] bool walk_until(const std::function<bool()>& done, int most_frames = Player::long_enough) {
        for (int frame = 0; frame < most_frames; ++frame) {
            if (done()) {
                lift();
                return true;
            }
            steer();
            player_.wait();
        }
        lift();
        return false;
    }

    // Pushes the thumb the way the arrow points, for the next frame; false, with the thumb lifted, while none shows.
    bool steer() {
        const auto direction = arrow_direction();
        if (!direction) {
            lift();
            return false;
        }
        const Vec2 thumb = on_screen(thumb_share);
        if (!down_) {
            player_.playtest().down(0, thumb);
            down_ = true;
        } else {
            player_.playtest().move(0, thumb + way_round(*direction) * push * (game().view.width() / 1024));
        }
        return true;
    }

    void lift() {
        if (!down_) return;
        player_.playtest().up(0);
        down_ = false;
    }

private:
    // Where the thumb rests, as a share of the screen: inside the left touch area on any screen.
    static constexpr Vec2 thumb_share{0.15, 0.58};
    static constexpr double push = 60;  // beyond the knob's reach, in screen units

    Game& game() const { return player_.game(); }

    std::optional<Vec2> arrow_direction() const {
        const Ref<GuideArrow> arrow = game().find<GuideArrow>();
        const Ref<QuestSquirrel> squirrel = game().find<QuestSquirrel>();
        if (!arrow || !squirrel || !arrow->shown || arrow->alpha < 0.5) return std::nullopt;
        const Vec2 from_her = arrow->position - (squirrel->position - Vec2{0, 50});
        const double reach = length(from_her);
        if (reach == 0) return std::nullopt;
        return from_her / reach;
    }

    // The arrow's way, or a quarter turn from it while she works her way round what stopped her.
    Vec2 way_round(Vec2 arrow) {
        const Ref<QuestSquirrel> squirrel = game().find<QuestSquirrel>();
        const Vec2 place = squirrel ? squirrel->position : Vec2{};
        stuck_frames_ = distance(place, last_place_) < 0.5 ? stuck_frames_ + 1 : 0;
        last_place_ = place;
        if (sidestep_frames_ == 0 && stuck_frames_ >= frames_to_notice) {
            sidestep_frames_ = sidestep_length;
            sidestep_sign_ = -sidestep_sign_;
        }
        if (sidestep_frames_ == 0) return arrow;
        --sidestep_frames_;
        return Vec2{-arrow.y, arrow.x} * sidestep_sign_;
    }

    // A place on the screen, in the room as the view now lies.
    Vec2 on_screen(Vec2 share) const { return game().view.top_left() + game().view.size() * share; }

    static constexpr int frames_to_notice = 30;  // of not moving while pushed
    static constexpr int sidestep_length = 45;

    Player& player_;
    bool down_ = false;
    Vec2 last_place_;
    int stuck_frames_ = 0;
    int sidestep_frames_ = 0;
    double sidestep_sign_ = 1;
};

}  // namespace tt

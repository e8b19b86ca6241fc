#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/actor.h"

namespace tt {

// The developers' tools tell what they did in lines over the top of the screen, each for a few seconds, across rooms.
class MessageLines : public Actor {
    OBJECT_TYPE(MessageLines, Actor, "message_lines");

    MessageLines();
    void add(std::string text);
    std::vector<std::string> shown() const;

    void on_update() override;
    void on_draw(Canvas& canvas) override;

private:
    struct Line {
        std::string text;
        double frames_left;
    };
    std::deque<Line> lines_;
};

// Shows a line over the screen, and logs it, as a note for developers.
void show_message(Game& game, std::string text);

}  // namespace tt

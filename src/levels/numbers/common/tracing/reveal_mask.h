#pragma once

#include "engine/graphics/surface.h"
#include "levels/numbers/common/tracing/trace.h"

namespace tt {

class Game;

// Remembers where in the room a tool has passed. Draw through its surface with `WherePainted` or `WhereUnpainted`.
class RevealMask {
public:
    explicit RevealMask(Game& game);

    const Surface& surface() const { return surface_; }

    void clear();
    void stamp(const TracePoint& point);
    // Round at both ends.
    void stamp(const TraceSegment& stretch);
    // Round behind and straight in front, as a roller leaves it.
    void roll(const TraceSegment& stretch);
    // One such print, heading that way.
    void roll(const TracePoint& point, double direction);

private:
    Game& game_;
    Surface surface_;
};

}  // namespace tt

#pragma once

#include "engine/base/colour.h"
#include "engine/base/geometry.h"

// What Canvas::with() switches on. Places are in the coordinates that are being drawn in.
namespace tt {

class Surface;

enum class Blend {
    normal,
    add,
    subtract,  // white cuts a transparent hole
    none,      // replaces what is there, alpha included
};

// Leaves the target's alpha as it is.
struct KeepAlpha {};

// shd_rectCutOut: draws only inside the area. Nests, and combines with any effect.
struct Clip {
    Rect area;
};

// shd_colf and shd_shadow: a silhouette, whatever the tint.
struct FlatColour {
    Colour colour = white;
};

// shd_desaturateL
struct Desaturate {};

// shd_cutBlack: leaves out black pixels.
struct CutBlack {};

// shd_rectCutOutSmooth: draws only inside the area, fading out over `border` towards its edges.
struct SoftClip {
    Rect area;
    double border = 1;
};

// shd_seg_draw: draws only from `from` clockwise to `to`, in radians clockwise from the right.
struct SectorClip {
    Vec2 centre;
    double from = 0;
    double to = 0;
};

// shd_blur: mixes each point of a picture with the two that lie `step` away on either side, in its own texels.
struct Blur {
    Vec2 step;
};

// shd_g11_d1 and shd_g11_d2: draw only where the mask, lying over its area of the room, is or is not painted.
struct WherePainted {
    const Surface& mask;
};
struct WhereUnpainted {
    const Surface& mask;
};

}  // namespace tt

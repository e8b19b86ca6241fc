/*
 * Turns a rig into skeleton data and one atlas. SkeletonBaker's constructor lays out the bones and
 * samples the kept routines; bake() then tries add_pieces() at falling densities until the atlas
 * fits. Each try starts with fresh Cutouts, which render the art and share equal pictures, and
 * rebuilds the pieces. A picture's index ties together the picture list, the atlas places, the
 * outlines and the solids. Animations come before pieces because their curves decide which
 * borrowed parts are needed.
 */
#include "baker/rig/skeletons.h"

#include <algorithm>
#include <numeric>

#include "baker/rig/atlas.h"
#include "baker/rig/islands.h"
#include "baker/rig/outline.h"
#include "baker/rig/sampling.h"

namespace tt::bake {
namespace {

constexpr double density_step = 0.8;
// The eighth try runs at 0.8 to the power of 7, about 0.21 of the density asked for.
constexpr int most_attempts = 8;

// Renders each distinct piece of art once, however many skins and parts have it.
class Cutouts {
public:
    struct Use {
        std::size_t picture;
        Rect area;
    };

    // An empty list is remembered too, so markup that shows nothing is not rendered again. The
    // reference stays good while more markup is added, as a map does not move its entries.
    const std::vector<Use>& of(const std::string& markup, const Rect& view, double density) {
        const auto [known, is_new] = by_markup_.try_emplace({markup, density});
        const std::optional<Cutout> cutout =
            is_new && !markup.empty() ? render_cutout(markup, view, density) : std::nullopt;
        if (!cutout) return known->second;
        for (const Cutout& island : split_into_islands(*cutout)) {
            // The size is the index the island gets if its pixels are new; otherwise the earlier
            // index comes back and nothing is stored.
            const auto [same, unseen] = by_pixels_.try_emplace(digest_of(island.pixels.image()), pictures_.size());
            if (unseen) pictures_.push_back(island.pixels);
            known->second.push_back({same->second, island.area});
        }
        return known->second;
    }

    const std::vector<Raster>& pictures() const { return pictures_; }

private:
    static std::string digest_of(const Image& image) {
        const std::string_view bytes(reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size());
        // The width goes in because the same bytes could be rows of another length.
        return Fingerprint("pixels", image.width).add(bytes).text();
    }

    std::map<std::pair<std::string, double>, std::vector<Use>> by_markup_;
    std::map<std::string, std::size_t> by_pixels_;
    std::vector<Raster> pictures_;
};

class SkeletonBaker {
public:
    explicit SkeletonBaker(const Rig& rig) : rig_(rig), bone_of_(rig.parts.size(), -1) {
        data_.size = rig.view.size();
        data_.origin = rig.parts[Rig::root].pivot - rig.view.top_left();
        if (!rig.skins.front().empty()) data_.skins = rig.skins;
        for (int part = 0; part < std::ssize(rig.parts); ++part) add_bone(part);
        for (const std::string& name : rig.kept) add_animation(*std::ranges::find(rig.routines, name, &Routine::name));
    }

    BakedSkeleton bake(double density) && {
        for (int attempt = 0; attempt < most_attempts; ++attempt, density *= density_step) {
            if (const std::optional<Raster> atlas = add_pieces(density)) return {std::move(data_), *atlas, density};
        }
        throw Fault("its art does not fit in one atlas");
    }

private:
    int add_bone(int index) {
        if (bone_of_[index] < 0) {
            const Rig::Part& part = rig_.parts[index];
            // The parent goes in first, and the index is taken after that, since the recursion may
            // have added bones. If part 1 hangs from part 4, part 4 gets the lower bone.
            const int parent = part.parent < 0 ? -1 : add_bone(part.parent);
            bone_of_[index] = static_cast<int>(data_.bones.size());
            data_.bones.push_back({part.name, parent, part.rest});
        }
        return bone_of_[index];
    }

    void add_animation(const Routine& routine) {
        Animation animation{
            .name = routine.name, .frames = routine.frames, .events = routine.events, .box = routine.box};
        if (routine.box && routine.box->bone) animation.box->bone = bone_of_[*routine.box->bone];
        for (const auto& [target, wave] : routine.waves)
            animation.curves.push_back(
                {bone_of_[target.part], target.channel, sample(wave, target.channel, routine.frames)});
        data_.animations.push_back(std::move(animation));
    }

    // A curve for the channel outweighs the resting value. Looking at the keys is enough, because
    // a straight line between two keys does not rise above the higher one. Without animations the
    // answer is false.
    bool ever_above_zero(int bone, Channel channel) const {
        return std::ranges::any_of(data_.animations, [&](const Animation& animation) {
            for (const Curve& curve : animation.curves) {
                if (curve.bone == bone && curve.channel == channel)
                    return std::ranges::any_of(curve.keys, [](Curve::Key key) { return key.value > 0; });
            }
            return data_.bones[bone].rest[channel] > 0;
        });
    }

    // The game may show any part of the rig's own, but a cast member brings only what is seen.
    bool is_needed(int part) const {
        // Climbs through borrowed parents up to the first part of the rig's own; one that stays
        // hidden rules out what hangs from it. The two channels are tested apart, so they may be
        // above zero at different times.
        for (; part >= 0 && rig_.parts[part].borrowed; part = rig_.parts[part].parent) {
            const int bone = bone_of_[part];
            if (!ever_above_zero(bone, Channel::visible) || !ever_above_zero(bone, Channel::alpha)) return false;
        }
        return true;
    }

    // A part that rests at scale 0 is sure to grow.
    double resting_scale(int part) const {
        if (part < 0) return 1;
        const BoneValues& rest = rig_.parts[part].rest;
        // The larger axis counts, and scales multiply up the parents: 0.5 by 2 under a parent at
        // 1.5 gives 3.
        const double scale = std::max(std::abs(rest[Channel::scale_x]), std::abs(rest[Channel::scale_y]));
        return (scale > 0 ? scale : 1) * resting_scale(rig_.parts[part].parent);
    }

    std::optional<Raster> add_pieces(double density) {
        Cutouts cutouts;
        std::vector<std::size_t> picture_of_piece;
        std::vector<bool> placed(rig_.parts.size());
        data_.pieces.clear();
        for (const Rig::Layer& layer : rig_.layers) {
            const int bone = bone_of_[layer.part];
            const std::size_t first = data_.pieces.size();
            // Set at the part's first layer, before the need is tested, so the bone of a skipped
            // part has its place too.
            if (!placed[layer.part]) data_.bones[bone].layer = static_cast<int>(first);
            placed[layer.part] = true;
            if (!is_needed(layer.part)) continue;

            // Skins with the same picture in the same place share a piece: skins 0 and 2 give the
            // mask 101 in binary. The search starts at first, so layers do not share pieces. The
            // mask has 64 bits, which bounds the number of skins.
            const auto piece_for = [&](std::size_t picture, const Rect& area) -> SkeletonData::Piece& {
                for (std::size_t piece = first; piece < data_.pieces.size(); ++piece) {
                    if (picture_of_piece[piece] == picture && data_.pieces[piece].area == area)
                        return data_.pieces[piece];
                }
                picture_of_piece.push_back(picture);
                return data_.pieces.emplace_back(SkeletonData::Piece{.bone = bone, .area = area, .skins = 0});
            };
            for (std::size_t skin = 0; skin < layer.markup.size(); ++skin) {
                for (const auto& use : cutouts.of(layer.markup[skin], layer.view, density * resting_scale(layer.part)))
                    piece_for(use.picture, use.area.moved(-rig_.parts[layer.part].pivot)).skins |= std::uint64_t{1}
                                                                                                   << skin;
            }
        }
        const std::optional<Atlas> atlas = pack(painted(cutouts.pictures(), picture_of_piece));
        if (!atlas) return {};
        std::vector<std::vector<Vec2>> outlines;
        std::vector<Rect> solids;
        // Shapes come from the real pictures, not from painted(), so a piece left out of the atlas
        // still has its outline.
        for (const Raster& picture : cutouts.pictures()) {
            outlines.push_back(outline_of(picture));
            solids.push_back(solid_of(picture));
        }
        for (std::size_t i = 0; i < data_.pieces.size(); ++i) {
            data_.pieces[i].uv = atlas->places[picture_of_piece[i]];
            data_.pieces[i].outline = outlines[picture_of_piece[i]];
            data_.pieces[i].solid = solids[picture_of_piece[i]];
        }
        return atlas->pixels;
    }

    // Those that no painted skin shows are left out of the atlas but a transparent texel each, so that the atlas
    // holds only what is drawn.
    std::vector<Raster> painted(const std::vector<Raster>& pictures,
                                const std::vector<std::size_t>& picture_of_piece) const {
        if (rig_.painted_skins == SkeletonData::every_skin) return pictures;
        std::vector<bool> shown(pictures.size());
        for (std::size_t i = 0; i < data_.pieces.size(); ++i) {
            if ((data_.pieces[i].skins & rig_.painted_skins) != 0) shown[picture_of_piece[i]] = true;
        }
        std::vector<Raster> painted;
        // The single texel keeps later pictures at their index, by which the atlas places are
        // looked up.
        for (std::size_t i = 0; i < pictures.size(); ++i) painted.push_back(shown[i] ? pictures[i] : Raster(1, 1));
        return painted;
    }

    const Rig& rig_;
    std::vector<int> bone_of_;  // for each part: bones come after their parents, parts need not
    SkeletonData data_;
};

}  // namespace

BakedSkeleton bake_skeleton(const Rig& rig, double density) {
    BakedSkeleton baked = SkeletonBaker(rig).bake(density);
    if (baked.data.pieces.empty()) throw Fault("it is empty");
    return baked;
}

}  // namespace tt::bake

#include "engine/graphics/retained_screen.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "engine/graphics/resample.h"

namespace tt {
namespace {

// Each patch has every batch that reaches it drawn once more.
constexpr std::size_t most_patches = 16;
constexpr int tile = 64;  // pixels
// Beyond it, drawing the frame whole is as quick, and draws each picture as it always did.
constexpr double most_to_redraw_in_patches = 0.6;
// How long the first draws must stay the same before what they leave is kept, so that a picture that moves only now
// and then does not have it drawn again and again.
constexpr std::size_t frames_before_keeping_still = 15;

}  // namespace

struct RetainedScreen::PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool is_empty() const { return left >= right || top >= bottom; }
    long area() const { return is_empty() ? 0 : static_cast<long>(right - left) * (bottom - top); }
    bool overlaps(const PixelRect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    PixelRect joined(const PixelRect& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    PixelRect met(const PixelRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    // A software renderer draws in tiles, and one that draws only part of a tile may round colours differently.
    PixelRect in_tiles() const {
        const auto down = [](int pixels) { return pixels / tile * tile; };
        return {down(left), down(top), down(right + tile - 1), down(bottom + tile - 1)};
    }
    Rect as_rect() const { return {double(left), double(top), double(right), double(bottom)}; }
};

namespace {

using PixelRect = RetainedScreen::PixelRect;

PixelRect whole(PixelSize size) { return {0, 0, size.width, size.height}; }

// As the renderer rounds a clip.
PixelRect rounded(const Rect& clip) {
    const auto at = [](double pixels) { return static_cast<int>(std::lround(pixels)); };
    return {at(clip.left), at(clip.top), at(clip.right), at(clip.bottom)};
}

// Every pixel whose centre the triangles may cover.
PixelRect reach_of(std::span<const Vertex> triangles) {
    float left = triangles[0].x, top = triangles[0].y, right = left, bottom = top;
    for (const Vertex& vertex : triangles) {
        left = std::min(left, vertex.x);
        top = std::min(top, vertex.y);
        right = std::max(right, vertex.x);
        bottom = std::max(bottom, vertex.y);
    }
    // Far enough out to stand for anything off the screen, and near enough to be an int.
    const auto pixel = [](float place) { return static_cast<int>(std::clamp(place, -1e6F, 1e6F)); };
    return {pixel(std::floor(left)), pixel(std::floor(top)), pixel(std::ceil(right)), pixel(std::ceil(bottom))};
}

std::uint64_t id_of(const std::shared_ptr<Texture>& texture) { return texture ? texture->id : 0; }

std::size_t hash_of(std::span<const Vertex> triangles, std::uint64_t texture, std::uint64_t changes) {
    const std::string_view bytes(reinterpret_cast<const char*>(triangles.data()), triangles.size_bytes());
    return std::hash<std::string_view>{}(bytes) ^ (texture * 0xff51afd7ed558ccd) ^ (changes * 0x9e3779b97f4a7c15);
}

// As DrawState's own comparison, but by the textures' ids, for a frame that holds its textures no longer.
bool same_state(const DrawState& a, std::uint64_t a_mask, const DrawState& b, std::uint64_t b_mask) {
    return a.blend == b.blend && a.write_alpha == b.write_alpha && a.clip == b.clip && a_mask == b_mask &&
           a.effect.shader == b.effect.shader && a.effect.first == b.effect.first && a.effect.second == b.effect.second;
}

// The tiles that differ, gathered into patches that do not overlap, so that no pixel is drawn twice. Few patches cost
// the renderer fewer draws, but a patch is joined to another only where that takes in the fewest tiles that did not
// change: the box around a few moving pictures is mostly still.
class Damage {
public:
    explicit Damage(PixelSize screen)
        : screen_(whole(screen)), columns_(tiles_over(screen.width)), marked_(columns_ * tiles_over(screen.height)) {}

    void add(const PixelRect& reach) {
        const PixelRect tiles = reach.met(screen_).in_tiles();
        for (int row = tiles.top / tile; row < tiles.bottom / tile; ++row) {
            for (int column = tiles.left / tile; column < tiles.right / tile; ++column)
                marked_[row * columns_ + column] = true;
        }
    }

    std::vector<PixelRect> patches() const {
        std::vector<PixelRect> patches = exact_patches();
        while (patches.size() > most_patches) join_cheapest(patches);
        for (PixelRect& patch : patches) patch = patch.met(screen_);
        return patches;
    }

private:
    static int tiles_over(int pixels) { return (pixels + tile - 1) / tile; }

    // Runs of marked tiles along each row, each run joined to the one above it when they are as wide.
    std::vector<PixelRect> exact_patches() const {
        std::vector<PixelRect> patches;
        const int rows = static_cast<int>(marked_.size()) / columns_;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns_;) {
                if (!marked_[row * columns_ + column]) {
                    ++column;
                    continue;
                }
                const int first = column;
                while (column < columns_ && marked_[row * columns_ + column]) ++column;
                const PixelRect run{first * tile, row * tile, column * tile, (row + 1) * tile};
                const auto above = std::ranges::find_if(patches, [&](const PixelRect& patch) {
                    return patch.bottom == run.top && patch.left == run.left && patch.right == run.right;
                });
                if (above != patches.end()) {
                    above->bottom = run.bottom;
                } else {
                    patches.push_back(run);
                }
            }
        }
        return patches;
    }

    // The two whose joining takes in the fewest still pixels, and then whatever else the joined patch overlaps.
    static void join_cheapest(std::vector<PixelRect>& patches) {
        std::size_t best_a = 0, best_b = 1;
        long least_waste = std::numeric_limits<long>::max();
        for (std::size_t a = 0; a < patches.size(); ++a) {
            for (std::size_t b = a + 1; b < patches.size(); ++b) {
                const long waste = patches[a].joined(patches[b]).area() - patches[a].area() - patches[b].area();
                if (waste < least_waste) std::tie(least_waste, best_a, best_b) = std::tie(waste, a, b);
            }
        }
        PixelRect joined = patches[best_a].joined(patches[best_b]);
        patches.erase(patches.begin() + static_cast<std::ptrdiff_t>(best_b));
        patches.erase(patches.begin() + static_cast<std::ptrdiff_t>(best_a));
        for (auto other = patches.begin(); other != patches.end();) {
            if (joined.overlaps(*other)) {
                joined = joined.joined(*other);
                patches.erase(other);
                other = patches.begin();
            } else {
                ++other;
            }
        }
        patches.push_back(joined);
    }

    PixelRect screen_;
    int columns_;
    std::vector<bool> marked_;  // row by row
};

}  // namespace

struct RetainedScreen::Frame {
    struct Draw {
        DrawState state;
        std::shared_ptr<Texture> texture;  // until the frame is drawn
        std::uint64_t texture_id = 0;
        std::uint64_t texture_changes = 0;
        std::uint64_t mask_id = 0;
        std::uint64_t mask_changes = 0;
        std::optional<Rgba> clear;  // of the whole screen
        std::size_t first = 0;
        std::size_t count = 0;
        PixelRect reach;
        std::size_t hash = 0;
        bool begins_batch = true;  // as the renderer gathers draws
        bool begins_pass = false;  // after work on another target, which had the renderer finish what it had
    };

    std::vector<Draw> draws;
    std::vector<Vertex> vertices;

    std::span<const Vertex> triangles(const Draw& draw) const {
        return std::span(vertices).subspan(draw.first, draw.count);
    }

    void add_clear(PixelSize screen, Rgba colour, bool begins_pass) {
        draws.push_back({.clear = colour,
                         .reach = whole(screen),
                         .hash = std::hash<std::uint32_t>{}(pack(colour)),
                         .begins_pass = begins_pass});
    }

    void add(const DrawState& state, const std::shared_ptr<Texture>& texture, std::span<const Vertex> triangles,
             bool begins_pass) {
        if (triangles.empty()) return;
        PixelRect reach = reach_of(triangles).met(whole(state.target->size));
        if (state.clip) reach = reach.met(rounded(*state.clip));
        if (reach.is_empty()) return;
        const std::uint64_t changes = texture ? texture->changes : 0;
        const bool begins_batch = begins_pass || draws.empty() || draws.back().clear || draws.back().state != state ||
                                  draws.back().texture != texture;
        const std::shared_ptr<Texture>& mask = state.effect.mask;
        draws.push_back({state, texture, id_of(texture), changes, id_of(mask), mask ? mask->changes : 0, std::nullopt,
                         vertices.size(), triangles.size(), reach, hash_of(triangles, id_of(texture), changes),
                         begins_batch, begins_pass});
        vertices.insert(vertices.end(), triangles.begin(), triangles.end());
    }

    bool same(const Draw& draw, const Frame& other, const Draw& other_draw) const {
        return draw.hash == other_draw.hash && draw.clear == other_draw.clear &&
               draw.texture_id == other_draw.texture_id && draw.texture_changes == other_draw.texture_changes &&
               draw.mask_changes == other_draw.mask_changes && draw.count == other_draw.count &&
               same_state(draw.state, draw.mask_id, other_draw.state, other_draw.mask_id) &&
               std::memcmp(triangles(draw).data(), other.triangles(other_draw).data(), draw.count * sizeof(Vertex)) ==
                   0;
    }

    // Where the two differ: around every draw of either that is not matched, in order, by one of the other.
    Damage differences_from(const Frame& before, PixelSize screen) const {
        std::unordered_map<std::size_t, std::vector<std::size_t>> places_before;
        for (std::size_t at = 0; at < before.draws.size(); ++at) places_before[before.draws[at].hash].push_back(at);
        std::vector<bool> matched_before(before.draws.size());
        Damage damage(screen);
        std::size_t next = 0;
        for (const Draw& draw : draws) {
            const std::optional<std::size_t> match = find(draw, before, places_before, next);
            if (!match) {
                damage.add(draw.reach);
                continue;
            }
            matched_before[*match] = true;
            next = *match + 1;
        }
        for (std::size_t at = 0; at < before.draws.size(); ++at) {
            if (!matched_before[at]) damage.add(before.draws[at].reach);
        }
        return damage;
    }

    // How many of the first draws are the same as the other frame's, in whole batches and the same passes.
    std::size_t unchanged_start(const Frame& before) const {
        std::size_t count = 0;
        while (count < draws.size() && count < before.draws.size() &&
               draws[count].begins_pass == before.draws[count].begins_pass &&
               same(draws[count], before, before.draws[count]))
            ++count;
        while (count > 0 && count < draws.size() && !draws[count].begins_batch) --count;
        return count;
    }

    void clear() {
        draws.clear();
        vertices.clear();
    }

    // So that a room's pictures are freed when it ends, not a frame later.
    void let_go_of_textures() {
        for (Draw& draw : draws) {
            draw.texture.reset();
            draw.state.target.reset();
            draw.state.effect.mask.reset();
        }
    }

private:
    static std::uint32_t pack(Rgba colour) {
        std::uint32_t packed;
        std::memcpy(&packed, colour.data(), sizeof packed);
        return packed;
    }

    std::optional<std::size_t> find(const Draw& draw, const Frame& before,
                                    const std::unordered_map<std::size_t, std::vector<std::size_t>>& places,
                                    std::size_t from) const {
        if (from < before.draws.size() && same(draw, before, before.draws[from])) return from;
        const auto found = places.find(draw.hash);
        if (found == places.end()) return std::nullopt;
        for (auto at = std::ranges::lower_bound(found->second, from); at != found->second.end(); ++at) {
            if (same(draw, before, before.draws[*at])) return *at;
        }
        return std::nullopt;
    }
};

RetainedScreen::RetainedScreen(std::unique_ptr<Renderer> renderer)
    : renderer_(std::move(renderer)), frame_(std::make_unique<Frame>()) {}

RetainedScreen::~RetainedScreen() = default;

void RetainedScreen::write(const std::shared_ptr<Texture>& target, int top, Image rows) {
    change(target);
    renderer_->write(target, top, std::move(rows));
}

void RetainedScreen::clear(const std::shared_ptr<Texture>& target, Rgba colour) {
    if (is_holding_back_ && target == screen_) {
        frame_->add_clear(screen_->size, colour, std::exchange(has_worked_elsewhere_, false));
        return;
    }
    change(target);
    renderer_->clear(target, colour);
}

void RetainedScreen::draw(const DrawState& state, const std::shared_ptr<Texture>& texture,
                          std::span<const Vertex> triangles) {
    if (is_holding_back_ && screen_ && (texture == screen_ || state.effect.mask == screen_)) draw_whole_frame_now();
    if (!is_holding_back_ || state.target != screen_) {
        change(state.target);
        return renderer_->draw(state, texture, triangles);
    }
    if (texture) texture->shown_in = frames_;
    if (state.effect.mask) state.effect.mask->shown_in = frames_;
    frame_->add(state, texture, triangles, std::exchange(has_worked_elsewhere_, false));
}

Image RetainedScreen::read(const std::shared_ptr<Texture>& source) {
    if (is_holding_back_ && source == screen_) draw_whole_frame_now();
    has_worked_elsewhere_ = true;
    return renderer_->read(source);
}

void RetainedScreen::begin_frame(const std::shared_ptr<Texture>& screen) {
    if (screen != screen_) {
        shown_.reset();
        forget_still_start();
    }
    screen_ = screen;
    frame_->clear();
    is_holding_back_ = true;
    has_worked_elsewhere_ = true;  // the last frame's presenting
    ++frames_;
}

void RetainedScreen::present(const std::shared_ptr<Texture>& screen) {
    if (!is_holding_back_ || screen != screen_) {
        redrawn_share_ = 1;
        return renderer_->present(screen);
    }
    is_holding_back_ = false;
    const PixelRect everywhere = whole(screen_->size);
    const std::vector<PixelRect> patches =
        shown_ ? frame_->differences_from(*shown_, screen_->size).patches() : std::vector{everywhere};
    long redrawn = 0;
    for (const PixelRect& patch : patches) redrawn += patch.area();
    redrawn_share_ = static_cast<double>(redrawn) / static_cast<double>(everywhere.area());
    const std::size_t still = keep_still_start(shown_ ? frame_->unchanged_start(*shown_) : 0);
    if (redrawn_share_ > most_to_redraw_in_patches) {
        redrawn_share_ = 1;
        draw_all(*frame_, still);
    } else {
        draw_within(*frame_, patches, still);
    }
    if (!shown_) shown_ = std::make_unique<Frame>();
    std::swap(frame_, shown_);
    shown_->let_go_of_textures();
    frame_->clear();
    renderer_->present(screen);  // also unchanged: a window that was covered may have lost its pixels
}

void RetainedScreen::change(const std::shared_ptr<Texture>& texture) {
    ++texture->changes;
    if (texture != screen_) has_worked_elsewhere_ = true;
    if (texture == screen_) {
        shown_.reset();
    } else if (is_holding_back_ && texture->shown_in == frames_) {
        draw_whole_frame_now();
    }
}

void RetainedScreen::draw_whole_frame_now() {
    redrawn_share_ = 1;
    is_holding_back_ = false;
    shown_.reset();
    forget_still_start();
    draw_all(*frame_, 0);
    frame_->clear();
}

// The first draws of this frame that the screen's copy holds, which are then not drawn again. As many as have stayed
// the same for a while are drawn once into a copy of their own, kept for as long as the frames begin with them.
std::size_t RetainedScreen::keep_still_start(std::size_t unchanged) {
    if (unchanged < still_draws_) forget_still_start();
    recent_starts_.push_back(unchanged);
    if (recent_starts_.size() < frames_before_keeping_still) return still_draws_;
    if (recent_starts_.size() > frames_before_keeping_still) recent_starts_.pop_front();
    const std::size_t steady = std::ranges::min(recent_starts_);
    // A start that is the whole frame has nothing to be drawn over it yet, and one draw alone is only a clear.
    if (steady <= std::max<std::size_t>(still_draws_, 1) || steady == frame_->draws.size()) return still_draws_;
    if (!still_ || still_->size != screen_->size) {
        still_ = renderer_->make_texture(screen_->size);
        still_->unfiltered = true;
    }
    still_draws_ = steady;
    for (std::size_t at = 0; at < still_draws_; ++at) draw_on(still_, *frame_, at);
    return still_draws_;
}

// The copy itself is kept to be drawn into again: a new one would seldom land in the old one's place in the heap,
// and would take fresh pages while the old one's stayed held.
void RetainedScreen::forget_still_start() {
    still_draws_ = 0;
    recent_starts_.clear();
}

// The copy is pixel for pixel the screen's size, so that it is drawn back unchanged.
void RetainedScreen::draw_still_start(const std::optional<Rect>& clip) {
    const Rect everywhere = whole(screen_->size).as_rect();
    renderer_->draw({.target = screen_, .blend = Blend::none, .clip = clip}, still_,
                    tt::triangles(everywhere.corners(), whole_texture.corners(), untinted));
    renderer_->flush();
}

void RetainedScreen::draw_on(const std::shared_ptr<Texture>& target, const Frame& frame, std::size_t at) {
    const Frame::Draw& draw = frame.draws[at];
    if (draw.begins_pass) renderer_->finish_pass();
    if (draw.clear) return renderer_->clear(target, *draw.clear);
    DrawState state = draw.state;
    state.target = target;
    renderer_->draw(state, draw.texture, frame.triangles(draw));
}

void RetainedScreen::draw_all(const Frame& frame, std::size_t first) {
    if (first > 0) draw_still_start(std::nullopt);
    for (std::size_t at = first; at < frame.draws.size(); ++at) draw_on(screen_, frame, at);
}

// Batch by batch as the whole frame drew them, so that each is drawn the same way. The patches share each pass: they
// do not overlap, so each tile is given what it would be given alone.
void RetainedScreen::draw_within(const Frame& frame, const std::vector<PixelRect>& patches, std::size_t first_drawn) {
    const auto& draws = frame.draws;
    if (first_drawn > 0) {
        for (const PixelRect& patch : patches) draw_still_start(patch.as_rect());
    }
    for (std::size_t first = first_drawn, end = 0; first < draws.size(); first = end) {
        end = first + 1;
        while (end < draws.size() && !draws[end].begins_batch) ++end;
        if (draws[first].begins_pass) renderer_->finish_pass();
        for (const PixelRect& patch : patches) {
            const bool is_seen =
                std::ranges::any_of(std::span(draws).subspan(first, end - first),
                                    [&](const Frame::Draw& draw) { return draw.reach.overlaps(patch); });
            if (is_seen) draw_batch_within(frame, first, end, patch.as_rect());
        }
    }
}

void RetainedScreen::draw_batch_within(const Frame& frame, std::size_t first, std::size_t end, const Rect& area) {
    const PixelRect patch = rounded(area);
    const std::span batch = std::span(frame.draws).subspan(first, end - first);
    if (const auto colour = batch.front().clear) {
        renderer_->draw({.target = screen_, .blend = Blend::none}, nullptr,
                        tt::triangles(area.corners(), {}, {*colour, *colour, *colour, *colour}));
        return renderer_->flush();
    }
    DrawState state = batch.front().state;
    const PixelRect clip = state.clip ? rounded(*state.clip).met(patch) : patch;
    if (clip.is_empty()) return;
    state.clip = clip.as_rect();
    for (const Frame::Draw& draw : batch) renderer_->draw(state, draw.texture, frame.triangles(draw));
    renderer_->flush();
}

}  // namespace tt

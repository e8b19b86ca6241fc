/*
 * Draws baked pictures and skeletons as cells on one sheet. Each input becomes jobs, from its
 * source files or by matching job names, and these are baked into a temporary folder. CellMaker
 * turns each baked file into cells that carry their own drawing functions; once all are gathered,
 * finish settles their scale and the sheet is drawn. Faults from planning and baking are returned
 * beside whatever could still be drawn, while a Fault thrown by the maker ends the preview.
 */
#include "baker/preview/preview.h"

#include <fmt/core.h>

#include <algorithm>

#include "baker/jobs/oven.h"
#include "baker/language/words.h"
#include "baker/plan_art.h"
#include "baker/preview/sheet.h"
#include "baker/rig/painter.h"

namespace tt::bake {
namespace {

constexpr Colour box_colour = Colour::hex(0xe0218a);
constexpr Colour bone_colour = Colour::hex(0x1030c0);
constexpr double most_scale = 4;

// So that num_2 comes before num_10.
bool in_natural_order(const Job& a, const Job& b) {
    const auto order = [](const Job& job) {
        // The key is the name up to the first digit of its last part, then the length, then the
        // whole name. num_2 and num_10 share "num_", and the shorter comes first. Without a slash,
        // rfind gives npos, and adding 1 wraps to 0, the start of the name.
        return std::tuple(job.source, job.name.substr(0, job.name.find_first_of("0123456789", job.name.rfind('/') + 1)),
                          job.name.size(), job.name);
    };
    return order(a) < order(b);
}

std::vector<fs::path> sources_at(const fs::path& path) {
    const auto rig_beside = [](fs::path file) { return file.replace_extension(".rig"); };
    // A single file is taken even if its name starts with '_'. If a rig stands beside it, the rig
    // is shown instead.
    if (!fs::is_directory(path)) return {fs::exists(rig_beside(path)) ? rig_beside(path) : path};
    std::vector<fs::path> sources;
    for (const std::string& name : files_below(path)) {
        const fs::path file = path / name;
        const bool is_picture = file.extension() == ".svg" && !fs::exists(rig_beside(file));
        if ((is_picture || file.extension() == ".rig") && !file.filename().string().starts_with('_'))
            sources.push_back(file);
    }
    return sources;
}

std::vector<Job> jobs_for(const std::string& input, const fs::path& content, const Bindings& given,
                          std::vector<std::string>& faults) {
    Plan plan(content);
    const fs::path path = fs::exists(input) ? fs::path(input) : content / input;
    // An existing file or folder is planned by itself, with the given variables. Anything else,
    // including a .png or .json name, is a pattern for the names of all art jobs.
    const bool is_source = fs::exists(path) && path.extension() != ".png" && path.extension() != ".json";
    if (is_source)
        plan_art(plan, sources_at(fs::canonical(path)), given);
    else
        plan_art(plan);
    std::vector<Job> jobs = plan.jobs();
    if (!is_source) std::erase_if(jobs, [&](const Job& job) { return !matches(input, job.name); });
    // With a pattern, all the art is planned, so the faults of other sources are told only if
    // nothing matched.
    if (is_source || jobs.empty()) faults.insert(faults.end(), plan.faults().begin(), plan.faults().end());
    if (jobs.empty()) faults.push_back("nothing to show for " + input);
    std::ranges::sort(jobs, in_natural_order);
    return jobs;
}

Raster read_raster(const fs::path& file) {
    const std::optional<Image> image = read_png(file);
    if (!image) throw Fault("cannot read " + file.string());
    return Raster(*image);
}

// Gathers the cells of the sheet. alone means that a single job is shown: then labels leave out
// the file's name, and a missing skin or animation is a fault. With several jobs such a lack is
// passed over. The options are held by reference and must outlive the maker.
class CellMaker {
public:
    CellMaker(const PreviewOptions& options, bool alone) : options_(options), alone_(alone) {}

    void add_picture(const fs::path& file) {
        const Raster pixels = read_raster(file);
        const PictureInfo info = read_picture_info(file).value();
        const Quad corners = info.stored.moved(-info.size / 2).corners();
        for (int frame = 0; frame < info.frames; ++frame) {
            // The frames stand side by side in the file, so frame 1 of 4 takes the part from 0.25
            // to 0.5 of its width.
            const Rect uv{1.0 * frame / info.frames, 0, (frame + 1.0) / info.frames, 1};
            cells_.push_back({.label = fmt::format("{} {}x{}", file.stem().string(), info.size.x, info.size.y),
                              .area = Rect::around({}, info.size),
                              .draw = [=](cairo_t* cairo) { paint_quad(cairo, pixels, uv, corners); }});
        }
    }

    void add_skeleton(const fs::path& file) {
        const auto [data, error] = load_skeleton(file);
        if (!data) throw Fault(error);
        const Raster atlas = read_raster(data->atlas);
        const std::string stem = file.stem();
        if (alone_) describe(*data, atlas);
        SkeletonPlayer player(data);
        if (!options_.skin.empty() && !player.set_skin(options_.skin) && alone_)
            throw Fault(stem + " has no skin " + in_quotes(options_.skin));

        // A strip shows several moments of an animation in a row. Without strips, one moment is
        // taken, or those given in the options, and with all skins each moment gets a cell for
        // each skin.
        const bool as_strips = !options_.all_skins && (alone_ || !options_.animations.empty());
        for (const std::string& animation : animations_of(*data, as_strips)) {
            player.set_animation(animation);
            const std::size_t first = cells_.size();
            for (const double frame : frames_of(player.frame_count(), as_strips)) {
                // A frame at or past the end is drawn just short of it: in an animation of 30
                // frames, 30 becomes 29.999. The label keeps the number asked for.
                player.set_frame(std::min(frame, player.frame_count() - 0.001));
                const std::string moment = fmt::format("{} {}/{}", animation, frame, player.frame_count());
                if (!options_.all_skins || data->skins.empty()) {
                    add_pose(alone_ ? moment : stem + " " + moment, player, atlas);
                    continue;
                }
                for (const std::string& skin : data->skins) {
                    player.set_skin(skin);
                    add_pose(alone_ ? skin : stem + " " + skin, player, atlas);
                }
            }
            // frames_of gives at least one frame, so there is a cell at first.
            share_area(first);
            cells_[first].starts_row = as_strips && cells_.size() - first > 1;
        }
    }

    // Moves the cells out, so the maker is spent afterwards. An area from the options replaces
    // each cell's own before the scale is worked out. Among 3 cells the side is 480: an area 200
    // wide and 100 high gets the scale 2.4, while one 100 wide would get 4.8 and is held at 4.
    std::vector<Cell> finish() && {
        const double side = options_.cell > 0    ? options_.cell
                            : cells_.size() == 1 ? 1024
                            : cells_.size() <= 8 ? 480
                                                 : 240;
        for (Cell& cell : cells_) {
            if (const auto& area = options_.area; !area.empty())
                cell.area = Rect::at({area[0], area[1]}, {area[2], area[3]});
            const double fitting = side / std::max(cell.area.width(), cell.area.height());
            cell.scale = options_.scale > 0 ? options_.scale : std::min(fitting, most_scale);
        }
        return std::move(cells_);
    }

private:
    static void describe(const SkeletonData& data, const Raster& atlas) {
        fmt::print("{} bones, {} pieces, {} skins, {} animations, atlas {} x {}\n", data.bones.size(),
                   data.pieces.size(), data.skins.size(), data.animations.size(), atlas.width(), atlas.height());
    }

    std::vector<std::string> animations_of(const SkeletonData& data, bool all) const {
        std::vector<std::string> names;
        for (const std::string& pattern :
             options_.animations.empty() ? std::vector<std::string>{"*"} : options_.animations) {
            const std::size_t before = names.size();
            for (const Animation& animation : data.animations) {
                if (matches(pattern, animation.name)) names.push_back(animation.name);
            }
            if (alone_ && names.size() == before) throw Fault("there is no animation " + in_quotes(pattern));
        }
        // Without patterns or strips, the first animation is enough. A skeleton that has none gets
        // one empty name here, so the caller's loop still runs once.
        if (!all && options_.animations.empty()) names.resize(1);
        return names;
    }

    std::vector<double> frames_of(int length, bool as_strip) const {
        if (!options_.at.empty()) return options_.at;
        const int count = as_strip ? std::min(options_.frames, length) : 1;
        std::vector<double> frames{0};
        // Spreads the frames evenly from the first to the last: 4 out of 30 are 0, 10, 19 and 29.
        // With a count of 1 the loop does not run, so nothing is divided by zero.
        for (int i = 1; i < count; ++i) frames.push_back(std::round(i * (length - 1.0) / (count - 1)));
        return frames;
    }

    void add_pose(const std::string& label, const SkeletonPlayer& player, const Raster& atlas) {
        Rect area;
        const auto take_in = [&](const Quad& quad) {
            for (const Vec2 corner : quad) area = area.with(corner);
        };
        player.for_each_part([&](const SkeletonPart& part) { take_in(part.corners); });
        const std::optional<Quad> box = options_.plain ? std::nullopt : player.touch_box({});
        if (box) take_in(*box);
        // The copies matter: the player moves on to the next pose before any cell is drawn, so
        // each cell keeps its own. The two options are copied by name, and so the function does
        // not depend on the maker.
        const auto draw = [=, plain = options_.plain, bones = options_.bones](cairo_t* cairo) {
            paint_pose(cairo, player, atlas);
            if (box) outline(cairo, *box, box_colour);
            if (!plain) mark_point(cairo, {}, box_colour);
            if (!bones) return;
            for (const SkeletonData::Bone& bone : player.data()->bones) {
                if (bone.rest[Channel::visible] > 0)
                    mark_point(cairo, player.bone_in_room(bone.name, {})->position, bone_colour, bone.name);
            }
        };
        // The negative inset leaves a margin of 4 units around the pose.
        cells_.push_back({.label = label, .area = area.inset(uniform(-4)), .draw = draw});
    }

    // So that movement shows from one cell to the next.
    void share_area(std::size_t first) {
        // The first loop joins the areas from first to the end, and the second gives the result to
        // each of those cells, which then also share one scale.
        Rect area = cells_[first].area;
        for (std::size_t i = first; i < cells_.size(); ++i)
            area = area.with(cells_[i].area.top_left()).with(cells_[i].area.corners()[2]);
        for (std::size_t i = first; i < cells_.size(); ++i) cells_[i].area = area;
    }

    const PreviewOptions& options_;
    const bool alone_;
    std::vector<Cell> cells_;
};

}  // namespace

std::vector<std::string> preview(const PreviewOptions& options, const fs::path& content, const Cache& cache) {
    std::vector<std::string> faults;
    Plan plan(content);
    for (const std::string& input : options.inputs) {
        for (Job& job : jobs_for(input, content, bindings_of(options.variables), faults)) {
            // Two inputs may lead to the same job, which is baked and shown once, at its first
            // place.
            if (std::ranges::count(plan.jobs(), job.name, &Job::name) == 0) plan.add(std::move(job));
        }
    }
    const TemporaryFolder assets;
    std::ranges::move(bake(plan, assets.path(), cache).faults, std::back_inserter(faults));

    // This counts planned jobs and not finished files, so one success among several jobs is still
    // labelled with its file's name.
    CellMaker maker(options, plan.jobs().size() == 1);
    for (const Job& job : plan.jobs()) {
        const fs::path file = assets.path() / job.name;
        // A job that left no file gets no cell, and the others are still shown.
        if (!fs::exists(file)) continue;
        if (file.extension() == ".json")
            maker.add_skeleton(file);
        else
            maker.add_picture(file);
    }
    const std::vector<Cell> cells = std::move(maker).finish();
    if (cells.empty())
        faults.emplace_back("no preview was written");
    else if (!write_png(options.output, draw_sheet(cells, options.width, to_colour(options.background)).image()))
        faults.push_back("cannot write " + options.output.string());
    return faults;
}

}  // namespace tt::bake

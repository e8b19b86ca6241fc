/*
 * Plans the rendering of SVG pictures and kit samples into PNG strips. Expansion happens while
 * planning: frames become finished markup, which goes into both the fingerprint and the job. When
 * the job runs it renders that markup, and write_strip crops the frames alike, sets them side by
 * side and stores them with their count, size and area.
 */
#include "baker/svg/pictures.h"

#include <fmt/core.h>

#include "baker/language/sources.h"
#include "baker/language/words.h"
#include "baker/svg/drawing.h"

namespace tt::bake {
namespace {

// Goes into the fingerprints of both pictures and samples, so raising it changes them all.
constexpr int version = 4;
constexpr int widest_strip = 8192;
constexpr int most_frames = 256;

struct Frame {
    std::string markup;
    Rect view;
    double density;
};

std::vector<Frame> frames_of(const Element& svg, const fs::path& source, const Kit& kit, Variables variables) {
    const std::string* stated = svg.find("data-frames");
    const double count = stated ? to_number(variables.substitute(*stated)) : 1;
    if (count < 1 || count > most_frames) throw Fault(fmt::format("data-frames must be from 1 to {}", most_frames));
    std::vector<Frame> frames;
    for (int frame = 0; frame < count; ++frame) {
        // Each frame is expanded afresh from the source with its own number. `variables` is this
        // function's copy, so the caller's stay as they were.
        variables.own["frame"] = std::to_string(frame);
        Drawing drawing;
        drawing.add(svg, variables, source);
        // The kit comes after the expansion, when the references have their final ids, and is
        // given the frame number too.
        kit.supply(drawing.root, variables);
        if (!drawing.view) throw Fault("it has no viewBox");
        frames.push_back({drawing.root.markup(), *drawing.view, drawing.density.value_or(usual_density)});
        // Views may begin at different points, but a strip has cells of one size.
        if (frames.back().view.size() != frames.front().view.size() || frames.back().density != frames.front().density)
            throw Fault("its frames differ in size");
    }
    return frames;
}

}  // namespace

void plan_picture(Plan& plan, const Kit& kit, const fs::path& source, const Bindings& given) {
    const Element svg = read_svg(source);
    const std::string* series = svg.find("data-series");
    const bool may_be_blank = svg.find("data-blank");
    for (const Product& product :
         products_of(source, plan.content(), split(series ? *series : "", ";"), kit.palette(), given)) {
        const std::string name = product.name + ".png";
        std::vector<Frame> frames = frames_of(svg, source, kit, {product.variables, &kit.palette()});
        Fingerprint fingerprint("picture", version);
        // Drawing::add took the viewBox off the markup, so the view must be added on its own, or a
        // change to it would go unnoticed.
        for (const auto& [markup, view, density] : frames)
            fingerprint.add(markup).add(
                fmt::format("{} {} {} {} {}", view.left, view.top, view.right, view.bottom, density));
        plan.add(
            {name, source, fingerprint, [name, may_be_blank, frames = std::move(frames)](const Workshop& workshop) {
                 std::vector<Raster> rasters;
                 for (const Frame& frame : frames) rasters.push_back(render(frame.markup, frame.view, frame.density));
                 write_strip(workshop.output(name), rasters, frames.front().view.size(), may_be_blank);
             }});
    }
}

void plan_kit_samples(Plan& plan, const Kit& kit, const fs::path& source, const Bindings& given) {
    for (const std::string& id : kit.shapes_in(source)) {
        // Each alone, since some need variables that were not given.
        plan.for_each({source}, [&](const fs::path&) {
            Element sample{.tag = "g", .children = {{.tag = "use", .attributes = {{"href", "#" + id}}}}};
            kit.supply(sample, {given, &kit.palette()});
            const std::string name = id + ".png";
            const std::string markup = sample.markup();
            plan.add(
                {name, source, Fingerprint("sample", version).add(markup), [=](const Workshop& workshop) {
                     const std::optional<Cutout> found = render_cutout(markup, {}, 1);
                     if (!found) return;
                     // Adding the mirror images of two opposite corners puts the origin in the
                     // middle: an area from (2, 3) to (10, 8) grows to one from (-10, -8) to (10,
                     // 8).
                     const Rect both_ways = found->area.with(-found->area.top_left()).with(-found->area.corners()[2]);
                     write_strip(workshop.output(name), {render(markup, both_ways, usual_density)}, both_ways.size());
                 }});
        });
    }
}

void write_strip(const fs::path& file, const std::vector<Raster>& frames, Vec2 size, bool may_be_blank) {
    // The frames share one crop, taken from their overlay, so they stay in line with each other.
    // There must be at least one frame, and the first sets the size in pixels.
    Raster overlaid(frames.front().width(), frames.front().height());
    for (const Raster& frame : frames) overlaid.paste(frame, 0, 0);
    const std::optional<PixelBox> painted = overlaid.painted();
    if (!painted && !may_be_blank) throw Fault(file.filename().string() + " is empty");
    const PixelBox kept = painted.value_or(PixelBox{0, 0, 1, 1});

    const int count = static_cast<int>(frames.size());
    if (kept.width * count > widest_strip)
        throw Fault(fmt::format("it would be {} pixels wide: lower its density", kept.width * count));
    Raster strip(kept.width * count, kept.height);
    // With 8 frames cropped to a width of 50, the strip is 400 pixels wide and the frame with
    // index 3 starts at 150.
    for (int i = 0; i < count; ++i) strip.paste(frames[i].cropped(kept), kept.width * i, 0);
    // A blank picture is a touch area, which keeps its whole size.
    const Rect stored = painted ? area_of(kept, overlaid, Rect::at({}, size)) : Rect::at({}, size);
    if (!write_picture(file, strip, PictureInfo{count, size, stored})) throw Fault("cannot write " + file.string());
}

bool write_picture(const fs::path& file, const Raster& raster, const PictureInfo& info) {
    // The colours are multiplied by alpha in this local image just before it is written, so
    // callers pass a raster that has not been premultiplied.
    Image image = raster.image();
    premultiply(image);
    return write_png(file, image, info);
}

}  // namespace tt::bake

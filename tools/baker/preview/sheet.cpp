/*
 * Places labelled cells from left to right in rows and paints them on one white raster. lay_out()
 * fixes the rectangles first, because the page can only be sized once all are known; the cells are
 * then drawn in the same order, each under its own clip and transform. The two marks at the end
 * serve drawing code that works inside such a transform.
 */
#include "baker/preview/sheet.h"

#include <cairo.h>

#include <algorithm>

namespace tt::bake {
namespace {

constexpr double margin = 4;
constexpr double label_height = 15;
constexpr double font_size = 11;
constexpr double letter_width = 6.4;
constexpr double widest_label = 150;

void use_colour(cairo_t* cairo, Colour colour) {
    cairo_set_source_rgb(cairo, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
}

void write(cairo_t* cairo, Vec2 at, const std::string& text) {
    cairo_select_font_face(cairo, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, font_size);
    cairo_move_to(cairo, at.x, at.y);
    cairo_show_text(cairo, text.c_str());
    // Showing text leaves a current point behind, which would tie the next path to the end of the
    // text.
    cairo_new_path(cairo);
}

void clip_to(cairo_t* cairo, const Rect& rect) {
    cairo_rectangle(cairo, rect.left, rect.top, rect.width(), rect.height());
    cairo_clip(cairo);
}

std::vector<Rect> lay_out(const std::vector<Cell>& cells, int most_width) {
    std::vector<Rect> places;
    Vec2 next = uniform(margin);
    double bottom = 0;
    for (const Cell& cell : cells) {
        const Vec2 size{std::ceil(cell.area.width() * cell.scale),
                        std::ceil(cell.area.height() * cell.scale) + label_height};
        // A cell gets room for its label, estimated from the length: art 40 pixels wide under ten
        // letters takes 64. A long label counts as 150 at most.
        const double width = std::max(size.x, std::min(letter_width * cell.label.size(), widest_label));
        // The first cell of a row stays there however wide it is, so no row is left empty.
        if (next.x > margin && (cell.starts_row || next.x + width > most_width)) next = {margin, bottom + margin};
        places.push_back(Rect::at(next, size));
        next.x += width + margin;
        bottom = std::max(bottom, places.back().bottom);
    }
    return places;
}

}  // namespace

Raster draw_sheet(const std::vector<Cell>& cells, int most_width, Colour background) {
    const std::vector<Rect> places = lay_out(cells, most_width);
    Rect page;
    for (const Rect& place : places)
        page = page.with({std::max(place.right, place.left + widest_label) + margin, place.bottom + margin});
    const Raster sheet = raster_for(page, 1);
    const auto paper = sheet.pen();
    use_colour(paper.get(), white);
    cairo_paint(paper.get());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto pen = sheet.pen();
        cairo_t* cairo = pen.get();
        const Rect& place = places[i];
        // Cairo's clips can only shrink, so the wide one for the label comes before the one for
        // the art.
        clip_to(cairo, place.with(place.top_left() + Vec2{widest_label, 0}));
        use_colour(cairo, black);
        write(cairo, place.top_left() + Vec2{1, font_size}, cells[i].label);
        clip_to(cairo, {place.left, place.top + label_height, place.right, place.bottom});
        use_colour(cairo, background);
        cairo_paint(cairo);
        // Cairo applies the last of these to a point first. With an area from -50, a scale of 2
        // and a place at 4, the unit -50 lands on pixel 4 and 0 on 104.
        cairo_translate(cairo, place.left, place.top + label_height);
        cairo_scale(cairo, cells[i].scale, cells[i].scale);
        cairo_translate(cairo, -cells[i].area.left, -cells[i].area.top);
        cells[i].draw(cairo);
    }
    return sheet;
}

void outline(cairo_t* cairo, const Quad& quad, Colour colour) {
    for (const Vec2 corner : quad) cairo_line_to(cairo, corner.x, corner.y);
    cairo_close_path(cairo);
    // The path is already held in device space, so dropping the matrix now leaves its shape alone
    // and makes the line one pixel wide.
    cairo_save(cairo);
    cairo_identity_matrix(cairo);
    use_colour(cairo, colour);
    cairo_set_line_width(cairo, 1);
    cairo_stroke(cairo);
    cairo_restore(cairo);
}

void mark_point(cairo_t* cairo, Vec2 point, Colour colour, const std::string& label) {
    constexpr double radius = 2;
    cairo_user_to_device(cairo, &point.x, &point.y);
    cairo_save(cairo);
    cairo_identity_matrix(cairo);
    use_colour(cairo, colour);
    cairo_arc(cairo, point.x, point.y, radius, 0, 2 * pi);
    cairo_fill(cairo);
    write(cairo, point + Vec2{2 * radius, 0}, label);
    cairo_restore(cairo);
}

}  // namespace tt::bake

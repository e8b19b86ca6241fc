/*
 * Puts a page's body into the shared frame by replacing the frame's fields one after the other.
 */
#include "baker/pages/framed_page.h"

#include <stdexcept>

namespace tt::bake {
namespace {

std::string_view first_heading(std::string_view body) {
    // Only a bare tag is found, not one with attributes. The 4 below is the length of the opening
    // tag.
    const std::size_t start = body.find("<h1>");
    const std::size_t end = body.find("</h1>");
    if (start == std::string_view::npos || end == std::string_view::npos || end < start)
        throw std::runtime_error("a page needs a heading, its title");
    return body.substr(start + 4, end - start - 4);
}

// Replaces the first occurrence only, so a field that stands twice in the frame keeps its second
// one.
void fill(std::string& text, std::string_view field, std::string_view value) {
    const std::size_t at = text.find(field);
    if (at == std::string::npos) throw std::runtime_error("the pages' frame has no " + std::string(field));
    text.replace(at, field.size(), value);
}

// Of our languages, only Arabic is written from right to left.
std::string_view direction_of(std::string_view language) { return language == "ar" ? "rtl" : "ltr"; }

}  // namespace

std::string framed_page(std::string_view frame, std::string_view language, std::string_view body) {
    std::string page(frame);
    fill(page, "{language}", language);
    fill(page, "{direction}", direction_of(language));
    fill(page, "{title}", first_heading(body));
    // The body goes in last, so text in it that looks like a field is not replaced.
    fill(page, "{body}", body);
    return page;
}

}  // namespace tt::bake

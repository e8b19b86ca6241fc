/*
 * Plans a job for each page below pages/, which frames the page's body when the job runs. The
 * frame is read once and shared by all of them.
 */
#include "baker/pages/plan_pages.h"

#include "baker/pages/framed_page.h"

namespace tt::bake {

void plan_pages(Plan& plan) {
    const fs::path frame_file = plan.content() / "pages" / "frame.html.in";
    const std::string frame = read_file(frame_file);
    plan.for_each(plan.files("pages", ".html"), [&plan, frame](const fs::path& source) {
        const fs::path relative = source.lexically_relative(plan.content() / "pages");
        const std::string name = "pages" / relative;
        // The folder names the language: ar/terms.html is in "ar", while terms.html has no folder
        // and is in "en".
        const std::string language = relative.has_parent_path() ? relative.parent_path().string() : "en";
        const std::string page = read_file(source);
        plan.add({.name = name,
                  .source = source,
                  .fingerprint = Fingerprint("page", 2).add(frame).add(language).add(page),
                  .make = [=](const Workshop& workshop) {
                      write_file(workshop.output(name), framed_page(frame, language, page));
                  }});
    });
}

}  // namespace tt::bake

#include "baker/pages/plan_pages.h"

namespace tt::bake {

void plan_pages(Plan& plan) {
    plan.for_each(plan.files("pages", ".html"), [&plan](const fs::path& source) {
        const std::string name = "pages" / source.lexically_relative(plan.content() / "pages");
        const std::string page = read_file(source);
        plan.add({.name = name,
                  .source = source,
                  .fingerprint = Fingerprint("page", 1).add(page),
                  .make = [=](const Workshop& workshop) { write_file(workshop.output(name), page); }});
    });
}

}  // namespace tt::bake

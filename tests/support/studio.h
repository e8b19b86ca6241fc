#pragma once

#include <gmock/gmock.h>

#include "baker/jobs/oven.h"
#include "baker/plan_art.h"
#include "engine/base/colour.h"
#include "engine/graphics/image.h"
#include "support/temp_folder.h"

namespace tt::bake {

// A content folder of its own to write art into and bake.
class Studio : public testing::Test {
protected:
    void write(const fs::path& source, const std::string& text) const {
        fs::create_directories((content / source).parent_path());
        write_file(content / source, text);
    }

    Report bake_art() const {
        Plan plan(content);
        plan_art(plan);
        return bake(plan, assets, Cache());
    }

    // At a point given in shares of the file's width and height.
    static Colour colour_in(const fs::path& file, Vec2 point = {0.5, 0.5}) {
        const Image image = read_png(file).value();
        const int pixel =
            static_cast<int>(point.y * image.height) * image.width + static_cast<int>(point.x * image.width);
        return {image.pixels[pixel * 4], image.pixels[pixel * 4 + 1], image.pixels[pixel * 4 + 2]};
    }

    const TempFolder folder;
    const fs::path content = folder.path() / "content";
    const fs::path assets = folder.path() / "assets";
};

}  // namespace tt::bake

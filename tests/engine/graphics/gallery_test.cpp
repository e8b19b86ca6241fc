#include "engine/graphics/gallery.h"

#include <gtest/gtest.h>

#include "engine/graphics/artwork.h"
#include "engine/graphics/null/null_renderer.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

// With a ceiling the process is always above, so that each picture decoded must make room.
class GalleryTest : public testing::Test {
protected:
    GalleryTest() { write_png(file, Image{40, 30, std::vector<std::uint8_t>(40 * 30 * 4, 255)}); }

    std::shared_ptr<Artwork> picture() {
        return std::make_shared<Artwork>(gallery, file, PictureInfo{1, {40, 30}, {0, 0, 40, 30}}, PixelSize{40, 30}, 1);
    }

    bool holds_pixels(Artwork& artwork) const { return artwork.pixel_count() > 0; }

    TempFolder folder;
    std::filesystem::path file = folder.path() / "card.png";
    Log log;
    NullRenderer renderer;
    std::shared_ptr<Gallery> gallery = std::make_shared<Gallery>(log, renderer, 0);
};

// As one scene of a cartoon passes to the next, which loaded all their pictures at once.
TEST_F(GalleryTest, AboveTheCeilingPicturesOfTheRoomsBeforeGiveWayToTheNextRoomsOwn) {
    const auto before = picture();
    before->texture(0);
    gallery->end_frame();

    gallery->begin_room();
    const auto first = picture();
    first->texture(0);
    EXPECT_FALSE(holds_pixels(*before));
    const auto second = picture();
    second->texture(0);
    EXPECT_TRUE(holds_pixels(*first)) << "this room has drawn it";

    gallery->end_frame();
    before->texture(0);
    EXPECT_TRUE(holds_pixels(*before)) << "drawn again, it is decoded again";
}

// A still of the screen is made as a room begins, when the pictures of the room left may be drawn again soon.
TEST_F(GalleryTest, ACopyOfTheScreenPutsAwayNoPictureAboveTheCeiling) {
    const auto before = picture();
    before->texture(0);
    gallery->end_frame();

    gallery->begin_room();
    gallery->make_room_for_copy(1280 * 720);
    EXPECT_TRUE(holds_pixels(*before));
}

TEST_F(GalleryTest, WithinARoomWhatWasDrawnLatelyKeepsItsPixelsAboveTheCeiling) {
    const auto lately = picture();
    lately->texture(0);
    gallery->end_frame();
    gallery->end_frame();
    picture()->texture(0);
    EXPECT_TRUE(holds_pixels(*lately));
}

}  // namespace
}  // namespace tt

/*
 * Checks a store of loaded skeletons that is limited by the total size of their files. Each test
 * writes small skeletons into a temporary folder, and some overwrite them behind the shelf's back,
 * so that the bone name it returns tells whether the data came from memory or from disk. Equal
 * data pointers prove the same without touching the file.
 */
#include "engine/graphics/skeleton_shelf.h"

#include <gmock/gmock.h>

#include <fstream>

#include "support/temp_folder.h"

namespace tt {
namespace {

class SkeletonShelfTest : public testing::Test {
protected:
    // A skeleton whose one bone says which it is.
    std::filesystem::path write(const std::string& name, const std::string& bone) {
        SkeletonData data{.atlas = "atlas.png", .size = {10, 10}, .skins = {"default"}};
        data.bones = {{.name = bone}};
        data.animations = {{.name = "idle", .frames = 1}};
        const std::filesystem::path file = folder.path() / (name + ".json");
        EXPECT_TRUE(save_skeleton(file, data));
        return file;
    }

    // Writes another bone of as many letters into the file, which the shelf cannot tell from the old.
    void write_unseen(const std::filesystem::path& file, const std::string& bone) {
        // The time has to be taken before the write changes it. Old and new names must be equally
        // long, say "tail" and "paws", or the file's size would give the change away.
        const auto written = std::filesystem::last_write_time(file);
        write(file.stem().string(), bone);
        std::filesystem::last_write_time(file, written);
    }

    // A failed load gives an empty name, so that a comparison fails instead of following a null
    // pointer.
    static std::string bone_of(const LoadedSkeleton& loaded) { return loaded.data ? loaded.data->bones[0].name : ""; }

    TempFolder folder;
};

TEST_F(SkeletonShelfTest, ReadsAFileOnceUntilItChanges) {
    const std::filesystem::path file = write("squirrel", "tail");
    SkeletonShelf shelf(1 << 20);
    const LoadedSkeleton first = shelf.load(file);
    ASSERT_TRUE(first.data) << first.error;
    EXPECT_EQ(shelf.load(file).data, first.data);

    write("squirrel", "paws");  // as long as before
    // The size is unchanged and two quick writes may share one time stamp, so the time is moved on
    // by hand to make the change visible.
    std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) + std::chrono::seconds(1));
    EXPECT_EQ(bone_of(shelf.load(file)), "paws");
}

TEST_F(SkeletonShelfTest, LetsTheLongestUnusedGoWhenFull) {
    const std::filesystem::path squirrel = write("squirrel", "tail");
    const std::filesystem::path owl = write("owl", "wing");
    const std::filesystem::path frog = write("frog", "legs");
    SkeletonShelf shelf(std::filesystem::file_size(squirrel) + std::filesystem::file_size(owl));
    const auto squirrel_data = shelf.load(squirrel).data;
    const auto owl_data = shelf.load(owl).data;
    // Asking for the squirrel again leaves the owl as the longest unused.
    EXPECT_EQ(shelf.load(squirrel).data, squirrel_data);

    EXPECT_EQ(bone_of(shelf.load(frog)), "legs");
    // The squirrel is asked for before the owl, because loading the owl pushes out yet another
    // file; the other way round, that would be the squirrel.
    EXPECT_EQ(shelf.load(squirrel).data, squirrel_data);
    EXPECT_NE(shelf.load(owl).data, owl_data);
}

TEST_F(SkeletonShelfTest, AMissingOrDamagedFileSaysSoEveryTime) {
    SkeletonShelf shelf(1 << 20);
    const std::filesystem::path missing = folder.path() / "missing.json";
    EXPECT_THAT(shelf.load(missing).error, testing::HasSubstr("missing.json"));

    std::ofstream(folder.path() / "torn.json") << R"({"skeleton": )";
    // The second round shows that a failure is not remembered as an empty success.
    for (int time = 0; time < 2; ++time) {
        const LoadedSkeleton torn = shelf.load(folder.path() / "torn.json");
        EXPECT_FALSE(torn.data);
        EXPECT_THAT(torn.error, testing::HasSubstr("torn.json"));
    }
}

TEST_F(SkeletonShelfTest, ReadsAheadAllThatItCanKeepAndLoadsThemWithoutReadingAgain) {
    const std::vector<std::filesystem::path> files = {write("squirrel", "tail"), write("owl", "wing"),
                                                      write("frog", "legs"), folder.path() / "missing.json"};
    SkeletonShelf shelf(1 << 20);
    // The missing file in the list must neither stop the reading nor use up its own error, which
    // load still gives below.
    shelf.read_ahead(files);
    write_unseen(files[0], "paws");
    write_unseen(files[1], "beak");
    EXPECT_EQ(bone_of(shelf.load(files[0])), "tail");
    EXPECT_EQ(bone_of(shelf.load(files[1])), "wing");
    EXPECT_THAT(shelf.load(files[3]).error, testing::HasSubstr("missing.json"));
}

// Beyond what it keeps, reading ahead would be lost work, and must not push out what the room needs as well.
TEST_F(SkeletonShelfTest, ReadsAheadNoMoreThanItKeepsAndKeepsWhatIsAskedForAgain) {
    const std::filesystem::path squirrel = write("squirrel", "tail");
    const std::filesystem::path owl = write("owl", "wing");
    const std::filesystem::path frog = write("frog", "legs");
    const std::filesystem::path toad = write("toad", "skin");
    SkeletonShelf shelf(std::filesystem::file_size(squirrel) + std::filesystem::file_size(owl) +
                        std::filesystem::file_size(frog));
    const auto squirrel_data = shelf.load(squirrel).data;
    // Squirrel and toad now fill two of three places. Reading ahead keeps the squirrel, adds owl
    // and frog, and lets the toad go, as it comes last in a list of four.
    shelf.load(toad);
    shelf.read_ahead(std::vector{squirrel, owl, frog, toad});
    write_unseen(frog, "eyes");
    write_unseen(toad, "toes");
    EXPECT_EQ(shelf.load(squirrel).data, squirrel_data);
    EXPECT_EQ(bone_of(shelf.load(frog)), "legs");
    EXPECT_EQ(bone_of(shelf.load(toad)), "toes");
}

}  // namespace
}  // namespace tt

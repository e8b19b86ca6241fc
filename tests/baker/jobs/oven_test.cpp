/*
 * Runs small copying jobs through a plan into an assets folder and checks the report and the files
 * left behind. The fixture keeps one temporary folder for a whole test, so a later run finds what
 * an earlier one made and has to decide what to redo, keep or remove. A run describes the complete
 * set of wanted files, which is why leaving out a job makes its file stale.
 */
#include "baker/jobs/oven.h"

#include <gmock/gmock.h>

#include "support/temp_folder.h"

namespace tt::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Writes its text under its name, unless the text is "bad".
Job copying(const std::string& name, const std::string& text) {
    // The text goes into the fingerprint, so a new text makes the job count as changed. A bad job
    // fails after writing, which leaves a file that must not reach the assets.
    return {name, name + ".source", Fingerprint("copy", 1).add(text), [=](const Workshop& workshop) {
                write_file(workshop.output(name), text);
                if (text == "bad") throw Fault("it is bad");
            }};
}

class Baking : public testing::Test {
protected:
    Report run(const std::vector<Job>& jobs, const Cache& cache = Cache()) const {
        Plan plan(folder.path());
        for (const Job& job : jobs) plan.add(job);
        return bake(plan, assets, cache);
    }

    // Must be declared before the assets path, which is built from it.
    const TempFolder folder;
    const fs::path assets = folder.path() / "assets";
};

TEST_F(Baking, RedoesWhatChangedOrWentMissingAndRemovesWhatIsStale) {
    run({copying("same", "1"), copying("edited", "1"), copying("lost", "1"), copying("old/gone", "1")});
    fs::remove(assets / "lost");
    const Report report = run({copying("same", "1"), copying("edited", "2"), copying("lost", "1")});
    EXPECT_EQ(report.baked, 2);
    EXPECT_EQ(read_file(assets / "edited"), "2");
    EXPECT_THAT(files_below(assets), ElementsAre(".baked", "edited", "lost", "same"));
    EXPECT_FALSE(fs::exists(assets / "old"));
}

TEST_F(Baking, AFaultStopsOnlyItsJobAndThoseThatNeedItUntilItIsMended) {
    Job pack = copying("pack", "1");
    pack.stage = 1;
    pack.needs = {"line"};
    run({copying("line", "good")});
    // The second round shows that a failed job is not recorded as done: it fails again with the
    // same faults.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(run({pack, copying("line", "bad"), copying("other", "1")}).faults,
                    ElementsAre("line.source: it is bad", HasSubstr("pack needs")));
    }
    EXPECT_EQ(read_file(assets / "line"), "good");
    EXPECT_THAT(files_below(assets), ElementsAre(".baked", "line", "other"));
    EXPECT_EQ(run({pack, copying("line", "mended")}).baked, 2);
}

TEST_F(Baking, TwoSourcesCannotMakeOneFile) {
    EXPECT_THAT(run({copying("a", "1"), copying("a", "2")}).faults, ElementsAre(HasSubstr("also made by")));
}

TEST_F(Baking, TheCacheSparesWorkButIsNeverNeeded) {
    const Cache cache(folder.path() / "cache");
    const auto from_scratch = [&](const Cache& used) {
        fs::remove_all(assets);
        const Report report = run({copying("a", "text")}, used);
        EXPECT_EQ(read_file(assets / "a"), "text");
        return report;
    };
    EXPECT_EQ(from_scratch(cache).baked, 1);
    EXPECT_EQ(from_scratch(cache).fetched, 1);

    // Damages the single cache entry. The job is then baked afresh, and the next run can fetch it
    // again.
    write_file(fs::directory_iterator(folder.path() / "cache")->path() / "files/a", "cut");
    EXPECT_EQ(from_scratch(cache).baked, 1);
    EXPECT_EQ(from_scratch(cache).fetched, 1);
    // No folder can be made below /dev/null, so this cache cannot store a thing.
    EXPECT_EQ(from_scratch(Cache("/dev/null/cache")).baked, 1);
}

}  // namespace
}  // namespace tt::bake

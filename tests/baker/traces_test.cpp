/*
 * Bakes one drawn series of traces and checks how a JSON file of the same name beside the drawing
 * overrides one of its members. The constructor lays down the drawing, a test adds its JSON, and
 * run plans and bakes both.
 */
#include "baker/traces/traces.h"

#include <gmock/gmock.h>

#include "baker/jobs/oven.h"
#include "support/temp_folder.h"

namespace tt::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The series yields line_1 and line_2 with radius 30. The hand-made trace has radius 20, so the
// result shows which source it came from.
constexpr std::string_view drawn = R"(<svg data-series="line_$n n=1,2"><path d="M0 0H100" data-radius="30"/></svg>)";
constexpr std::string_view laid_out = R"({"points":[{"x":5,"y":6,"r":20,"p":1,"i":0}]})";

class TraceBaking : public testing::Test {
protected:
    TraceBaking() {
        fs::create_directories(folder.path() / "content/trace");
        write_file(folder.path() / "content/trace/lines.svg", drawn);
    }

    Report run() const {
        Plan plan(folder.path() / "content");
        plan_traces(plan);
        return bake(plan, assets, Cache());
    }

    const TempFolder folder;
    const fs::path assets = folder.path() / "assets";
};

TEST_F(TraceBaking, AHandMadeTraceTakesThePlaceOfTheDrawnOne) {
    write_file(folder.path() / "content/trace/line_2.json", laid_out);
    EXPECT_THAT(run().faults, testing::IsEmpty());
    EXPECT_EQ(read_file(assets / "trace/line_2.json"), laid_out);
    EXPECT_THAT(read_file(assets / "trace/line_1.json"), HasSubstr(R"("r":30.0)"));
}

TEST_F(TraceBaking, RefusesAHandMadeTraceThatTheStagesCannotPlay) {
    // Differs from laid_out only in p, which is 2, so the trace has no part 1.
    write_file(folder.path() / "content/trace/line_2.json", R"({"points":[{"x":5,"y":6,"r":20,"p":2,"i":0}]})");
    EXPECT_THAT(run().faults, ElementsAre(testing::AllOf(HasSubstr("line_2.json"),
                                                         HasSubstr("not a trace that the stages can play"))));
}

}  // namespace
}  // namespace tt::bake

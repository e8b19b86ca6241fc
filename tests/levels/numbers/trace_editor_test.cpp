/*
 * Drives the trace editors of the bathroom, the iron and the polish as a developer would, with
 * keys, mouse and wheel. Developer writes a trace into its own assets, opens a room with Ctrl
 * held, and finds the handles by part and index. Return saves what the handles show: the
 * bathroom's editor to the asset file, the polish's to the data folder. The tests read that back
 * as records and compare it with the expected trace, or let the normal stages play it.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "core/editing/message_lines.h"
#include "engine/storage/save_map.h"
#include "engine/storage/storage.h"
#include "levels/numbers/common/tracing/trace_editor.h"
#include "levels/numbers/common/tracing/traced_number.h"
#include "levels/numbers/common/tracing/tracing_scene.h"
#include "support/linked_assets.h"
#include "support/player.h"

namespace tt {
namespace {

using enum Room;
using testing::UnorderedElementsAreArray;
using Ranks = std::vector<std::pair<int, int>>;

// Five points in a first part, the tool reaching 40, and three in a second, reaching 48.
std::vector<TraceRecord> small_trace() {
    // The parts run along x from 300 to 500 and along y from 150 to 310. Their different radii
    // show from which part a new handle takes its size.
    std::vector<TraceRecord> records;
    for (int index = 0; index < 5; ++index) records.push_back({{{300 + 50.0 * index, 150}, 40}, 1, index});
    for (int index = 0; index < 3; ++index) records.push_back({{{600, 150 + 80.0 * index}, 48}, 2, index});
    return records;
}

// A developer at the editors, whose assets may be written to without harm.
class Developer {
public:
    explicit Developer(const std::string& trace = trace_text(small_trace()), int number = 14) {
        // The stream is a temporary and closes at the end of this statement, so the trace is
        // complete on disk before open() enters a room.
        std::ofstream(assets_.take_away(trace_file(std::to_string(number)))) << trace;
    }

    Player& player() { return player_; }
    std::filesystem::path file(int number = 14) const { return assets_.path() / trace_file(std::to_string(number)); }

    // Holds Ctrl while the room starts, as a developer does to open its editor.
    void open(Room room, int number = 14) {
        // The key goes down before the room is entered and comes up after it has loaded, so it is
        // held at whichever moment the room looks at it.
        player_.playtest().hold("ctrl");
        player_.enter(room, number);
        player_.wait(2);  // it loads a frame after it starts
        player_.playtest().release("ctrl");
    }

    std::vector<TraceHandle*> handles() {
        // Collected anew on each call, because adding and removing change the set. The pointers
        // are good only as long as their handles exist.
        std::vector<TraceHandle*> all;
        player_.game().each<TraceHandle>([&](TraceHandle& handle) { all.push_back(&handle); });
        return all;
    }
    TraceHandle& handle(int part, int index) {
        // Parts are renumbered after a removal, so the same part and index may later give another
        // handle.
        for (TraceHandle* handle : handles()) {
            if (handle->part == part && handle->index == index) return *handle;
        }
        throw std::runtime_error("no such handle");
    }
    // The parts and indices, by where the handles lie.
    Ranks ranks() {
        Ranks all;
        for (TraceHandle* handle : handles()) all.emplace_back(handle->part, handle->index);
        return all;
    }

    void key(const std::string& name) {
        // The frame afterwards lets the editor act on the key before the test looks at the result.
        player_.playtest().key(name);
        player_.wait();
    }
    // The mouse, with no button down, goes there, and the keypad's plus adds a handle.
    void add_at(Vec2 at) {
        player_.playtest().move(0, at);
        key("keypad +");
    }

private:
    // Must stay above the player, whose initializer asks for its path: members are built in the
    // order of their declaration.
    LinkedAssets assets_;
    Player player_{{.options = {.game = {.assets = assets_.path(), .developer = true}}}};
};

std::vector<TraceRecord> records_in(const std::filesystem::path& file) {
    const auto text = read_whole_file(file);
    // A missing file is reported here and then read as empty text, so the test goes on to its own
    // comparison.
    EXPECT_TRUE(text) << file;
    return records_of(parse_trace(text.value_or("")));
}

MATCHER_P(IsRecord, expected, "") {
    // Part and index must match exactly. Position and radius may be 0.01 off, as they have been
    // through text and back.
    return arg.part == expected.part && arg.index == expected.index &&
           distance(arg.point.position, expected.point.position) < 0.01 &&
           std::abs(arg.point.radius - expected.point.radius) < 0.01;
}

auto are_records(const std::vector<TraceRecord>& records) {
    std::vector<testing::Matcher<TraceRecord>> each;
    for (const TraceRecord& record : records) each.push_back(IsRecord(record));
    // The order is left open, because each record carries its own part and index.
    return UnorderedElementsAreArray(each);
}

TEST(TraceEditor, WritesAnEditedTraceWhichTheBathroomAndTheIronThenPlay) {
    Developer developer;
    developer.open(bathroom);
    Player& player = developer.player();
    // The normal stage must be absent; the editor takes its place and does not run beside it.
    EXPECT_TRUE(player.instances("g11_control").empty());
    ASSERT_EQ(player.instances("g11_control_dev").size(), 1U);
    ASSERT_EQ(player.instances("g11_tpoint").size(), 8U);
    EXPECT_DOUBLE_EQ(developer.handle(2, 1).radius(), 48);

    // Drag a handle to a new place, make it larger, and add a point to the end of the other part.
    player.drag({developer.handle(1, 2).position, {420, 260}});
    // The drag has also selected the handle, which is why the wheel then resizes this one.
    EXPECT_TRUE(developer.handle(1, 2).active);
    player.playtest().turn_wheel(5);
    player.wait();
    // The dragged handle made part 1 the current one, so the part has to be changed before adding.
    developer.key("2");
    developer.add_at({700, 420});
    developer.key("return");

    std::vector<TraceRecord> edited = small_trace();
    // A step of the wheel adds 0.02 to the scale, and scale 1 is a radius of 32. Five steps add 32
    // * 5 * 0.02 = 3.2, which makes 43.2.
    edited[2] = {{{420, 260}, 40 + 32 * 5 * 0.02}, 1, 2};
    // Part 2 had the indices 0 to 2, so the new point gets 3, and it takes over the radius of 48.
    edited.push_back({{{700, 420}, 48}, 2, 3});
    const std::vector<TraceRecord> written = records_in(developer.file());
    EXPECT_THAT(written, are_records(edited));

    for (const Room stage : {bathroom, iron}) {
        // The bathroom is entered again, this time without Ctrl. The iron needs no entering, since
        // the hints of the first round end there.
        if (stage == bathroom) player.enter(bathroom, 14);
        ASSERT_TRUE(player.wait_until([&] { return player.game().exists<TracingScene>(); }));
        player.wait(2);
        // The stage's own points are compared, so this covers the loading as well as the file.
        EXPECT_THAT(records_of(player.game().find<TracingScene>()->points()), are_records(edited));
        ASSERT_TRUE(player.follow_hints_to(stage == bathroom ? iron : clock));
    }
}

TEST(TraceEditor, TheIronHandsOverToTheSameEditor) {
    Developer developer;
    // Opening the iron with Ctrl brings up the bathroom's editor, but with the iron's own figure
    // for the number.
    developer.open(iron);
    EXPECT_TRUE(developer.player().instances("g12_control").empty());
    EXPECT_EQ(developer.player().instances("g11_control_dev").size(), 1U);
    EXPECT_EQ(developer.handles().size(), 8U);
    EXPECT_EQ(developer.player().instances("g12_number").size(), 1U);
}

// Also a trace that the stages would refuse, with a part missing, so that an editor can mend its own mistake.
TEST(TraceEditor, WritingBackUnchangedGivesTheSamePoints) {
    const std::filesystem::path baked = std::filesystem::path(TALLYTAIL_ASSETS) / trace_file("7");
    // Parts 1 and 3 with no part 2.
    const std::vector<TraceRecord> with_a_gap{{{{100, 100}, 30}, 1, 0}, {{{200, 100}, 30}, 3, 0}};
    for (const std::string& text : {read_whole_file(baked).value(), trace_text(with_a_gap)}) {
        Developer developer(text, 7);
        developer.open(bathroom, 7);
        // Without handles, two empty lists could match below and prove nothing.
        ASSERT_FALSE(developer.handles().empty());
        developer.key("return");
        // Both sides are read by parse_trace_records, so the trace with the gap is compared in the
        // same way as the baked one.
        EXPECT_THAT(parse_trace_records(read_whole_file(developer.file(7)).value()),
                    are_records(parse_trace_records(text)));
    }
}

TEST(TraceEditor, RemovingRenumbersThePartAndShiftRemovesTheWholePart) {
    Developer developer;
    developer.open(bathroom);
    developer.key("delete");  // with nothing selected
    EXPECT_EQ(developer.handles().size(), 8U);

    // Copied before the removal, after which this handle answers to index 2.
    const Vec2 former_3 = developer.handle(1, 3).position;
    developer.player().tap(developer.handle(1, 2).position);
    developer.key("delete");
    EXPECT_THAT(developer.ranks(),
                UnorderedElementsAreArray(Ranks{{1, 0}, {1, 1}, {1, 2}, {1, 3}, {2, 0}, {2, 1}, {2, 2}}));
    // The handle moved up in number but not on the screen.
    EXPECT_EQ(developer.handle(1, 2).position, former_3);

    // One handle stands for its whole part: Shift with delete takes 2, 0 and 2, 2 along with it.
    developer.player().tap(developer.handle(2, 1).position);
    developer.player().playtest().hold("shift");
    developer.key("delete");
    developer.player().playtest().release("shift");
    EXPECT_THAT(developer.ranks(), UnorderedElementsAreArray(Ranks{{1, 0}, {1, 1}, {1, 2}, {1, 3}}));
}

TEST(TraceEditor, NewHandlesFollowTheLastOfTheCurrentPart) {
    Developer developer;
    developer.open(bathroom);
    const auto& editor = static_cast<TraceEditor&>(*developer.player().instances("g11_control_dev").at(0));

    // A part with no handles starts at 0 and scale 1; only the main keyboard's digits 1 to 9 choose a part.
    for (const char* key : {"4", "0", "keypad 3", "a"}) developer.key(key);
    developer.add_at({100, 100});
    EXPECT_EQ(developer.handle(4, 0).scale, uniform(1));
    EXPECT_TRUE(developer.handle(4, 0).active);

    // A chosen handle's part becomes the current one, and the next handle takes its last one's scale.
    developer.player().tap(developer.handle(2, 0).position);
    EXPECT_EQ(editor.current_part, 2);
    developer.add_at({100, 400});
    // The radius comes from handle 2, 2, the last of the part, and not from the scale of 1 that
    // the handle just added to part 4 has.
    EXPECT_DOUBLE_EQ(developer.handle(2, 3).radius(), 48);
    // The new handle takes over the selection from the one that was tapped.
    EXPECT_FALSE(developer.handle(2, 0).active);
}

TEST(TraceEditor, EnterWithNoHandlesWritesNoPoints) {
    Developer developer;
    developer.open(bathroom);
    // Selecting one handle in each part and removing with Shift empties the trace in two rounds.
    for (const int part : {1, 2}) {
        developer.player().tap(developer.handle(part, 0).position);
        developer.player().playtest().hold("shift");
        developer.key("delete");
        developer.player().playtest().release("shift");
    }
    developer.key("return");
    // The text is compared literally: an empty trace is still written, as a list with nothing in
    // it.
    EXPECT_EQ(read_whole_file(developer.file()), R"({"points":[]})");
}

// The polish's editor shows the same trace and keeps what it writes in the data folder, which nothing reads.
TEST(TraceEditor, ThePolishKeepsItsEditInTheDataFolder) {
    Developer developer;
    developer.open(polish);
    Player& player = developer.player();
    EXPECT_TRUE(player.instances("g14_control").empty());
    ASSERT_EQ(player.instances("g14_control_dev").size(), 1U);
    EXPECT_EQ(player.instances("g14_tpoint").size(), 8U);
    EXPECT_EQ(player.instances("g14_number").size(), 1U);

    std::vector<TraceRecord> edited = small_trace();
    // Two rounds, so that the second save has to replace the first. The second drag starts where
    // the first one ended.
    for (const Vec2 to : {Vec2{420, 260}, Vec2{450, 300}}) {
        player.drag({developer.handle(1, 0).position, to});
        developer.key("return");
        edited[0].point.position = to;
        // Loaded from storage again in each round, so the comparison sees what was written and not
        // what the editor holds.
        SaveMap saved(player.game().storage, "trace_14.dat");
        ASSERT_TRUE(saved.load());
        EXPECT_THAT(records_of(parse_trace(saved.to_json())), are_records(edited));
    }
    // The asset file still has the trace it started with.
    EXPECT_THAT(records_in(developer.file()), are_records(small_trace()));
}

// Once it has come out dusty, nothing lies over its own skin, not even its face, so the trace can follow its shape.
TEST(TraceEditor, ThePolishNumberEndsInItsOwnSkinAlone) {
    Developer developer;
    developer.open(polish);
    Player& player = developer.player();
    auto& number = static_cast<TracedNumber&>(*player.instances("g14_number").at(0));
    const auto layers = player.instances("g14_num_layer");
    ASSERT_EQ(layers.size(), 4U);
    // Reads the layers afresh at each call, as their state changes while the number comes in.
    const auto shown = [&] {
        std::vector<Shown> all;
        for (const auto& layer : layers) all.push_back(static_cast<NumberLayer&>(*layer).shown);
        return all;
    };
    EXPECT_THAT(shown(), testing::Contains(Shown::everywhere)) << "the dust and the face while it comes";
    // "idle" is the sign that the number has finished coming in; before that the layers may still
    // be showing.
    ASSERT_TRUE(player.wait_until([&] { return number.skeleton().animation(0) == "idle"; }, seconds(10)));
    EXPECT_THAT(shown(), testing::Each(Shown::nowhere));
    EXPECT_EQ(number.shown, Shown::everywhere);
    // Speed 0 holds the figure still, so its shape does not move under the handles.
    EXPECT_EQ(number.animation_speed, 0);
}

TEST(TraceEditor, ANumberWithoutATraceStillShowsAndTakesNewHandles) {
    // A lone brace is not valid JSON, so there is no trace to load.
    Developer developer("{");
    developer.open(polish);
    EXPECT_TRUE(developer.handles().empty());
    EXPECT_EQ(developer.player().instances("g14_number").size(), 1U);
    developer.add_at({500, 250});
    developer.key("return");
    SaveMap saved(developer.player().game().storage, "trace_14.dat");
    ASSERT_TRUE(saved.load());
    // With nothing chosen, the first handle goes to part 1 with index 0, and its radius is 32 at
    // scale 1.
    EXPECT_THAT(records_of(parse_trace(saved.to_json())), are_records({{{{500, 250}, 32}, 1, 0}}));
}

// A file that cannot be replaced stays as it was, and the screen says so.
TEST(TraceEditor, SaysWhetherTheWriteWorked) {
    for (const Room room : {bathroom, polish}) {
        Developer developer;
        Storage& data = developer.player().game().storage;
        const std::filesystem::path in_the_way = room == bathroom ? developer.file() : data.folder() / "trace_14.dat";
        std::filesystem::remove(in_the_way);
        // A folder with something in it takes the file's name, so a file cannot be put in its
        // place. What was there has to be removed first, or the folder could not be made.
        std::filesystem::create_directories(in_the_way / "full");
        developer.open(room);
        developer.add_at({500, 250});
        developer.key("return");
        const auto& lines = *developer.player().game().find<MessageLines>();
        EXPECT_THAT(lines.shown(), testing::Contains("file is not saved, try again")) << room_name(room);
        // The failed save must not have cleared the folder away either.
        EXPECT_TRUE(std::filesystem::is_directory(in_the_way / "full"));

        std::filesystem::remove_all(in_the_way);
        developer.player().wait(seconds(5));  // until the lines have gone
        // The same editor saves again without being reopened, so the failure has not cost the
        // developer the edit.
        developer.key("return");
        EXPECT_THAT(lines.shown(), testing::Contains(testing::StartsWith("file saved as "))) << room_name(room);
    }
}

TEST(TraceEditor, WithoutTheDevelopersBuildCtrlOpensNoEditor) {
    for (const auto& [room, stage] : {std::pair{bathroom, "g11_control"}, {polish, "g14_control"}}) {
        // This player has no developer option set; Ctrl is held just as in open(), and the normal
        // stage must still come up.
        Player player;
        player.playtest().hold("ctrl");
        player.enter(room, 3);
        player.wait(2);
        EXPECT_EQ(player.instances(stage).size(), 1U);
        EXPECT_TRUE(player.instances("g11_control_dev").empty());
        EXPECT_TRUE(player.instances("g14_control_dev").empty());
    }
}

}  // namespace
}  // namespace tt

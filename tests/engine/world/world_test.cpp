/*
 * Runs a whole Game on a temporary folder and checks the order in which it calls instances,
 * timers, paths and rooms. A Probe writes the handlers it is told to note into the Diary, which
 * lives in the game's state, and then runs a hook that the test may have set under the handler's
 * name. A test steps a frame, takes the lines and compares them. Lines not taken stay in the diary
 * and turn up in the next comparison.
 */
#include <gmock/gmock.h>

#include "engine/game.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Diary {
    std::vector<std::string> lines;
    // Hands over the lines and leaves the diary empty for the next frame.
    std::vector<std::string> take() { return std::exchange(lines, {}); }
};

// Notes the handlers that it is told to, and runs the test's own code in them.
class Probe : public Instance {
    OBJECT_TYPE(Probe, Instance);

    // The second text lists the handlers to note, such as "update draw"; "*" notes them all and an
    // empty one notes none that has a name.
    explicit Probe(std::string probe_name = "", std::string noted = "") : name(probe_name), noted_(noted) {}

    void on_create() override { note("create"); }
    void on_room_start() override { note("start"); }
    void on_room_end() override { note("end"); }
    void on_destroy() override { note("destroy"); }
    void on_animation_end() override { note("lap"); }
    void on_begin_update() override { note("begin"); }
    void on_key(std::string_view) override { note("key"); }
    void on_update() override { note("update"); }
    void on_path_end() override { note("path"); }
    void on_end_update() override { note("late"); }
    void on_draw(Canvas&) override { note("draw"); }
    void on_draw_over(Canvas&) override { note("over"); }
    // Gives the probe an extent around its position, which the collision in the phase test relies
    // on.
    std::optional<Rect> box() const override { return Rect::around(position, {10, 10}); }

    void note(const std::string& handler) {
        // A plain search within the list, so a handler whose name is part of another listed word
        // would be noted too.
        if (noted_ == "*" || noted_.find(handler) != std::string::npos) state<Diary>().lines.push_back(name + handler);
        // Hooks run even for handlers that are not noted. The hook is called where it lies in the
        // map, so it must not erase or replace itself.
        if (hooks.contains(handler)) hooks[handler]();
    }

    std::string name;
    std::map<std::string, std::function<void()>> hooks;
    // Both timers go through note, so they can be given hooks under "timer" and "other".
    Timer first{this, [this] { note("timer"); }};
    Timer second{this, [this] { note("other"); }};

private:
    std::string noted_;
};

class ChildProbe : public Probe {
    OBJECT_TYPE(ChildProbe, Probe);
};

class Engine : public testing::Test {
protected:
    Engine() {
        log.fault.connect([this](std::string_view what) { faults.emplace_back(what); });
    }

    Ref<Probe> probe(std::string name, std::string noted, double depth = 0) {
        return game.create<Probe>({}, depth, name, noted);
    }
    std::vector<std::string> step() {
        game.step();
        return diary.take();
    }

    TempFolder folder;
    Log log;
    Game game{log, {.data = folder.path(), .developer = true}};
    // The same diary that the probes reach through their state; it is declared after the game
    // because it refers into it.
    Diary& diary = game.state<Diary>();
    std::vector<std::string> faults;
};

TEST_F(Engine, AFrameRunsItsPhasesInOrder) {
    const auto all = probe("", "*");
    EXPECT_THAT(diary.take(), ElementsAre("create"));
    // Notes nothing itself and is there to be run into.
    game.create<ChildProbe>({5, 0});
    game.frame_begins.connect([&] { all->note("message"); });
    all->play("of a skeleton that failed to load");
    all->first.start(1);
    // At speed 5 a path of length 1 ends within the first frame, so its end joins the phases
    // below, as does the timer of one frame.
    all->start_path(Path::straight({{0, 0}, {1, 0}}), 5);
    all->on_collision<ChildProbe>([&](ChildProbe&) { all->note("hit"); });
    game.input.key_down("space");

    EXPECT_THAT(step(), ElementsAre("message", "lap", "begin", "timer", "key", "update", "path", "hit", "late", "draw",
                                    "over"));
}

TEST_F(Engine, UpdatesOldestFirstAndDrawsDeepestFirst) {
    const auto a = probe("a.", "update draw", -1.5);
    probe("b.", "update draw", 3);
    probe("c.", "update draw", 3);
    probe("hidden.", "update draw")->visible = false;
    a->hooks["update"] = [&] { probe("new.", "update draw", -1); };

    // The hidden probe is updated but not drawn, and the one made during the update is drawn at
    // once but not yet updated. At equal depth b comes before c, the older first.
    EXPECT_THAT(step(), ElementsAre("a.update", "b.update", "c.update", "hidden.update", "b.draw", "c.draw", "new.draw",
                                    "a.draw"));
}

TEST_F(Engine, ADestroyedInstanceStopsCountingButIsReadableUntilTheFrameEnds) {
    const auto doomed = probe("", "destroy update called");
    const Callback callback = doomed->then([&] { doomed->note("called"); });
    doomed->destroy();
    // A second call does nothing: the diary holds a single "destroy".
    doomed->destroy();
    // The probe would note "called", but a callback made with then falls silent once its instance
    // is destroyed.
    callback();

    EXPECT_FALSE(doomed);
    EXPECT_EQ(game.count<Probe>(), 0);
    // The reference already counts as empty, yet the object behind it can be reached until the
    // step below ends the frame.
    EXPECT_EQ(doomed->name, "");
    EXPECT_THAT(step(), ElementsAre("destroy"));
    EXPECT_THROW(doomed->note(""), std::logic_error);
    callback();
    EXPECT_EQ(game.world.size(), 0u);
}

TEST_F(Engine, AThrowingHandlerIsReportedOnceAndPlayGoesOn) {
    // Reaching through an empty reference throws. The hook stays in place, so it throws in both
    // frames, while one fault is expected.
    probe("", "")->hooks["update"] = [] {
        Ref<Probe> {
            } -> note("");
    };
    probe("next.", "update");
    step();

    EXPECT_THAT(step(), ElementsAre("next.update"));
    EXPECT_THAT(faults, ElementsAre(testing::StartsWith("Probe threw")));
}

TEST_F(Engine, TypesIncludeDescendantsAndCanBeMadeAndEditedByName) {
    probe("", "");
    game.world.add(ObjectType::find("ChildProbe")->make(), {3, 4});
    EXPECT_EQ(game.count<Probe>(), 2);
    EXPECT_EQ(game.count<ChildProbe>(), 1);
    EXPECT_EQ(ObjectType::find("nothing"), nullptr);

    for (const Field& field : game.find<ChildProbe>()->fields()) {
        // A field holds a pointer into the instance, so writing through it moves the probe itself.
        if (field.name == "x") *std::get<double*>(field.value) = 7;
    }
    EXPECT_EQ(game.find<ChildProbe>()->position, (Vec2{7, 4}));
}

// Looking up the name returns the address of this very object, so it has to outlive the lookups.
const TypeName<ChildProbe> left_probe{"left_probe"};
const TypeName<ChildProbe> right_probe{"right_probe"};

// One class under two given names: each finds only its own, the class finds both, and none can be made by name.
TEST_F(Engine, AnInstanceMadeUnderAGivenNameIsKnownByItAndStillByItsClass) {
    game.create(left_probe, {1, 0}, {});
    game.create(right_probe, {2, 0}, {});
    game.create<ChildProbe>({3, 0});

    std::vector<std::string> names;
    game.each<Probe>([&](Probe& probe) { names.emplace_back(probe.type().name()); });
    EXPECT_THAT(names, ElementsAre("left_probe", "right_probe", "ChildProbe"));
    EXPECT_EQ(game.count<ChildProbe>(), 3);
    EXPECT_EQ(game.world.count(left_probe), 1);
    EXPECT_EQ(game.world.first(right_probe)->position, (Vec2{2, 0}));
    EXPECT_EQ(ObjectType::find("left_probe"), &left_probe);
    EXPECT_EQ(left_probe.make(), nullptr);
}

TEST_F(Engine, TimersRoundUpCancelAndNeverLoseAFrameToEachOther) {
    const auto timed = probe("", "timer other");
    timed->hooks["timer"] = [&] { timed->second.start(1); };
    // One and a half frames leave 0.5 after the first step, and the timer fires in the second.
    timed->first.start(1.5);
    EXPECT_THAT(step(), IsEmpty());
    EXPECT_EQ(timed->first.frames_left(), 0.5);
    EXPECT_THAT(step(), ElementsAre("timer"));
    // Started for one frame while the first timer was firing, the second waits for the next frame
    // instead of going off in the same one.
    EXPECT_THAT(step(), ElementsAre("other"));

    // Both are due in the same frame, but the first fires first and its cancel still stops the
    // second.
    timed->hooks["timer"] = [&] { timed->second.cancel(); };
    timed->first.start(1);
    timed->second.start(1);
    EXPECT_THAT(step(), ElementsAre("timer"));
    EXPECT_THAT(step(), IsEmpty());
}

TEST_F(Engine, ATimerFiresAsManyFramesAfterTheFrameThatArmedItWhicheverPhaseArmedIt) {
    const auto timed = probe("", "timer");
    // This and the play call below make the "message" and "lap" phases happen at all.
    game.frame_begins.connect([&] { timed->note("message"); });
    timed->play("of a skeleton that failed to load");
    std::string arming;
    for (const char* phase : {"message", "lap", "begin", "update", "late", "draw"}) {
        // The phase is captured by value because the loop variable moves on before the hooks run.
        timed->hooks[phase] = [&, phase] {
            // All six hooks stay set, and only the one named in arming may start the timer.
            // Clearing the name keeps it from starting again in later frames.
            if (arming != phase) return;
            arming.clear();
            timed->first.start(3);
        };
    }
    for (const char* phase : {"message", "lap", "begin", "update", "late", "draw"}) {
        arming = phase;
        EXPECT_THAT(step(), IsEmpty()) << phase;
        // The frame that arms the timer does not count, even if the phase came before the timers:
        // 3 are left after it, two quiet frames follow and the third fires.
        EXPECT_EQ(timed->first.frames_left(), 3) << phase;
        EXPECT_THAT(step(), IsEmpty()) << phase;
        EXPECT_THAT(step(), IsEmpty()) << phase;
        EXPECT_THAT(step(), ElementsAre("timer")) << phase;
    }
}

TEST_F(Engine, APathOfNoLengthEndsOnTheNextFrameAndAReplacedOneNever) {
    const auto walker = probe("", "path");
    walker->hooks["path"] = [&] { EXPECT_FALSE(walker->on_path()); };
    walker->start_path(Path::straight({{0, 0}, {1, 0}}), 5);
    // The first path would have ended in this frame, but the update replaces it beforehand, so its
    // end is never told. Two equal points make the new path's length zero.
    walker->hooks["update"] = [&] { walker->start_path(Path::smooth({{9, 9}, {9, 9}}), 5); };
    EXPECT_THAT(step(), IsEmpty());
    // Left in place, the hook would start the path anew each frame.
    walker->hooks.erase("update");
    EXPECT_THAT(step(), ElementsAre("path"));
    EXPECT_EQ(walker->position, (Vec2{9, 9}));
}

TEST_F(Engine, GravityBendsFreeMotion) {
    const auto thrown = probe("", "");
    thrown->motion = {.speed = 3, .direction = 0, .gravity = 1};
    step();
    step();
    // Gravity is added before the move: the steps are (3, 1) and (3, 2), which add up to (6, 3).
    // Moving first would give (6, 1).
    EXPECT_EQ(thrown->position, (Vec2{6, 3}));
}

class EngineRooms : public Engine {
protected:
    EngineRooms() {
        // The layout runs each time the room is built and points placed at the new probe; a room
        // that was kept does not run it.
        game.rooms.define(1, {.layout = [this](Game&) { placed = probe("placed.", "create start end destroy"); },
                              .creation_code = [this](Game&) { diary.lines.push_back("code"); }});
        game.rooms.define(2, {});
        game.rooms.entering.connect([this](int) { diary.lines.push_back("fit"); });
        service = probe("service.", "start end");
        // Persistent, so it passes from room to room and hears the end and start of each.
        service->persistent = true;
    }

    std::vector<std::string> go_to(int room) {
        game.rooms.go_to(room);
        return step();
    }

    Ref<Probe> placed;
    Ref<Probe> service;
};

TEST_F(EngineRooms, EntryRunsInOrderAndAChangeWaitsOnlyForTheRunningHandler) {
    // The old room ends before "fit", the new one is laid out before its creation code runs, and
    // the starts come last, oldest instance first.
    EXPECT_THAT(go_to(1), ElementsAre("service.end", "fit", "placed.create", "code", "service.start", "placed.start"));

    placed->hooks["update"] = [&] {
        game.rooms.go_to(2);
        diary.lines.push_back("handler goes on");
    };
    probe("later.", "update");
    // The handler finishes after asking for the change, but "later.update" is missing: the room
    // changes before the next instance has its turn. No "placed.destroy" appears either, so
    // leaving a room does not call that handler.
    EXPECT_THAT(step(), ElementsAre("handler goes on", "service.end", "placed.end", "fit", "service.start"));
    EXPECT_EQ(game.count<Probe>(), 1);
}

TEST_F(EngineRooms, AKeptRoomResumesWithoutItsCreationCode) {
    go_to(1);
    placed->first.start(2);
    game.rooms.keep = true;
    go_to(2);
    step();
    // While its room is set aside, the probe counts as gone; the same reference works again after
    // the return.
    EXPECT_FALSE(placed);

    EXPECT_THAT(go_to(1), ElementsAre("service.end", "fit", "service.start", "placed.start"));
    // Three frames have passed, but the timer went only from 2 to 1, because it stood still while
    // the room was away.
    EXPECT_EQ(placed->first.frames_left(), 1);

    // Leaving with keep off gives the room up, so the next entry builds it again and runs its
    // code.
    game.rooms.keep = false;
    go_to(2);
    EXPECT_THAT(go_to(1), testing::Contains("code"));
}

}  // namespace
}  // namespace tt

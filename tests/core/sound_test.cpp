/*
 * Plays voices, effects and music in empty rooms, using generated tones that last one second, or
 * 30 frames. The game's reports give the names of the sounds that were asked for, its log gives
 * the faults, and callbacks made through a persistent actor give the moments when voices ended.
 * Most checks are therefore counts of frames or lists of names, backed by the audio engine's open
 * streams, gains and positions. A last test leaves the fixture and listens to the real assets.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/settings.h"
#include "core/sound/music.h"
#include "platform/host.h"
#include "platform/platform.h"
#include "support/recording.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Stands in for the device and notes the length of each vibration in milliseconds.
struct CountingMotor : Host {
    void rumble(int milliseconds) override { pulses.push_back(milliseconds); }
    std::vector<int> pulses;
};

// Empty rooms, and sounds that all last one second.
class SoundTest : public testing::Test {
protected:
    SoundTest() {
        // One tone is recorded and copied under every other name, so that each file exists and has
        // the same known length.
        const auto tone = record_tone(assets / "en/a.ogg", 1);
        for (const char* name : {"en/b", "en/c", "mg_sfx/splash", "sounds/grab", "sounds/meadow", "sounds/snd_menu",
                                 "sounds/game_tune_1", "sounds/game_tune_2", "sounds/game_tune_3"}) {
            const auto file = assets / (name + std::string(".ogg"));
            std::filesystem::create_directories(file.parent_path());
            std::filesystem::copy_file(tone, file);
        }
        log.fault.connect([this](std::string_view text) { faults.emplace_back(text); });
        game.report.connect([this](std::string_view kind, std::string_view name) {
            // Room changes are reported through the same signal and would mix with the names of
            // sounds.
            if (kind != "room") asked.emplace_back(name);
        });
        game.add_state<Platform>(Config{}, game.storage, log, assets, DeviceOptions{.host = motor});
        settings().language = "en";
        // Every room is defined as empty, so entering one brings in no sounds of its own.
        for (int room = 0; room < room_count; ++room) game.rooms.define(room, {});
        enter(Room::test);
        scene = game.create<Actor>();
        // The actor must outlive room changes, because the callbacks and the effects of the tests
        // belong to it.
        scene->persistent = true;
    }

    Settings& settings() { return game.state<Settings>(); }
    void wait(int frames) {
        while (frames-- > 0) game.step();
    }
    // The change is only requested here; the step carries it out.
    void enter(Room room) {
        room_goto(game, room);
        game.step();
    }
    Callback note(const std::string& what) {
        return scene->then([this, what] { called.push_back(what); });
    }
    // Forgets earlier calls first, then counts the steps until the next one. It gives up at 200,
    // so a callback that never comes shows as 200 and does not hang the test.
    int frames_until_called() {
        int frames = 0;
        for (called.clear(); called.empty() && frames < 200; ++frames) game.step();
        return frames;
    }

    // Members are built in this order and each uses those above it: the assets path needs the
    // folder, and the game needs the log, the assets and the folder.
    TempFolder folder;
    const std::filesystem::path assets = folder.path() / "assets";
    std::vector<std::string> faults, asked, called;
    std::shared_ptr<CountingMotor> motor = std::make_shared<CountingMotor>();
    Log log;
    Game game{log, {.assets = assets, .data = folder.path() / "data"}};
    Ref<Actor> scene;
};

TEST_F(SoundTest, AVoiceCallsBackAfterItsEndAndPauseWhetherOrNotItWasHeard) {
    EXPECT_TRUE(scene->play_voice("a", note("heard"), {.pause = 5}));
    // 30 frames of sound, 5 of pause and one for the call itself.
    EXPECT_EQ(frames_until_called(), 30 + 6);
    EXPECT_EQ(game.audio.open_streams(), 0);
    EXPECT_FALSE(game.exists<Voice>());

    settings().sound = false;
    EXPECT_FALSE(scene->play_voice("a", note("off"), {.pause = 5}));
    // With sound off the length of the voice is skipped but its pause is kept. A missing file or
    // an unknown language, without a pause, calls back on the next frame.
    EXPECT_EQ(frames_until_called(), 6);
    scene->play_voice("absent", note("missing"));
    EXPECT_EQ(frames_until_called(), 1);
    settings().language = "XX";
    scene->play_voice("b", note("no language"));
    EXPECT_EQ(frames_until_called(), 1);

    EXPECT_THAT(asked, ElementsAre("a", "a", "absent", "b"));
    // Only the missing file is a fault; sound switched off and an unknown language are not.
    EXPECT_THAT(faults, ElementsAre(HasSubstr("en/absent.ogg")));
}

TEST_F(SoundTest, FilesComeFromThePackOfTheLanguageAndTheDebugFolderWins) {
    settings().language = "de";
    record_tone(folder.path() / "data/packs/de/a.ogg", 0.5);
    scene->play_voice("a", note("german"));
    // Half a second is 15 frames, plus one for the call. This proves that the pack's file was
    // played, as the English one would take 31.
    EXPECT_EQ(frames_until_called(), 16);
    EXPECT_TRUE(scene->play_sound("a")) << "a line may serve as an effect";

    const auto trial = record_tone(assets / "snd_debug/splash.ogg", 0.5);
    scene->play_sound("splash");
    // The same name also exists under mg_sfx; the one in snd_debug is preferred.
    EXPECT_TRUE(game.audio.is_playing(trial));
}

TEST_F(SoundTest, ACutVoiceStillCallsBackUnlessItIsDestroyedOrExcluded) {
    scene->play_voice("a", note("cut"));
    scene->play_voice("b", note("excluded"));
    wait(1);
    // The second voice has already cut the first, which keeps its callback. The exclusive voice
    // drops the callback of the second, and destroy() drops its own.
    scene->play_voice("c", note("destroyed"), {.exclusive = true}).destroy();
    EXPECT_EQ(game.audio.open_streams(), 0);
    wait(60);
    EXPECT_THAT(called, ElementsAre("cut"));
}

TEST_F(SoundTest, ASequenceCallsBackOnceAtItsEndOrAtTheMomentItIsCut) {
    scene->play_voices({"c", "c"}, note("cut"));
    wait(5);
    scene->play_voices({"a", "b", "c"}, note("whole"));
    // No step lies between the cut and this check: the callback of a cut sequence runs at once.
    EXPECT_THAT(called, ElementsAre("cut"));
    EXPECT_EQ(frames_until_called(), 3 * 30 + 1);
    wait(60);
    // "cut" is gone because frames_until_called clears the list; the extra wait shows that "whole"
    // is not called twice.
    EXPECT_THAT(called, ElementsAre("whole"));
    // The second "c" of the first sequence was never asked for, so a cut sequence does not go on.
    EXPECT_THAT(asked, ElementsAre("c", "a", "b", "c"));
}

TEST_F(SoundTest, NoVoiceReachesTheNextRoomButAKeptRoomHoldsItsOwn) {
    for (const bool loop : {false, true}) {
        game.rooms.define(static_cast<int>(Room::hub), {.creation_code = [&](Game&) {
                              scene->play_voice("a", note("left behind"), {.loop = loop});
                          }});
        enter(Room::hub);
        // The handle is taken while the voice still exists, to read its gain after the room is
        // left.
        const SoundHandle voice = game.find<Voice>()->sound;
        enter(Room::test);
        wait(1);
        // The voice is silent at once but may take some frames to go; a looping one must go too,
        // though it has no end of its own.
        EXPECT_EQ(game.audio.gain(voice), 0);
        wait(40);
        EXPECT_FALSE(game.exists<Voice>());
        EXPECT_EQ(game.audio.open_streams(), 0);
    }

    scene->play_voice("a", note("kept"));
    game.audio.pause_all();
    // With `keep` set, the test room is put aside and not ended. Its voice waits there, paused,
    // while another plays in the next room.
    game.rooms.keep = true;
    enter(Room::daily_reward);
    scene->play_voice("b");
    wait(60);
    enter(Room::test);
    // Covers the loop above as well: neither voice left behind has called back.
    EXPECT_THAT(called, IsEmpty());
    game.audio.resume_all();
    // The full 30 frames and one more are still to come, so no time passed for the voice while its
    // room was kept.
    EXPECT_EQ(frames_until_called(), 31);
}

TEST_F(SoundTest, ASceneTakesItsEffectsWithItExceptThoseOutsideItsSession) {
    // Started before the session but still stopped with the room, as is the loop started after the
    // session and never stopped. Only the effect that opts out of the session plays on.
    const SoundHandle early_loop = scene->play_sound(Sound::meadow, {.loop = true});
    scene->begin_sound_session();
    const SoundHandle inside = scene->play_sound(Sound::grab);
    const SoundHandle outside = scene->play_sound("splash", {.use_session = false});
    scene->end_sound_session();
    const SoundHandle forgotten = scene->play_sound("splash", {.loop = true});
    enter(Room::hub);
    for (const SoundHandle sound : {early_loop, inside, forgotten}) EXPECT_FALSE(game.audio.is_playing(sound));
    EXPECT_TRUE(game.audio.is_playing(outside));
    scene->stop_sound("splash");
    // Stopping by name reaches the effect that outlived its room.
    EXPECT_EQ(game.audio.open_streams(), 0);
}

TEST_F(SoundTest, WithSoundOffMusicPlaysAndGrabbingVibrates) {
    settings().sound = false;
    // Music tunes ignore the sound switch, and grabbing gives a pulse in place of its sound.
    EXPECT_TRUE(scene->play_sound(Sound::game_tune_3));
    EXPECT_FALSE(scene->play_sound(Sound::grab));
    EXPECT_THAT(motor->pulses, ElementsAre(22));
}

TEST_F(SoundTest, FeedbackNeverRepeatsItselfAndRussianSkipsTheEighthPraise) {
    // Repeats the action 100 times and returns the different names. `asked` keeps the full order
    // afterwards, so that neighbours can be compared for repeats. The files need not exist, since
    // a request is reported either way.
    const auto variety = [&](const std::function<void()>& action) {
        asked.clear();
        for (int i = 0; i < 100; ++i) action();
        return std::set(asked.begin(), asked.end());
    };
    EXPECT_THAT(variety([&] { scene->play_drop_failure(); }),
                ElementsAre("gc_drag_fail_1", "gc_drag_fail_2", "gc_drag_fail_3"));
    EXPECT_EQ(std::ranges::adjacent_find(asked), asked.end());
    EXPECT_EQ(variety([&] { scene->praise(); }).size(), 9);
    EXPECT_EQ(std::ranges::adjacent_find(asked), asked.end());
    settings().language = "ru";
    EXPECT_FALSE(variety([&] { scene->praise(); }).contains("gc_inspiration_8"));
}

// On the numbers track only the praise calls back. On the counting track the voice that it cuts
// calls back first.
TEST_F(SoundTest, PraiseCancelsTheCutVoicesCallbackOnlyOnTheNumbersTrack) {
    for (const Track track : {Track::numbers, Track::counting}) {
        game.state<Journey>().menu_switch = track;
        scene->play_voice("a", note(track == Track::numbers ? "numbers" : "counting"));
        scene->praise(note("praise"), 15);
        wait(16);
    }
    EXPECT_THAT(called, ElementsAre("praise", "counting", "praise"));
}

TEST_F(SoundTest, MusicFollowsTheRooms) {
    // The rows form one walk, each starting from the music that the last one left. An empty name
    // means that nothing new starts: the music plays on at the given gain, or is silent at 0.
    const auto music = game.create<Music>();
    const struct {
        Room room;
        std::string starts;
        double gain;
    } walk[] = {{Room::menu, "snd_menu", 0.27},
                {Room::daily_reward, "", 0.27},
                {Room::rescue_11, "game_tune", 0.25},
                {Room::popit, "", 0.25},
                {Room::clock, "", 0.25},
                {Room::rescue_4, "", 0},
                {Room::bathroom, "game_tune", 0.25},
                {Room::end_of_level, "", 0}};
    for (const auto& [room, starts, gain] : walk) {
        SCOPED_TRACE(room_name(room));
        asked.clear();
        enter(room);
        // Nine letters are enough for "game_tune" without its number, as any of the tunes may be
        // chosen.
        EXPECT_EQ(asked.empty() ? "" : asked.front().substr(0, 9), starts);
        EXPECT_EQ(game.audio.gain(music->sound), gain);
    }

    enter(Room::rescue_1);
    const SoundHandle first = music->sound;
    // A tune lasts 30 frames here, so after 31 the next must have taken over under a new handle.
    wait(31);
    EXPECT_NE(music->sound, first);
    EXPECT_TRUE(game.audio.is_playing(music->sound));
}

TEST_F(SoundTest, MusicMakesWayForVoicesAndObeysItsSwitch) {
    const auto music = game.create<Music>();
    settings().music = false;
    enter(Room::rescue_1);
    enter(Room::menu);
    EXPECT_THAT(asked, IsEmpty());
    settings().music = true;
    music->resume();

    scene->play_voice("a");
    wait(1);
    // A voice lowers the music from 0.27 to 0.08, and the gain returns after the voice has ended.
    EXPECT_DOUBLE_EQ(game.audio.gain(music->sound), 0.08);
    wait(40);
    EXPECT_DOUBLE_EQ(game.audio.gain(music->sound), 0.27);

    const double position = game.audio.position(music->sound);
    music->pause();
    wait(10);
    music->resume();
    wait(3);
    // Three frames are 0.1 s. The ten paused frames add nothing, so the music goes on from where
    // it stopped and does not start over.
    EXPECT_NEAR(game.audio.position(music->sound), position + 0.1, 0.001);
}

// Scenes enter these sounds part of the way in.
TEST(CommonSounds, HaveSomethingToHearWhereTheyAreEntered) {
    for (const auto& [sound, from] :
         {std::pair{Sound::bag, 5.3}, {Sound::arrival_and_puff, 4}, {Sound::soaping, 3.7}}) {
        bake::Clip clip = bake::read_ogg(TALLYTAIL_ASSETS "/sounds/" + std::string(sound_name(sound)) + ".ogg");
        // Must hold before the cut below, whose end would otherwise lie beyond the samples.
        ASSERT_GT(clip.length(), from + 0.3);
        // Keeps just the 0.3 s after the entry point; for the bag, that is 5.3 s to 5.6 s.
        clip.samples = {clip.samples.begin() + clip.index_at(from), clip.samples.begin() + clip.index_at(from + 0.3)};
        EXPECT_GT(bake::loudness(clip, 0.1), 0.02) << sound_name(sound);
    }
}

}  // namespace
}  // namespace tt

/*
 * Bakes small voice, effect and tune sources in a temporary folder and judges the outcome by the
 * reported faults, the count of baked jobs and measurements of the clips. Tests on the fixture
 * write sources below content, then let bake_into plan and bake them, so a second bake into the
 * same target can be told apart from a first one. The tests of effects and of Thai need no folders
 * and call the makers directly. Sounds are compared by length, pitch and loudness within
 * tolerances, while manifests and phonemes must match exactly.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "baker/jobs/oven.h"
#include "baker/sound/effect.h"
#include "baker/sound/plan_sound.h"
#include "baker/sound/thai.h"
#include "baker/sound/tune.h"
#include "baker/sound/voice_script.h"
#include "platform/packs/pack_archive.h"
#include "support/recording.h"
#include "support/temp_folder.h"

namespace tt::bake {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Every language can read a number aloud.
std::string line(const std::string& head, const std::string& text,
                 const std::map<std::string, std::string>& except = {}) {
    // The script is the head line followed by an indented entry for each voice language, so it is
    // complete unless a test breaks it on purpose. A language in except gets its own text; an
    // empty one still writes its entry, which is how a missing translation is staged.
    std::string script = head + '\n';
    for (const std::string_view language : voice_languages) {
        const std::string code(language);
        script += "    " + code + ": " + (except.contains(code) ? except.at(code) : text) + '\n';
    }
    return script;
}

// Only the recipe named "it" is made, so the text passed in must define that name; other recipes
// in it serve as ingredients at most.
Clip effect(const std::string& recipes) { return make_effect(*parse_recipes(recipes, "test").at("it")); }

// The clip comes in by value, so the caller's stays whole and can be cut again. Both times are in
// seconds and must lie within the clip, as the iterators are not checked.
Clip part_of(Clip clip, double from, double to) {
    clip.samples = {clip.samples.begin() + clip.index_at(from), clip.samples.begin() + clip.index_at(to)};
    return clip;
}

class SoundBaking : public testing::Test {
protected:
    // Parent folders are made first, so a test can name a nested file straight away. Writing the
    // same name again replaces the text, which is how the tests change a source between two bakes.
    void write(const fs::path& file, const std::string& text) {
        fs::create_directories((content / file).parent_path());
        write_file(content / file, text);
    }

    // The plan is built anew from the content at each call, so it sees the sources as they are
    // now. Baking twice into one target shows what is kept; a new target has to receive
    // everything.
    Report bake_into(const fs::path& target) {
        Plan plan(content);
        plan_sound(plan);
        return bake(plan, target, Cache());
    }

    // Must stay above content and assets: members are initialised in the order of declaration, and
    // both paths are derived from it.
    TempFolder folder;
    const fs::path content = folder.path() / "content";
    const fs::path assets = folder.path() / "assets";
};

TEST_F(SoundBaking, VoicesBecomeRepeatablePacksThatTheGameAccepts) {
    write("voices/a.txt", line("count_{n} alias_{n} for 1..2", "{7|17}"));
    record_tone(content / "voices/de/count_2.ogg", 0.5);
    ASSERT_THAT(bake_into(assets).faults, IsEmpty());
    // The choices go by number: n = 1 says 7 and n = 2 says 17, which takes longer to speak.
    EXPECT_GT(read_ogg(assets / "en/alias_2.ogg").length(), read_ogg(assets / "en/count_1.ogg").length());

    const std::string manifest = read_file(assets / "packs/manifest.json");
    const auto description = describe_pack(manifest, "de");
    const auto files = list_pack_files(manifest, "de");
    ASSERT_TRUE(description && files);
    // Two names for each of two numbers make four files.
    EXPECT_EQ(files->size(), 4u);
    fs::create_directory(folder.path() / "de");
    unpack(read_file(assets / "packs/de.zip"), *description, *files, folder.path() / "de");
    // The recording is called count_2, yet its tone is heard in alias_2: a recording serves all
    // names of its line.
    EXPECT_NEAR(hertz_of(read_ogg(folder.path() / "de/alias_2.ogg")), 400, 10);

    bake_into(folder.path() / "again");
    EXPECT_EQ(read_file(folder.path() / "again/packs/manifest.json"), manifest);

    // Only the choice for n = 1 changes, from 7 to 8, so the voices for n = 2 keep their results.
    write("voices/a.txt", line("count_{n} alias_{n} for 1..2", "{8|17}"));
    EXPECT_EQ(bake_into(assets).baked, 2) << "the changed line and the packs";
    EXPECT_NE(read_file(assets / "packs/manifest.json"), manifest);
}

TEST_F(SoundBaking, EachNameOfALineIsListedWithItsLimitAndItsWordsInOneLanguage) {
    write("voices/b.txt", line("nuts_{n} more_{n} for 1..2 max 3", "{One nut|Two nuts}!", {{"de", "{Eine|Zwei}!"}}));
    write("voices/a.txt", line("hello", "Hello."));
    write("voices/notes.md", "not a script");
    std::ostringstream texts;
    print_voice_texts(content, "de", texts);
    // The order follows the file names, not the order of writing, so hello from a.txt comes first.
    // The columns are name, limit and words, with 0 for a line without a limit. All names for n =
    // 1 precede those for n = 2.
    EXPECT_EQ(texts.str(),
              "hello\t0\tHello.\nnuts_1\t3\tEine!\nmore_1\t3\tEine!\nnuts_2\t3\tZwei!\nmore_2\t3\tZwei!\n");
    EXPECT_THROW(print_voice_texts(content, "xx", texts), std::runtime_error);
}

TEST_F(SoundBaking, ALineIsHurriedIntoItsTimeWithoutRisingButOnlySoFar) {
    write("voices/a.txt", line("short max 1", "1"));
    // To fit 1.25 s into 1 s the tone must run 1.25 times as fast and still sound at 400 Hz. The 2
    // s recording further down would need double speed, which is refused.
    record_tone(content / "voices/en/short.ogg", 1.25);
    ASSERT_THAT(bake_into(assets).faults, IsEmpty());
    const Clip hurried = read_ogg(assets / "en/short.ogg");
    EXPECT_LE(hurried.length(), 1);
    EXPECT_NEAR(hertz_of(hurried), 400, 10);

    record_tone(content / "voices/en/short.ogg", 2);
    EXPECT_THAT(bake_into(assets).faults, Contains(AllOf(HasSubstr("a.txt:1"), HasSubstr("[en] takes 2.00 s"))));
}

TEST_F(SoundBaking, ABadSourceIsNamedWithWhatIsWrong) {
    // Each case breaks one rule. For example, x_{n} for 1..3 with {1|2} leaves n = 3 without
    // words, and the tune's second bar, CDE, fills three of its four beats.
    const struct {
        std::string file, text, fault;
    } cases[] = {
        {"voices/a.txt", line("x", "1", {{"pl", ""}}), "missing translation: pl"},
        {"voices/a.txt", line("x", "1") + line("y x", "2"), "x is already at"},
        {"voices/a.txt", line("../x", "1"), "cannot name a voice"},
        {"voices/a.txt", line("x_{n} for 1..3", "{1|2}"), "2 choices where 3"},
        {"voices/a.txt", line("x", "1", {{"th", "เก่งมาก"}}), "Paiboon"},
        {"voices/a.txt", line("x", "1", {{"ar", "أحسنت"}}), "vowel marks"},
        {"voices/a.txt", line("x", "1", {{"en", "\") (system \"ls"}}), "double quotes"},
        {"effects/a.txt", "mg_sfx/x: kazoo C4 1", "kazoo"},
        {"effects/a.txt", "mg_sfx/x: sine H4 1", "no pitch"},
        {"effects/a.txt", "mg_sfx/x: sine C4 1 repeat 3", "missing"},
        {"effects/a.txt", "../x: sine C4 1", "no name"},
        {"tunes/a.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|\n", "Bar"},
    };
    for (const auto& [file, text, fault] : cases) {
        write(file, text);
        EXPECT_THAT(bake_into(assets).faults, Contains(AllOf(HasSubstr(file), HasSubstr(fault))));
        // Without this the next case would also bake the faulty source of this one.
        fs::remove(content / file);
    }
}

TEST_F(SoundBaking, ChangingAnIngredientRebakesOnlyItsUsers) {
    write("effects/library.txt", "beep: sine 400 0.5 hold\n");
    write("effects/a.txt", "mg_sfx/high: beep pitch 12\nmg_sfx/other: sine 300 0.1\n");
    bake_into(assets);
    write("effects/library.txt", "beep: sine 500 0.5 hold\n");
    // Only high is made from beep. The other effect has a recipe of its own and must not be baked
    // again.
    EXPECT_EQ(bake_into(assets).baked, 1);
    // Twelve semitones are an octave, so the new 500 Hz comes out as 1000.
    EXPECT_NEAR(hertz_of(read_ogg(assets / "mg_sfx/high.ogg")), 1000, 30);
}

TEST_F(SoundBaking, ALoopingTuneLastsItsBarsAndItsEndRingsOverItsStart) {
    const Clip tune =
        make_tune("X:1\n% loop\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 8\nz2 CD|E z2 G|\n", folder.path());
    // Two bars of four beats at 120 beats a minute last 8 * 0.5 = 4 s.
    EXPECT_DOUBLE_EQ(tune.length(), 4);
    // The tune opens with a rest of two beats, so sound in its first tenth can only be the G of
    // the last beat, from 3.5 to 4 s, ringing on across the seam.
    EXPECT_GT(loudness(part_of(tune, 0, 0.1), 0.1), loudness(part_of(tune, 3.9, 4), 0.1) / 3);
}

TEST(Effects, LayersKeepTheirTimesPitchesAndLevels) {
    // The first layer plays A4 from 0.5 to 1 s and A5 from 1 to 1.5 s. The second starts at 2 s,
    // glides up to A5 by 2.5 s and stays there. Its -12 dB is a factor of 10^(-12/20), about 0.25.
    const Clip clip = effect("it: @0.5 sine A4,A5 0.5 hold\n    @2 ocarina A4>A5>A5 1 -12dB");
    EXPECT_EQ(loudness(part_of(clip, 0, 0.49), 0.1), 0);
    EXPECT_NEAR(hertz_of(part_of(clip, 0.5, 1)), 440, 5);
    EXPECT_NEAR(hertz_of(part_of(clip, 1, 1.5)), 880, 5);
    EXPECT_NEAR(hertz_of(part_of(clip, 2.5, 3)), 880, 20);
    EXPECT_NEAR(loudness(part_of(clip, 2, 3), 0.05) / loudness(clip, 0.05), 0.25, 0.02);
}

TEST(Effects, NothingClipsAndASteadyLoopHasNoDipAtItsSeam) {
    EXPECT_LT(std::ranges::max(effect("it +24dB: noise 2000 0.01 repeat 5 0.2").samples), 0.9);

    const Clip loop = effect("it loop 2: noise 3000 2 steady");
    ASSERT_DOUBLE_EQ(loop.length(), 2);
    const double middle = loudness(part_of(loop, 1, 1.1), 0.1);
    // These windows lie on both sides of the seam; a fade at either end would make one of them
    // quieter than the middle.
    for (const double time : {0.0, 0.1, 1.9})
        EXPECT_NEAR(loudness(part_of(loop, time, time + 0.1), 0.1) / middle, 1, 0.15);
}

TEST(Thai, RomanisationGivesTonesLengthsAndNumbers) {
    EXPECT_EQ(thai_phonemes("Gèng mâak! kráp"), "[[k'e2N m'a:5k]]! [[k_hR'a4p]].");
    // A hyphen or a space parts syllables within one pair of brackets, while punctuation closes
    // the pair. Text that ends without a mark gets a full stop.
    EXPECT_EQ(thai_phonemes("bpai-lɛ́ɛo, ʉ̌an"), "[[p'a3j l'E:4w]], [[?'W:1@-n]].");
    EXPECT_EQ(thai_phonemes("11 20"), thai_phonemes("sìp èt yîi sìp"));
    // Two syllables run together are refused, not split by guesswork.
    EXPECT_THROW(thai_phonemes("gèngmâak"), std::runtime_error);
}

}  // namespace
}  // namespace tt::bake

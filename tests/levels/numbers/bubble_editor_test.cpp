/*
 * Drives the developer's editor of pop-it bubble layouts by clicks and keys, and checks what it
 * shows against the layout table and the text it copies out. BubbleDeveloper opens the editor and
 * finds bubbles by stroke and index. Its shown() and the free places_of build the same kind of
 * map, one from the screen and one from a layout, and expect_same compares the two. The last test
 * opens no editor and checks the text format alone.
 */
#include <gmock/gmock.h>

#include "levels/numbers/popit_iron/layouts.h"
#include "levels/numbers/popit_iron/popit_pieces.h"
#include "support/player.h"

namespace tt {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// The colour of a selected bubble. The tests read the selection from colours, and an unselected
// bubble is white.
constexpr Colour red{255, 0, 0};

class BubbleDeveloper {
public:
    // Holds Ctrl while the pop-it starts, as a developer does to open its editor.
    explicit BubbleDeveloper(int number) {
        player_.playtest().hold("ctrl");
        player_.enter(Room::popit, number);
        player_.wait(2);
        // Released once the editor is open, so that later clicks are plain ones unless they ask
        // for Ctrl.
        player_.playtest().release("ctrl");
    }

    Player& player() { return player_; }

    // Collected anew at each call, since bubbles are added, removed and replaced. The pointers own
    // nothing, so do not keep them across a key press that may remove a bubble.
    std::vector<Bubble*> bubbles() {
        std::vector<Bubble*> all;
        for (const auto& bubble : player_.instances("popit_iron_debug_bubble"))
            all.push_back(&static_cast<Bubble&>(*bubble));
        return all;
    }
    // Finds a bubble by its present rank, so after a removal the same index can name another
    // bubble. A missing one throws, which fails the test at once.
    Bubble& bubble(int stroke, int index) {
        for (Bubble* bubble : bubbles()) {
            if (bubble->stroke_index == stroke && bubble->index == index) return *bubble;
        }
        throw std::runtime_error("no such bubble");
    }

    // Clicks in the first stroke only. Ctrl goes down before the tap and comes up after the wait,
    // so it is held for the whole click.
    void click(int index, bool with_ctrl = false) {
        if (with_ctrl) player_.playtest().hold("ctrl");
        player_.tap(bubble(0, index).position);
        player_.wait();
        if (with_ctrl) player_.playtest().release("ctrl");
    }
    void key(const std::string& name) {
        player_.playtest().key(name);
        player_.wait();
    }

    // What the editor shows, by stroke and index.
    std::map<std::pair<int, int>, BubblePlace> shown() {
        std::map<std::pair<int, int>, BubblePlace> all;
        for (Bubble* bubble : bubbles()) all[{bubble->stroke_index, bubble->index}] = {bubble->position, bubble->nodes};
        return all;
    }

private:
    // Set up without a room, because Ctrl has to be down before the constructor enters the pop-it.
    Player player_{{.options = {.game = {.developer = true}}}};
};

std::map<std::pair<int, int>, BubblePlace> places_of(const std::vector<BubbleStroke>& layout) {
    std::map<std::pair<int, int>, BubblePlace> all;
    for (int stroke = 0; stroke < std::ssize(layout); ++stroke) {
        for (int index = 0; index < std::ssize(layout[stroke]); ++index) all[{stroke, index}] = layout[stroke][index];
    }
    return all;
}

void expect_same(const std::map<std::pair<int, int>, BubblePlace>& shown,
                 const std::map<std::pair<int, int>, BubblePlace>& layout) {
    // Equal sizes, together with each shown rank being found in the layout, mean that both maps
    // have the same ranks. A fatal failure leaves this helper only; the calling test goes on.
    ASSERT_EQ(shown.size(), layout.size());
    for (const auto& [rank, place] : shown) {
        ASSERT_TRUE(layout.contains(rank)) << rank.first << ":" << rank.second;
        // Positions may differ by half a unit on both axes, which is a distance of about 0.707;
        // the links must be equal.
        EXPECT_LE(distance(layout.at(rank).position, place.position), 0.71) << rank.first << ":" << rank.second;
        EXPECT_EQ(layout.at(rank).nodes, place.nodes) << rank.first << ":" << rank.second;
    }
}

TEST(BubbleEditor, TheEditedLayoutPastedIntoTheTableGivesTheLayoutShown) {
    BubbleDeveloper developer(7);
    Player& player = developer.player();
    EXPECT_TRUE(player.instances("popit_iron_control").empty());
    // One button for each layout from 0 to 10.
    EXPECT_EQ(player.instances("popit_iron_debug_btn").size(), 11U);
    expect_same(developer.shown(), places_of(bubble_layout(7)));

    // A long drag moves a bubble without selecting it.
    player.drag({developer.bubble(0, 3).position, {650, 330}}, 5);
    EXPECT_EQ(developer.bubble(0, 3).position, Vec2(650, 330));
    EXPECT_NE(developer.bubble(0, 3).colour, red);

    // Ctrl-clicking a neighbour of the selected bubble unlinks them, and again links them, in both lists.
    developer.click(5);
    EXPECT_EQ(developer.bubble(0, 5).colour, red);
    developer.click(6, true);
    // This layout has one stroke of seven bubbles, 0 to 6. The last is linked to 5 alone, so its
    // list becomes empty, while 5 keeps its link to 4.
    EXPECT_THAT(developer.bubble(0, 5).nodes, ElementsAre(4));
    EXPECT_THAT(developer.bubble(0, 6).nodes, testing::IsEmpty());
    developer.click(6, true);
    EXPECT_THAT(developer.bubble(0, 5).nodes, ElementsAre(4, 6));
    // Bubble 5 is still selected, so it is linked to 0 as well, though their indices are far
    // apart.
    developer.click(0, true);
    EXPECT_THAT(developer.bubble(0, 0).nodes, ElementsAre(1, 5));

    // Clicking another selects it alone, and the keypad's minus removes it; those after it move down.
    developer.click(1);
    EXPECT_EQ(developer.bubble(0, 1).colour, red);
    EXPECT_NE(developer.bubble(0, 5).colour, red);
    // Taken before the removal, to recognise the bubble when it has become number 1.
    const Vec2 former_2 = developer.bubble(0, 2).position;
    developer.key("keypad -");
    EXPECT_EQ(developer.bubbles().size(), 6U);
    EXPECT_EQ(developer.bubble(0, 1).position, former_2);

    // A bubble added in the second part begins a stroke there.
    developer.key("2");
    // The new bubble appears where the pointer is, so the pointer is moved there first. Keys count
    // the parts from 1 and strokes count from 0: key 2 adds to stroke 1.
    player.playtest().move(0, {300, 300});
    developer.key("keypad +");
    EXPECT_EQ(developer.bubble(1, 0).position, Vec2(300, 300));
    developer.key("1");
    player.playtest().move(0, {320, 440});
    developer.key("keypad +");
    // The removal left 0 to 5 in this stroke, so the added bubble is number 6.
    EXPECT_EQ(developer.bubble(0, 6).position, Vec2(320, 440));

    developer.key("return");
    const std::string text = player.game().clipboard->text();
    EXPECT_THAT(text, testing::StartsWith("7 : "));
    // Reads the copied text with the function that reads layouts, so the editor's output is
    // checked as input.
    const auto pasted = read_layouts(text);
    ASSERT_EQ(pasted.size(), 1U);
    ASSERT_TRUE(pasted.contains(7));
    EXPECT_EQ(pasted.at(7).size(), 2U);
    expect_same(developer.shown(), places_of(pasted.at(7)));
}

TEST(BubbleEditor, CtrlWithNothingSelectedChangesNothing) {
    BubbleDeveloper developer(4);
    // A copy of positions and links, which later clicks cannot change.
    const auto before = developer.shown();
    developer.click(3, true);
    developer.key("keypad -");
    expect_same(developer.shown(), before);
    developer.click(2);
    developer.click(2);  // and unselected
    developer.click(1, true);
    expect_same(developer.shown(), before);
}

// A developer's Esc is a key of the tools: it reaches the editor and leaves the room alone.
TEST(BubbleEditor, EscUnselectsWhatWasSelected) {
    BubbleDeveloper developer(4);
    developer.click(2);
    ASSERT_EQ(developer.bubble(0, 2).colour, red);
    const std::size_t count = developer.bubbles().size();
    developer.key("escape");
    for (const Bubble* bubble : developer.bubbles()) EXPECT_EQ(bubble->colour, white) << bubble->index;
    developer.key("keypad -");
    EXPECT_EQ(developer.bubbles().size(), count) << "nothing is selected to remove";
    // Gives a change of room time to show before the room is checked.
    developer.player().wait(seconds(2));
    EXPECT_EQ(developer.player().room(), Room::popit);
}

TEST(BubbleEditor, RemovingOneRenumbersOnlyItsOwnStrokeAndADigitButtonDropsTheEdits) {
    BubbleDeveloper developer(10);
    developer.click(3);
    developer.key("keypad -");
    std::map<int, std::vector<int>> indices;
    for (const Bubble* bubble : developer.bubbles()) indices[bubble->stroke_index].push_back(bubble->index);
    // The first stroke had six bubbles and closes up to 0 to 4; the second keeps its eight. The
    // order in which the bubbles are found does not matter here.
    EXPECT_THAT(indices[0], UnorderedElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(indices[1], UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 7));

    developer.player().drag({developer.bubble(1, 2).position, {200, 300}}, 5);
    const auto buttons = developer.player().instances("popit_iron_debug_btn");
    // The buttons are in the order of their numbers, so at(3) opens layout 3. The tap also changes
    // the journey's number from 10 to 3.
    developer.player().tap(*buttons.at(3));
    developer.player().wait(15);
    EXPECT_EQ(developer.player().game().state<Journey>().game_set, 3);
    expect_same(developer.shown(), places_of(bubble_layout(3)));
}

TEST(BubbleEditor, EveryLayoutOfTheTableReadsBackFromItsText) {
    for (int number = 0; number <= 10; ++number) {
        const auto read = read_layouts(layout_text(number, bubble_layout(number)));
        ASSERT_EQ(read.size(), 1U);
        expect_same(places_of(read.at(number)), places_of(bubble_layout(number)));
    }
    // A layout nests strokes, bubbles, then a position and a list of links. Among the refused
    // texts are one with a bracket level too few, one with a word for a link and one with a single
    // coordinate.
    for (const char* bad : {"", "7 : ", "7 : [[[1, 2], [0]]]", "7 : [[[[1, 2], [\"a\"]]]]", "7 : [[[[1], []]]]"}) {
        EXPECT_THROW(read_layouts(bad), std::invalid_argument) << bad;
    }
}

}  // namespace
}  // namespace tt

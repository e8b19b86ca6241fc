/*
 * Pushes made-up SDL events and checks what the window's poll turns them into. Polling empties the
 * queue, so each check sees just the events pushed since the one before.
 */
#include "engine/window/window.h"

#include <SDL_events.h>
#include <gmock/gmock.h>

namespace tt {
namespace {

using testing::ElementsAre;

// A 2:1 port in a square window has bars above and below.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        window.set_port({1000, 500});
        // Clears whatever opening the window queued, so that a test starts with its own events.
        window.poll();
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    // SDL gives touch places as fractions of the window, while the mouse comes in pixels.
    static void touch(Uint32 type, SDL_FingerID id, float y = 0.5) {
        push({.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = 0.5, .y = y}});
    }

    std::vector<std::string> fingers() {
        std::vector<std::string> seen;
        for (const WindowEvent& event : window.poll()) {
            const auto* finger = std::get_if<FingerEvent>(&event);
            if (!finger) continue;
            const std::string kind = std::array{"down", "move", "up"}[static_cast<int>(finger->kind)];
            seen.push_back(kind + " " + to_text(finger->finger) + " at " + to_text(finger->place.y));
        }
        return seen;
    }

    Window window{{.width = 400, .height = 400, .offscreen = true}};
};

TEST_F(WindowTest, MouseAndTouchesAreMeasuredAcrossThePort) {
    // At 2:1 a width of 400 leaves a height of 200, with 100 above and below.
    EXPECT_EQ(window.port_area(), (Rect{0, 100, 400, 300}));
    push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 200, .y = 150}});
    touch(SDL_FINGERDOWN, 90, 0.75);
    touch(SDL_FINGERMOTION, 90, 0);
    // Pixel 150 is (150 - 100) / 200 = 0.25 down the port. The touch at 0 lies in the upper bar
    // and gives -0.50, so places are not clamped.
    EXPECT_THAT(fingers(), ElementsAre("down 0 at 0.25", "down 1 at 1", "move 1 at -0.50"));
}

TEST_F(WindowTest, ASixthTouchIsIgnoredAndLosingFocusLiftsAll) {
    for (int id = 10; id < 16; ++id) touch(SDL_FINGERDOWN, id);
    EXPECT_EQ(fingers().size(), 5U);

    touch(SDL_FINGERUP, 12);
    touch(SDL_FINGERMOTION, 15);
    touch(SDL_FINGERUP, 15);
    touch(SDL_FINGERDOWN, 16);
    // Touch 15 never got a finger, so its move and lift say nothing; touch 16 takes number 2,
    // which touch 12 gave back.
    EXPECT_THAT(fingers(), ElementsAre("up 2 at 0.50", "down 2 at 0.50"));

    push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_THAT(fingers(), testing::AllOf(testing::SizeIs(5), testing::Each(testing::StartsWith("up"))));
}

TEST_F(WindowTest, TheBackKeyIsEscapeAndDoesNotRepeat) {
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_AC_BACK}}});
    push({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_AC_BACK}}});
    push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
    std::vector<std::string> keys;
    for (const WindowEvent& event : window.poll()) keys.push_back(std::get<KeyEvent>(event).name);
    // Three presses give two names, because the one marked as a repeat is dropped.
    EXPECT_THAT(keys, ElementsAre("escape", "escape"));
}

}  // namespace
}  // namespace tt

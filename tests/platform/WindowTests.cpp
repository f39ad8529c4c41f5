#include "platform/Window.h"

#include <SDL2/SDL.h>
#include <gmock/gmock.h>

namespace {

void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.tfinger = {type, SDL_GetTicks(), 1, finger, x, y, 0, 0, 1, 0};
    SDL_PushEvent(&event);
}

std::vector<PointerEvent> Pointers(Window& window) {
    std::vector<PointerEvent> pointers;
    for (const InputEvent& event : window.PollEvents()) {
        if (const auto* pointer = std::get_if<PointerEvent>(&event))
            pointers.push_back(*pointer);
    }
    return pointers;
}

} // namespace

TEST(Window, FingersArePointersFromTheBottomLeftThatKeepTheirPlaceUntilTheyLift) {
    // Never closed, like every test window: closing unloads the driver, whose own caches LeakSanitizer would report.
    static Window* const window = Window::Open({.size = {200, 100}, .offscreen = true}).release();
    window->PollEvents();

    PushFinger(SDL_FINGERDOWN, 70, 0.25f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 71, 0.75f, 0.5f);
    PushFinger(SDL_FINGERUP, 70, 0.25f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 72, 0.5f, 1);
    PushFinger(SDL_FINGERMOTION, 71, 1, 0);
    const std::vector<PointerEvent> pointers = Pointers(*window);

    using Phase = PointerPhase;
    const std::tuple<Phase, Vector2, int> expected[] = {
        {Phase::Down, {50, 75}, 0}, {Phase::Down, {150, 50}, 1},  {Phase::Up, {50, 75}, 0},
        {Phase::Down, {100, 0}, 0}, {Phase::Move, {200, 100}, 1},
    };
    ASSERT_EQ(pointers.size(), std::size(expected));
    for (std::size_t i = 0; i < pointers.size(); ++i) {
        const auto& [phase, position, id] = expected[i];
        EXPECT_EQ(pointers[i].phase, phase) << i;
        EXPECT_EQ(pointers[i].position, position) << i;
        EXPECT_EQ(pointers[i].id, id) << i;
    }
}

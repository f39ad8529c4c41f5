/*
 * Opens an OpenGL ES 3.0 window through SDL2 and turns SDL's events into the game's own.
 * PollEvents empties SDL's queue and hands each event to Translate, which gives nothing for those
 * the game ignores. Mouse positions arrive in window points and finger positions as fractions of
 * the window; both leave as drawable pixels counted from the bottom left corner. Finger slots and
 * the minimised state are remembered between events.
 */
#include "platform/Window.h"

#include <SDL.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <utility>

namespace {

constexpr Vector2Int MinimumSize{320, 320};

struct KeyBinding {
    SDL_Keycode code;
    Key key;
    // Whether holding the key down sends further events. Without it, a held key counts as one
    // press.
    bool repeats;
};

// A key without an entry gives no key event. Typed characters come through SDL_TEXTINPUT instead.
constexpr KeyBinding KeyBindings[] = {
    {SDLK_ESCAPE, Key::Back, false},    {SDLK_AC_BACK, Key::Back, false}, {SDLK_RETURN, Key::Enter, false},
    {SDLK_KP_ENTER, Key::Enter, false}, {SDLK_TAB, Key::Tab, false},      {SDLK_BACKSPACE, Key::Backspace, true},
    {SDLK_DELETE, Key::Delete, true},   {SDLK_LEFT, Key::Left, true},     {SDLK_RIGHT, Key::Right, true},
    {SDLK_HOME, Key::Home, false},      {SDLK_END, Key::End, false},
};

[[noreturn]] void Fail(const std::string& what) {
    // The message is complete before the stack unwinds, so destructors that call SDL cannot change
    // the error it reports.
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// A software OpenGL driver frees megabytes after every frame. Handing them back to the system, only to fault them
/// in again, makes its frames up to five times slower.
void KeepFreedMemory() {
    constexpr int Megabyte = 1 << 20;
    // These limits hold for the whole process, and setting them stops glibc from adjusting them
    // itself. Blocks below 32 MiB then normally come from the heap, whose free top is kept until
    // it exceeds 256 MiB.
    mallopt(M_TRIM_THRESHOLD, 256 * Megabyte);
    mallopt(M_MMAP_THRESHOLD, 32 * Megabyte);
}

/// Keeps SDL's video subsystem running.
class SdlVideo {
public:
    explicit SdlVideo(bool offscreen) {
        // The hints come before the start of the video system, which reads some of them only then.
        // This one leaves SIGINT and SIGTERM with their usual effect instead of turning them into
        // SDL_QUIT.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // Otherwise a touch would also arrive as mouse events, and Translate would report it
        // twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // The override beats an SDL_VIDEODRIVER environment variable. The reset undoes an override
        // left by an earlier offscreen window and brings the variable's value back, so the check
        // below can tell a chosen driver from a fallback.
        if (offscreen)
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        else
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);

        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            Fail("Cannot start the video system");

        // Without a display SDL falls back to a driver that shows nothing, and the game would seem to hang.
        const bool fellBack = !offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
                              std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
        if (fellBack) {
            // The destructor does not run when the constructor throws, so the subsystem is stopped
            // here.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("Cannot open a window: there is no display");
        }
    }
    ~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;
};

class SdlWindow final : public Window {
public:
    explicit SdlWindow(const WindowOptions& options) : _video(options.offscreen) {
        // SDL uses these attributes when it creates the window and the context, so they must be
        // set before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        // Without multisampling the world is drawn on the window itself, which then needs the depth.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

        const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        _window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.size.x, options.size.y, flags));
        if (!_window)
            Fail("Cannot open a window");

        // A smaller requested size lowers the minimum: asking for 200 x 600 gives 200 x 320.
        const Vector2Int minimum = glm::min(MinimumSize, options.size);
        SDL_SetWindowMinimumSize(_window.get(), minimum.x, minimum.y);

        _context.reset(SDL_GL_CreateContext(_window.get()));
        if (!_context)
            Fail("Cannot create an OpenGL ES 3.0 context");
        // Offscreen there is no display to wait for, so frames may run as fast as they can.
        // Otherwise swaps are asked to wait for the screen's refresh.
        SDL_GL_SetSwapInterval(options.offscreen ? 0 : 1);
    }

    Vector2Int Size() const override {
        // On a high-DPI display this is larger than the window's size in points, which is what
        // mouse events use.
        Vector2Int size{};
        SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
        return size;
    }

    std::vector<InputEvent> PollEvents() override {
        std::vector<InputEvent> events;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (std::optional<InputEvent> translated = Translate(event))
                events.push_back(std::move(*translated));
        }
        return events;
    }

    void Swap() override { SDL_GL_SwapWindow(_window.get()); }

private:
    std::optional<InputEvent> Translate(const SDL_Event& event) {
        switch (event.type) {
        case SDL_MOUSEMOTION: return Mouse(PointerPhase::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONDOWN: return MouseButton(PointerPhase::Down, event.button);
        case SDL_MOUSEBUTTONUP: return MouseButton(PointerPhase::Up, event.button);
        case SDL_MOUSEWHEEL: return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_FINGERDOWN: return Finger(PointerPhase::Down, event.tfinger);
        case SDL_FINGERMOTION: return Finger(PointerPhase::Move, event.tfinger);
        case SDL_FINGERUP: return Finger(PointerPhase::Up, event.tfinger);
        case SDL_KEYDOWN: return KeyDown(event.key);
        case SDL_TEXTINPUT: return TextEvent{event.text.text};
        case SDL_WINDOWEVENT: return WindowChange(event.window);
        case SDL_APP_LOWMEMORY: return WindowEvent::LowMemory;
        case SDL_QUIT: return WindowEvent::Close;
        default: return std::nullopt;
        }
    }

    /// `fraction` runs from the top left corner, as SDL measures.
    Vector2 ToPixels(Vector2 fraction) const { return Vector2(fraction.x, 1 - fraction.y) * Vector2(Size()); }

    // Aims at the middle of the point. In a window of 400 x 300 points with 800 x 600 pixels, the
    // mouse at (100, 0) gives x = 100.5 / 400 * 800 = 201 and y = (1 - 0.5 / 300) * 600 = 599.
    PointerEvent Mouse(PointerPhase phase, int x, int y) const {
        Vector2Int points{};
        SDL_GetWindowSize(_window.get(), &points.x, &points.y);
        return {phase, ToPixels((Vector2(x, y) + 0.5f) / Vector2(points))};
    }

    std::optional<InputEvent> MouseButton(PointerPhase phase, const SDL_MouseButtonEvent& event) const {
        if (event.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return Mouse(phase, event.x, event.y);
    }

    std::optional<InputEvent> Finger(PointerPhase phase, const SDL_TouchFingerEvent& event) {
        // A touchpad reports fingers too, but it already moves the mouse. A device that SDL has not listed, as
        // with fingers that another program sends, counts as a screen.
        const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
        if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
            return std::nullopt;

        // A finger keeps its slot from press to lift, and a new one takes the first free slot. If
        // fingers in slots 0 and 1 are down and the first lifts, the other stays 1 and the next to
        // land becomes 0.
        auto slot = std::ranges::find(_fingers, std::optional(event.fingerId));
        if (slot == _fingers.end() && phase == PointerPhase::Down)
            slot = std::ranges::find(_fingers, std::optional<SDL_FingerID>());
        // Either all slots are taken, or this is a move or lift of a finger whose press was not
        // accepted.
        if (slot == _fingers.end())
            return std::nullopt;

        *slot = phase == PointerPhase::Up ? std::nullopt : std::optional(event.fingerId);
        // The iterator still points at the slot that a lift has just emptied, so the lift carries
        // the same number as its press.
        return PointerEvent{phase, ToPixels({event.x, event.y}), static_cast<int>(slot - _fingers.begin())};
    }

    static std::optional<InputEvent> KeyDown(const SDL_KeyboardEvent& event) {
        // Paste is handled before the repeat filter, so holding Ctrl+V pastes repeatedly. SDL
        // returns a copy of the clipboard that has to be released with SDL_free.
        if (event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
            const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
            return TextEvent{text ? text.get() : ""};
        }
        const auto binding = std::ranges::find(KeyBindings, event.keysym.sym, &KeyBinding::code);
        if (binding == std::end(KeyBindings) || (event.repeat && !binding->repeats))
            return std::nullopt;
        return KeyEvent{binding->key};
    }

    std::optional<InputEvent> WindowChange(const SDL_WindowEvent& event) {
        switch (event.event) {
        // The event itself gives the size in points, so the size in pixels is asked for instead.
        case SDL_WINDOWEVENT_SIZE_CHANGED: return ResizeEvent{Size()};
        case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent::FocusGained;
        case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent::FocusLost;
        case SDL_WINDOWEVENT_MINIMIZED: return SetMinimized(true);
        // A minimised window can come back in either of these states.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return SetMinimized(false);
        default: return std::nullopt;
        }
    }

    /// SDL also says "restored" when a maximised window shrinks, which is no resume.
    std::optional<InputEvent> SetMinimized(bool minimized) {
        // Stores the new state and compares the old one, so a repeated state gives no event.
        if (std::exchange(_minimized, minimized) == minimized)
            return std::nullopt;
        return minimized ? WindowEvent::Minimized : WindowEvent::Restored;
    }

    static constexpr size_t MaxFingers = 10;

    // Members are destroyed in reverse order: the context before its window, and both before the
    // video system stops. Keep this order; it also covers a constructor that throws halfway.
    SdlVideo _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
    std::array<std::optional<SDL_FingerID>, MaxFingers> _fingers;
    bool _minimized = false;
};

} // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    KeepFreedMemory();
    return std::make_unique<SdlWindow>(options);
}

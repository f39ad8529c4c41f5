#pragma once

#include "core/maths/Vectors.h"

#include <string>
#include <variant>

enum class PointerPhase { Down, Move, Up };

/// The left mouse button or one finger. The mouse also moves while it is up.
struct PointerEvent {
    static constexpr int MouseId = -1;

    PointerPhase phase = PointerPhase::Move;
    /// Pixels from the bottom left corner.
    Vector2 position{};
    /// `MouseId`, or a small number from 0 that a finger keeps until it lifts.
    int id = MouseId;
};

/// Notches of the mouse wheel; positive y is away from the player.
struct WheelEvent {
    Vector2 delta{};
};

/// The keys that the game answers. Escape is `Back`.
enum class Key { Back, Enter, Tab, Backspace, Delete, Left, Right, Home, End };

/// A key went down. Editing keys repeat while held.
struct KeyEvent {
    Key key = Key::Back;
};

/// Typed or pasted UTF-8 text.
struct TextEvent {
    std::string text;
};

/// The drawable area has this new size in pixels.
struct ResizeEvent {
    Vector2Int size{};
};

/// What happened to the program as a whole.
enum class WindowEvent { FocusGained, FocusLost, Minimized, Restored, LowMemory, Close };

using InputEvent = std::variant<PointerEvent, WheelEvent, KeyEvent, TextEvent, ResizeEvent, WindowEvent>;

#include "engine/Screen.h"

namespace {

// The window outlives a game, so a restart leaves these alone.
Vector2Int size{1280, 720};
Rect safeArea{0, 0, 1280, 720};

} // namespace

int Screen::Width() {
    return size.x;
}

int Screen::Height() {
    return size.y;
}

Vector2 Screen::Size() {
    return size;
}

Rect Screen::SafeArea() {
    return safeArea;
}

void Screen::SetSize(int width, int height) {
    size = {width, height};
    safeArea = {0, 0, Size().x, Size().y};
}

#pragma once

#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Gestures.h"

MATCHER_P4(IsRect, x, y, width, height, "") {
    constexpr float Tolerance = 0.05f;
    *result_listener << arg.ToString();
    return glm::length(Vector4(arg.x, arg.y, arg.width, arg.height) - Vector4(x, y, width, height)) < Tolerance;
}

/// A canvas on a 1280x720 screen, where a unit is a pixel.
class UiTest : public EngineTest {
protected:
    UiTest() { Screen::SetSize(1280, 720); }

    /// `children` is the inside of the canvas's JSON object.
    void Show(const std::string& children) {
        canvas = Spawn(R"({ "Canvas": {}, )" + children + "}");
        RunFrames();
    }

    SceneObject& At(std::string_view path) const { return *Ref(canvas->Find(path)); }
    template <class T>
    T& Get(std::string_view path) const {
        return At(path).RequireComponent<T>();
    }
    Rect OnScreen(std::string_view path) const { return Get<RectTransform>(path).ScreenRect(); }

    Ref<SceneObject> canvas;
};

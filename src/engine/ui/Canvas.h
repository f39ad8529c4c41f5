#pragma once

#include "engine/ui/Widget.h"

/// The root of an interface. It covers the screen and scales its content; its world units are screen pixels.
/// A canvas inside another keeps its own rectangle, and serves only to sort its content apart from the rest: it escapes
/// the clips above it, though the groups above it still fade it and decide over its taps.
class Canvas : public Widget {
public:
    /// The enabled canvases, back to front.
    static std::vector<Canvas*> All();

    /// Pixels to a canvas unit.
    float ScaleFactor() const;
    Rect PixelRect() const;
    /// Takes up a change of the screen or of the fields below; done every frame.
    void FitScreen();

    /// The screen on which a unit is a pixel.
    Vector2 referenceSize{1280, 720};
    /// 0 scales with the screen's width and 1 with its height. 0.5 keeps the canvas's area the same, so that the
    /// default reference gives 1280x720 units lying down and 720x1280 standing up.
    float matchWidthOrHeight = 0.5f;
    /// The scale drops if need be to leave at least this many units.
    Vector2 minimumSize{720, 720};
    /// Higher is in front.
    int sortingOrder = 0;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    const Canvas* OuterCanvas() const;

    Vector2 _fittedScreen{};
    float _fittedScale = 0;
};

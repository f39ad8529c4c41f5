#pragma once

#include "engine/ui/Widget.h"

/// The root of an interface. It covers the screen and scales its content; its world units are screen pixels.
/// A canvas inside another keeps its own rectangle, and serves only to sort its content apart from the rest: it escapes
/// the clips above it, though the groups above it still fade it and decide over its taps.
///
/// The outermost canvases sort among themselves by `sortingOrder`. A canvas inside another sorts within that one, whose
/// own content stands at order 0: at 0 it is drawn in its place among that content, above it it is drawn over all of
/// it, below it under all of it; equal orders keep the order of the tree. So what a canvas lifts never rises above
/// what comes after the canvas it is in.
class Canvas : public Widget {
public:
    /// The enabled canvases, by `sortingOrder`.
    static std::vector<Canvas*> All();
    /// The enabled canvases that sort among themselves, back to front.
    static std::vector<Canvas*> Outermost();
    /// The enabled canvases that sort within this one, back to front.
    std::vector<Canvas*> Inner() const;
    /// The canvas within which this one sorts, or null if it is among the outermost.
    const Canvas* SortingParent() const;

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
    /// Inside another canvas, sort among the outermost ones all the same.
    bool overrideSorting = false;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    const Canvas* OuterCanvas() const;

    Vector2 _fittedScreen{};
    float _fittedScale = 0;
};

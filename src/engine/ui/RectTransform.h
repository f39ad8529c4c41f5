#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Margins.h"

#include <array>
#include <optional>

/// The upright box round a rectangle once a matrix has moved it.
Rect ProjectRect(const Rect& rect, const Matrix4& matrix);

/// Anchors and a pivot that go together. In content: "center", "top-left", "bottom", "stretch", "top-stretch"...
struct AnchorPreset {
    Vector2 min{0.5f};
    Vector2 max{0.5f};
    Vector2 pivot{0.5f};
};

/// The rectangle of an interface object. Its anchors are fractions of the parent's rectangle less the margins; it is
/// as large as the space between them plus its size delta; and its pivot is where its object is, so moving the object
/// moves the rectangle. A layout group on the parent overrules all of this.
class RectTransform : public Component {
public:
    /// The object's rectangle. One that fills its parent is added if it has none.
    static RectTransform& Of(SceneObject& object);

    Vector2 AnchorMin() const { return _anchorMin.value_or(_anchor.min); }
    Vector2 AnchorMax() const { return _anchorMax.value_or(_anchor.max); }
    Vector2 Pivot() const { return _pivot.value_or(_anchor.pivot); }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetMargin(const Margins& margin);

    /// From the anchors to the pivot, with y up.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);

    /// In its own space, whose origin is the pivot. Layout groups change it only when the layout is next updated.
    Rect LocalRect() const;
    Vector2 Size() const { return LocalRect().Size(); }
    float Width() const { return LocalRect().width; }
    float Height() const { return LocalRect().height; }
    /// These set the size delta that gives that size between the present anchors.
    void SetSize(Vector2 size);
    void SetWidth(float width);
    void SetHeight(float height);

    /// Bottom left, top left, top right, bottom right. Under a canvas the world is the screen, in pixels.
    std::array<Vector3, 4> WorldCorners() const;
    /// The upright box round its corners.
    Rect ScreenRect() const;
    /// The same box in another rectangle's own space.
    Rect BoundsIn(const RectTransform& other) const;
    Vector2 ScreenToLocal(Vector2 point) const;
    bool ContainsScreenPoint(Vector2 point) const;

    /// Null at the top of the interface.
    RectTransform* ParentRect() const;
    /// Has it, and the groups it is in, laid out again before the frame is drawn.
    void MarkLayoutDirty();

    // For whatever lays it out.

    /// Puts it exactly there, measured from the parent's top left corner with y down. Nothing sets it free.
    void SetSlot(std::optional<Rect> slot);
    /// The size that its content wants on that axis. Between stretched anchors this can only shrink it.
    void SetFittedSize(int axis, std::optional<float> size);
    /// Makes it a root of that size, whose object is placed by the caller.
    void SetRootSize(Vector2 size);

private:
    friend class LayoutQueue;

    friend Description<RectTransform>;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    /// Catches up with a first use, a new parent, or a move made through the scene object.
    void Sync() const;
    void Attach();
    void AdoptObjectPosition();
    /// Works out the rectangle, moves the object, and passes a new size on to the children.
    void Place();
    Rect Area() const;
    Vector2 AnchorPoint() const;
    Vector2 FreeSize() const;

    /// The anchors and the pivot together: "center", "top-left", "stretch", "top-stretch" (full width), "left-stretch"
    /// (full height)...
    AnchorPreset _anchor;
    /// Overrides the preset's lower left anchor.
    std::optional<Vector2> _anchorMin;
    /// Overrides the preset's upper right anchor.
    std::optional<Vector2> _anchorMax;
    /// Overrides the preset's pivot.
    std::optional<Vector2> _pivot;
    /// From the anchors to the pivot, with y up.
    Vector2 _anchoredPosition{};
    /// Its size; on a stretched axis it is added to the parent's, so `[0, 80]` is a full-width bar.
    Vector2 _sizeDelta{};
    /// `[left, top, right, bottom]`: shrinks the parent's rectangle before anchoring.
    Margins _margin;
    /// 0 is no limit.
    Vector2 _maxSize{};
    /// Where it last put its object. Any other local position is a move to adopt.
    Vector2 _placedAt{};

    bool _attached = false;
    Ref<SceneObject> _parentObject;
    Ref<RectTransform> _parentRect;
    Vector2 _anchorPoint{};
    Rect _rect;
    std::optional<Rect> _slot;
    std::optional<Vector2> _rootSize;
    std::array<std::optional<float>, 2> _fittedSize;
    bool _queued = false;
};

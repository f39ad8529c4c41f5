#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/layout/LayoutMaths.h"

/// Something that knows how much room it needs: a label, a layout group, a scroll view.
class ILayoutContent {
public:
    virtual ~ILayoutContent() = default;

    virtual SizeWish WishedWidth() const = 0;
    virtual SizeWish WishedHeight(float width) const = 0;
    /// Places whatever it holds, now that its own size is settled.
    virtual void Arrange() {}
};

/// Overrides the room that an object asks of its layout group. After changing a field at run time, call
/// `Transform().MarkLayoutDirty()`, as for every layout component.
class LayoutElement : public Widget {
public:
    /// The group leaves the object to its anchors.
    bool ignoreLayout = false;
    /// The least width that the group gives it.
    std::optional<float> minWidth;
    /// The least height that the group gives it.
    std::optional<float> minHeight;
    /// The width that it asks for, in place of its content's.
    std::optional<float> preferredWidth;
    /// The height that it asks for, in place of its content's.
    std::optional<float> preferredHeight;
    /// Its share of the room left over.
    float flexibleWidth = 0;
    /// Its share of the height left over.
    float flexibleHeight = 0;
};

/// Gives an object the size that its content prefers.
class SizeFitter : public Widget {
public:
    /// It takes the width that its content prefers.
    bool width = true;
    /// It takes the height that its content prefers.
    bool height = true;
};

/// The room that an object asks for: what its `LayoutElement` says, or else the size that its rectangle was given
/// (where that is not zero), or else what its content needs.
namespace Layout {

SizeWish WishedWidth(const RectTransform& rect);
SizeWish WishedHeight(const RectTransform& rect, float width);

/// Applies its size fitter, then arranges what it holds.
void Rebuild(RectTransform& rect);

} // namespace Layout

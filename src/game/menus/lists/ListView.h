#pragma once

#include "game/foundation/binding/Views.h"

class GenericViewBase;
class RectTransform;

/// Makes one row for each element of a bound list, and makes them all afresh when the list changes.
class ListView : public SinglePropertyView {
public:
    RectTransform* ListParent() const;
    void UpdateUI() override;

    /// Where the rows go; its children are cleared each time the list changes. Without one it shows nothing.
    Ref<RectTransform> listParent;
    /// Each element becomes the manual target of one of these.
    Ref<GenericViewBase> viewPrefab;
};

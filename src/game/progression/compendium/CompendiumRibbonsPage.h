#pragma once

#include "engine/scene/Component.h"

class BaseItemScript;
class CraftingItemView;
class Image;
class RectTransform;

/// All ribbons in a row, over a bar that reaches as far as the last one discovered.
class CompendiumRibbonsPage : public Component {
public:
    /// Acts once.
    void Initialize();

    /// The ribbons are made under this, in a row.
    Ref<RectTransform> itemViewsParent;
    /// The slot made for each ribbon but the last of its chain.
    Ref<CraftingItemView> normalRibbonView;
    /// For the last ribbon of a chain.
    Ref<CraftingItemView> bigRibbonView;
    /// Filled as far as the last ribbon discovered.
    Ref<Image> progressFill;
    /// The marks where chains end are made under this.
    Ref<RectTransform> progressDividerParent;
    /// The mark made on the bar where a chain ends.
    Ref<SceneObject> progressDividerPrefab;

protected:
    void OnStart() override { Initialize(); }

private:
    /// Marks on the bar where a chain ends.
    struct Divider {
        Ref<SceneObject> chainEnd;
        Ref<RectTransform> mark;
    };

    void OnUpdate() override;
    SceneObject& AddRibbon(BaseItemScript& item);
    void AddDivider(SceneObject& chainEnd);
    /// 0 at the middle of the first ribbon and 1 at that of the last.
    float FractionAt(const SceneObject& ribbon) const;

    bool _initialized = false;
    Ref<SceneObject> _lastUnlockedItem;
    float _smallWidth = 0;
    float _bigWidth = 0;
    std::vector<Divider> _dividerItems;
};

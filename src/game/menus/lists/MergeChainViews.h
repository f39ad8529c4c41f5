#pragma once

#include "engine/scene/Component.h"

class BaseItemScript;
class CompendiumMergeChain;
class CraftingItemView;
class Text;

/// One merge chain: a slot for each item, discovered or not, with arrows between.
class MergeChainView : public Component {
public:
    void Populate(CompendiumMergeChain& mergeChain);
    const Ref<CompendiumMergeChain>& MergeChain() const { return _mergeChain; }

    Event<BaseItemScript&> UnlockedItemClicked;

    Ref<CraftingItemView> itemViewPrefab;
    /// Optional, as are the two labels.
    Ref<CraftingItemView> lastItemViewPrefab;
    Ref<SceneObject> arrowPrefab;
    Ref<SceneObject> itemViewParent;
    /// Label of the chain's name.
    Ref<Text> titleText;
    /// Label of how much of the chain is discovered, as "found / all".
    Ref<Text> progressText;

protected:
    virtual void OnSlotAdded(SceneObject& /*slot*/) {}
    virtual void OnArrowAdded(SceneObject& /*arrow*/) {}

private:
    void ItemView_Clicked(BaseItemScript* item);

    Ref<CompendiumMergeChain> _mergeChain;
};

/// The same with large slots, for the celebration window.
class MergeChainViewCelebration : public MergeChainView {
protected:
    void OnSlotAdded(SceneObject& slot) override;
    void OnArrowAdded(SceneObject& arrow) override;
};

/// Fills a page of the compendium with the chains of one group.
class MergeChainGroupView : public Component {
public:
    /// Acts once.
    void Initialize();

    /// The name of the compendium's merge chain group whose chains it shows, such as "Ingredients".
    std::string groupName;
    Ref<MergeChainView> mergeChainViewPrefab;
    Ref<SceneObject> mergeChainViewParent;

protected:
    void OnStart() override { Initialize(); }

private:
    void OpenItemPage(BaseItemScript& item);

    bool _initialized = false;
};

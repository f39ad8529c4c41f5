#pragma once

#include "core/containers/OrderedMap.h"
#include "engine/scene/Component.h"

class Button;
class CelebrationCurrencyReward;
class CraftingItemView;
class Image;
class ItemShowcaseNode;
class ObjectUniqueName;
class Quest;
class QuestStepView;
class ScrollView;
class Text;
class TweenAnimation;
enum class QuestCategory;

/// Shows one quest and follows its progress. Every reference is optional: a template sets those of the parts it has.
class QuestView : public Component {
public:
    void Populate(Quest& quest);
    /// Keeps the step list from scrolling while a window animates in.
    void HoldStepsAtTop(float seconds);

    void InfoButton_Clicked();
    void CollectButton_Clicked();

    Ref<Text> titleText;
    Ref<Text> descriptionText;
    /// The quest's icon, unless the showcase shows its giver.
    Ref<Image> portrait;
    Ref<ItemShowcaseNode> questGiverShowcase;
    /// Takes the quest's display name.
    Ref<ObjectUniqueName> uniqueName;
    /// Says "unread"; the list window switches it.
    Ref<SceneObject> badgeObject;
    /// Each marker shows for the category with its index.
    std::vector<QuestCategory> categories;
    std::vector<Ref<SceneObject>> categoryObjects;

    Ref<Text> progressText;
    Ref<Image> progressFillImage;
    /// The next condition to meet. It changes halfway through the animation.
    Ref<QuestStepView> currentStepView;
    Ref<TweenAnimation> nextStepAnimation;
    /// All conditions, the passed ones last.
    Ref<QuestStepView> questStepViewPrefab;
    Ref<SceneObject> questStepViewParent;

    Ref<CelebrationCurrencyReward> currencyRewardPrefab;
    Ref<CraftingItemView> itemRewardPrefab;
    Ref<SceneObject> rewardViewParent;

    Ref<Button> collectButton;
    Ref<SceneObject> collectBg;
    Ref<Button> infoButton;

protected:
    void OnCreated() override;

private:
    void Clear();
    void PopulateHeading();
    void PopulateSteps();
    void PopulateRewards();
    void PopulateCurrencyRewards();
    void PopulateCategory();
    void ScrollStepsToTop();
    Routine KeepStepsAtTop(float seconds);

    void Quest_CompletedStep(Quest& quest, int step);
    void ShowCurrentCondition(int index);
    void UpdateStepViews(int passedStep, int next);

    Ref<Quest> _quest;
    /// The step index that `currentStepView` was last given.
    std::optional<int> _shownCondition;
    OrderedMap<int, Ref<QuestStepView>> _stepViews;
    std::vector<Ref<SceneObject>> _rewardCells;
};

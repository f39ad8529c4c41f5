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

    /// Opens the quest's details.
    void InfoButton_Clicked();
    /// Closes the windows and collects the quest's rewards.
    void CollectButton_Clicked();

    /// Shows the quest's display name; "New Quest!" in the popup of a new quest.
    Ref<Text> titleText;
    /// Shows the quest's description.
    Ref<Text> descriptionText;
    /// The quest's icon, unless the showcase shows its giver.
    Ref<Image> portrait;
    /// Shows the quest's giver in 3D; hidden for a quest without one.
    Ref<ItemShowcaseNode> questGiverShowcase;
    /// Takes the quest's display name.
    Ref<ObjectUniqueName> uniqueName;
    /// Says "unread"; the list window switches it.
    Ref<SceneObject> badgeObject;
    /// Each marker shows for the category with its index.
    std::vector<QuestCategory> categories;
    /// Markers, each shown for the category at the same place in `categories`.
    std::vector<Ref<SceneObject>> categoryObjects;

    /// Shows the conditions met as "2 / 5".
    Ref<Text> progressText;
    /// Filled by the share of conditions met.
    Ref<Image> progressFillImage;
    /// The next condition to meet. It changes halfway through the animation.
    Ref<QuestStepView> currentStepView;
    /// Played as a condition is met; `currentStepView` changes halfway through it.
    Ref<TweenAnimation> nextStepAnimation;
    /// All conditions, the passed ones last.
    Ref<QuestStepView> questStepViewPrefab;
    /// A line for each visible condition is made under this, the current one first.
    Ref<SceneObject> questStepViewParent;

    /// The cell made for each currency reward.
    Ref<CelebrationCurrencyReward> currencyRewardPrefab;
    /// The slot made for each item reward.
    Ref<CraftingItemView> itemRewardPrefab;
    /// The reward cells are made under this; empty shows no rewards.
    Ref<SceneObject> rewardViewParent;

    /// Collects the quest; shown only once it is finished.
    Ref<Button> collectButton;
    /// Shown only once the quest is finished.
    Ref<SceneObject> collectBg;
    /// Opens the quest's details.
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

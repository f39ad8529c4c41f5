#pragma once

#include "core/maths/Color.h"
#include "game/economy/wallet/StoreCost.h"
#include "game/menus/overlays/OffscreenIndicatorUI.h"

class BaseItemScript;
class Button;
class ClearProgressBar;
class Text;
class TextStyle;
class TweenAnimation;

/// The badge over an item that says what a tap on it needs: a price, items, a level or a discovery.
class InteractionCostUI : public OffscreenIndicatorUI {
public:
    void PopulateEnergy(int energy, int level = 0, int progress = 0, int maxProgress = 0);
    void PopulateItem(BaseItemScript& item, int quantity, int level = 0);
    void Populate(const StoreCost& cost, int level = 0, int progress = 0, int maxProgress = 0);
    void PopulateLevel(int level);
    /// Only the first one counts.
    void SetDiscoveredItemRequirement(BaseItemScript* item);
    void SetActionText(const std::string& text);
    /// Whether the level and discovery signs may show.
    void SetReqVisible(bool visible) { _reqVisible = visible; }
    void BounceButton();
    void UpdateUI();

    Ref<Image> energyIcon;
    Ref<Text> energyText;
    Ref<Text> levelText;
    Ref<Text> itemText;
    Ref<Text> actionText;
    Ref<SceneObject> levelReqObject;
    Ref<SceneObject> discoveredItemReqObject;
    Ref<SceneObject> completeBadgeObject;
    Ref<SceneObject> cookBadgeObject;
    Ref<SceneObject> cookingBadgeObject;
    Ref<Image> itemIcon;
    Ref<Image> discoveredItemIcon;
    Ref<Image> background;
    Sprite* originalBgSprite = nullptr;
    Sprite* disabledBgSprite = nullptr;
    Ref<ClearProgressBar> bar;
    Ref<Button> interactButton;
    Ref<Text> trophyLabel;
    Ref<TweenAnimation> pressAnimation;
    bool stayOnScreenWhenReady = false;

protected:
    void OnCreated() override;
    void Refresh() override;

private:
    void Subscribe();
    void MarkStale() { _needsUIUpdate = true; }
    void ShowPrice();
    void ShowItems(bool unlocked);
    void ShowAvailable(bool available);
    void ShowRequirements(bool levelOk, bool discovered);

    StoreCost _cost;
    int _levelMin = 0;
    Ref<BaseItemScript> _discoveredItemRequired;
    int _progress = 0;
    int _maxProgress = 0;
    Color _energyTextColor;
    TextStyle* _originalTextMat = nullptr;
    bool _subscribed = false;
    bool _reqVisible = true;
    bool _isReady = false;
    bool _wasAffordable = false;
    bool _needsUIUpdate = false;
};

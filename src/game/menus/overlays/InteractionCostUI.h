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

    /// Shows the icon of the price's currency; hidden for a real-money price. Optional.
    Ref<Image> energyIcon;
    /// Label of the price; it turns red while the price cannot be paid. Optional.
    Ref<Text> energyText;
    /// Label of the player level that the tap needs. Optional.
    Ref<Text> levelText;
    /// Label of the items that the tap needs, as "owned/needed", the owned count red while short. Optional.
    Ref<Text> itemText;
    /// Label of what the tap does; it takes the disabled style while the tap is not possible. Optional.
    Ref<Text> actionText;
    /// Shown while the player's level is too low for the tap. Optional.
    Ref<SceneObject> levelReqObject;
    /// Shown while the item that the tap needs is still undiscovered, once travel has begun. Optional.
    Ref<SceneObject> discoveredItemReqObject;
    /// Shown when the items that the tap needs are all in store. Optional.
    Ref<SceneObject> completeBadgeObject;
    /// Shown while the missing items could be cooked now. Optional.
    Ref<SceneObject> cookBadgeObject;
    /// Shown while the missing items are cooking. Optional.
    Ref<SceneObject> cookingBadgeObject;
    /// Shows the icon of the item that the tap needs. Optional.
    Ref<Image> itemIcon;
    /// Shows the icon of the item that must be discovered first. Optional.
    Ref<Image> discoveredItemIcon;
    Ref<Image> background;
    /// The badge's background while the tap is possible.
    Sprite* originalBgSprite = nullptr;
    /// The badge's background while the price cannot be paid or the items are short.
    Sprite* disabledBgSprite = nullptr;
    /// A progress bar, shown only while there is progress to show. Optional.
    Ref<ClearProgressBar> bar;
    Ref<Button> interactButton;
    /// Names the item that must be discovered, shown only when that item is a ribbon. Optional.
    Ref<Text> trophyLabel;
    /// Played when the badge bounces after a tap. Optional.
    Ref<TweenAnimation> pressAnimation;
    /// Held at the screen's edge, with an arrow, while its item is off screen and the tap is possible.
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

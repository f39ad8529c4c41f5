#pragma once

#include "game/menus/DefaultMenu.h"

#include <array>

class BaseItemScript;
class CelebrationCurrencyReward;
class CompendiumMergeChain;
class Image;
class MergeChainViewCelebration;
class Sprite;
class Text;

/// Celebrates a goal and pays its reward: the items when it is filled, the currencies by flying icons once it starts.
class CelebrationMenu : public DefaultMenu {
public:
    /// A null icon keeps the template's, and level 0 is not shown.
    void Populate(const std::string& text, Sprite* icon, int level, int energy, int gems, int coins, int exp,
                  const std::vector<Ref<BaseItemScript>>& items = {}, const std::vector<int>& itemCounts = {});
    void ShowSubtitle(const std::string& text);
    /// In place of the icon.
    void ShowMergeChain(CompendiumMergeChain& chain);
    /// `action` runs before the window closes.
    void SetDoneButton(const std::string& text, Action action);
    /// Does what the window was given to do on closing, if anything, and closes it.
    void DoneButtonPressed();
    void CloseMenu() override;

    static Routine FadeInReadout(Ref<Image> image, Ref<Text> label);

    /// Shows the celebration's text.
    Ref<Text> titleText;
    /// Shows the level number; hidden for level 0.
    Ref<Text> levelText;
    /// Shows a line under the title; hidden unless one is given.
    Ref<Text> subtitleText;
    /// Shows the celebration's picture, which bounces; a null icon keeps the template's.
    Ref<Image> levelIcon;
    /// The cell made for each reward.
    Ref<CelebrationCurrencyReward> currencyRewardPrefab;
    /// The reward cells are made under this.
    Ref<SceneObject> currencyRewardParent;
    /// The done button's caption, when the window is given one.
    Ref<Text> doneButtonText;
    /// Shows a merge chain in place of the picture; hidden otherwise.
    Ref<MergeChainViewCelebration> mergeChainView;
    /// Holds the picture; hidden when a merge chain shows instead.
    Ref<SceneObject> singleIconView;

protected:
    void OnStart() override;

private:
    enum Currency { Exp, Energy, Coins, Gems, CurrencyCount };

    struct Payout {
        int amount = 0;
        /// Empty unless there is something to pay.
        Ref<CelebrationCurrencyReward> cell;
    };

    CelebrationCurrencyReward& AddCell(Sprite* icon, int amount);
    void AddPayout(Currency currency, Sprite* icon, int amount);
    /// Returns the time from which the launches are counted.
    float FadeInPayouts();
    /// Just above the card, so that the rising label does not cover it.
    static Vector3 LaunchPoint(CelebrationCurrencyReward& cell);
    void LaunchPayouts(float delay);
    Routine BounceIcon();

    std::array<Payout, CurrencyCount> _payouts;
    Action _buttonAction;
};

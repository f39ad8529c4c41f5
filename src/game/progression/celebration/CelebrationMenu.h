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
    void DoneButtonPressed();
    void CloseMenu() override;

    static Routine FadeInReadout(Ref<Image> image, Ref<Text> label);

    Ref<Text> titleText;
    Ref<Text> levelText;
    Ref<Text> subtitleText;
    Ref<Image> levelIcon;
    Ref<CelebrationCurrencyReward> currencyRewardPrefab;
    Ref<SceneObject> currencyRewardParent;
    Ref<Text> doneButtonText;
    Ref<MergeChainViewCelebration> mergeChainView;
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

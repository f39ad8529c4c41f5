#pragma once

#include "game/progression/conditions/TutorialCondition.h"

#include <optional>

class AreaBlocker;
class PurchasablePack;
class Quest;

// Conditions that wait for something to happen. Nothing of them is saved: after a restart they wait again.

/// Met for good once its event has come.
class SignalledCondition : public ListeningCondition {
protected:
    bool IsMet() const override { return _isSignalled; }
    void Signal() { _isSignalled = true; }

private:
    bool _isSignalled = false;
};

/// Claim any prize of a timed event.
class ClaimEventRewardCondition : public SignalledCondition {
public:
    /// Having claimed the running event's first prize counts too.
    bool includeExisting = false;

protected:
    void StartListening() override;
    std::string DefaultDescription() const override { return "Claim an event prize!"; }
};

/// Clear a cloud.
class ClearAreaBlockerCondition : public SignalledCondition {
public:
    bool ShouldShowFindButton() const override;
    void FindAction() override;

    /// Without one, any cloud will do. A cloud of that name that is gone already counts.
    std::string requiredUniqueName;

protected:
    void StartListening() override;
    bool IsMet() const override;
    std::string DefaultDescription() const override { return "Clear a cloud by tapping it."; }

private:
    bool Matches(const AreaBlocker& blocker) const;
    /// One that can be cleared now, if there is such a one.
    AreaBlocker* FindBlocker() const;
};

/// Have so much more in the wallet than when it started. The defaults tolerate losing one.
class CollectCurrencyCondition : public TutorialCondition {
public:
    bool CheckConditions() override;

    /// The gold gained since it started.
    int requiredCoins = -1;
    /// The dust gained since it started.
    int requiredDust = -1;

protected:
    std::string DefaultDescription() const override;

    void OnStart() override;

private:
    struct Balances {
        int coins = 0;
        int dust = 0;
    };

    Routine TakeStartingBalances();

    std::optional<Balances> _start;
};

/// Collect a quest and close its celebration.
class CollectQuestTutorialCondition : public SignalledCondition {
public:
    /// Without one, any quest will do.
    Ref<Quest> requiredQuest;
    /// A `requiredQuest` collected before it started counts too.
    bool includeAlreadyCompleted = false;

protected:
    bool CanStartListening() const override { return !WasCollectedBefore(); }
    void StartListening() override;
    bool IsMet() const override;
    std::string DefaultDescription() const override { return "Collect quest rewards!"; }

private:
    bool WasCollectedBefore() const;
};

/// Level up, to that level or beyond, and close the celebration. `HaveChargeCondition` tests a level held already.
class LevelUpCondition : public SignalledCondition {
public:
    /// The level to reach.
    int requiredLevel = 0;

protected:
    void StartListening() override;
    bool IsMet() const override;
    std::string DefaultDescription() const override;
};

/// Buy an item in the market.
class PurchaseItemCondition : public SignalledCondition {
public:
    bool ShouldShowFindButton() const override { return true; }
    void FindAction() override;

    /// The item to buy.
    Ref<BaseItemScript> itemToPurchase;
    /// Other items whose purchase counts as well.
    std::vector<Ref<BaseItemScript>> otherValidItems;

protected:
    void StartListening() override;
    std::string DefaultDescription() const override;
    Sprite* DefaultIcon() const override;
};

/// Buy a pack in the market.
class PurchasePackCondition : public SignalledCondition {
public:
    bool ShouldShowFindButton() const override { return true; }
    void FindAction() override;

    /// The pack to buy.
    PurchasablePack* packToPurchase = nullptr;
    /// Other packs whose purchase counts as well.
    std::vector<PurchasablePack*> otherValidPacks;

protected:
    void StartListening() override;
    std::string DefaultDescription() const override;
};

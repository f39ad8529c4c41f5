#pragma once

#include "game/board/actions/TapToOpenMenu.h"
#include "game/foundation/notifications/NotificationRef.h"

class Animator;
class FancyItemReward;
class Recipe;
class Sprite;
struct Reward;

struct NPCTraderState {
    int desiredItemID = 0;
    std::vector<int> rewardItemIDs;
    int tradesMade = 0;
    bool hasBeenModified = false;
    NotificationRef notification;
    bool guaranteeRareReward = false;
};

/// A customer or trader who wants a number of one item, and pays for it.
class NPCTrader : public TapToOpenMenu::Persisted<NPCTraderState> {
public:
    using Items = std::vector<Ref<BaseItemScript>>;
    /// Lets items fly from a point in the world.
    using Release = std::function<void(Vector3)>;

    /// Those whose thought bubble has shown, in that order.
    static GameStatic<std::vector<Ref<NPCTrader>>> Customers;
    static GameStatic<Event<NPCTrader&>> Spawned;
    static GameStatic<Event<NPCTrader&>> Despawned;
    static GameStatic<Event<NPCTrader&>> TradeMade;

    void SetDesiredItem(BaseItemScript& item);
    void SetRewardItems(Items items);
    bool GuaranteeRareReward() const { return InternalState().guaranteeRareReward; }
    void SetGuaranteeRareReward(bool guarantee);
    bool HasBeenModified() const { return InternalState().hasBeenModified; }
    void SetHasBeenModified(bool modified);
    /// How many times this customer has been served.
    int TradesMade() const { return InternalState().tradesMade; }
    /// Null for an item that no recipe makes.
    Recipe* DesiredRecipe() const;

    /// Walks in from that cell, and asks once there.
    void WalkIn(Vector2Int from, float seconds);
    /// Shows what the customer wants, as soon as its cell can be seen.
    void ShowThoughtBubble() { _thoughtBubbleDue = true; }
    /// Serves, or leads the player to whatever holds the order up.
    void DidTapItemUi() override;
    /// Raises the trade and pays for it over the next seconds.
    void Completed();
    /// Puts the items where they belong, hidden where they can be. Empty if there are none.
    Release DropRewards(const Reward& reward);

    using RecordKeeper::LoadState;
    void LoadState(const Value& loadedState) override;
    void LoadDefaultState() override;

    /// The item wanted.
    Ref<BaseItemScript> desiredItem;
    /// How many of it each trade takes.
    int desiredItemCount = 1;
    /// With any of these it pays them and the item's own price, in place of the recipe's reward.
    Items rewardItems;
    /// It shows what it wants as soon as it appears.
    bool showThoughtBubbleOnStart = true;
    /// The experience that each trade gives.
    int expOnTrade = 5;
    /// How many trades it makes before it leaves.
    int maxTrades = 1;
    /// A visiting customer, whom customer counts and conditions count, rather than a trader.
    bool isCustomer = false;
    /// With one, no coins are paid.
    Ref<BaseItemScript> rewardContainerPrefab;
    /// The window that shows off its reward.
    Ref<FancyItemReward> fancyRewardUI;
    /// Its face in its order's window.
    Sprite* portraitIcon = nullptr;

    /// It waves while it can be served.
    bool playReadyToEatAnimation = false;
    /// It plays "Eat" on being served, for `eatingTime` seconds.
    bool playEatingAnimation = false;
    /// Seconds that it eats.
    float eatingTime = 0;
    /// The effect shown as it is served.
    Ref<SceneObject> eatVFX;
    /// It plays "Reward" before paying, waiting `preTipTime` before the items show and `postTipTime` before the pay.
    bool playTipAnimation = false;
    /// Seconds between the tip animation and the items.
    float preTipTime = 0;
    /// Seconds between the items and the pay.
    float postTipTime = 0;
    /// It plays "Exit" as it leaves after its last trade.
    bool playExitAnimation = false;
    /// Without `playExitAnimation`, it walks to `doorExitPoint` as it leaves.
    bool moveToDoorExit = false;
    /// The cell that it leaves by.
    Vector2Int doorExitPoint{};
    /// Seconds that leaving takes, either way.
    float exitTime = 0;

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;

private:
    struct Payout;

    void OnUpdate() override;
    void Ask();
    const char* ActionText(bool canServe) const;
    void Guide();
    void Serve();
    Release PlaceReward(BaseItemScript& item);
    Routine RewardSequence(std::shared_ptr<Payout> payout, bool isLastTrade);
    void ShowItems(const std::shared_ptr<Payout>& payout);
    void Pay(Payout& payout);
    /// Pays at once what the running sequences still owe.
    void Settle();
    Routine Leave();
    void Trigger(const char* name);

    Ref<Animator> _animator;
    bool _thoughtBubbleDue = false;
    std::vector<std::shared_ptr<Payout>> _payouts;
};

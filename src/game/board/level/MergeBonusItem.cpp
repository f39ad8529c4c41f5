/*
 * Runs one offer from sale to removal. While on sale it counts down and a tap opens the purchase
 * window; buying sets isClaimable, which stops the countdown and starts a pulse until a tap
 * collects the copy. Expiry and collection both end in Exit, where _isExiting blocks further input
 * until MergeBonusManager removes the offer. LoadState builds the view from the record, so buying
 * and claiming are written there and announced through NotifyStateChanged.
 */
#include "game/board/level/MergeBonusItem.h"

#include "core/reflection/Describe.h"
#include "engine/animation/Animator.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Time.h"
#include "game/board/camera/CameraManager.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/items/ItemFactory.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/GroundManager.h"
#include "game/board/level/ItemOverflowBubble.h"
#include "game/board/level/MergeBonusManager.h"
#include "game/board/level/WorldManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/economy/analytics/CustomEvents.h"
#include "game/economy/offers/SpecialOfferWindow.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/GameTime.h"
#include "game/foundation/persistence/UniqueIDManager.h"
#include "game/foundation/util/Common.h"
#include "game/foundation/util/StringUtils.h"
#include "game/kitchen/pantry/StoredItemManager.h"
#include "game/menus/UIManager.h"
#include "game/menus/sound/SoundManager.h"

DESCRIBE_SAVED(MergeBonusItemData)
    .Field("spawnTime", &MergeBonusItemData::spawnTime)
    .Field("isClaimable", &MergeBonusItemData::isClaimable)
    .Field("didClaim", &MergeBonusItemData::didClaim)
    .Field("prefabId", &MergeBonusItemData::prefabId)
    .Field("instanceId", &MergeBonusItemData::instanceId)
    .Field("positionX", &MergeBonusItemData::positionX)
    .Field("positionY", &MergeBonusItemData::positionY);

DESCRIBE(MergeBonusItem)
    .Field("itemAttachmentNode", &MergeBonusItem::itemAttachmentNode, FieldFlags::Required)
    .Field("offerDescriptionText", &MergeBonusItem::offerDescriptionText)
    .Field("confirmationTitleText", &MergeBonusItem::confirmationTitleText)
    .Field("confirmationDescriptionText", &MergeBonusItem::confirmationDescriptionText)
    .Field("animator", &MergeBonusItem::animator, FieldFlags::Required)
    .Field("claimableVfxTemplate", &MergeBonusItem::claimableVfxTemplate)
    .Field("celebrationVfxTemplate", &MergeBonusItem::celebrationVfxTemplate)
    .Field("idleVfxTemplate", &MergeBonusItem::idleVfxTemplate)
    .Field("timerLabel", &MergeBonusItem::timerLabel, FieldFlags::Required)
    .Field("particleEffectRoot", &MergeBonusItem::particleEffectRoot, FieldFlags::Required)
    .Field("billboard", &MergeBonusItem::billboard, FieldFlags::Required)
    .Field("pulsingRootTransform", &MergeBonusItem::pulsingRootTransform, FieldFlags::Required)
    .Field("pulsingScaleFactor", &MergeBonusItem::pulsingScaleFactor)
    .Method("OnTap", &MergeBonusItem::OnTap);

namespace {

constexpr float GlideSeconds = 0.5f;
constexpr float DeliverySeconds = 0.5f;
constexpr float ExitSeconds = 4;

} // namespace

std::shared_ptr<MergeBonusItemData> MergeBonusItemData::Create(const BaseItemScript& sourceItem) {
    const Vector2 cell = sourceItem.GetGridPoint();
    return std::make_shared<MergeBonusItemData>(MergeBonusItemData{
        .spawnTime = GameTime::Now(),
        .prefabId = sourceItem.uniqueId,
        .instanceId = AppInterface::UniqueIDManager->GetUniqueID(),
        .positionX = cell.x,
        .positionY = cell.y,
    });
}

void MergeBonusItem::OnCreated() {
    PersistedObjectBase::OnCreated();
    // Kept before any pulse changes it; OnUpdate scales from this value and Exit restores it.
    _originalPulsingRootScale = pulsingRootTransform->LocalScale();
}

// Taken from the instance rather than the prefab, so two offers of the same item have different
// ids.
std::string MergeBonusItem::ID() const {
    return std::to_string(InternalState().instanceId);
}

PersistedObjectRegistrationMode MergeBonusItem::RegistrationMode() const {
    return PersistedObjectRegistrationMode::Manual;
}

// prefabId must name an existing prefab, since the template is used here at once and later for the
// price, icon and duration.
void MergeBonusItem::LoadState(const Value& loadedState) {
    PersistedObjectBase::LoadState(loadedState);
    const ::MergeBonusItemData& state = InternalState();
    _sourceBaseItemTemplate = ItemFactory::GetPrefabBaseItem(state.prefabId);
    _sourceBaseItemTemplate->InstantiateModel(itemAttachmentNode);

    Owner().SetPosition({state.positionX, Owner().Position().y, state.positionY});
    // Matches what Purchase does to the view, so a bought offer looks the same after a reload.
    billboard->SetActive(!state.isClaimable);
    ShowEffect(state.isClaimable ? claimableVfxTemplate : idleVfxTemplate);
}

// Copies the object's position into the record before the base class announces the change, so
// OnDrag only has to move the object.
void MergeBonusItem::NotifyStateChanged() {
    InternalState().positionX = Owner().Position().x;
    InternalState().positionY = Owner().Position().z;
    PersistedObjectBase::NotifyStateChanged();
}

// Derived from the saved spawnTime, so time spent away counts: an offer that lasts 10 minutes,
// loaded 4 minutes after it appeared, has 6 left.
DateTime MergeBonusItem::ExpirationDateTime() const {
    return InternalState().spawnTime + _sourceBaseItemTemplate->MergeBonusOfferDuration();
}

// Only one effect is kept at a time; a null template just clears the old one.
void MergeBonusItem::ShowEffect(const SceneObject* effectTemplate) {
    Destroy(_effect.Get());
    _effect = effectTemplate ? Instantiate(effectTemplate, particleEffectRoot) : nullptr;
}

void MergeBonusItem::OnUpdate() {
    if (_isExiting)
        return;

    // Returns before the expiry check, so a bought offer waits without limit.
    if (InternalState().isClaimable) {
        const float pulse = AppInterface::StoredItemManager->storableScaleCurve.Evaluate(Time::Now());
        // Starts from the original scale, as multiplying the current one would compound from frame
        // to frame. A curve value of 1.2 and a factor of 0.5 give 0.6 of the original size.
        pulsingRootTransform->SetLocalScale(_originalPulsingRootScale * pulse * pulsingScaleFactor);
        return;
    }

    const TimeSpan remaining = ExpirationDateTime() - GameTime::Now();
    // Exactly zero still shows as time left; the offer ends only below it.
    if (remaining < TimeSpan::Zero)
        StartRoutine(Exit());
    else
        timerLabel->text = StringUtils::ToHMSString(remaining);
}

void MergeBonusItem::OnTap() {
    if (_isExiting)
        return;
    if (InternalState().isClaimable)
        StartRoutine(Exit());
    else
        ShowSpecialOfferMenu();
}

void MergeBonusItem::OnDrag(Vector3 point) {
    if (_isExiting)
        return;
    Owner().SetPosition({point.x, Owner().Position().y, point.z});
    NotifyStateChanged();
}

void MergeBonusItem::ShowSpecialOfferMenu() {
    SoundManager::Play(&SoundManager::MenuTap);

    SpecialOfferMenuParam offer;
    // Bound weakly because the window may outlast the offer.
    offer.OnBuyAction = Weak(this, &MergeBonusItem::TryToPurchase);
    offer.cost = _sourceBaseItemTemplate->mergeBonusGemsUnlockCost;
    offer.expirationTime = ExpirationDateTime();
    offer.descriptionText = offerDescriptionText;
    offer.offerSprite = _sourceBaseItemTemplate->Icon();
    AppInterface::UIManager->ShowSpecialOfferMenu()->Setup(offer);
}

void MergeBonusItem::TryToPurchase() {
    const int cost = _sourceBaseItemTemplate->mergeBonusGemsUnlockCost;
    if (AppInterface::CurrencyManager->GemsAmount() >= cost)
        Purchase();
    else
        AppInterface::UIManager->ShowNotEnoughGemsWindow(cost);
}

// Takes the gems without checking the balance; TryToPurchase does that first. The isClaimable test
// keeps a second confirmation from charging twice.
void MergeBonusItem::Purchase() {
    // An offer that has begun to fly away would take the gems with it.
    if (_isExiting || InternalState().isClaimable)
        return;

    const int cost = _sourceBaseItemTemplate->mergeBonusGemsUnlockCost;
    CurrencyManager& wallet = *AppInterface::CurrencyManager;
    wallet.SetGemsAmount(wallet.GemsAmount() - cost);
    InternalState().isClaimable = true;
    NotifyStateChanged();
    CustomEvents::LogCurrencySpent("MergeBonusItem", _sourceBaseItemTemplate, Common::gemCurrency, cost, -1);

    SoundManager::Play(&SoundManager::BigCelebration);
    billboard->SetActive(false);
    ShowEffect(claimableVfxTemplate);
    CameraManager::instance->MoveCameraToLocation(itemAttachmentNode->Position(), GlideSeconds);
}

Routine MergeBonusItem::Exit() {
    // Set before the wait, so updates, taps, drags and purchases are ignored during the 4 seconds
    // that the animation has to play.
    _isExiting = true;
    billboard->SetActive(false);
    // The pulse may have stopped at any size.
    pulsingRootTransform->SetLocalScale(_originalPulsingRootScale);
    if (InternalState().isClaimable) {
        Collect();
    } else {
        ShowEffect(nullptr);
        animator->SetTrigger("FlyAway");
    }

    co_await WaitSeconds(ExitSeconds);
    // The offer must sit directly under the manager's object. This call destroys the offer's own
    // object, so nothing may follow it.
    Owner().Parent()->RequireComponent<MergeBonusManager>().RemoveMergeBonusItem(*this);
}

void MergeBonusItem::Collect() {
    SoundManager::Play(&SoundManager::Collect);
    animator->SetTrigger("Exit");
    // Hides the floating model, since a copy placed on the board sets off from the same spot; the
    // node's position is still read below.
    itemAttachmentNode->SetActive(false);
    ShowEffect(celebrationVfxTemplate);

    const GameLevel& level = *GameLevel::Current();
    const BaseItemScript& offered = *_sourceBaseItemTemplate;
    const std::optional<Vector2Int> cell = level.Ground()->GetFreePositionForItemNearPosition(
        GridUtil::ToGridPoint(Owner().Position()), offered.gridSize, offered.placeableGroundTypes);
    // With no free cell, the paid copy goes to the overflow bubble rather than being lost.
    if (!cell)
        level.overflowBubble->AddItemWithDoober(ItemData::Create(offered.uniqueId), Owner().Position());
    else if (const BaseItemScript* copy = level.World()->AddItem(offered.uniqueId, cell))
        copy->Renderer()->LerpViewFromPointOverTime(itemAttachmentNode->Position(), DeliverySeconds);

    // Recorded as the exit starts rather than at removal: MergeBonusManager::LoadState skips
    // claimed records, so a reload during the wait doesn't hand out a second copy.
    InternalState().didClaim = true;
    NotifyStateChanged();
}

#pragma once

#include "core/time/DateTime.h"
#include "game/foundation/persistence/PersistedObject.h"

class Animator;
class BaseItemScript;
class WorldText;

struct MergeBonusItemData {
    /// An offer that starts now, on the item's cell.
    static std::shared_ptr<MergeBonusItemData> Create(const BaseItemScript& sourceItem);

    DateTime spawnTime;
    /// Bought, and waiting to be collected.
    bool isClaimable = false;
    bool didClaim = false;
    int prefabId = 0;
    int64_t instanceId = 0;
    float positionX = 0;
    /// The world's z.
    float positionY = 0;
};

/// A floating offer of one more copy of a merge result, for gems and for a limited time.
class MergeBonusItem : public PersistedObjectBase<::MergeBonusItemData> {
public:
    std::shared_ptr<::MergeBonusItemData> MergeBonusItemData() const { return SharedState(); }
    const Ref<BaseItemScript>& SourceBaseItemTemplate() const { return _sourceBaseItemTemplate; }
    DateTime ExpirationDateTime() const;

    void OnTap();
    void OnDrag(Vector3 point);
    void ShowSpecialOfferMenu();
    void Purchase();

    std::string ID() const override;
    PersistedObjectRegistrationMode RegistrationMode() const override;
    using RecordKeeper::LoadState;
    void LoadState(const Value& loadedState) override;
    void NotifyStateChanged() override;

    Ref<SceneObject> itemAttachmentNode;
    std::string offerDescriptionText;
    std::string confirmationTitleText;
    std::string confirmationDescriptionText;
    Ref<Animator> animator;
    Ref<SceneObject> claimableVfxTemplate;
    Ref<SceneObject> celebrationVfxTemplate;
    Ref<SceneObject> idleVfxTemplate;
    Ref<WorldText> timerLabel;
    Ref<SceneObject> particleEffectRoot;
    /// The sign with the countdown.
    Ref<SceneObject> billboard;
    Ref<SceneObject> pulsingRootTransform;
    float pulsingScaleFactor = 1;

protected:
    void OnCreated() override;

private:
    void OnUpdate() override;
    void TryToPurchase();
    void ShowEffect(const SceneObject* effectTemplate);
    void Collect();
    Routine Exit();

    Ref<BaseItemScript> _sourceBaseItemTemplate;
    Ref<SceneObject> _effect;
    Vector3 _originalPulsingRootScale{1};
    bool _isExiting = false;
};

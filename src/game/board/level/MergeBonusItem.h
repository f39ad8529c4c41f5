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

    /// Collects a bought offer, or else opens the window that sells it.
    void OnTap();
    void OnDrag(Vector3 point);
    void ShowSpecialOfferMenu();
    void Purchase();

    std::string ID() const override;
    PersistedObjectRegistrationMode RegistrationMode() const override;
    using RecordKeeper::LoadState;
    void LoadState(const Value& loadedState) override;
    void NotifyStateChanged() override;

    /// Where the offered item's model is shown; the camera glides to it on purchase.
    Ref<SceneObject> itemAttachmentNode;
    /// The line that the offer's window shows.
    std::string offerDescriptionText;
    /// Not read by the game yet.
    std::string confirmationTitleText;
    /// Not read by the game yet.
    std::string confirmationDescriptionText;
    /// Plays "FlyAway" when an unbought offer expires and "Exit" when a bought one is collected.
    Ref<Animator> animator;
    /// Effect shown once the offer is bought and waits for a tap.
    Ref<SceneObject> claimableVfxTemplate;
    /// Effect shown as a bought offer is collected.
    Ref<SceneObject> celebrationVfxTemplate;
    /// Effect shown while the offer is on sale; empty shows none.
    Ref<SceneObject> idleVfxTemplate;
    /// Counts down the time left on the offer, as hours, minutes and seconds.
    Ref<WorldText> timerLabel;
    /// The effects go under this.
    Ref<SceneObject> particleEffectRoot;
    /// The sign with the countdown.
    Ref<SceneObject> billboard;
    /// Pulses in size while a bought offer waits to be collected.
    Ref<SceneObject> pulsingRootTransform;
    /// Multiplies that pulse; 1 keeps it as the pantry's pulse.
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

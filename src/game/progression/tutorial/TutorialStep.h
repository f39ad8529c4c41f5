#pragma once

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"
#include "game/progression/quests/IQuestStep.h"

class BaseItemScript;
class Sprite;
class TutorialCondition;
class TutorialPanelBase;
class TutorialPanelScript;
class VirtualCamera;

/// A quest step that teaches. It waits for its enter conditions, directs the player's eye with the camera, a dialog
/// and hands, and ends on its exit conditions. None of that is saved: after a restart it waits again.
class TutorialStep : public Component, public IQuestStep {
public:
    using Conditions = std::vector<Ref<TutorialCondition>>;

    static constexpr int NoItem = -1;

    /// True on the call that finishes it, which is never the first.
    bool CheckConditions() override;
    bool IsSkippable() const override { return isSkippable; }

    bool HasEntered() const { return _phase == Phase::Entered; }
    std::string GetName() const;
    /// Tells the exit conditions that the dialog was accepted.
    void AcceptDialogTriggers();

    /// All of these, then the delay.
    Conditions enterConditions;
    /// Seconds to wait after the enter conditions are met.
    float initialDelay = 0;
    /// It may begin while a window is open.
    bool canAppearOverMenus = false;
    /// All of these, or any one of the immediate ones.
    Conditions exitConditions;
    /// Any one of these ends it at once.
    Conditions immediateExitConditions;
    /// The quest does not wait for it.
    bool isFallthroughStep = false;
    /// Its quest may pass it, once a later step is met, without it being done.
    bool isSkippable = true;

    // The dialog
    /// The dialog to show; without one, none.
    Ref<TutorialPanelBase> toSpawnPrefab;
    /// The dialog's title.
    std::string titleText;
    /// The face in the dialog.
    Sprite* portraitSprite = nullptr;
    /// A picture that the dialog features.
    Sprite* dialogueFeaturedSprite = nullptr;
    /// A page for each text. The last picture serves the pages that have none.
    std::vector<std::string> overrideText;
    /// The pictures of the pages of `overrideText`.
    std::vector<Sprite*> overrideImages;
    /// A tap anywhere turns the page.
    bool canTapAnywhereToContinue = false;
    /// The dialog darkens what is behind it.
    bool dimBackground = true;

    // Made on entering. Only the destructible ones are removed on exit.
    /// Made on entering, and left when it ends.
    std::vector<Ref<SceneObject>> permanentsToSpawn;
    /// Made on entering, and removed when it ends.
    std::vector<Ref<SceneObject>> permanentsToSpawnDestructable;

    // The camera goes to the nearest of these items, or with none given to the position, unless that is zero.
    /// The `uniqueId` of an item for the camera to go to.
    int itemIdToLookAt = NoItem;
    /// An item for the camera to go to, in place of `itemIdToLookAt`.
    Ref<BaseItemScript> itemPrefabToLookAt;
    /// Another item whose copies the camera may go to.
    int alternateIdToLookAt = NoItem;
    /// A third.
    int secondAlternativeIdToLookAt = NoItem;
    /// Where the camera goes when no item is given.
    Vector3 positionToLookAt{};
    /// The camera goes back to its usual zoom as it moves.
    bool returnCameraToDefaultZoomOnLook = false;
    /// Game time stops once the camera has moved.
    bool shouldPauseOnEnter = false;
    /// The camera is locked once it has moved.
    bool shouldLockCameraOnEnter = false;
    /// The camera that the view switches to as it begins.
    Ref<VirtualCamera> switchToCamera;

    /// Calls made as it begins, such as the step actions' `Activate`.
    ActionList OnEnter;
    /// Calls made as it ends.
    ActionList OnExit;

protected:
    virtual void EnterStep();
    virtual void ExitStep();

    void OnCreated() override;

private:
    enum class Phase { Waiting, Entering, Entered };

    std::vector<TutorialCondition*> AllConditions() const;
    bool CanEnter() const;
    bool CanExit() const;
    void Enter();

    void AimCamera();
    BaseItemScript* FindItemToLookAt() const;
    void LookAt(Vector3 point);
    void PauseAndLock() const;
    void ShowPanel();
    void FillPanel(TutorialPanelScript& panel) const;
    void SpawnExtras();

    Phase _phase = Phase::Waiting;
    float _enterStartTime = 0;
    RoutineHandle _delayedPause;
    Ref<SceneObject> _spawnedObject;
    std::vector<Ref<SceneObject>> _permanentsToDelete;
};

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
    float initialDelay = 0;
    bool canAppearOverMenus = false;
    /// All of these, or any one of the immediate ones.
    Conditions exitConditions;
    Conditions immediateExitConditions;
    /// The quest does not wait for it.
    bool isFallthroughStep = false;
    bool isSkippable = true;

    // The dialog
    Ref<TutorialPanelBase> toSpawnPrefab;
    std::string titleText;
    Sprite* portraitSprite = nullptr;
    Sprite* dialogueFeaturedSprite = nullptr;
    /// A page for each text. The last picture serves the pages that have none.
    std::vector<std::string> overrideText;
    std::vector<Sprite*> overrideImages;
    bool canTapAnywhereToContinue = false;
    bool dimBackground = true;

    // Made on entering. Only the destructible ones are removed on exit.
    std::vector<Ref<SceneObject>> permanentsToSpawn;
    std::vector<Ref<SceneObject>> permanentsToSpawnDestructable;

    // The camera goes to the nearest of these items, or with none given to the position, unless that is zero.
    int itemIdToLookAt = NoItem;
    Ref<BaseItemScript> itemPrefabToLookAt;
    int alternateIdToLookAt = NoItem;
    int secondAlternativeIdToLookAt = NoItem;
    Vector3 positionToLookAt{};
    bool returnCameraToDefaultZoomOnLook = false;
    bool shouldPauseOnEnter = false;
    bool shouldLockCameraOnEnter = false;
    Ref<VirtualCamera> switchToCamera;

    ActionList OnEnter;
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

#pragma once

#include "game/board/items/BaseItemTappableUI.h"
#include "game/board/items/ItemComponent.h"

class Animator;

/// The cook character, whom other items borrow to work on them. She does one thing at a time.
class Tarnia : public ItemComponent, public BaseItemTappableUI {
public:
    /// The cook that was enabled last, or null.
    static Tarnia* instance();

    /// Rises the model from below the ground, and plays its "Spawn" animation.
    void PlayIntroAnimation();
    RoutineHandle MoveAlongPath(std::vector<Vector2Int> path, Action onEnd = {});

    /// Runs `action` in place of the current one. `cancelAction` runs if it is cut short: by a later action, or
    /// because the cook or the player leaves.
    void StartActionCoroutine(Routine action, Action cancelAction);
    /// The running action calls this when it ends by itself.
    void ActionCoroutineFinished();
    // The working animation
    void StartAction() { SetWorking(true); }
    void StopAction() { SetWorking(false); }

    void DidTapItemUi() override;

    /// In cells a second.
    float moveSpeed = 8;
    /// The most seconds that any walk takes; a long path is walked faster.
    float maxMovementTime = 1;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

private:
    void CutActionShort();
    void SetWorking(bool working);

    Ref<Animator> _animator;
    RoutineHandle _action;
    Action _cancelAction;
};

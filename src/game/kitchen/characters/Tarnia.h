#pragma once

#include "game/board/items/BaseItemTappableUI.h"
#include "game/board/items/ItemComponent.h"
#include "game/board/level/GroundManager.h"

#include <optional>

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
    void OnUpdate() override;

private:
    void CutActionShort();
    void NoteItemLanded(BaseItemScript& item, GroundManager::Action action);
    /// The cell that her figure hides from the camera: the one just behind hers on the screen.
    std::optional<Vector2Int> CellBehind(Vector2Int cell) const;
    bool HidesSomething(Vector2Int cell) const;
    /// Steps to a free neighbouring cell from which she hides nothing, when she stands in front of a small item.
    void StepAsideIfHiding();
    void SetWorking(bool working);

    Ref<Animator> _animator;
    RoutineHandle _action;
    Action _cancelAction;
    bool _mayHideSomething = false;
};

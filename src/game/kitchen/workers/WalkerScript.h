#pragma once

#include "core/object/Event.h"
#include "game/board/items/ItemComponent.h"
#include "game/board/level/GroundManager.h"

/// Walks its item from point to point at a steady speed.
class WalkerScript : public ItemComponent {
public:
    /// A path without nodes finishes at once.
    void FollowPath(GroundManager::Path path);
    void WalkToPoint(Vector3 point, std::vector<Vector3> waypoints = {});
    void CancelWalk(bool dropFinishCallback);
    bool IsWalking() const { return _isWalking; }
    /// The speed that it was created with.
    float BaseSpeed() const { return _baseSpeed; }

    Action OnFinishWalk;
    /// Called as it turns to each further node. It is dropped when the walk ends.
    Action OnBetweenWalk;
    /// World units a second.
    float speed = 0;

protected:
    void OnCreated() override { _baseSpeed = speed; }

private:
    void OnUpdate() override;
    void HeadFor(size_t node);
    void Finish();

    float _baseSpeed = 0;
    bool _isWalking = false;
    GroundManager::Path _path;
    size_t _node = 0;
};

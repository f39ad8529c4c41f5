/*
 * Walks an item along the nodes of a path, one after another. Each update moves it towards the
 * current node; on reaching it, the walker either heads for the next and reports that, or
 * finishes.
 */
#include "game/kitchen/workers/WalkerScript.h"

#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/scene/Time.h"
#include "game/board/items/BaseItemScript.h"

DESCRIBE(WalkerScript).Field("speed", &WalkerScript::speed);

namespace {

/// By value, as a callback may replace itself.
void Call(Action callback) {
    if (callback)
        callback();
}

} // namespace

void WalkerScript::FollowPath(GroundManager::Path path) {
    _path = std::move(path);
    if (_path.nodes.empty())
        Finish();
    else
        HeadFor(0);
}

void WalkerScript::WalkToPoint(Vector3 point, std::vector<Vector3> waypoints) {
    // The destination goes last, after the waypoints.
    waypoints.push_back(point);
    FollowPath({std::move(waypoints)});
}

void WalkerScript::CancelWalk(bool dropFinishCallback) {
    _isWalking = false;
    OnBetweenWalk = nullptr;
    if (dropFinishCallback)
        OnFinishWalk = nullptr;
}

void WalkerScript::OnUpdate() {
    if (!_isWalking)
        return;
    const Vector3 target = _path.nodes[_node];
    Owner().SetLocalPosition(Maths::MoveTowards(Owner().LocalPosition(), target, speed * Time::DeltaTime()));
    // An exact test, which relies on the step landing on the target and not passing it.
    if (Owner().LocalPosition() != target)
        return;

    if (_node + 1 == _path.nodes.size()) {
        Finish();
        return;
    }
    // Heads on before the callback, so that a callback which cancels or replaces the walk has the
    // last word.
    HeadFor(_node + 1);
    Call(OnBetweenWalk);
}

void WalkerScript::HeadFor(size_t node) {
    _node = node;
    _isWalking = true;
    BaseItem()->LookAt(_path.nodes[node]);
}

void WalkerScript::Finish() {
    // Ended first, so that the callback can start another walk. `OnFinishWalk` itself is kept for
    // that walk too.
    CancelWalk(false);
    Call(OnFinishWalk);
}

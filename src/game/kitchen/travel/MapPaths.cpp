/*
 * Moves objects about the map each frame. A follower asks its path for the current point, steps
 * towards it, and tells the path to advance once it is close enough, so the path holds the
 * progress and the follower holds none. The midpoint component stands apart and reads just its two
 * objects.
 */
#include "game/kitchen/travel/MapPaths.h"

#include "core/log/Log.h"
#include "core/maths/Maths.h"
#include "core/reflection/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/widgets/Image.h"

DESCRIBE(MovementPath).Field("targetIndex", &MovementPath::targetIndex);

DESCRIBE_ENUM(FollowPath::MovementType, MoveTowards, LerpTowards);

DESCRIBE(FollowPath)
    .Field("Type", &FollowPath::Type)
    .Field("MyPath", &FollowPath::MyPath, FieldFlags::Required)
    .Field("Speed", &FollowPath::Speed)
    .Field("MaxDistanceToGoal", &FollowPath::MaxDistanceToGoal)
    .Field("truck", &FollowPath::truck)
    .Field("truckUp", &FollowPath::truckUp)
    .Field("truckDown", &FollowPath::truckDown);

DESCRIBE(MidPoint)
    .Field("pointA", &MidPoint::pointA)
    .Field("pointB", &MidPoint::pointB)
    .Field("TweenPointYHeight", &MidPoint::TweenPointYHeight);

const SceneObject* MovementPath::CurrentPoint() const {
    // With four children, index 0 gives child 3 and index 3 gives child 0. Without children it
    // gives null, and the follower stays where it is.
    return _index < Owner().ChildCount() ? &Owner().Child(Owner().ChildCount() - 1 - _index) : nullptr;
}

void MovementPath::Advance() {
    // The smaller limit wins: with four children and a `targetIndex` of 10 it stops at 3. Raising
    // `targetIndex` later lets the walk go on.
    if (_index < std::min(targetIndex, Owner().ChildCount() - 1))
        ++_index;
}

void FollowPath::OnUpdate() {
    const SceneObject* point = MyPath->CurrentPoint();
    if (!point)
        return;
    const Vector3 from = Owner().Position();
    const Vector3 goal = point->Position();
    const float step = Speed * Time::DeltaTime();
    Owner().SetPosition(Type == MovementType::MoveTowards ? Maths::MoveTowards(from, goal, step)
                                                          : Maths::Lerp(from, goal, step));

    if (glm::distance(Owner().Position(), goal) < MaxDistanceToGoal)
        MyPath->Advance();
    else if (truck)
        truck->sprite = goal.y > from.y ? truckUp : truckDown;
}

void MidPoint::OnUpdate() {
    if (!pointA || !pointB) {
        Log::Error("{0} is missing transforms in Midpoint component!", Owner());
        // Switched off here, so that the error is not logged again every frame.
        return SetEnabled(false);
    }
    const Vector3 middle = (pointA->Position() + pointB->Position()) / 2.0f;
    Owner().SetPosition({middle.x, TweenPointYHeight, middle.z});
}

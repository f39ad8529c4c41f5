#pragma once

#include "engine/scene/Component.h"

class Image;
class Sprite;

/// A path through its object's children, the last child first.
class MovementPath : public Component {
public:
    /// The point to make for; null if the path has none.
    const SceneObject* CurrentPoint() const;
    /// Moves on one point, unless the last one asked for is reached.
    void Advance();

    /// How far along the path its follower walks.
    int targetIndex = 0;

private:
    int _index = 0;
};

/// Walks its object along a path, and turns a truck's picture up or down to match.
class FollowPath : public Component {
public:
    enum class MovementType { MoveTowards, LerpTowards };

    MovementType Type = MovementType::MoveTowards;
    Ref<MovementPath> MyPath;
    float Speed = 1;
    float MaxDistanceToGoal = 0.1f;
    Ref<Image> truck;
    Sprite* truckUp = nullptr;
    Sprite* truckDown = nullptr;

private:
    void OnUpdate() override;
};

/// Keeps its object halfway between two others, at a height of its own.
class MidPoint : public Component {
public:
    Ref<SceneObject> pointA;
    Ref<SceneObject> pointB;
    float TweenPointYHeight = 4;

private:
    void OnUpdate() override;
};

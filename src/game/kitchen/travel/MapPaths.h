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
    /// How a follower moves towards each point.
    enum class MovementType {
        /// At a steady speed.
        MoveTowards,
        /// Slowing as it nears the point.
        LerpTowards,
    };

    /// How it moves towards each point.
    MovementType Type = MovementType::MoveTowards;
    /// The path it walks.
    Ref<MovementPath> MyPath;
    /// World units a second with `MoveTowards`; the share of the way covered each second with `LerpTowards`.
    float Speed = 1;
    /// How close, in world units, counts as having reached a point.
    float MaxDistanceToGoal = 0.1f;
    /// A picture turned to `truckUp` or `truckDown` as it climbs or falls; empty turns none.
    Ref<Image> truck;
    /// The picture while it climbs.
    Sprite* truckUp = nullptr;
    /// The picture while it falls.
    Sprite* truckDown = nullptr;

private:
    void OnUpdate() override;
};

/// Keeps its object halfway between two others, at a height of its own.
class MidPoint : public Component {
public:
    /// One of the two objects that it keeps between.
    Ref<SceneObject> pointA;
    /// The other.
    Ref<SceneObject> pointB;
    /// The height that it keeps, in world units.
    float TweenPointYHeight = 4;

private:
    void OnUpdate() override;
};

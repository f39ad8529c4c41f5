#pragma once

#include "engine/scene/Component.h"

class BaseItemScript;
class TappyHand;

// One-shot actions, which content binds to the `OnEnter` and `OnExit` of a tutorial step.

/// Puts a hand on each free, reachable copy of an item.
class SpawnTappyHands : public Component {
public:
    static constexpr int CountTheItems = -1;

    void Activate();

    /// The first activation replaces `CountTheItems` by the count.
    int number = CountTheItems;
    Ref<TappyHand> tappyHandPrefab;
    Ref<BaseItemScript> targetItemClass;
    bool removeOnTap = false;
    bool removeIfNoItem = true;
    std::string message = "Tap!";

private:
    int CountFreeItems() const;
};

/// Removes the hands from every item.
class RemoveTapTips : public Component {
public:
    void Activate();
};

/// Closes every window but the HUD.
class CloseWindows : public Component {
public:
    void Activate();
};

/// Moves the camera to the object with a unique name.
class FocusUniqueNamedObject : public Component {
public:
    void Activate();

    std::string objectName;
};

/// Sends a message to the object with a unique name and hangs a child, such as a pointer, under it.
class UniqueNamedObjectAction : public Component {
public:
    enum class MessageMode { Self, Upwards, Downwards };

    void Activate();
    /// Removes the child and sends `deactivateMessage`.
    void Deactivate();

    std::string activateMessage;
    std::string deactivateMessage;
    std::string objectNameTarget;
    Ref<SceneObject> childToCreate;
    bool overrideChildSpawnRotation = false;
    Vector3 childSpawnLocalRotation{};
    /// A message that no component takes is an error.
    bool requireReceiver = true;
    MessageMode messageMode = MessageMode::Self;
    bool requireTarget = true;
    bool deactivateOnQuestComplete = true;
    bool deactivateOnQuestCollect = false;

protected:
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Send(const std::string& message, SceneObject& target) const;
    void CreateChild(SceneObject& target);

    Ref<SceneObject> _spawnedChild;
    bool _activated = false;
};

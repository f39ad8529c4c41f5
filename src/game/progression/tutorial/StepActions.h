#pragma once

#include "engine/scene/Component.h"

class BaseItemScript;
class TappyHand;

// One-shot actions, which content binds to the `OnEnter` and `OnExit` of a tutorial step.

/// Puts a hand on each free, reachable copy of an item.
class SpawnTappyHands : public Component {
public:
    static constexpr int CountTheItems = -1;

    /// Puts `number` hands on free, reachable copies of `targetItemClass`, each on the copy nearest to it.
    void Activate();

    /// The first activation replaces `CountTheItems` by the count.
    int number = CountTheItems;
    /// The hand to put on each copy.
    Ref<TappyHand> tappyHandPrefab;
    /// The item whose copies get a hand.
    Ref<BaseItemScript> targetItemClass;
    /// A hand goes when its item is selected.
    bool removeOnTap = false;
    /// A hand goes when its item does.
    bool removeIfNoItem = true;
    /// What each hand says.
    std::string message = "Tap!";

private:
    int CountFreeItems() const;
};

/// Removes the hands from every item.
class RemoveTapTips : public Component {
public:
    /// Removes the hands from every item on the board.
    void Activate();
};

/// Closes every window but the HUD.
class CloseWindows : public Component {
public:
    /// Closes every window but the HUD.
    void Activate();
};

/// Moves the camera to the object with a unique name.
class FocusUniqueNamedObject : public Component {
public:
    /// Glides the camera to the object; an error if there is none of that name.
    void Activate();

    /// The unique name of the object.
    std::string objectName;
};

/// Sends a message to the object with a unique name and hangs a child, such as a pointer, under it.
class UniqueNamedObjectAction : public Component {
public:
    /// Which components a message reaches.
    enum class MessageMode {
        /// Those of the object.
        Self,
        /// Those of the object and its parents.
        Upwards,
        /// Those of the object and its children.
        Downwards,
    };

    /// Sends `activateMessage` to the object and hangs `childToCreate` under it; only the first call does anything.
    void Activate();
    /// Removes the child and sends `deactivateMessage`.
    void Deactivate();

    /// The message sent on `Activate`; none if empty.
    std::string activateMessage;
    /// The message sent on `Deactivate`; none if empty.
    std::string deactivateMessage;
    /// The unique name of the object.
    std::string objectNameTarget;
    /// What is hung under the object on `Activate`, such as a pointer.
    Ref<SceneObject> childToCreate;
    /// The child takes `childSpawnLocalRotation`, in place of its template's rotation.
    bool overrideChildSpawnRotation = false;
    /// Its rotation under the object, in degrees.
    Vector3 childSpawnLocalRotation{};
    /// A message that no component takes is an error.
    bool requireReceiver = true;
    /// Whether the messages reach only the object, its parents too, or its children too.
    MessageMode messageMode = MessageMode::Self;
    /// An object that cannot be found is an error.
    bool requireTarget = true;
    /// It deactivates itself when switched off, as it is once its quest is completed.
    bool deactivateOnQuestComplete = true;
    /// It deactivates itself when destroyed, as it is once its quest is collected.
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

#pragma once

#include "core/object/Event.h"
#include "core/object/GameStatic.h"
#include "engine/scene/Lifetime.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

/// One behaviour of a scene object. Override the callbacks it needs; one that throws is logged and ends there.
/// In order: OnCreated, OnEnabled, OnStart, the updates, OnDisabled, OnDestroyed.
class Component : public Object {
public:
    Component();
    Component(const Component&) = delete;
    ~Component() override;

    SceneObject& Owner() const { return *_owner; }
    /// "Oven (Appliance)".
    std::string ToString() const override;

    /// Whether it runs and shows; setting it switches the component on or off at once.
    bool IsEnabled() const { return _enabled; }
    /// A disabled component gets no updates, but its routines run on.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enabled && _owner->IsActiveInHierarchy(); }

    /// Runs the routine up to its first wait. It ends when this component is destroyed or its object is switched
    /// off, and it is an error to start one on an object that is off.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls `action` after that many scaled seconds, on the terms of a routine.
    RoutineHandle CallAfter(float seconds, Action action);
    void StopAllRoutines();

    template <class T>
    T* GetComponent() const {
        return _owner->GetComponent<T>();
    }
    template <class T>
    T& RequireComponent() const {
        return _owner->RequireComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(Include include = Include::ActiveOnly) const {
        return _owner->GetComponentInChildren<T>(include);
    }
    template <class T>
    T* GetComponentInParent() const {
        return _owner->GetComponentInParent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return _owner->GetComponents<T>();
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Include include = Include::ActiveOnly) const {
        return _owner->GetComponentsInChildren<T>(include);
    }

protected:
    /// Once, when its object is first active (inside `Instantiate` or `SetActive`), even if it is disabled.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before its first update. Whoever made the object has had time to configure it.
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    /// Only if it was created. This and OnDisabled also run when the game ends in good order (`Engine::Shutdown`),
    /// after the quit notice, but not when it is dropped as a crash would drop it.
    virtual void OnDestroyed() {}

    /// Its object or an ancestor got another parent.
    virtual void OnParentChanged() {}
    /// A child of its object was added, removed, moved, switched on or off, or given to `Destroy`.
    virtual void OnChildrenChanged() {}

    // Sent to the created components of active objects.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnLowMemory() {}

    /// Components with a lower order get each kind of update first; equals go in the order they started.
    virtual int UpdateOrder() const { return 0; }

private:
    friend class SceneObject;
    friend class World;
    friend Description<Component>;

    enum Phase { FixedUpdate, Update, LateUpdate, PostLayout, FrameEnd, PhaseCount };

    // Override these freely. They are private because reaching the default one takes the component off that list,
    // which is why a component that overrides none costs nothing per frame.
    virtual void OnFixedUpdate() { _wanted[FixedUpdate] = false; }
    virtual void OnUpdate() { _wanted[Update] = false; }
    /// After the updates, routines and animation.
    virtual void OnLateUpdate() { _wanted[LateUpdate] = false; }
    /// After the cameras have moved and the canvas is laid out.
    virtual void OnPostLayout() { _wanted[PostLayout] = false; }
    virtual void OnEndOfFrame() { _wanted[FrameEnd] = false; }

    SceneObject* _owner = nullptr;
    std::vector<RoutineHandle> _routines;
    /// Whether it runs and shows; a switched-off component waits until it is switched on again.
    bool _enabled = true;
    bool _created = false;
    /// Between OnEnabled and OnDisabled.
    bool _live = false;
    bool _started = false;
    bool _doomed = false;
    bool _dying = false;
    bool _wanted[PhaseCount] = {true, true, true, true, true};
    bool _listed[PhaseCount] = {};
};

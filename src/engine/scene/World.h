#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"

#include <array>
#include <deque>
#include <functional>

/// Owns the loaded scenes and sends their components every callback. Only the engine talks to it.
class World {
public:
    /// One step of work between frames: it does a little, and gives the share of the whole that is done by now.
    /// At 1 or more, or on an exception, the operation is over.
    using OperationStep = std::function<float()>;
    /// Steps that the operations take together at the start of a frame, one operation after another.
    static constexpr int OperationStepsPerFrame = 16;

    World();
    /// Releases whatever is left without callbacks.
    ~World();

    static World& Current();
    /// An object in no scene, to build a template or a clone on.
    static std::unique_ptr<SceneObject> MakeTemplate(std::string name);

    // The steps of a frame
    void RunPendingOperations();
    void RunStarts();
    void RunFixedSteps();
    void RunUpdates();
    void RunLateUpdates();
    void RunPostLayout();
    void EndFrame();

    void SendPause(bool paused);
    void SendFocus(bool focused);
    void SendLowMemory();
    void SendQuit();
    /// Ends every scene, the kept one last, with the callbacks of disabling and destroying. No frame may follow.
    void Shutdown();

    // Scenes
    /// The children of `roots` become the scene's root objects.
    Scene& AddScene(std::string name, SceneObject& roots, SceneManager::LoadMode mode);
    /// Ends the scene at once, with callbacks, and gives it back dead, so that its memory can go when it suits.
    /// Null for the kept scene or one that is not loaded.
    std::unique_ptr<Scene> Unload(Scene& scene);
    AsyncOperation Defer(OperationStep step);
    /// The operation asked for last, if it is not over yet.
    AsyncOperation LastPending() const;
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
    Scene& ActiveScene() const { return _activeScene ? *_activeScene : KeptScene(); }
    void SetActiveScene(Scene& scene) { _activeScene = scene; }
    /// The scene that is never unloaded.
    Scene& KeptScene() const { return *_scenes.front(); }

    // Objects and components
    /// Brings a detached object to life, under `parent` or at the root of the active scene.
    SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent);
    /// Puts `object` last under `parent`, or among the roots of `scene`, and sends what follows from that.
    static void Move(SceneObject& object, SceneObject* parent, Scene* scene);
    /// Sends what follows from a change of the object's own active flag.
    static void RefreshActivity(SceneObject& object);
    /// Sends the component whatever its flags now call for.
    static void Refresh(Component& component);
    static void SendChildrenChanged(const SceneObject* parent);
    RoutineScheduler& Routines() { return _routines; }

    void Doom(SceneObject& object);
    void Doom(Component& component);
    void DoomLater(SceneObject& object, float seconds);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    /// Turns every reference to the object and to everything below it false, without callbacks.
    static void MarkDead(SceneObject& object);

private:
    using Components = std::vector<Component*>;

    struct UpdateList {
        std::vector<Ref<Component>> members;
        std::vector<Ref<Component>> joiners;
    };
    struct TimedDoom {
        Ref<SceneObject> object;
        double time;
    };
    struct PendingOperation {
        std::shared_ptr<OperationProgress> state;
        OperationStep step;
    };

    static void Detach(SceneObject& object);
    static void SetScene(SceneObject& object, Scene* scene);
    static void UpdateActiveFlags(SceneObject& object, Components& changed);
    static void RefreshAll(const Components& components);
    static void BeginDying(SceneObject& object, Components& dying);
    static void SendDestroyed(const Components& dying);
    void End(Scene& scene);

    void Enlist(Component& component);
    void RunPhase(Component::Phase phase, void (Component::*callback)());
    bool IsDoomed(const Component& component) const;
    void DestroyDoomed();
    void Broadcast(FunctionRef<void(Component&)> send);

    std::vector<std::unique_ptr<Scene>> _scenes;
    Ref<Scene> _activeScene;
    std::deque<PendingOperation> _operations;

    std::vector<Ref<Component>> _unstarted;
    std::array<UpdateList, Component::PhaseCount> _updateLists;
    RoutineScheduler _routines;

    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<TimedDoom> _timedDooms;
    /// Destroyed, but kept in memory until the frame is over.
    std::vector<std::unique_ptr<Object>> _remains;
};

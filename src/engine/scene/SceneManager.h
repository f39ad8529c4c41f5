#pragma once

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

/// Loads and unloads the scenes of the content folder "Scenes". A scene is complete before any of its components
/// is created, and they are created in the order they were authored.
namespace SceneManager {

enum class LoadMode {
    /// Unloads every other scene first, and makes the new one the active scene.
    Single,
    Additive,
};

/// Loads at once. Throws a `ContentError`, and changes nothing, if the scene is missing or faulty.
Scene& Load(std::string_view name, LoadMode mode);
/// Reads the files that the scene names one a step, then builds it in the last. A scene that is missing or faulty is
/// logged, and is not there when the operation is done.
AsyncOperation LoadAsync(std::string name, LoadMode mode);
/// Ends the scene, with its callbacks, in the first step, then frees its objects a few a step. Null is done at once.
AsyncOperation UnloadAsync(Scene* scene);

/// Null if no scene of that name is loaded.
Scene* Find(std::string_view name);
/// The scene that takes new objects without a parent.
Scene& ActiveScene();
void SetActiveScene(Scene& scene);
/// Moves a root object out of the reach of unloading.
void KeepAcrossLoads(SceneObject& root);

/// The root objects of every scene, in load order.
std::vector<SceneObject*> RootObjects();

/// Every component of that class or interface on an active object. It walks all scenes: not for every frame.
template <class T>
std::vector<T*> FindAll(Include include = Include::ActiveOnly) {
    std::vector<T*> found;
    for (const SceneObject* root : RootObjects()) {
        if (include == Include::ActiveOnly && !root->IsActiveSelf())
            continue;
        for (T* component : root->GetComponentsInChildren<T>(include))
            found.push_back(component);
    }
    return found;
}

template <class T>
T* FindFirst() {
    for (const SceneObject* root : RootObjects()) {
        if (T* component = root->IsActiveSelf() ? root->GetComponentInChildren<T>() : nullptr)
            return component;
    }
    return nullptr;
}

} // namespace SceneManager

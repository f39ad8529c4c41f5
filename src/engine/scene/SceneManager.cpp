/*
 * Carries out scene requests through the current World, which holds the loaded scenes. Immediate
 * loading builds the objects first and hands them over afterwards. The deferred forms give the
 * World a small callable that does one slice of work per call and returns its progress, ending
 * with 1. Deferred loading finishes through the immediate one.
 */
#include "engine/scene/SceneManager.h"

#include "engine/Engine.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/World.h"

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() {
    ReleaseRoots(_roots.size());
}

void Scene::ReleaseRoots(std::size_t count) {
    count = std::min(count, _roots.size());
    // The tail is copied out and cut from the list before anything is deleted, so a destructor
    // that reads the roots finds no freed pointers.
    const std::vector<SceneObject*> released(_roots.end() - static_cast<std::ptrdiff_t>(count), _roots.end());
    _roots.resize(_roots.size() - count);
    for (const SceneObject* root : released)
        delete root;
}

Scene& SceneManager::Load(std::string_view name, LoadMode mode) {
    // Building comes before the World is touched: if it throws, the loaded scenes stay as they
    // were, even in Single mode.
    const std::unique_ptr<SceneObject> roots = Engine::Current().GetContent().BuildScene(name);
    return World::Current().AddScene(std::string(name), *roots, mode);
}

namespace {

/// Roots freed in one step of an unload.
constexpr std::size_t RootsPerStep = 8;

/// Reads what a scene refers to one file a step, then builds the scene in the last one.
class SceneLoading {
public:
    SceneLoading(std::string name, SceneManager::LoadMode mode) : _name(std::move(name)), _mode(mode) {}

    float operator()() {
        ContentLibrary& content = Engine::Current().GetContent();
        if (!_planned) {
            _files = content.FilesReferredToBy(_name);
            _planned = true;
        } else if (_next < _files.size()) {
            content.Preload(_files[_next++]);
        } else {
            SceneManager::Load(_name, _mode);
            return 1;
        }
        // The 2 counts the planning and building steps. With three files the calls return 1/5,
        // 2/5, 3/5, 4/5, then 1 from the branch above.
        return static_cast<float>(_next + 1) / static_cast<float>(_files.size() + 2);
    }

private:
    std::string _name;
    SceneManager::LoadMode _mode;
    std::vector<std::string> _files;
    std::size_t _next = 0;
    bool _planned = false;
};

/// Ends the scene in the first step, and frees its memory a few roots a step.
class SceneUnloading {
public:
    explicit SceneUnloading(Scene& scene) : _scene(scene) {}

    float operator()() {
        if (!_unloaded) {
            // The scene may be gone by the time this first step runs; the operation then ends at
            // once.
            _unloaded = _scene ? World::Current().Unload(*_scene) : nullptr;
            if (!_unloaded)
                return 1;
            _total = _unloaded->RootCount();
            return 1.0f / static_cast<float>(_total + 2);
        }
        _unloaded->ReleaseRoots(RootsPerStep);
        const std::size_t left = _unloaded->RootCount();
        // With 20 roots the steps return 1/22, 9/21, 17/21 and 21/21. An empty scene gives 1/2,
        // then 1.
        return static_cast<float>(_total - left + 1) / static_cast<float>(_total + 1);
    }

private:
    Ref<Scene> _scene;
    std::shared_ptr<Scene> _unloaded;
    std::size_t _total = 0;
};

} // namespace

AsyncOperation SceneManager::LoadAsync(std::string name, LoadMode mode) {
    return World::Current().Defer(SceneLoading(std::move(name), mode));
}

AsyncOperation SceneManager::UnloadAsync(Scene* scene) {
    if (!scene)
        return {};
    return World::Current().Defer(SceneUnloading(*scene));
}

Scene* SceneManager::Find(std::string_view name) {
    for (const auto& scene : World::Current().Scenes()) {
        // If loaded scenes share a name, the first in the list is returned.
        if (scene->Name() == name)
            return scene.get();
    }
    return nullptr;
}

Scene& SceneManager::ActiveScene() {
    return World::Current().ActiveScene();
}

void SceneManager::SetActiveScene(Scene& scene) {
    World::Current().SetActiveScene(scene);
}

void SceneManager::KeepAcrossLoads(SceneObject& root) {
    World::Move(root, nullptr, &World::Current().KeptScene());
}

std::vector<SceneObject*> SceneManager::RootObjects() {
    std::vector<SceneObject*> roots;
    for (const auto& scene : World::Current().Scenes())
        std::ranges::copy(scene->RootObjects(), std::back_inserter(roots));
    return roots;
}

#include "engine/scene/SceneManager.h"

#include "engine/Engine.h"
#include "engine/content/ContentLibrary.h"
#include "engine/scene/World.h"

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() {
    for (const SceneObject* root : std::exchange(_roots, {}))
        delete root;
}

Scene& SceneManager::Load(std::string_view name, LoadMode mode) {
    const std::unique_ptr<SceneObject> roots = Engine::Current().GetContent().BuildScene(name);
    return World::Current().AddScene(std::string(name), *roots, mode);
}

AsyncOperation SceneManager::LoadAsync(std::string name, LoadMode mode) {
    return World::Current().Defer([name = std::move(name), mode] { Load(name, mode); });
}

AsyncOperation SceneManager::UnloadAsync(Scene* scene) {
    return World::Current().Defer([scene = Ref(scene)] {
        if (scene)
            World::Current().Unload(*scene);
    });
}

Scene* SceneManager::Find(std::string_view name) {
    for (const auto& scene : World::Current().Scenes()) {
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

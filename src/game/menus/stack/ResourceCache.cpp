/*
 * Keeps each loaded template under its path, together with the set of windows made from it, and an
 * index from each window back to its template's entry. Registering and deregistering update both
 * sides, and clearing drops the entries whose set is empty.
 */
#include "game/menus/stack/ResourceCache.h"

#include "core/log/Log.h"
#include "core/object/GameStatic.h"
#include "core/reflection/Describe.h"
#include "engine/content/Content.h"

namespace {

GameStatic<std::shared_ptr<ResourceCache>> defaultInstance;

} // namespace

std::shared_ptr<ResourceCache> ResourceCache::DefaultInstance() {
    if (!defaultInstance)
        defaultInstance = std::make_shared<ResourceCache>();
    return defaultInstance;
}

bool ResourceCache::IsResourceLoaded(const std::string& resourcePath) const {
    return _loadedResources.Contains(resourcePath);
}

LoadedResource& ResourceCache::Item(const std::string& resourcePath) {
    return *_loadedResources.At(resourcePath);
}

LoadedResource& ResourceCache::LoadResource(const std::string& resourcePath) {
    SceneObject* resource = Content::Find<SceneObject>(resourcePath);
    if (!resource)
        throw BadResourcePathException("Could not load any resources at given path: " + resourcePath);

    // An entry already there is left in place, so loading a path twice does not lose its
    // registered instances.
    _loadedResources.TryAdd(resourcePath, std::make_shared<LoadedResource>(resourcePath, *resource));
    return Item(resourcePath);
}

bool ResourceCache::IsInstanceRegistered(SceneObject& instance) const {
    return _instanceIndex.Contains(instance);
}

void ResourceCache::RegisterInstance(const std::string& resourcePath, SceneObject& instance) {
    LoadedResource& resource = Item(resourcePath);
    resource.Instances.Add(instance);
    // A plain pointer to an entry owned by _loadedResources. It holds because an entry is removed
    // only once its set of instances is empty.
    _instanceIndex[instance] = &resource;
}

void ResourceCache::DeregisterInstance(SceneObject& instance) {
    _instanceIndex.At(instance)->Instances.Remove(instance);
    _instanceIndex.Remove(instance);
}

void ResourceCache::ClearUnusedResources() {
    for (const std::shared_ptr<LoadedResource>& resource : _loadedResources.Values()) {
        // Done first, or windows destroyed without being deregistered would keep their template
        // loaded.
        ForgetDestroyedInstances(*resource);
        if (resource->Instances.empty())
            _loadedResources.Remove(resource->ResourcePath);
    }
}

void ResourceCache::ForgetDestroyedInstances(LoadedResource& resource) {
    // Walks a copy, because the loop removes from the set itself. The copy's size also shows
    // afterwards whether anything was dropped.
    const std::vector<Ref<SceneObject>> instances = resource.Instances.ToVector();
    for (const Ref<SceneObject>& instance : instances) {
        if (instance)
            continue;
        resource.Instances.Remove(instance);
        _instanceIndex.Remove(instance);
    }
    if (resource.Instances.size() != instances.size())
        Log::Warning("Null references where found when clearing unused resources. Make sure to deregister an instance "
                     "before destroy them by calling MenuManager.RemoveMenu(menu, destroy=true)");
}

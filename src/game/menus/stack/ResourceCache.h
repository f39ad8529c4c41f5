#pragma once

#include "core/containers/OrderedMap.h"
#include "core/containers/OrderedSet.h"
#include "engine/scene/SceneObject.h"

#include <stdexcept>

/// There is no template at a path.
class BadResourcePathException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A template that was loaded by its path.
class ILoadedResource {
public:
    virtual ~ILoadedResource() = default;

    virtual SceneObject& Resource() const = 0;
};

/// Keeps window templates for as long as windows made from them are open.
class IResourceCache {
public:
    virtual ~IResourceCache() = default;

    virtual bool IsResourceLoaded(const std::string& resourcePath) const = 0;
    /// The path must be loaded.
    virtual ILoadedResource& Item(const std::string& resourcePath) = 0;
    /// Throws `BadResourcePathException`.
    virtual ILoadedResource& LoadResource(const std::string& resourcePath) = 0;

    virtual bool IsInstanceRegistered(SceneObject& instance) const = 0;
    /// The path must be loaded.
    virtual void RegisterInstance(const std::string& resourcePath, SceneObject& instance) = 0;
    virtual void DeregisterInstance(SceneObject& instance) = 0;
    /// Drops the templates that have no live instance.
    virtual void ClearUnusedResources() = 0;
};

/// A template and the objects that were made from it.
class LoadedResource : public ILoadedResource {
public:
    LoadedResource(std::string path, SceneObject& resource) : ResourcePath(std::move(path)), _resource(resource) {}

    SceneObject& Resource() const override { return *_resource; }

    std::string ResourcePath;
    OrderedSet<Ref<SceneObject>> Instances;

private:
    Ref<SceneObject> _resource;
};

/// The cache over the game's content.
class ResourceCache : public IResourceCache {
public:
    /// Shared by every stack that has none of its own.
    static std::shared_ptr<ResourceCache> DefaultInstance();

    bool IsResourceLoaded(const std::string& resourcePath) const override;
    LoadedResource& Item(const std::string& resourcePath) override;
    LoadedResource& LoadResource(const std::string& resourcePath) override;
    bool IsInstanceRegistered(SceneObject& instance) const override;
    void RegisterInstance(const std::string& resourcePath, SceneObject& instance) override;
    void DeregisterInstance(SceneObject& instance) override;
    void ClearUnusedResources() override;

private:
    void ForgetDestroyedInstances(LoadedResource& resource);

    OrderedMap<std::string, std::shared_ptr<LoadedResource>> _loadedResources;
    OrderedMap<Ref<SceneObject>, LoadedResource*> _instanceIndex;
};

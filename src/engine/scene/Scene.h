#pragma once

#include "engine/scene/SceneObject.h"

/// A loaded scene: it owns a list of root objects.
class Scene final : public Object {
public:
    explicit Scene(std::string name);
    ~Scene() override;

    const std::string& Name() const { return _name; }
    std::vector<SceneObject*> RootObjects() const { return _roots; }
    std::size_t RootCount() const { return _roots.size(); }
    std::string ToString() const override { return _name; }
    /// Frees the last roots of a scene that has been unloaded.
    void ReleaseRoots(std::size_t count);

private:
    friend class SceneObject;
    friend class World;

    std::string _name;
    std::vector<SceneObject*> _roots;
};

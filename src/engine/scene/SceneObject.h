#pragma once

#include "core/maths/Vectors.h"
#include "core/object/FunctionRef.h"
#include "core/object/Ref.h"
#include "engine/scene/Layer.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Component;
class Scene;
class Value;

/// Whether a search takes in objects that are switched off. The object it starts from is always searched.
enum class Include { ActiveOnly, Inactive };

/// A named node of a scene or of a template: a pose, ordered children, and the components that make it something.
class SceneObject final : public Object {
public:
    /// An empty, active object under `parent`, or at the root of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);

    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    /// What the object is called, as paths such as "Frame/Title" and bindings find it.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down: "Level/Board/Bubble".
    std::string Path() const;
    std::string ToString() const override { return _name; }

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer) { _layer = layer; }
    void SetLayerRecursively(Layer layer);

    /// Null for a template, which is in no scene and gets no callbacks.
    Scene* GetScene() const { return _scene; }
    bool IsTemplate() const { return _scene == nullptr; }

    /// Whether the object itself is switched on; it and its children run and show only while it and every parent are.
    bool IsActiveSelf() const { return _activeSelf; }
    /// In a scene, and switched on together with all of its ancestors.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Runs the creation, enabling or disabling callbacks of everything below before it returns.
    void SetActive(bool active);
    /// True once it or an ancestor was given to `Destroy`.
    bool IsDoomed() const;

    // Hierarchy

    enum class Keep { World, Local };

    SceneObject* Parent() const { return _parent; }
    SceneObject& Root();
    /// Becomes the last child of `parent`, or with null a root of its scene.
    void SetParent(SceneObject* parent, Keep keep = Keep::World);
    /// True for the object itself too.
    bool IsUnder(const SceneObject& ancestor) const;
    /// A copy, so that a loop may add, move and destroy children.
    std::vector<SceneObject*> Children() const { return _children; }
    /// For loops that leave the hierarchy alone.
    std::span<SceneObject* const> ChildrenView() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const;
    /// By a path of names such as "Frame/Title", in which ".." is the parent. Null if there is none.
    SceneObject* Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Moves it to the end of its parent's children, so that in an interface it draws over the others.
    void SetAsLastSibling();

    // Pose

    /// Position relative to the parent, in world units, as [x, y, z].
    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    /// Size relative to the parent, per axis; 1 keeps it as made.
    Vector3 LocalScale() const { return _localScale; }
    /// Rotation relative to the parent, as degrees about x, y and z.
    Vector3 LocalEulerAngles() const;
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    Quaternion Rotation() const;
    Vector3 EulerAngles() const;
    /// The product of the scales from the root down.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees);
    /// Turns its forward axis to a point in the world.
    void LookAt(Vector3 point, Vector3 up = UpAxis);

    Vector3 Forward() const { return Rotation() * ForwardAxis; }
    Vector3 Right() const { return Rotation() * RightAxis; }
    Vector3 Up() const { return Rotation() * UpAxis; }

    const Matrix4& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Components, found by class or interface, in the order they were authored

    /// On an active object the component is created and enabled before this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::unique_ptr<Component>(new T())));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    std::span<Component* const> Components() const { return _components; }

    /// Null if there is none.
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(FindFirst(&CastTo<T>, Reach::Self, Include::Inactive));
    }
    /// Throws if there is none.
    template <class T>
    T& RequireComponent() const {
        T* component = GetComponent<T>();
        if (!component)
            ThrowMissing(typeid(T));
        return *component;
    }
    /// Searches itself, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(Include include = Include::ActiveOnly) const {
        return static_cast<T*>(FindFirst(&CastTo<T>, Reach::Children, include));
    }
    /// Searches itself, then its ancestors, active or not.
    template <class T>
    T* GetComponentInParent() const {
        return static_cast<T*>(FindFirst(&CastTo<T>, Reach::Parents, Include::Inactive));
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        return FindAll<T>(Reach::Self, Include::Inactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Include include = Include::ActiveOnly) const {
        return FindAll<T>(Reach::Children, include);
    }
    template <class T>
    std::vector<T*> GetComponentsInParent() const {
        return FindAll<T>(Reach::Parents, Include::Inactive);
    }

    enum class Reach { Self, Parents, Children };

    /// Calls the described method of that name on every component of the active objects in reach that has one,
    /// without the argument if it takes none. Returns whether any had.
    bool SendMessage(std::string_view method, Reach reach = Reach::Self);
    bool SendMessage(std::string_view method, const Value& argument, Reach reach = Reach::Self);

private:
    friend class World;

    using Caster = void* (*)(Component*);

    template <class T>
    static void* CastTo(Component* component) {
        return dynamic_cast<T*>(component);
    }

    template <class T>
    std::vector<T*> FindAll(Reach reach, Include include) const {
        std::vector<T*> found;
        Search(reach, include, [&](Component* component) {
            if (T* match = dynamic_cast<T*>(component))
                found.push_back(match);
            return false;
        });
        return found;
    }

    explicit SceneObject(std::string name);

    /// Visits components until `visit` returns true, and says whether it did.
    bool Search(Reach reach, Include include, FunctionRef<bool(Component*)> visit) const;
    void* FindFirst(Caster cast, Reach reach, Include include) const;
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    std::vector<SceneObject*>* Siblings() const;
    void InvalidateWorldPose();

    std::string _name;
    std::string _tag;
    Layer _layer;
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    /// Both owned: deleted with this object.
    std::vector<SceneObject*> _children;
    std::vector<Component*> _components;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _doomed = false;
    bool _dying = false;

    Vector3 _localPosition{};
    Quaternion _localRotation = NoRotation;
    Vector3 _localScale{1};
    mutable Matrix4 _localToWorld{1};
    mutable bool _worldPoseIsStale = true;
};

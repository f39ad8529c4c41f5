#pragma once

#include "engine/scene/Component.h"
#include "game/menus/stack/IMenu.h"

class IResourceCache;

/// Runs on a new window before it is put on a stack.
template <class T>
using MenuInitializer = std::function<void(T&)>;

/// The class of window that a caller asks a stack for.
struct MenuKind {
    template <class T>
    static MenuKind Of(MenuInitializer<T> initializer = {}) {
        return {typeid(T), [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; },
                [initializer = std::move(initializer)](Component& component) {
                    if (initializer)
                        initializer(dynamic_cast<T&>(component));
                }};
    }

    const std::type_info& type;
    bool (*matches)(Component&);
    MenuInitializer<Component> initialize;
};

/// The open windows of one layer of the interface. It decides which are seen and touched, and hands out the back key.
/// Changes never nest: one that is asked for during another waits its turn.
class MenuManager : public Component {
public:
    // Each of these logs an error and returns null if it is given nothing, or not exactly one window of class `T`.

    template <class T>
    T* CreateAndAddMenu(SceneObject* menuTemplate, MenuInitializer<T> initializer = {}) {
        return dynamic_cast<T*>(Create(menuTemplate, MenuKind::Of<T>(std::move(initializer))));
    }
    template <class T>
    requires std::is_base_of_v<Component, T> T* CreateAndAddMenu(T* menuTemplate) {
        return dynamic_cast<T*>(CreateLike(menuTemplate, MenuKind::Of<T>()));
    }
    /// Throws if there is no template at that path.
    template <class T>
    T* CreateAndAddMenuFromResource(const std::string& resourcePath, MenuInitializer<T> initializer = {}) {
        return dynamic_cast<T*>(CreateFromResource(resourcePath, MenuKind::Of<T>(std::move(initializer))));
    }
    /// Takes over a window that is in a scene already.
    template <class T>
    requires std::is_base_of_v<IMenu, T> T* AddMenu(T* menu) { return Adopt(menu) ? menu : nullptr; }
    template <class T>
    T* AddMenu(SceneObject* object) {
        return dynamic_cast<T*>(AdoptObject(object, MenuKind::Of<T>()));
    }

    /// Pushes it as it is, without a check or a new parent.
    void AddMenuToStack(IMenu& menu);
    void RemoveMenu(const Ref<IMenu>& menu, bool destroy);
    void RemoveMenu(SceneObject* object, bool destroy);

    /// A snapshot, bottom first.
    std::vector<Ref<IMenu>> MenuStack() const;
    bool IsMenuVisible(const IMenu* menu) const;
    bool IsMenuInteractable(const IMenu* menu) const;
    bool IsTopMenu(const IMenu* menu) const;
    bool IsMenuInStack(const IMenu* menu) const { return FindState(menu) != nullptr; }

    SceneObject* MenuParent() const { return _activeMenuParent; }
    /// Moves the open windows there. Null is the stack's own object.
    void SetMenuParent(SceneObject* parent);

    IResourceCache& InternalResourceCache();
    void SetInternalResourceCache(std::shared_ptr<IResourceCache> cache) { _resourceCache = std::move(cache); }
    /// Drops the templates that no window uses, then releases the content that nothing uses any more.
    void ClearUnusedResourceCache();

    Event<MenuManager&> TopMenuChanged;
    Event<MenuManager&> MenuManagerChanged;

private:
    friend Description<MenuManager>;

    /// A window, and what it was last told.
    struct MenuState {
        Ref<IMenu> Menu;
        bool IsVisible = false;
        bool IsInteractable = false;
    };

    enum class MenuOperationAction { MenuPendingAddingToStack, MenuPendingRemovalFromStack };

    struct MenuOperation {
        Ref<IMenu> Menu;
        MenuOperationAction action;
        bool Destroy = true;
    };

    void OnCreated() override;
    void OnUpdate() override;

    Component* Create(SceneObject* menuTemplate, const MenuKind& kind);
    Component* CreateLike(Component* menuTemplate, const MenuKind& kind);
    Component* CreateFromResource(const std::string& resourcePath, const MenuKind& kind);
    bool Adopt(IMenu* menu);
    Component* AdoptObject(SceneObject* object, const MenuKind& kind);

    void Request(MenuOperation operation);
    void CheckAndProcessActionQueue();
    void Change(FunctionRef<void()> change);
    void Push(IMenu& menu);
    void Remove(const Ref<IMenu>& menu, bool destroy);
    void WarnIfGone(const Ref<IMenu>& menu) const;
    void UpdateMenuStates();
    void OfferBackKey();
    void CheckIntegrityOfMenus() const;
    const MenuState* FindState(const IMenu* menu) const;

    /// The object under which its windows are placed; none places them under the manager's own object.
    Ref<SceneObject> _menuParent;

    Ref<SceneObject> _activeMenuParent;
    std::vector<MenuState> _menuStateStack;
    std::vector<MenuOperation> _menuOperationsQueue;
    bool _isModifyingStack = false;
    std::shared_ptr<IResourceCache> _resourceCache;
};

/*
 * Keeps a stack of windows, the last entry being the top one. Requests to add or remove a window
 * enter a queue that is drained one change at a time, so a request made by a window's own callback
 * waits until the current change is finished. After each change the stack is walked from the top
 * to work out which windows are visible and interactable, and the events are raised once that is
 * done. Windows are copied from a template, copied from a path through the resource cache, or
 * adopted from a scene.
 */
#include "game/menus/stack/MenuManager.h"

#include "core/log/Log.h"
#include "core/object/Guarded.h"
#include "core/reflection/Describe.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "game/menus/stack/ResourceCache.h"

#include <algorithm>

DESCRIBE_PRIVATE(MenuManager).InNamespace("Brightleaf.UI").Field("_menuParent", &MenuManager::_menuParent);

namespace {

/// Null, with an error, unless the object has exactly one.
Component* OnlyComponent(SceneObject& object, const MenuKind& kind) {
    const auto components = object.Components();
    const auto matches = [&](Component* component) { return kind.matches(*component); };
    if (std::ranges::count_if(components, matches) == 1)
        return *std::ranges::find_if(components, matches);

    Log::Error("{0} must have exactly one {1} component", object, TypeInfo::NameOf(kind.type));
    return nullptr;
}

// A cast of null gives null, so a failed search comes back as null with its error already logged.
IMenu* OnlyMenu(SceneObject& object) {
    return dynamic_cast<IMenu*>(OnlyComponent(object, MenuKind::Of<IMenu>()));
}

std::string NameOf(const Ref<IMenu>& menu) {
    return menu ? menu.Target()->ToString() : "null";
}

} // namespace

void MenuManager::OnCreated() {
    SetMenuParent(_menuParent);
}

void MenuManager::OnUpdate() {
    if (!Input::BackPressed())
        return;
    // Runs as a change so that a window opened or closed by a back key handler is only queued, and
    // the stack stays put while OfferBackKey walks it. The call after it carries out what was
    // queued.
    Change([this] { OfferBackKey(); });
    CheckAndProcessActionQueue();
}

// Making windows

Component* MenuManager::Create(SceneObject* menuTemplate, const MenuKind& kind) {
    if (!menuTemplate) {
        Log::Error("null template sent to CreateAndAddMenu in {0}", GetType());
        return nullptr;
    }

    SceneObject& object = *Instantiate(menuTemplate, _activeMenuParent);
    Component* window = OnlyComponent(object, kind);
    IMenu* menu = window ? OnlyMenu(object) : nullptr;
    // The copy was made here and nobody else holds it, so it is destroyed on failure.
    if (!menu) {
        Destroy(object);
        return nullptr;
    }
    // Initialized before the push, so the window is set up by the time the stack calls it. If a
    // change is under way the push is only queued, and the returned window is not on the stack
    // yet.
    kind.initialize(*window);
    AddMenuToStack(*menu);
    return window;
}

Component* MenuManager::CreateLike(Component* menuTemplate, const MenuKind& kind) {
    if (!menuTemplate) {
        Log::Error("null menu sent to CreateAndAddMenu in {0}", GetType());
        return nullptr;
    }
    return Create(&menuTemplate->Owner(), kind);
}

Component* MenuManager::CreateFromResource(const std::string& resourcePath, const MenuKind& kind) {
    IResourceCache& cache = InternalResourceCache();
    const auto load = [&]() -> ILoadedResource& {
        return cache.IsResourceLoaded(resourcePath) ? cache.Item(resourcePath) : cache.LoadResource(resourcePath);
    };

    Component* window = Create(&load().Resource(), kind);
    // The push ran other code, which may have closed the window or cleared the cache.
    if (window && !window->Owner().IsDoomed()) {
        // RegisterInstance looks the path up among the loaded entries, so the entry must exist
        // again first. Registering marks the template as in use, which keeps ClearUnusedResources
        // from dropping it.
        load();
        cache.RegisterInstance(resourcePath, window->Owner());
    }
    return window;
}

bool MenuManager::Adopt(IMenu* menu) {
    if (!menu) {
        Log::Error("null menu sent to AddMenuToStack in {0}.", GetType());
        return false;
    }
    if (IsMenuInStack(menu)) {
        Log::Error("{0} has already been added to the stack.", NameOf(menu));
        return false;
    }
    if (menu->MenuObject().IsTemplate()) {
        Log::Error("{0} must be an existing window. Use CreateAndAddMenu for a template.", NameOf(menu));
        return false;
    }
    menu->MenuObject().SetParent(_activeMenuParent, SceneObject::Keep::Local);
    AddMenuToStack(*menu);
    return true;
}

Component* MenuManager::AdoptObject(SceneObject* object, const MenuKind& kind) {
    if (!object) {
        Log::Error("null object sent to AddMenu in {0}", GetType());
        return nullptr;
    }
    Component* window = OnlyComponent(*object, kind);
    if (!window)
        return nullptr;
    IMenu* menu = OnlyMenu(*object);
    if (!menu) {
        Destroy(object);
        return nullptr;
    }
    return Adopt(menu) ? window : nullptr;
}

// Changing the stack

void MenuManager::AddMenuToStack(IMenu& menu) {
    Request({menu, MenuOperationAction::MenuPendingAddingToStack});
}

void MenuManager::RemoveMenu(const Ref<IMenu>& menu, bool destroy) {
    // Turns away only a reference that was never set. One whose window has since been destroyed
    // goes on, so that its entry can still be taken off the stack.
    if (!menu.WasSet()) {
        Log::Error("null menu sent to RemoveMenuFromStack in {0}", GetType());
        return;
    }
    // It is checked again when its turn comes.
    if (_isModifyingStack)
        WarnIfGone(menu);
    Request({menu, MenuOperationAction::MenuPendingRemovalFromStack, destroy});
}

void MenuManager::RemoveMenu(SceneObject* object, bool destroy) {
    if (!object)
        Log::Error("null object sent to RemoveMenu in {0}", GetType());
    else if (IMenu* menu = OnlyMenu(*object))
        RemoveMenu(Ref(menu), destroy);
}

void MenuManager::Request(MenuOperation operation) {
    _menuOperationsQueue.push_back(std::move(operation));
    CheckAndProcessActionQueue();
}

void MenuManager::CheckAndProcessActionQueue() {
    if (_isModifyingStack)
        return;

    while (!_menuOperationsQueue.empty()) {
        // Copied and erased before it runs, because the change may append to the queue and move
        // its elements. If removing A makes A's handler open B, B's request is appended, A's
        // removal finishes, and the next turn of this loop pushes B.
        const MenuOperation operation = _menuOperationsQueue.front();
        _menuOperationsQueue.erase(_menuOperationsQueue.begin());
        Change([&] {
            if (operation.action == MenuOperationAction::MenuPendingAddingToStack)
                Push(*operation.Menu);
            else
                Remove(operation.Menu, operation.Destroy);
        });
    }
    CheckIntegrityOfMenus();
}

// A window that throws must not leave the stack busy for good.
void MenuManager::Change(FunctionRef<void()> change) {
    // The earlier value is put back instead of false, so a change run inside another does not mark
    // the stack as free too soon.
    const bool wasModifying = std::exchange(_isModifyingStack, true);
    RunGuarded(change, this);
    _isModifyingStack = wasModifying;
}

void MenuManager::Push(IMenu& menu) {
    // A window draws as one, so that what it lifts over its own content (a tooltip) stays below the windows above it.
    if (SceneObject& object = menu.MenuObject(); !object.GetComponent<Canvas>())
        object.AddComponent<Canvas>();
    // Both flags start false, and a new window is on top with nothing above it, so
    // UpdateMenuStates tells it that it is visible and interactable. Its manager is set before
    // that, so the window can already reach its stack in those calls.
    _menuStateStack.push_back({menu});
    menu.SetMenuManager(this);
    UpdateMenuStates();

    menu.MenuAddedToMenuManager(*this);
    menu.MenuDidBecomeTopMenu();
    TopMenuChanged.Raise(*this);
    MenuManagerChanged.Raise(*this);
}

void MenuManager::Remove(const Ref<IMenu>& menu, bool destroy) {
    WarnIfGone(menu);
    const auto state = std::ranges::find_if(_menuStateStack, [&](const MenuState& s) { return s.Menu == menu; });
    if (state == _menuStateStack.end()) {
        Log::Error("Trying to remove {0} which isn't in the stack", NameOf(menu));
        return;
    }

    // Worked out before the erase, which invalidates the iterator.
    const bool wasTop = &*state == &_menuStateStack.back();
    // Erased before the window hears of it, so IsMenuInStack is already false in its handler,
    // while its MenuManager is still set. The handlers are guarded one by one, so a window that
    // throws does not stop the rest of the removal.
    _menuStateStack.erase(state);
    if (menu)
        RunGuarded([&] { menu->MenuRemovedFromMenuManager(*this); }, this);
    UpdateMenuStates();
    if (wasTop && !_menuStateStack.empty())
        RunGuarded([&] { _menuStateStack.back().Menu->MenuDidBecomeTopMenu(); }, this);

    if (menu)
        menu->SetMenuManager(nullptr);
    if (menu && destroy) {
        // Only windows made from a resource path are registered, and deregistering looks the
        // instance up, so the others must skip it.
        if (InternalResourceCache().IsInstanceRegistered(menu->MenuObject()))
            InternalResourceCache().DeregisterInstance(menu->MenuObject());
        Destroy(menu->MenuObject());
    }

    if (wasTop)
        TopMenuChanged.Raise(*this);
    MenuManagerChanged.Raise(*this);
}

void MenuManager::WarnIfGone(const Ref<IMenu>& menu) const {
    if (!menu || !menu->MenuManager())
        Log::Error("Destroyed or already removed {0} sent to RemoveMenuFromStack in {1}", NameOf(menu), GetType());
}

void MenuManager::UpdateMenuStates() {
    // Walks down from the top; reached stays true until a window covers those below it. The
    // exchange stores the new flag and yields the old one, so a window is told only when its state
    // changes. The cover is tested after the telling, so a window never covers itself. With A, B,
    // C from the bottom up and B blocking interaction, C and B are interactable and A is not. An
    // entry whose window is gone is told nothing and covers nothing.
    const auto tellFromTheTop = [this](bool MenuState::*flag, void (IMenu::*tell)(bool),
                                       bool (IMenu::*covers)() const) {
        bool reached = true;
        for (auto state = _menuStateStack.rbegin(); state != _menuStateStack.rend(); ++state) {
            if (state->Menu && std::exchange((*state).*flag, reached) != reached)
                RunGuarded([&] { (*state->Menu.*tell)(reached); }, this);
            if (state->Menu && (*state->Menu.*covers)())
                reached = false;
        }
    };
    tellFromTheTop(&MenuState::IsVisible, &IMenu::SetMenuToBeVisible, &IMenu::DoesHideMenusBelowMenu);
    tellFromTheTop(&MenuState::IsInteractable, &IMenu::SetMenuInteractability, &IMenu::DoesBlockInteractionBelowMenu);
}

void MenuManager::OfferBackKey() {
    for (auto state = _menuStateStack.rbegin(); state != _menuStateStack.rend(); ++state) {
        if (state->Menu && state->IsInteractable && state->IsVisible && state->Menu->HandleAndroidBackNavigation())
            return;
    }
    // No fault: the system stack is empty most of the time.
    Log::Info("No menus were able to handle the android back button action.");
}

// Only reports, and stops at the first problem. Sibling indexes must not fall on the way up the
// stack: 0, 2, 5 passes, while 0, 5, 2 is reported at the third window.
void MenuManager::CheckIntegrityOfMenus() const {
    int indexBelow = 0;
    for (const MenuState& state : _menuStateStack) {
        if (!state.Menu)
            return Log::Error("menu exists in {0} but it's destroyed", GetType());
        const SceneObject& object = state.Menu->MenuObject();
        if (object.Parent() != MenuParent())
            return Log::Error("{0} was moved to a different parent outside of the {1}", NameOf(state.Menu), GetType());
        if (object.SiblingIndex() < indexBelow)
            return Log::Error("{0} has had it's sibling index moved since it was added to {1}", NameOf(state.Menu),
                              GetType());
        indexBelow = object.SiblingIndex();
    }
}

// Queries

std::vector<Ref<IMenu>> MenuManager::MenuStack() const {
    std::vector<Ref<IMenu>> menus;
    for (const MenuState& state : _menuStateStack)
        menus.push_back(state.Menu);
    return menus;
}

// The test of menu keeps a null argument from matching an entry whose window is gone. The result
// points into the stack, so it must not be kept across a change.
const MenuManager::MenuState* MenuManager::FindState(const IMenu* menu) const {
    const auto state = std::ranges::find_if(_menuStateStack, [&](const MenuState& s) { return s.Menu.Get() == menu; });
    return menu && state != _menuStateStack.end() ? &*state : nullptr;
}

bool MenuManager::IsMenuVisible(const IMenu* menu) const {
    const MenuState* state = FindState(menu);
    return state && state->IsVisible;
}

bool MenuManager::IsMenuInteractable(const IMenu* menu) const {
    const MenuState* state = FindState(menu);
    return state && state->IsInteractable;
}

bool MenuManager::IsTopMenu(const IMenu* menu) const {
    const MenuState* state = FindState(menu);
    return state && state == &_menuStateStack.back();
}

// Parent and cache

void MenuManager::SetMenuParent(SceneObject* parent) {
    if (!parent)
        parent = &Owner();
    if (_activeMenuParent == parent)
        return;

    _activeMenuParent = parent;
    for (const Ref<IMenu>& menu : MenuStack()) {
        if (menu)
            menu->MenuObject().SetParent(parent, SceneObject::Keep::Local);
    }
}

IResourceCache& MenuManager::InternalResourceCache() {
    // Taken on first use, so a cache set earlier is kept. Managers without one of their own share
    // the default.
    if (!_resourceCache)
        _resourceCache = ResourceCache::DefaultInstance();
    return *_resourceCache;
}

void MenuManager::ClearUnusedResourceCache() {
    InternalResourceCache().ClearUnusedResources();
    Content::ReleaseUnused();
}

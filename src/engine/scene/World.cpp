/*
 * Drives the life of components from creation to release. Refresh compares a component's flags
 * with what it was last told, sends the callbacks that are due and enlists it; RunStarts then
 * starts it and puts it on the list of each phase it wants, which RunPhase walks. Destruction runs
 * in stages: Doom only notes the request, DestroyDoomed carries it out at the end of the frame,
 * and the dead wait in _remains until no callback can still be using them. Callbacks may change
 * nearly anything here, so lists are swapped out or copied before they are walked, and flags are
 * set before the call they describe.
 */
#include "engine/scene/World.h"

#include "core/object/Guarded.h"
#include "engine/Engine.h"
#include "engine/scene/FrameClock.h"

#include <algorithm>

using Moment = RoutineState::Moment;

World::World() {
    _scenes.push_back(std::make_unique<Scene>("KeptAcrossLoads"));
}

World::~World() {
    _routines.StopAll();
    // Every reference turns false before any destructor runs, so none can reach a half-released neighbour.
    for (const auto& scene : _scenes) {
        for (SceneObject* root : scene->_roots)
            MarkDead(*root);
    }
    _remains.clear();
    _scenes.clear();
}

World& World::Current() {
    return Engine::Current().GetWorld();
}

std::unique_ptr<SceneObject> World::MakeTemplate(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

void World::RunPendingOperations() {
    // What was destroyed between frames goes before the operations look at what is left.
    _remains.clear();
    // Only those asked for before this frame, so that an operation that asks for another cannot run on for ever.
    std::size_t waiting = _operations.size();
    // An operation of 20 steps takes 16 in this frame and 4 in the next, and those queued behind
    // it share the 12 that are left then.
    for (int budget = OperationStepsPerFrame; budget > 0 && waiting > 0; --budget) {
        // The step may call Defer, which adds to the same deque; adding at the end leaves this
        // reference valid.
        PendingOperation& operation = _operations.front();
        // Stays at 1 when the step throws, so a failed operation counts as over and does not block
        // the queue.
        float progress = 1;
        RunGuarded([&] { progress = operation.step(); });
        operation.state->progress = std::clamp(progress, 0.0f, 1.0f);
        if (progress < 1)
            continue;
        operation.state->done = true;
        _operations.pop_front();
        --waiting;
    }
}

void World::RunStarts() {
    // A start that a fixed step brings about still sees the frame's clock.
    FrameClock& clock = FrameClock::Current();
    const bool inFixedStep = std::exchange(clock.inFixedStep, false);
    std::vector<Ref<Component>> doomed;
    // OnStart may create or enable further components. They land in the emptied list and get their
    // start in another round, before the phase that asked for the starts goes on.
    while (!_unstarted.empty()) {
        for (const Ref<Component>& waiting : std::exchange(_unstarted, {})) {
            Component* component = waiting;
            // One that was switched off before its start is dropped here, and Refresh enlists it
            // again once it is live. One that was switched off and on can be listed twice; its
            // second entry finds it started.
            if (!component || !component->_live || component->_started)
                continue;
            // The doomed are set aside in a list of their own, since putting them back into
            // _unstarted would keep this loop running for ever.
            if (IsDoomed(*component)) {
                doomed.push_back(waiting);
                continue;
            }
            // Must come before Enlist, which goes by this flag: without it the component would go
            // back to _unstarted instead of the update lists.
            component->_started = true;
            Enlist(*component);
            RunGuarded([&] { component->OnStart(); }, component);
        }
    }
    // One that is moved out from under its doomed ancestor still starts.
    _unstarted = std::move(doomed);
    clock.inFixedStep = inFixedStep;
}

void World::RunFixedSteps() {
    // NextFixedStep also sets the flag that makes Time speak for the step. The call that gives
    // false clears it, so the loop must not be left early.
    while (FrameClock::Current().NextFixedStep()) {
        RunPhase(Component::FixedUpdate, &Component::OnFixedUpdate);
        _routines.Resume(Moment::FixedStep);
    }
}

void World::RunUpdates() {
    RunPhase(Component::Update, &Component::OnUpdate);
    RunStarts();
    _routines.Resume(Moment::AfterUpdate);
    RunStarts();
}

void World::RunLateUpdates() {
    RunPhase(Component::LateUpdate, &Component::OnLateUpdate);
    RunStarts();
}

void World::RunPostLayout() {
    RunPhase(Component::PostLayout, &Component::OnPostLayout);
}

void World::EndFrame() {
    RunPhase(Component::FrameEnd, &Component::OnEndOfFrame);
    _routines.Resume(Moment::EndOfFrame);
    // Destroying only moves objects into _remains. Their memory goes in the next line, when the
    // callbacks of this frame have returned.
    DestroyDoomed();
    _remains.clear();
}

// Files a live component by its state: before its start it waits in _unstarted, afterwards it
// joins the phases it wants. The _listed flag keeps it from joining a phase twice.
void World::Enlist(Component& component) {
    if (!component._started) {
        _unstarted.emplace_back(component);
        return;
    }
    for (int phase = 0; phase < Component::PhaseCount; ++phase) {
        // Joiners are kept apart from the members because this may run inside a callback of
        // RunPhase, where growing the members would break the loop over them.
        if (component._wanted[phase] && !std::exchange(component._listed[phase], true))
            _updateLists[phase].joiners.emplace_back(component);
    }
}

void World::RunPhase(Component::Phase phase, void (Component::*callback)()) {
    RunStarts();

    auto& [members, joiners] = _updateLists[phase];
    if (!joiners.empty()) {
        members.insert(members.end(), joiners.begin(), joiners.end());
        joiners.clear();
        // References may have turned null since they were listed, and the ordering below reads
        // through each of them.
        std::erase(members, nullptr);
        const auto order = [](const Ref<Component>& member) { return member->UpdateOrder(); };
        // Stable, so that components of equal order keep the order in which they joined.
        if (!std::ranges::is_sorted(members, {}, order))
            std::ranges::stable_sort(members, {}, order);
    }

    bool anyLeft = false;
    for (Ref<Component>& member : members) {
        Component* component = member;
        // A doomed component gets no more updates but keeps its place, as it stays live until it
        // is destroyed.
        if (component && component->_live && !IsDoomed(*component))
            RunGuarded([&] { (component->*callback)(); }, component);
        // The pointer was taken before the callback and is still good if the component destroyed
        // itself there, because its memory is held in _remains.
        if (component && component->_live && component->_wanted[phase])
            continue;
        // Clearing the flag lets Enlist add the component again when it is next enabled.
        if (component)
            component->_listed[phase] = false;
        // Only emptied here and erased after the loop, so that the walk is not disturbed.
        member = nullptr;
        anyLeft = true;
    }
    if (anyLeft)
        std::erase(members, nullptr);
}

void World::Broadcast(FunctionRef<void(Component&)> send) {
    for (Component* component : SceneManager::FindAll<Component>()) {
        if (component->_created && !component->_dying)
            RunGuarded([&] { send(*component); }, component);
    }
}

void World::SendPause(bool paused) {
    Broadcast([&](Component& component) { component.OnApplicationPause(paused); });
}

void World::SendFocus(bool focused) {
    Broadcast([&](Component& component) { component.OnApplicationFocus(focused); });
}

void World::SendLowMemory() {
    Broadcast([](Component& component) { component.OnLowMemory(); });
}

void World::SendQuit() {
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

Scene& World::AddScene(std::string name, SceneObject& roots, SceneManager::LoadMode mode) {
    const bool single = mode == SceneManager::LoadMode::Single;
    // The kept scene is always first, so a size of 1 means that it alone is left.
    while (single && _scenes.size() > 1)
        _remains.push_back(Unload(*_scenes.back()));

    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
    if (single || !_activeScene)
        _activeScene = scene;

    scene._roots = std::exchange(roots._children, {});
    Components created;
    for (SceneObject* root : scene._roots) {
        root->_parent = nullptr;
        // Scene and parent must be settled before the flags, since a root counts as active only by
        // having a scene.
        SetScene(*root, &scene);
        UpdateActiveFlags(*root, created);
    }
    // Callbacks wait until all roots are in place with their flags set, so the first OnCreated
    // already finds the whole scene.
    RefreshAll(created);
    return scene;
}

std::unique_ptr<Scene> World::Unload(Scene& scene) {
    const auto place = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
    if (place == _scenes.end() || &scene == &KeptScene())
        return nullptr;
    // Taken off the list before End runs, so that End picks the next active scene from those that
    // remain. The local pointer keeps the scene in memory meanwhile.
    std::unique_ptr<Scene> unloaded = std::move(*place);
    _scenes.erase(place);
    End(scene);
    return unloaded;
}

void World::Shutdown() {
    while (_scenes.size() > 1)
        _remains.push_back(Unload(*_scenes.back()));
    End(KeptScene());
    _routines.StopAll();
}

// The whole scene hears of its end before any of it is gone. While it is the active scene and no other scene but the
// kept one could take its place, what its last callbacks make without a parent lands in it, and goes with it.
void World::End(Scene& scene) {
    constexpr int MostRounds = 16;
    const auto lastOther = [&]() -> Scene* {
        Scene* last = _scenes.back().get();
        return last != &scene && last != &KeptScene() ? last : nullptr;
    };
    if (_activeScene == &scene)
        _activeScene = lastOther() ? Ref(lastOther()) : Ref(&scene);

    // Callbacks may add objects to the dying scene, so each round ends those that came since the
    // last. Objects already dying add nothing, and a round without new components is the last. The
    // limit stops callbacks that create without end.
    for (int round = 0; round < MostRounds; ++round) {
        Components dying;
        for (SceneObject* root : std::vector(scene._roots))
            BeginDying(*root, dying);
        if (dying.empty())
            break;
        SendDestroyed(dying);
    }
    // Also covers what the last round's callbacks left behind, which goes without callbacks of its
    // own.
    for (SceneObject* root : scene._roots)
        MarkDead(*root);
    // The kept scene is spared, as it remains the fallback of ActiveScene.
    if (&scene != &KeptScene())
        scene.MarkDestroyed();
    if (_activeScene == &scene)
        _activeScene = _scenes.back().get();
}

AsyncOperation World::Defer(OperationStep step) {
    const auto state = std::make_shared<OperationProgress>();
    _operations.push_back({state, std::move(step)});
    return AsyncOperation(state);
}

AsyncOperation World::LastPending() const {
    return _operations.empty() ? AsyncOperation() : AsyncOperation(_operations.back().state);
}

SceneObject& World::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    // From here on the object belongs to the tree it is put into, or to _remains if it is turned
    // away.
    SceneObject& adopted = *object.release();
    // Under a parent that is being destroyed or is gone it would never be active, so it goes at once.
    if (parent && parent->_dying) {
        MarkDead(adopted);
        _remains.emplace_back(&adopted);
        return adopted;
    }
    Move(adopted, parent, &ActiveScene());
    return adopted;
}

void World::Detach(SceneObject& object) {
    if (std::vector<SceneObject*>* siblings = object.Siblings())
        std::erase(*siblings, &object);
    object._parent = nullptr;
}

void World::SetScene(SceneObject& object, Scene* scene) {
    // Everything below an object shares its scene, so when this one is already right the rest is
    // too.
    if (std::exchange(object._scene, scene) == scene)
        return;
    for (SceneObject* child : object._children)
        SetScene(*child, scene);
}

void World::Move(SceneObject& object, SceneObject* parent, Scene* scene) {
    const SceneObject* formerParent = object._parent;
    // Has to be read before the object gets its scene. One that is placed for the first time hears
    // no OnParentChanged.
    const bool wasPlaced = !object.IsTemplate();
    Detach(object);
    object._parent = parent;
    SetScene(object, parent ? parent->_scene : scene);
    object.Siblings()->push_back(&object);
    object.InvalidateWorldPose();

    if (wasPlaced) {
        // The list is gathered before the first callback, so a component may have died by its
        // turn; hence the check inside.
        for (Component* component : object.GetComponentsInChildren<Component>(Include::Inactive)) {
            if (component->_created && !component->_dying)
                RunGuarded([&] { component->OnParentChanged(); }, component);
        }
    }
    // Only the former parent is told here; RefreshActivity tells the new one.
    SendChildrenChanged(formerParent);
    RefreshActivity(object);
}

// Works out the flags of a whole subtree without callbacks and collects the components whose
// object changed. An object whose own flag stays the same ends the descent, since those below
// depend on nothing else above them.
void World::UpdateActiveFlags(SceneObject& object, Components& changed) {
    const bool above = object._parent ? object._parent->_activeInHierarchy : object._scene != nullptr;
    const bool active = above && object._activeSelf && !object._dying;
    if (std::exchange(object._activeInHierarchy, active) == active)
        return;
    changed.insert(changed.end(), object._components.begin(), object._components.end());
    for (SceneObject* child : object._children)
        UpdateActiveFlags(*child, changed);
}

void World::RefreshActivity(SceneObject& object) {
    Components changed;
    UpdateActiveFlags(object, changed);
    // Routines end when their object becomes inactive. Disabling just the component goes through
    // Refresh, which leaves them running.
    if (!object._activeInHierarchy) {
        for (Component* component : changed)
            component->StopAllRoutines();
    }
    SendChildrenChanged(object._parent);
    RefreshAll(changed);
}

void World::RefreshAll(const Components& components) {
    for (Component* component : components)
        Refresh(*component);
}

// Any callback may switch objects on and off again, so each step reads the flags afresh.
void World::Refresh(Component& component) {
    const auto isActive = [&] { return component._owner->_activeInHierarchy && !component._dying; };
    // The order of the test matters: an inactive component must not be marked as created, or it
    // would miss OnCreated when it is first activated.
    if (isActive() && !std::exchange(component._created, true))
        RunGuarded([&] { component.OnCreated(); }, &component);

    // Read again because OnCreated may have disabled the component or its object, in which case
    // OnEnabled is not sent.
    const bool live = isActive() && component._enabled;
    // Stored before the callback, so that a nested Refresh compares with the new state and does
    // not send the same callback twice.
    if (std::exchange(component._live, live) == live)
        return;
    if (live)
        Current().Enlist(component);
    RunGuarded([&] { live ? component.OnEnabled() : component.OnDisabled(); }, &component);
}

void World::SendChildrenChanged(const SceneObject* parent) {
    // Goes by index and reads the size each time, since a callback may add or remove components of
    // this parent.
    for (std::size_t i = 0; parent && i < parent->_components.size(); ++i) {
        Component* component = parent->_components[i];
        if (component->_created && !component->_dying)
            RunGuarded([&] { component->OnChildrenChanged(); }, component);
    }
}

bool World::IsDoomed(const Component& component) const {
    // The list is tested first, so that the owner is not asked while no object is doomed.
    return component._doomed || (!_doomedObjects.empty() && component._owner->IsDoomed());
}

void World::Doom(SceneObject& object) {
    if (std::exchange(object._doomed, true))
        return;
    _doomedObjects.emplace_back(object);
    SendChildrenChanged(object._parent);
}

void World::Doom(Component& component) {
    if (!std::exchange(component._doomed, true))
        _doomedComponents.emplace_back(component);
}

void World::DoomLater(SceneObject& object, float seconds) {
    // Counts in scaled time: at 10 s with a delay of 2.5 it falls due at the end of the first
    // frame whose clock has reached 12.5, and it waits while the scale is zero.
    _timedDooms.push_back({object, FrameClock::Current().now + seconds});
}

void World::DestroyDoomed() {
    std::erase_if(_timedDooms, [&](const TimedDoom& doom) {
        const bool due = doom.time <= FrameClock::Current().now;
        if (due)
            _doomedObjects.push_back(doom.object);
        return due || !doom.object;
    });

    // OnDestroyed may doom more, which goes in a further round of the same frame. Swapping each
    // list out keeps those additions away from the loop over it.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component)
                DestroyNow(*component);
        }
        for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {})) {
            if (object)
                DestroyNow(*object);
        }
    }
}

// Marks the whole subtree before any callback and collects each component once; one that is
// already being destroyed is left out.
void World::BeginDying(SceneObject& object, Components& dying) {
    if (std::exchange(object._dying, true))
        return;
    object._activeInHierarchy = false;
    for (Component* component : object._components) {
        if (!std::exchange(component->_dying, true))
            dying.push_back(component);
    }
    for (SceneObject* child : object._children)
        BeginDying(*child, dying);
}

void World::SendDestroyed(const Components& dying) {
    for (Component* component : dying)
        component->StopAllRoutines();
    // All are disabled before the first OnDestroyed. They are marked as dying by now, so Refresh
    // finds them inactive and sends OnDisabled to those that were live.
    RefreshAll(dying);
    for (Component* component : dying) {
        // One that was never active had no OnCreated, so it hears nothing of its end either.
        if (component->_created)
            RunGuarded([&] { component->OnDestroyed(); }, component);
    }
}

void World::MarkDead(SceneObject& object) {
    object._dying = true;
    object.MarkDestroyed();
    for (Component* component : object._components) {
        component->_dying = true;
        component->MarkDestroyed();
    }
    for (SceneObject* child : object._children)
        MarkDead(*child);
}

void World::DestroyNow(SceneObject& object) {
    // Ends the recursion when a callback destroys the object that is already on its way out.
    if (object._dying)
        return;
    Components dying;
    BeginDying(object, dying);
    SendDestroyed(dying);
    MarkDead(object);

    // Read before Detach clears it, so that the parent can be told once the object is gone from
    // its children.
    const SceneObject* parent = object._parent;
    Detach(object);
    _remains.emplace_back(&object);
    SendChildrenChanged(parent);
}

void World::DestroyNow(Component& component) {
    if (std::exchange(component._dying, true))
        return;
    SendDestroyed({&component});
    component.MarkDestroyed();
    // The owner must let go of the component before _remains takes it, or two places would own it.
    std::erase(component._owner->_components, &component);
    _remains.emplace_back(&component);
}

/*
 * Runs the timelines of a staged scene and swaps the objects their tracks are bound to. The play,
 * stop, pause and resume calls meet in StageAction, which picks a timeline by index and acts on
 * it. Replacing a binding starts from a proxy's index: tracks whose bound object has the proxy's
 * name are rebound to the given object, and the timeline's outputs are then rebuilt. Actions and
 * rebinds are reported through DebugLog, which is silent unless switched on.
 */
#include "game/board/showcase/TimelineStageManager.h"

#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"

DESCRIBE(TimelineStageManager)
    .Field("timelineStages", &TimelineStageManager::timelineStages)
    .Field("ShowDebugMessages", &TimelineStageManager::ShowDebugMessages)
    .Field("bindingProxies", &TimelineStageManager::bindingProxies)
    .Field("DisableBindingObjectsOnCreation", &TimelineStageManager::DisableBindingObjectsOnCreation)
    .Method("PlayStage", &TimelineStageManager::PlayStage)
    .Method("StopStage", &TimelineStageManager::StopStage)
    .Method("StopStageDelayed", &TimelineStageManager::StopStageDelayed)
    .Method("PauseStage", &TimelineStageManager::PauseStage)
    .Method("ResumeStage", &TimelineStageManager::ResumeStage)
    .Method("NotifyMessage", &TimelineStageManager::NotifyMessage)
    .Method("DebugLog", &TimelineStageManager::DebugLog);

void TimelineStageManager::OnCreated() {
    _thisTimelinePlayer = GetComponent<TimelinePlayer>();
    if (!DisableBindingObjectsOnCreation)
        return;
    for (const Ref<SceneObject>& proxy : bindingProxies)
        proxy->SetActive(false);
}

void TimelineStageManager::StageAction(int stage, Action action, float delay) {
    // An index past the end is ignored without a message; negative ones go on to the component's
    // own timeline.
    if (stage >= std::ssize(timelineStages))
        return;

    const Ref<TimelinePlayer> player = stage < 0 ? _thisTimelinePlayer : timelineStages[stage];
    const std::string name = player->Owner().Name();
    switch (action) {
    case Action::Play:
        player->Play();
        DebugLog(Format("Playing stage: {0} duration: {1}", name, player->Duration()));
        break;
    case Action::Stop:
        // The delayed call keeps its own copy of the reference, so it stops the timeline chosen
        // now even if the list of stages changes in the meantime.
        if (delay > 0)
            CallAfter(delay, [this, player] { Stop(*player); });
        else
            Stop(*player);
        break;
    case Action::Pause:
        player->Pause();
        DebugLog(Format("Pausing stage: {0} Current time: {1} of {2}", name, player->Time(), player->Duration()));
        break;
    case Action::Resume:
        player->Resume();
        DebugLog(Format("Resuming stage: {0} Current time: {1} of {2}", name, player->Time(), player->Duration()));
        break;
    }
}

void TimelineStageManager::Stop(TimelinePlayer& stage) const {
    stage.Stop();
    DebugLog("Stopping stage: " + stage.Owner().Name());
}

void TimelineStageManager::ApplyBindingReplacementToAllStages(int bindingIndex, SceneObject* object) {
    // The proxy entry is left as it is, because its name is what finds the matching tracks in the
    // next stage. With a null object, a stage that has matching tracks gets an empty object of its
    // own.
    for (const Ref<TimelinePlayer>& stage : timelineStages)
        ApplyBindingReplacementToStage(*stage, bindingIndex, object, false);
}

void TimelineStageManager::ApplyBindingReplacementToStage(TimelinePlayer& stage, int bindingIndex, SceneObject* object,
                                                          bool updateProxyWithThisObject) {
    if (bindingIndex < 0 || bindingIndex >= std::ssize(bindingProxies)) {
        Log::Error("ERROR: binding index [{0}] is not valid!", bindingIndex);
        return;
    }

    // The name must be read before the entry is overwritten: the tracks are still bound to objects
    // with the old proxy's name.
    const std::string proxyName = bindingProxies[bindingIndex]->Name();
    if (updateProxyWithThisObject)
        bindingProxies[bindingIndex] = object;

    for (TimelineTrack& track : stage.tracks) {
        const SceneObject* bound = track.BoundObject();
        if (!bound || bound->Name() != proxyName)
            continue;
        // Created only once a track matches, then kept in the variable, so later matches in the
        // same stage share one empty object.
        if (!object)
            object = &SceneObject::Create("empty proxy");
        // The replacement becomes a child of this manager's object.
        object->SetParent(&Owner());
        Rebind(stage, track, *object);
    }
}

void TimelineStageManager::Rebind(TimelinePlayer& stage, TimelineTrack& track, SceneObject& object) const {
    Object& bound = *track.binding;
    // The dynamic type is named here, not the declared base class, since typeid looks through a
    // reference to a polymorphic object.
    const std::string typeName(TypeInfo::Of(typeid(bound)).FullName());
    DebugLog(Format("Replacing binding on {0} from {1}<{2}> to {3}", stage.Owner().Name(), track.BoundObject()->Name(),
                    typeName, object.Name()));

    // The new binding has to be of the same kind as the old one: a track that drove an animator
    // gets the new object's animator, and one that held a scene object gets the object itself.
    // Other kinds keep their binding and log an error.
    if (dynamic_cast<Animator*>(&bound))
        track.binding = object.GetComponent<Animator>();
    else if (dynamic_cast<SceneObject*>(&bound))
        track.binding = &object;
    else
        Log::Error("ERROR: Did not find match for object type: {0}", typeName);
    stage.RebuildOutputs();
}

void TimelineStageManager::NotifyMessage(const std::string& message) const {
    DebugLog("Notification message: " + message);
}

void TimelineStageManager::DebugLog(const std::string& message) const {
    if (ShowDebugMessages)
        Log::Info(message);
}

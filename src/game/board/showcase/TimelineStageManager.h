#pragma once

#include "engine/scene/Component.h"

class TimelinePlayer;
struct TimelineTrack;

/// Plays the stages of a cut-scene, and puts real objects in the place of its proxies.
class TimelineStageManager : public Component {
public:
    enum class Action { Play, Stop, Pause, Resume };

    /// Plays the stage with that index; a negative one is the timeline on its own object.
    void PlayStage(int stage) { StageAction(stage, Action::Play, 0); }
    /// Stops that stage.
    void StopStage(int stage) { StageAction(stage, Action::Stop, 0); }
    /// Stops that stage after a second.
    void StopStageDelayed(int stage) { StageAction(stage, Action::Stop, StopDelay); }
    /// Pauses that stage.
    void PauseStage(int stage) { StageAction(stage, Action::Pause, 0); }
    /// Carries that stage on from where it was paused.
    void ResumeStage(int stage) { StageAction(stage, Action::Resume, 0); }
    /// A negative stage is the timeline on its own object. Only a stop heeds `delay`.
    void StageAction(int stage, Action action, float delay);

    /// With null, an empty object takes the place.
    void ApplyBindingReplacementToAllStages(int bindingIndex, SceneObject* object);
    void ApplyBindingReplacementToStage(TimelinePlayer& stage, int bindingIndex, SceneObject* object,
                                        bool updateProxyWithThisObject);

    /// Logs the message, with `ShowDebugMessages`.
    void NotifyMessage(const std::string& message) const;
    /// Logs the message, with `ShowDebugMessages`.
    void DebugLog(const std::string& message) const;

    /// The stages, by index.
    std::vector<Ref<TimelinePlayer>> timelineStages;
    /// Logs what the stages do.
    bool ShowDebugMessages = false;
    /// Tracks are matched to them by name.
    std::vector<Ref<SceneObject>> bindingProxies;
    /// Switches the proxies off as it is created.
    bool DisableBindingObjectsOnCreation = true;

protected:
    void OnCreated() override;

private:
    static constexpr float StopDelay = 1;

    void Stop(TimelinePlayer& stage) const;
    void Rebind(TimelinePlayer& stage, TimelineTrack& track, SceneObject& object) const;

    Ref<TimelinePlayer> _thisTimelinePlayer;
};

#pragma once

#include "engine/scene/Component.h"

class Button;
class TimelineStageManager;

/// Which food truck takes the place of one proxy of a cut-scene.
struct TruckBinding {
    /// A note for the designer on which proxy this is; the game does not read it.
    std::string description;
    /// The `uniqueId` of the player's truck whose copy stands in for the proxy; one the player lacks leaves it empty.
    int truckID = 0;
    /// The copy follows `parentAttachment`.
    bool parentConstrain = false;
    /// The object that the copy follows when `parentConstrain` is set.
    Ref<SceneObject> parentAttachment;
};

/// The cut-scene of leaving a level, starring copies of the player's own food trucks.
class Interstitial : public Component {
public:
    void PlayInterstitial();
    /// Skips the rest of the cut-scene, unless the level is already changing.
    void SkipInterstitial();

    Ref<TimelineStageManager> timelineStageManager;
    /// Everything of the cut-scene, hidden until it plays; optional.
    Ref<SceneObject> root;
    /// A camera for previewing the cut-scene while authoring it, switched off when it plays; optional.
    Ref<SceneObject> authoringPreviewCamera;
    /// One for each binding proxy of the stage manager.
    std::vector<TruckBinding> truckBindings;
    /// Hides the level's own trucks while the cut-scene plays.
    bool hideTrucks = true;
    Ref<Button> skipButton;

protected:
    void OnCreated() override;
};

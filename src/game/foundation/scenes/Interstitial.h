#pragma once

#include "engine/scene/Component.h"

class Button;
class TimelineStageManager;

/// Which food truck takes the place of one proxy of a cut-scene.
struct TruckBinding {
    std::string description;
    int truckID = 0;
    /// The copy follows `parentAttachment`.
    bool parentConstrain = false;
    Ref<SceneObject> parentAttachment;
};

/// The cut-scene of leaving a level, starring copies of the player's own food trucks.
class Interstitial : public Component {
public:
    void PlayInterstitial();
    void SkipInterstitial();

    Ref<TimelineStageManager> timelineStageManager;
    Ref<SceneObject> root;
    Ref<SceneObject> authoringPreviewCamera;
    /// One for each binding proxy of the stage manager.
    std::vector<TruckBinding> truckBindings;
    bool hideTrucks = true;
    Ref<Button> skipButton;

protected:
    void OnCreated() override;
};

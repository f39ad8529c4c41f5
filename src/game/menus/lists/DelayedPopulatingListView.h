#pragma once

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"
#include "game/foundation/binding/PropertyRef.h"

class AudioClip;
class GenericViewBase;

/// Reveals the elements of a bound list one at a time.
class DelayedPopulatingListView : public Component {
public:
    void Populate() { StartRoutine(Reveal()); }

    PropertyRef listProperty{this};
    Ref<GenericViewBase> viewPrefab;
    Ref<SceneObject> listParent;
    float initialDelay = 1;
    float perElementDelay = 0.5f;
    bool autoPopulate = true;
    ActionList onEnd;
    /// Played for each element, if set.
    AudioClip* sfx = nullptr;

protected:
    void OnStart() override;

private:
    Routine Reveal();
};

#pragma once

#include "engine/scene/ActionList.h"
#include "engine/scene/Component.h"
#include "game/foundation/binding/PropertyRef.h"

class AudioClip;
class GenericViewBase;

/// Reveals the elements of a bound list one at a time.
class DelayedPopulatingListView : public Component {
public:
    /// Clears the rows and shows them again one at a time, after `initialDelay`.
    void Populate() { StartRoutine(Reveal()); }

    /// The bound list whose elements it shows, one row each.
    PropertyRef listProperty{this};
    /// The row template; each row is bound to one element.
    Ref<GenericViewBase> viewPrefab;
    /// Where the rows go; its children are cleared first.
    Ref<SceneObject> listParent;
    /// Seconds it waits before the first row.
    float initialDelay = 1;
    /// Seconds between one row and the next.
    float perElementDelay = 0.5f;
    /// Fills itself when it starts; off, it waits for `Populate`.
    bool autoPopulate = true;
    /// Calls made once the last row is shown.
    ActionList onEnd;
    /// Played for each element, if set.
    AudioClip* sfx = nullptr;

protected:
    void OnStart() override;

private:
    Routine Reveal();
};

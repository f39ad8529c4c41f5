#pragma once

#include "game/foundation/binding/CodelessView.h"

class ListView;
class ProgressBar;
class RectTransform;

/// Runs a bar along a row of milestones. It starts where it was last shown and creeps to where it should be.
class ListBasedProgressBarView : public CodelessView {
public:
    /// How far along the parent's width the child's pivot is.
    static float GetRelativePosition(const SceneObject& child, const RectTransform& parent);

    std::vector<PropertyRef*> Properties() override { return {&majorProgressProperty, &minorProgressProperty}; }
    void UpdateUI() override;

    /// The bar that runs along the milestones.
    Ref<ProgressBar> bar;
    /// The list of milestones, whose rows the bar's fill lines up with.
    Ref<ListView> listView;
    /// Bar lengths a second.
    float lerpSpeed = 0;
    /// Seconds after starting before the bar begins to creep, so that the player sees it move.
    float delayBeforeLerping = 0.5f;
    /// The index of the last milestone reached, or -1.
    PropertyRef majorProgressProperty{this};
    /// From 0 to 1, towards the next milestone.
    PropertyRef minorProgressProperty{this};
    /// The fill that is shown. The view writes it.
    PropertyRef displayedProgressProperty{this};

protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    Routine UpdateAfterLayout();

    float _progressTarget = 0;
    float _startTime = 0;
};

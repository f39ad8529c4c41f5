#pragma once

#include "engine/scene/Component.h"

class Text;

/// Shows `value`, and a change of it for a moment as "100 + 50".
class NumberReadoutScript : public Component {
public:
    static constexpr float SurgeDuration = 1;

    /// Shows it at once, and not as a change.
    void SetValueDirectly(int newValue);

    Ref<Text> ValueLabel;
    /// Shows a change for a second as "old + change" before the new value.
    bool showDeltaValue = false;
    /// Unused by the readout; kept so that older content loads.
    bool hasMaxValue = false;
    /// Unused by the readout; kept so that older content loads.
    float maxValue = 0;
    /// The number shown; a change shows as a change when `showDeltaValue` is set.
    int value = 0;

private:
    void OnUpdate() override;

    bool ShowSurge();

    int _displayedValue = 0;
    int _mostRecentSurgeValue = 0;
    float _timeLeftInSurge = 0;
};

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
    bool showDeltaValue = false;
    bool hasMaxValue = false;
    float maxValue = 0;
    int value = 0;

private:
    void OnUpdate() override;

    bool ShowSurge();

    int _displayedValue = 0;
    int _mostRecentSurgeValue = 0;
    float _timeLeftInSurge = 0;
};

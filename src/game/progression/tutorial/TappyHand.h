#pragma once

#include "engine/scene/Component.h"
#include "game/progression/tutorial/Pulse.h"

class BaseItemScript;
class WorldText;

/// A pulsing hand that hangs itself on the nearest free board item of a kind.
class TappyHand : public Component {
public:
    /// Sets what the hand says.
    void SetText(const std::string& text);
    const Ref<BaseItemScript>& Attached() const { return _attached; }

    /// Below 0 it attaches to nothing.
    int itemIdToAttachTo = -1;
    /// The part that pulses.
    Ref<SceneObject> arrowToPulse;
    /// Half a period, in seconds.
    float pulseSpeed = 1;
    /// It swells to this many times its size as it pulses.
    float pulseScaleAmount = 1.15f;
    /// It goes when its item is selected.
    bool removeOnTap = true;
    /// It goes when it has no item to hang on, or its item goes.
    bool removeIfNoItem = true;
    /// Shows what the hand says; may be left out.
    Ref<WorldText> textObject;

protected:
    void OnStart() override;

    void AttachTo(BaseItemScript& item);
    bool WasTappedAway() const;

private:
    void OnUpdate() override;

    Ref<BaseItemScript> _attached;
    Pulse _pulse;
    float _pulseScaleBase = 1;
};

#pragma once

#include "engine/scene/Component.h"

namespace Animation {

/// Moves every tween, then every animator, then every timeline on by one frame.
void Advance();

} // namespace Animation

/// A component that plays something over time, and costs nothing while there is nothing to play.
class PlayingComponent : public Component {
public:
    /// Plays on while the game's time stands still.
    bool unscaledTime = false;

protected:
    /// `Advance` is called once a frame from now on, until `Sleep` or until the component is switched off.
    void Wake();
    void Sleep() { _awake = false; }

    virtual void Advance(float seconds) = 0;

private:
    friend void Animation::Advance();

    bool _awake = false;
    bool _queued = false;
};

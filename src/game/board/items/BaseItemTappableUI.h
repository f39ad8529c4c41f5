#pragma once

/// An item component or an overlay on the board that reacts to a tap.
class BaseItemTappableUI {
public:
    virtual ~BaseItemTappableUI() = default;

    /// It takes taps either only while design mode is on, or only while it is off.
    virtual bool TappableInDesignMode() const { return false; }
    virtual void DidTapItemUi() = 0;
};

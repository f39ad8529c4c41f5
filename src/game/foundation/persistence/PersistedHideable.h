#pragma once

#include "game/foundation/persistence/PersistedObject.h"

class ObjectUniqueName;
class UIDisabledOverlay;

struct PersistedHideableState {
    bool hidden = false;
};

/// Hides an object or disables a button, and remembers that in the main file under its object's unique name.
class PersistedHideable : public PersistedObjectBase<PersistedHideableState> {
public:
    std::string ID() const override;
    PersistedObjectRegistrationMode RegistrationMode() const override;
    using PersistedObjectBase::LoadState;
    void LoadState(const Value& loadedState) override;
    void LoadDefaultState() override;

    /// Hides or shows the object (or locks or unlocks the button) and remembers it.
    void SetHidden(bool hidden);
    /// Hides the object, or locks the button, and remembers it.
    void Hide() { SetHidden(true); }
    /// Shows the object, or unlocks the button, and remembers it.
    void Unhide() { SetHidden(false); }
    /// The same as `Unhide`.
    void Show() { SetHidden(false); }

    /// The object switched off while hidden; optional.
    Ref<SceneObject> objectToHide;
    /// The button lock that is engaged while hidden; optional.
    Ref<UIDisabledOverlay> overlayToHide;
    /// Shown at first, before anything is remembered; off starts it hidden.
    bool activeByDefault = false;

protected:
    void OnCreated() override;

private:
    Ref<ObjectUniqueName> _uniqueName;
};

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

    void SetHidden(bool hidden);
    void Hide() { SetHidden(true); }
    void Unhide() { SetHidden(false); }
    void Show() { SetHidden(false); }

    Ref<SceneObject> objectToHide;
    Ref<UIDisabledOverlay> overlayToHide;
    bool activeByDefault = false;

protected:
    void OnCreated() override;

private:
    Ref<ObjectUniqueName> _uniqueName;
};

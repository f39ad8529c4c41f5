/*
 * Keeps one flag in the saved record and mirrors it onto the object and the overlay. Loading,
 * defaults and calls during play all go through SetHidden, so the record and the scene change
 * together.
 */
#include "game/foundation/persistence/PersistedHideable.h"

#include "core/reflection/Describe.h"
#include "game/foundation/util/ObjectUniqueName.h"
#include "game/menus/widgets/UIDisabledOverlay.h"

DESCRIBE_SAVED(PersistedHideableState).Field("hidden", &PersistedHideableState::hidden);

DESCRIBE(PersistedHideable)
    .Field("objectToHide", &PersistedHideable::objectToHide)
    .Field("overlayToHide", &PersistedHideable::overlayToHide)
    .Field("activeByDefault", &PersistedHideable::activeByDefault)
    .Method("SetHidden", &PersistedHideable::SetHidden)
    .Method("Hide", &PersistedHideable::Hide)
    .Method("Unhide", &PersistedHideable::Unhide)
    .Method("Show", &PersistedHideable::Show);

void PersistedHideable::OnCreated() {
    // Comes before the base call, which registers the record, because ID reads its key through
    // this component.
    _uniqueName = RequireComponent<ObjectUniqueName>();
    PersistedObjectBase::OnCreated();
}

std::string PersistedHideable::ID() const {
    return _uniqueName->uniqueName;
}

PersistedObjectRegistrationMode PersistedHideable::RegistrationMode() const {
    return PersistedObjectRegistrationMode::Global;
}

void PersistedHideable::LoadState(const Value& loadedState) {
    PersistedObjectBase::LoadState(loadedState);
    SetHidden(InternalState().hidden);
}

void PersistedHideable::LoadDefaultState() {
    PersistedObjectBase::LoadDefaultState();
    // The record's own default is not hidden, but activeByDefault overrides it: left at false, it
    // starts the object hidden.
    SetHidden(!activeByDefault);
}

void PersistedHideable::SetHidden(bool hidden) {
    InternalState().hidden = hidden;
    if (objectToHide)
        objectToHide->SetActive(!hidden);
    if (overlayToHide)
        overlayToHide->isDisabled = hidden;
    NotifyStateChanged();
}

#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/binding/PropertyRef.h"

/// Redraws a widget when it starts and, while it is active, whenever one of its references reports a change.
class CodelessView : public Component {
public:
    /// The references that it listens to.
    virtual std::vector<PropertyRef*> Properties() = 0;
    /// An override redraws and then calls this, which raises `Updated`.
    virtual void UpdateUI();

    Event<> Updated;

protected:
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Subscribe();

    bool _hasStarted = false;
};

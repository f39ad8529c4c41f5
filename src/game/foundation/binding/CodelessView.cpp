#include "game/foundation/binding/CodelessView.h"

void CodelessView::UpdateUI() {
    Updated.Raise();
}

void CodelessView::OnStart() {
    // The elements of a list of references cannot be given their holder where they are declared.
    for (PropertyRef* property : Properties())
        property->SetHolder(this);
    UpdateUI();
    _hasStarted = true;
    // The redraw may have switched this very object off.
    if (IsActiveAndEnabled())
        Subscribe();
}

void CodelessView::OnEnabled() {
    if (_hasStarted)
        Subscribe();
}

void CodelessView::OnDisabled() {
    for (PropertyRef* property : Properties())
        property->ValueChanged.Unsubscribe(this);
}

void CodelessView::Subscribe() {
    for (PropertyRef* property : Properties())
        property->ValueChanged.Subscribe(this, &CodelessView::UpdateUI);
}

/*
 * Switches a decoration's effects on when it loads and off on request, passing changes of state on
 * to the effects beside it. The saved flag keeps one decoration from being counted twice, since
 * BoostDecoration adds or removes one from its modifiers at each call.
 */
#include "game/board/behaviours/Decoration.h"

#include "core/reflection/Describe.h"
#include "game/progression/stats/StatModifier.h"

DESCRIBE_SAVED(DecorationState).Field("isActive", &DecorationState::isActive);
DESCRIBE(Decoration);
DESCRIBE(BoostDecoration).Field("statModifiers", &BoostDecoration::statModifiers);

void Decoration::SetEffectActive(bool active) {
    if (std::exchange(InternalState().isActive, active) == active)
        return;
    for (IDecorationEffect* effect : GetComponents<IDecorationEffect>())
        effect->SetEffectActive(active);
    NotifyStateChanged();
}

void Decoration::LoadDefaultState() {
    WithRecord::LoadDefaultState();
    SetEffectActive(true);
}

// One that was saved as active changes nothing: the modifiers save their own counts.
void Decoration::LoadState(const Value& loadedState) {
    WithRecord::LoadState(loadedState);
    SetEffectActive(true);
}

void BoostDecoration::SetEffectActive(bool active) {
    float delay = 0;
    // The delay returned by one modifier is handed to the next, and null entries are skipped.
    for (StatModifier* modifier : statModifiers) {
        if (modifier)
            delay = modifier->SetActiveCountAndSpawnEffectLabelIfChanged(modifier->ActiveCount() + (active ? 1 : -1),
                                                                         Owner().Position(), delay);
    }
}

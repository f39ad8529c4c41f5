/*
 * Stages the cut-scene shown on leaving a level, with copies of the player's food trucks put in
 * for the timeline's proxies. The cut-scene stays hidden until PlayInterstitial gathers the
 * trucks, binds the copies, hides the originals if asked and starts stage 0. It does not wait for
 * the end: the scene transition manager times the cut-scene, and SkipInterstitial cuts it short by
 * setting a flag there and asking for the same journey without cut-scenes.
 */
#include "game/foundation/scenes/Interstitial.h"

#include "core/containers/Ranges.h"
#include "core/log/Log.h"
#include "core/reflection/Describe.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/ui/widgets/Button.h"
#include "game/board/items/BaseItemScript.h"
#include "game/board/level/GameLevel.h"
#include "game/board/level/WorldManager.h"
#include "game/board/presentation/BaseItemRendererScript.h"
#include "game/board/showcase/TimelineStageManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/scenes/SceneTransitionManager.h"
#include "game/kitchen/cooking/ApplianceScript.h"

namespace {

/// By item id.
using Trucks = OrderedMap<int, BaseItemScript*>;

Trucks OwnedTrucks() {
    Trucks trucks;
    for (BaseItemScript* item : GameLevel::Current()->World()->GetAllItems()) {
        const auto* appliance = item->GetComponent<ApplianceScript>();
        if (appliance && appliance->isFoodTruck)
            trucks.TryAdd(item->uniqueId, item);
    }
    return trucks;
}

/// Null if the player has no such truck.
SceneObject* CopyTruck(const TruckBinding& binding, const Trucks& trucks) {
    const BaseItemScript* truck = trucks.GetOr(binding.truckID);
    if (!truck)
        return nullptr;
    SceneObject* copy = Instantiate(truck->Renderer()->RenderQuadsContainer);
    if (binding.parentConstrain)
        copy->AddComponent<ParentConstraint>().source = binding.parentAttachment;
    return copy;
}

} // namespace

DESCRIBE(TruckBinding)
    .Field("description", &TruckBinding::description)
    .Field("truckID", &TruckBinding::truckID)
    .Field("parentConstrain", &TruckBinding::parentConstrain)
    .Field("parentAttachment", &TruckBinding::parentAttachment);

DESCRIBE(Interstitial)
    .Field("timelineStageManager", &Interstitial::timelineStageManager, FieldFlags::Required)
    .Field("root", &Interstitial::root)
    .Field("authoringPreviewCamera", &Interstitial::authoringPreviewCamera)
    .Field("truckBindings", &Interstitial::truckBindings)
    .Field("hideTrucks", &Interstitial::hideTrucks)
    .Field("skipButton", &Interstitial::skipButton, FieldFlags::Required)
    .Method("SkipInterstitial", &Interstitial::SkipInterstitial);

void Interstitial::OnCreated() {
    skipButton->Owner().SetActive(false);
    if (root)
        root->SetActive(false);
}

void Interstitial::PlayInterstitial() {
    skipButton->Owner().SetActive(true);
    if (authoringPreviewCamera)
        authoringPreviewCamera->SetActive(false);
    Log::Info("Playing Interstitial {0}", Owner().Name());
    if (root)
        root->SetActive(true);

    const Trucks trucks = OwnedTrucks();
    for (int proxy = 0; proxy < CountOf(timelineStageManager->bindingProxies); ++proxy) {
        // Binding and proxy are paired by position. With three proxies and two bindings, proxy 2
        // gets null, as does one whose truck the player lacks, and the null is still passed on to
        // the stages.
        SceneObject* copy = proxy < CountOf(truckBindings) ? CopyTruck(truckBindings[proxy], trucks) : nullptr;
        timelineStageManager->ApplyBindingReplacementToAllStages(proxy, copy);
    }
    for (const auto& [id, truck] : trucks) {
        Log::Info("truck: {0} id: {1}", truck->Owner().Name(), id);
        if (hideTrucks)
            truck->Renderer()->SetVisible(false);
    }
    timelineStageManager->PlayStage(0);
}

void Interstitial::SkipInterstitial() {
    SceneTransitionManager& transitions = *AppInterface::SceneTransitionManager;
    // Once the old level is being left there is no cut-scene to skip, and the journey goes on by
    // itself.
    if (transitions.IsTransitioning())
        return;
    Log::Info("Skipping Interstitial...");
    // Raised before the new request: the waiting journey sees the flag, clears it and gives up,
    // leaving the trip to the request below, whose false keeps the cut-scene from starting over.
    transitions.transitionSkipped = true;
    transitions.GoToGameLevel(transitions.NextScene(), false);
}

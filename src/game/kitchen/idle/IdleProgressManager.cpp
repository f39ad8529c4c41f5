/*
 * Sends waves of tappable flyers across the home scene at a regular interval once the tutorial is
 * far enough along. OnUpdate runs the timer and starts SpawnWave as a coroutine, which may send an
 * ad flyer first and then launches item flyers one by one with a pause between them. Flyers become
 * children of this object, and ClearIdleWave relies on that to find them again. Initialize has to
 * run first to give the timer its random start.
 */
#include "game/kitchen/idle/IdleProgressManager.h"

#include "core/containers/Ranges.h"
#include "core/reflection/Describe.h"
#include "engine/scene/Time.h"
#include "game/board/items/BaseItemScript.h"
#include "game/economy/ads/TarniaRewardedAds.h"
#include "game/economy/market/MarketCategory.h"
#include "game/economy/market/MarketManager.h"
#include "game/foundation/AppInterface.h"
#include "game/foundation/scenes/SceneTransitionManager.h"
#include "game/kitchen/idle/FlyerScript.h"
#include "game/progression/compendium/CompendiumManager.h"
#include "game/progression/tutorial/TutorialManager.h"
#include "platform/Random.h"

DESCRIBE(IdleProgressManager)
    .Field("idleObjectPrefab", &IdleProgressManager::idleObjectPrefab, FieldFlags::Required)
    .Field("idleAdObjectPrefab", &IdleProgressManager::idleAdObjectPrefab)
    .Field("idleObjectCenterPoint", &IdleProgressManager::idleObjectCenterPoint, FieldFlags::Required)
    .Field("idleWaveMinY", &IdleProgressManager::idleWaveMinY)
    .Field("possibleItems", &IdleProgressManager::possibleItems)
    .Field("minItemsToSpawn", &IdleProgressManager::minItemsToSpawn)
    .Field("maxItemsToSpawn", &IdleProgressManager::maxItemsToSpawn)
    .Field("idleWaveSpawnInterval", &IdleProgressManager::idleWaveSpawnInterval)
    .Field("waveSize", &IdleProgressManager::waveSize)
    .Field("intraWaveSpawnInterval", &IdleProgressManager::intraWaveSpawnInterval)
    .Field("tutorialStepCutoff", &IdleProgressManager::tutorialStepCutoff)
    .Field("adRewardMarketCategory", &IdleProgressManager::adRewardMarketCategory)
    .Field("passiveRewardOriginObject", &IdleProgressManager::passiveRewardOriginObject)
    .Field("maxSecondsSinceCollection", &IdleProgressManager::maxSecondsSinceCollection)
    .Method("SpawnIdleWave", &IdleProgressManager::SpawnIdleWave);

namespace {

constexpr float FlyerSpread = 2;

} // namespace

void IdleProgressManager::Initialize() {
    // Starts up to halfway through, so with an interval of 60 seconds the first wave is due after
    // 30 to 60.
    _idleWaveSpawnTimer = Random::Range(0.0f, idleWaveSpawnInterval / 2);
}

void IdleProgressManager::OnUpdate() {
    // The timer stands still until then, so earlier play doesn't count towards the first wave.
    if (!AppInterface::TutorialManager || AppInterface::TutorialManager->CurrentStep() < tutorialStepCutoff)
        return;
    _idleWaveSpawnTimer += Time::DeltaTime();
    if (_idleWaveSpawnTimer <= idleWaveSpawnInterval)
        return;
    // Reset before the scene is checked: a wave that falls due elsewhere or during a transition is
    // dropped, and the next chance comes a full interval later.
    _idleWaveSpawnTimer = 0;
    const SceneTransitionManager& scenes = *AppInterface::SceneTransitionManager;
    if (scenes.CurrentScene() == scenes.homeScene && !scenes.IsTransitioning())
        SpawnIdleWave();
}

void IdleProgressManager::SpawnIdleWave() {
    StartRoutine(SpawnWave());
}

bool IdleProgressManager::CanSpawnAdFlyer() const {
    // The flyer needs both a video to show and an item to offer for it.
    return TarniaRewardedAds::IsRewardedVideoPlacementAvailable(TarniaRewardedAds::PlacementType::PlacementFlyer) &&
           !AppInterface::MarketManager->GetAvailableItems(adRewardMarketCategory).empty();
}

void IdleProgressManager::ClearIdleWave() {
    // Or the rest of a wave would follow the player into the next level.
    StopAllRoutines();
    for (FlyerScript* flyer : GetComponentsInChildren<FlyerScript>())
        Destroy(flyer->Owner());
}

Vector3 IdleProgressManager::RandomFlyerOffset() {
    const float x = Random::Range(-FlyerSpread, FlyerSpread);
    return {x, 0, Random::Range(-FlyerSpread, FlyerSpread)};
}

Routine IdleProgressManager::SpawnWave() {
    if (idleAdObjectPrefab && CanSpawnAdFlyer()) {
        Launch(*idleAdObjectPrefab, idleObjectCenterPoint->Position());
        co_await WaitSeconds(intraWaveSpawnInterval);
    }

    // The upper bound is exclusive for whole numbers, as the candidate index below depends on, so
    // a wave size of 4 sends 1 to 3 flyers. The item count is drawn the same way.
    for (int left = Random::Range(1, waveSize); left > 0; --left) {
        const int count = Random::Range(minItemsToSpawn, maxItemsToSpawn);
        // A copy, because erasing from the configured list would lose locked items for good. It is
        // filtered anew for each flyer, so an item unlocked during the wave can still turn up.
        std::vector<Ref<BaseItemScript>> candidates = possibleItems;
        std::erase_if(candidates, [](const Ref<BaseItemScript>& item) {
            return !item || !AppInterface::CompendiumManager->IsItemUnlocked(item->uniqueId);
        });
        // With nothing unlocked the rest of the wave is given up.
        if (candidates.empty())
            co_return;

        const Ref<BaseItemScript> item = candidates[Random::Range(0, CountOf(candidates))];
        FlyerScript& flyer = Launch(*idleObjectPrefab, StartPoint());
        flyer.spawnedItem = item;
        flyer.numToSpawn = count;
        co_await WaitSeconds(intraWaveSpawnInterval);
    }
}

// The centre point may hang from the camera: sliding it towards its parent keeps its place on the screen.
Vector3 IdleProgressManager::StartPoint() const {
    const Vector3 centre = idleObjectCenterPoint->Position();
    const SceneObject* parent = idleObjectCenterPoint->Parent();
    if (centre.y >= idleWaveMinY)
        return centre;
    // With the parent at height 20, the centre at 4 and a minimum of 8, the line drops by 16 and
    // the factor is -0.25: the point moves a quarter of the way to the parent and ends at 8. A
    // level line never reaches the minimum, so the point is then lifted straight up, as it is
    // without a parent.
    const Vector3 line = parent ? centre - parent->Position() : UpAxis;
    return line.y == 0 ? Vector3(centre.x, idleWaveMinY, centre.z)
                       : centre + line * ((idleWaveMinY - centre.y) / line.y);
}

FlyerScript& IdleProgressManager::Launch(const FlyerScript& flyerTemplate, Vector3 around) {
    // Both kinds of flyer take the rotation of the ordinary one.
    return *Instantiate(&flyerTemplate, {around + RandomFlyerOffset(), idleObjectPrefab->Owner().Rotation(), &Owner()});
}

#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/IManager.h"

class BaseItemScript;
class FlyerScript;
class MarketCategory;

/// Sends waves of flying rewards across the home level.
class IdleProgressManager : public Component, public IManager {
public:
    void Initialize() override;
    void SpawnIdleWave();
    void DEBUG_SpawnIdleFlyers() { SpawnIdleWave(); }
    /// A video is ready, and the market has something to give for it.
    bool CanSpawnAdFlyer() const;
    void ClearIdleWave();
    static Vector3 RandomFlyerOffset();

    Ref<FlyerScript> idleObjectPrefab;
    Ref<FlyerScript> idleAdObjectPrefab;
    Ref<SceneObject> idleObjectCenterPoint;
    float idleWaveMinY = 4;
    std::vector<Ref<BaseItemScript>> possibleItems;
    /// This range and `waveSize` leave out their upper end.
    int minItemsToSpawn = 1;
    int maxItemsToSpawn = 3;
    float idleWaveSpawnInterval = 600;
    int waveSize = 3;
    float intraWaveSpawnInterval = 1;
    int tutorialStepCutoff = 21;
    MarketCategory* adRewardMarketCategory = nullptr;

    // Designer settings for offline rewards, which nothing reads.
    Ref<SceneObject> passiveRewardOriginObject;
    int maxSecondsSinceCollection = 21600;

private:
    void OnUpdate() override;
    Routine SpawnWave();
    Vector3 StartPoint() const;
    FlyerScript& Launch(const FlyerScript& flyerTemplate, Vector3 around);

    float _idleWaveSpawnTimer = 0;
};

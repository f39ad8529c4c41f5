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
    /// Sends a wave of balloons now.
    void SpawnIdleWave();
    void DEBUG_SpawnIdleFlyers() { SpawnIdleWave(); }
    /// A video is ready, and the market has something to give for it.
    bool CanSpawnAdFlyer() const;
    void ClearIdleWave();
    static Vector3 RandomFlyerOffset();

    /// The balloon that brings goods.
    Ref<FlyerScript> idleObjectPrefab;
    /// The balloon that offers a video, sent in place of one with goods when a video is ready.
    Ref<FlyerScript> idleAdObjectPrefab;
    /// Where balloons set out from.
    Ref<SceneObject> idleObjectCenterPoint;
    /// The least height at which balloons set out.
    float idleWaveMinY = 4;
    /// What the balloons may bring.
    std::vector<Ref<BaseItemScript>> possibleItems;
    /// This range and `waveSize` leave out their upper end.
    int minItemsToSpawn = 1;
    /// One more than the most items that a balloon brings.
    int maxItemsToSpawn = 3;
    /// Seconds between waves of balloons.
    float idleWaveSpawnInterval = 600;
    /// One more than the most balloons with goods in a wave; at least one comes.
    int waveSize = 3;
    /// Seconds between two balloons of a wave.
    float intraWaveSpawnInterval = 1;
    /// The tutorial step from which balloons come.
    int tutorialStepCutoff = 21;
    /// What a video balloon gives: an offer of this market category.
    MarketCategory* adRewardMarketCategory = nullptr;

    // Designer settings for offline rewards, which nothing reads.
    /// Not read by the game.
    Ref<SceneObject> passiveRewardOriginObject;
    /// Not read by the game.
    int maxSecondsSinceCollection = 21600;

private:
    void OnUpdate() override;
    Routine SpawnWave();
    Vector3 StartPoint() const;
    FlyerScript& Launch(const FlyerScript& flyerTemplate, Vector3 around);

    float _idleWaveSpawnTimer = 0;
};

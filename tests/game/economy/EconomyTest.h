#pragma once

#include "app/StandIns.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/wallet/CurrencyManager.h"
#include "game/foundation/AppInterface.h"
#include "support/game/GameTest.h"

#include <nlohmann/json.hpp>

/// The whole game, with a view of what its collector has received.
class EconomyTest : public GameTest {
protected:
    using GameTest::GameTest;

    static CurrencyManager& Wallet() { return *AppInterface::CurrencyManager; }
    static EnergyManager& Energy() { return *AppInterface::EnergyManager; }
    StandIns& Outside() { return player.game.GetStandIns(); }

    /// Clones the object that `json` describes, and gives its component.
    template <class T>
    T& Spawn(std::string json) {
        return Spawn(std::move(json)).RequireComponent<T>();
    }
    SceneObject& Spawn(std::string json);

    /// The structured field of that name, from each delivered record that has one.
    std::vector<Json> Collected(const std::string& field);
    /// The "event_data" of the delivered custom records of that type.
    std::vector<Json> Events(const std::string& type);
    /// The latest of those without its base fields, as text.
    std::string LastEvent(const std::string& type);

private:
    int _spawned = 0;
};

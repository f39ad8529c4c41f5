#pragma once

#include "engine/content/Asset.h"

/// The settings of one kind of build: production or development.
class GameConfig : public Asset {
public:
    /// True in the production configuration: no cheat menu, live ads and analytics, and the live attribution.
    bool IsProduction() const { return isProduction; }
    /// True in a build for testers, which logs in without the device's identifiers.
    bool IsQABuild() const { return _isQABuild; }

    /// Marks the production configuration: no cheat menu, live ads and analytics, and the live attribution.
    bool isProduction = false;
    /// The address that log-in problems tell the player to write to.
    std::string SupportEmail;
    /// The game's id on the online service.
    std::string VarkaAppId;
    /// The version of the online service that the game speaks to.
    std::string VarkaServerVersion;

private:
    friend Description<GameConfig>;

    /// Marks a build for testers, which logs in without the device's identifiers.
    bool _isQABuild = false;
};

#pragma once

#include "engine/content/Asset.h"

/// The settings of one kind of build: production or development.
class GameConfig : public Asset {
public:
    bool IsProduction() const { return isProduction; }
    bool IsQABuild() const { return _isQABuild; }

    bool isProduction = false;
    std::string SupportEmail;
    std::string VarkaAppId;
    std::string VarkaServerVersion;

private:
    friend Description<GameConfig>;

    bool _isQABuild = false;
};
